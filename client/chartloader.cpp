/*
 * Finds and loads the chart part. chartPartFolders lists the folders to search for a given program
 * folder, and loadChartMaker tries them in that order, casting the loaded part's root object to
 * ChartMaker. When the part is missing or fails to load, it returns null and puts the reason in
 * `problem`.
 */
#include "client/chartloader.h"

#include "client/chartmaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace quintara::client {

QStringList chartPartFolders(const QString& programFolder)
{
    const QString program = QDir::cleanPath(programFolder);
    QStringList folders{
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(QUINTARA_CHART_PART_RELATIVE))};
    // By real paths, as the program's folder comes from the system as one.
    const QString buildRoot = QFileInfo(QStringLiteral(QUINTARA_BUILD_ROOT)).canonicalFilePath();
    // The added '/' means only a program strictly inside the build root counts, so a sibling such
    // as "/x/build2" does not match a root of "/x/build". An empty canonical path, when the build
    // root no longer exists, skips the build folder.
    if (!buildRoot.isEmpty() && program.startsWith(buildRoot + QLatin1Char('/')))
        folders.append(QStringLiteral(QUINTARA_CHART_PART_BUILD_FOLDER));
    return folders;
}

ChartMaker* loadChartMaker(QString* problem)
{
    for (const QString& folder : chartPartFolders(QCoreApplication::applicationDirPath())) {
        const QString file = folder + QStringLiteral("/" QUINTARA_CHART_PART_FILE);
        if (!QFileInfo::exists(file))
            continue;
        // The first folder whose file exists decides the result. A file that fails to load returns
        // null with the loader's error, and later folders are not tried.
        QPluginLoader part(file);
        auto* maker = qobject_cast<ChartMaker*>(part.instance());
        if (!maker && problem)
            *problem = QCoreApplication::translate("ChartLoader", "The charts cannot be drawn: %1")
                           .arg(part.errorString());
        return maker;
    }
    if (problem)
        *problem = QCoreApplication::translate(
            "ChartLoader", "The charts cannot be drawn: their part of the game is not installed.");
    return nullptr;
}

} // namespace quintara::client
