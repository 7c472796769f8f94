/*
 * Gathers the lobby settings: built-in values first, replaced by non-empty keys of the settings
 * file. Also provides helpers that check a hexadecimal digest and locate an installed lobby
 * program.
 */
#include "app/lobbysetup.h"

#include "app/siteconfig.h"
#include "store/datafolder.h"
#include "store/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace quintara::app {

LobbySetup LobbySetup::fromBuild()
{
    LobbySetup setup;
    setup.address = QString::fromUtf8(site::kLobbyUrl);
    setup.sha256 = QString::fromUtf8(site::kLobbySha256);
    setup.dataFolder = store::dataFolder();
    return setup;
}

LobbySetup LobbySetup::fromSettings(const store::IniFile& file)
{
    LobbySetup setup = fromBuild();
    const auto take = [&file](const char* key, QString& value) {
        const QString stored =
            file.value(store::kGameId, QString::fromLatin1(key), QString()).trimmed();
        // A key that is missing or holds only whitespace keeps the built-in value; a stored value
        // is kept trimmed.
        if (!stored.isEmpty())
            value = stored;
    };
    take("Lobbyurl", setup.address);
    take("Lobbysha256", setup.sha256);
    take("Lobbyprogram", setup.lobbyProgram);
    // A switch like the others of the file: only the word "false" turns it off.
    setup.advertShown =
        file.value(store::kGameId, u"Showlobby", QStringLiteral("true")) == QLatin1String("false");
    // advertShown above is true only for the exact lowercase "false". "False" or a missing key
    // leaves it false.
    return setup;
}

bool rememberAdvertShown(const QString& path)
{
    return store::updateIniFile(path, [](store::IniFile& f) {
        f.setValue(store::kGameId, u"Showlobby", QStringLiteral("false"));
    });
}

LobbySetup LobbySetup::load()
{
    const std::optional<store::IniFile> file = store::IniFile::read(store::settingsFilePath());
    // A missing or unreadable settings file falls back to the built-in values.
    return file ? fromSettings(*file) : fromBuild();
}

QByteArray sha256FromHex(const QString& text)
{
    const QString digits = text.trimmed();
    // Length is checked after trimming: 64 digits give 32 bytes, while 63 or 65 give an empty
    // result.
    if (digits.size() != 64)
        return {};
    for (const QChar c : digits) {
        // Digits are compared in lowercase, so uppercase hexadecimal is accepted too.
        const char16_t u = c.toLower().unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f')))
            return {};
    }
    return QByteArray::fromHex(digits.toLatin1());
}

QString findLobbyProgram(const QString& configured)
{
    const auto runnable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    // A configured path is returned made absolute. One that is not an executable file is passed
    // over without a message.
    if (!configured.isEmpty() && runnable(configured))
        return QFileInfo(configured).absoluteFilePath();
    const QString name = QStringLiteral("quintara-lobby");
    QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (runnable(beside))
        return beside;
    // Empty when the name is not found on PATH.
    return QStandardPaths::findExecutable(name);
}

} // namespace quintara::app
