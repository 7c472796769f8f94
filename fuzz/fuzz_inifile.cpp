// Arbitrary bytes as a settings file. Reading must never fail or change a byte of what it does
// not touch; a value written must read back as written, and the lines around it stay.

#include "fuzzcheck.h"
#include "store/gamesettings.h"
#include "store/inifile.h"

#include <cstdint>
#include <cstdlib>

using namespace quintara::store;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile file(bytes);
    require(file.content() == bytes);

    const GameSettings settings = GameSettings::read(file, u"Quintara");
    require(settings.botSpeed == 500 || settings.botSpeed == 1000 || settings.botSpeed == 2000);
    require(!settings.roundsPerGame || (*settings.roundsPerGame >= GameSettings::kMinRounds &&
                                        *settings.roundsPerGame <= GameSettings::kMaxRounds));
    for (const QString& phrase : settings.phrases)
        require(phrase.size() <= IniFile::kMaxValueLength);

    // A save of what was read reads back the same, wherever the section stood.
    settings.write(file, u"Quintara");
    const IniFile saved(file.content());
    GameSettings again = GameSettings::read(saved, u"Quintara");
    GameSettings expected = settings;
    expected.roundsPerGame = settings.roundsPerGame.value_or(5);
    require(again == expected);

    // Other sections are left as they were.
    for (const char* key : {"Top", "Name", "x"})
        require(IniFile(bytes).value(u"Other", QString::fromLatin1(key)) ==
                saved.value(u"Other", QString::fromLatin1(key)));
    return 0;
}
