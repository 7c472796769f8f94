#include "store/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quintara::store {

namespace {

bool inOrBelow(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(folder);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (base == QLatin1String("/"))
        return clean.startsWith(QLatin1Char('/'));
    return clean == base || clean.startsWith(base + QLatin1Char('/'));
}

} // namespace

QString chooseDataFolder(const DataFolderFacts& facts)
{
    if (!facts.chosen.isEmpty())
        return QDir(facts.chosen).absolutePath();
    if (facts.programFolder.isEmpty())
        return facts.userFolder;
    for (const QString& installed : facts.installedFolders) {
        if (inOrBelow(facts.programFolder, installed))
            return facts.userFolder;
    }
    return facts.programFolderWritable ? facts.programFolder : facts.userFolder;
}

QStringList installedProgramFolders()
{
    // /usr covers /usr/games, /usr/bin and /usr/local; a package may install under /usr while
    // the build was configured for /usr/local, so the system's folders count whatever the prefix.
    QStringList folders{QStringLiteral(QUINTARA_INSTALL_GAMES_FOLDER),
                        QStringLiteral(QUINTARA_INSTALL_BIN_FOLDER), QStringLiteral("/usr"),
                        QStringLiteral("/opt")};
    folders.removeDuplicates();
    return folders;
}

QString dataFolder()
{
    DataFolderFacts facts;
    facts.chosen = qEnvironmentVariable("QUINTARA_DATA");
    if (!facts.chosen.isEmpty())
        return chooseDataFolder(facts);
    if (QCoreApplication::instance()) {
        facts.programFolder = QCoreApplication::applicationDirPath();
        facts.programFolderWritable =
            !facts.programFolder.isEmpty() && QFileInfo(facts.programFolder).isWritable();
    }
    facts.installedFolders = installedProgramFolders();
    facts.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return chooseDataFolder(facts);
}

QString settingsFilePath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("vorbellobby.ini"));
}

QString tallyFilePath(QStringView gameId)
{
    return QDir(dataFolder()).filePath(gameId.toString() + QStringLiteral("tally.tld"));
}

} // namespace quintara::store
