#pragma once

// What the lobby window needs to know from outside: where the lobby installer comes from, the
// digest it must have, the folder it goes to, and where an installed lobby program is.

#include <QByteArray>
#include <QString>

namespace quintara::store {
class IniFile;
}

namespace quintara::app {

struct LobbySetup
{
    // The installer's address; its last path segment names the file.
    QString address;
    // Its SHA-256 digest as 64 hexadecimal digits; anything else means there is none.
    QString sha256;
    // The game's data folder, which receives the download.
    QString dataFolder;
    // The lobby program; empty to look for it beside the game and on PATH.
    QString lobbyProgram;
    // No lobby installer is larger: a download that grows past this is stopped and thrown away.
    qint64 maxSize = qint64{64} * 1024 * 1024;
    // The lobby window has offered itself once already ("Showlobby=false" in the file).
    bool advertShown = false;

    // The values the game was built with, in the data folder of this run.
    static LobbySetup fromBuild();
    // The built-in values overridden by the keys "Lobbyurl", "Lobbysha256" and "Lobbyprogram"
    // of the game's section of the settings file, where they hold anything, and "Showlobby".
    static LobbySetup fromSettings(const store::IniFile& file);
    // The same from the settings file in the data folder, read now.
    static LobbySetup load();
};

// Notes in the settings file at `path` that the lobby window has offered itself, so it does not
// come up by itself again. False when the file cannot be written.
bool rememberAdvertShown(const QString& path);

// The digest's 32 bytes, or empty when `text` is not a SHA-256 digest in hexadecimal.
QByteArray sha256FromHex(const QString& text);

// The lobby program to start, or empty when none is installed: the configured path if it names
// an executable file, else "quintara-lobby" beside the game's executable or on PATH.
QString findLobbyProgram(const QString& configured);

} // namespace quintara::app
