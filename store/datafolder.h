#pragma once

// Where the game keeps its files (the settings file, the tally, downloads). An installed program
// (one under the install prefix's program folders, /usr or /opt) uses the user's data folder,
// even when it could write beside itself: a game started as root must not drop files into the
// package's folder. A build tree or a portable copy keeps them beside the program when it may
// write there, else in the user's data folder too. QUINTARA_DATA names another folder and wins
// over all of these, so tests and a second copy never touch the player's own files. The folder
// is only created by the first save into it.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quintara::store {

inline constexpr QStringView kGameId = u"Quintara";

QString dataFolder();

// What the choice depends on, gathered by dataFolder() from the process and the system.
struct DataFolderFacts
{
    QString chosen;        // QUINTARA_DATA, empty when unset
    QString programFolder; // the running program's folder, empty when unknown
    bool programFolderWritable = false;
    QStringList installedFolders; // a program in or below one of these counts as installed
    QString userFolder;           // the user's data folder for this game
};

QString chooseDataFolder(const DataFolderFacts& facts);

// The folders the programs are installed to (this build's prefix and the system's own), in or
// below which the program counts as installed.
QStringList installedProgramFolders();

// "vorbellobby.ini" in the data folder; its section for this game is named kGameId.
QString settingsFilePath();

// The game identifier followed by "tally.tld", in the data folder.
QString tallyFilePath(QStringView gameId = kGameId);

} // namespace quintara::store
