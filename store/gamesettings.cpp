#include "store/gamesettings.h"

#include "store/datafolder.h"
#include "store/inifile.h"

#include <QRegularExpression>
#include <algorithm>

namespace quintara::store {

namespace {

// Only the exact word "false" turns a switch off.
bool readSwitch(const IniFile& file, QStringView section, QStringView key)
{
    return file.value(section, key, QStringLiteral("true")) != QLatin1String("false");
}

QString switchText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A choice among `count` numbered ones; anything else is the first.
// A language code of letters and one underscore ("pt_BR"); anything else follows the system.
QString readLanguage(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2})?$"));
    return code.match(text).hasMatch() ? text : QString();
}

int readChoice(const IniFile& file, QStringView section, QStringView key, int count)
{
    const auto n = readProfileInteger(file.value(section, key, QStringLiteral("0")));
    return n && *n >= 0 && *n < count ? *n : 0;
}

QString phraseKey(int n)
{
    return QStringLiteral("Phrase%1").arg(n);
}

} // namespace

GameSettings GameSettings::read(const IniFile& file, QStringView section)
{
    GameSettings s;
    s.bestTop = file.integer(section, u"Besttop", s.bestTop);
    s.bestLeft = file.integer(section, u"Bestleft", s.bestLeft);
    s.textSize =
        std::clamp(file.integer(section, u"Textsize", s.textSize), kMinTextSize, kMaxTextSize);
    s.top = file.integer(section, u"Top", s.top);
    s.left = file.integer(section, u"Left", s.left);
    s.width = file.integer(section, u"Width", s.width);
    s.height = file.integer(section, u"Height", s.height);
    s.textColor = readColorText(file.value(section, u"Textcolor", QStringLiteral("clblack")))
                      .value_or(colors::clBlack);

    // The options dialog offers 1..10 rounds; a value outside is brought to the nearer end.
    const QString rounds = file.value(section, u"Playtoscore", QStringLiteral("5"));
    if (const auto n = readProfileInteger(rounds))
        s.roundsPerGame = std::clamp(*n, kMinRounds, kMaxRounds);
    else
        s.roundsPerGame = std::nullopt;

    const QString speed = file.value(section, u"Botspeed", {});
    s.botSpeed = speed == QLatin1String("2000") ? 2000 : speed == QLatin1String("500") ? 500 : 1000;
    s.turnSound = file.value(section, u"Turnsound", QStringLiteral("0")) == QLatin1String("1");
    s.botSkill = file.value(section, u"Botskill", QStringLiteral("0")) == QLatin1String("1");
    s.fourColourDeck = readChoice(file, section, u"Fourcolordeck", 2);
    s.cardBack = readChoice(file, section, u"Cardback", 3);
    s.tableStyle = readChoice(file, section, u"Tablestyle", 3);
    s.felt = readChoice(file, section, u"Felt", 3);
    for (int n = 1; n <= kPhraseCount; ++n)
        s.phrases[n - 1] = file.value(section, phraseKey(n), {});
    s.playSounds = readSwitch(file, section, u"Playsounds");
    s.playerPhraseSounds = readSwitch(file, section, u"Playerphrasesounds");
    s.speakChat = readSwitch(file, section, u"Speakchat");
    s.language = readLanguage(file.value(section, u"Language", {}));
    return s;
}

void GameSettings::write(IniFile& file, QStringView section) const
{
    file.setValue(section, u"Textsize", QString::number(textSize));
    file.setValue(section, u"Top", QString::number(top));
    file.setValue(section, u"Left", QString::number(left));
    file.setValue(section, u"Width", QString::number(width));
    file.setValue(section, u"Height", QString::number(height));
    file.setValue(section, u"Besttop", QString::number(bestTop));
    file.setValue(section, u"Bestleft", QString::number(bestLeft));
    file.setValue(section, u"Textcolor", colorText(textColor));
    file.setValue(section, u"Playtoscore", QString::number(roundsPerGame.value_or(5)));
    file.setValue(section, u"Botspeed", QString::number(botSpeed));
    file.setValue(section, u"Turnsound", QString::number(turnSound));
    file.setValue(section, u"Playsounds", switchText(playSounds));
    file.setValue(section, u"Playerphrasesounds", switchText(playerPhraseSounds));
    file.setValue(section, u"Botskill", QString::number(botSkill));
    file.setValue(section, u"Speakchat", switchText(speakChat));
    file.setValue(section, u"Fourcolordeck", QString::number(fourColourDeck));
    file.setValue(section, u"Cardback", QString::number(cardBack));
    file.setValue(section, u"Tablestyle", QString::number(tableStyle));
    file.setValue(section, u"Felt", QString::number(felt));
    // Written once a language is chosen, so the files of players who never choose stay as
    // they were; choosing the system's again leaves the key empty.
    const QString absent = QStringLiteral("\x01");
    if (!language.isEmpty() || file.value(section, u"Language", absent) != absent)
        file.setValue(section, u"Language", language);
}

QString savedLanguage(const QString& path)
{
    const auto file = IniFile::read(path);
    return file ? readLanguage(file->value(kGameId, u"Language", {})) : QString();
}

void writePhrases(IniFile& file, QStringView section,
                  const std::array<QString, GameSettings::kPhraseCount>& phrases)
{
    for (int n = 1; n <= GameSettings::kPhraseCount; ++n)
        file.setValue(section, phraseKey(n), phrases[n - 1]);
}

QString unableToWrite(const QString& path)
{
    return QStringLiteral("Unable to write to %1").arg(path);
}

} // namespace quintara::store
