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
    if (program.startsWith(QStringLiteral(QUINTARA_BUILD_ROOT "/")))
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
