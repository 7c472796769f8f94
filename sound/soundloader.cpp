#include "sound/soundloader.h"

#include "assets/sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace quintara::sound {

QStringList soundPartFolders(const QString& programFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    QStringList folders{
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(QUINTARA_SOUND_PART_RELATIVE))};
    // By real paths: the program's folder comes from the system as one, while the build
    // folder may have been named through a link. A build folder that is gone counts for nothing.
    const QString buildRoot = QFileInfo(QStringLiteral(QUINTARA_BUILD_ROOT)).canonicalFilePath();
    if (!buildRoot.isEmpty() && program.startsWith(buildRoot + QLatin1Char('/')))
        folders.append(QStringLiteral(QUINTARA_SOUND_PART_BUILD_FOLDER));
    return folders;
}

std::unique_ptr<SoundOutput> loadSoundOutput()
{
    for (const QString& folder : soundPartFolders(QCoreApplication::applicationDirPath())) {
        const QString file = folder + QStringLiteral("/" QUINTARA_SOUND_PART_FILE);
        if (!QFileInfo::exists(file))
            continue;
        // Stays loaded for the rest of the program: the output's code lives in it.
        QPluginLoader part(file);
        auto* maker = qobject_cast<SoundOutputMaker*>(part.instance());
        if (!maker) {
            qWarning("quintara: no sounds, the sound part %s does not load: %s", qPrintable(file),
                     qPrintable(part.errorString()));
            return nullptr;
        }
        QList<SoundFile> sounds;
        for (const QString& name : assets::soundNames())
            sounds.append({name, QUrl(QStringLiteral("qrc") + assets::soundResource(name))});
        return maker->makeOutput(sounds);
    }
    return nullptr;
}

} // namespace quintara::sound
