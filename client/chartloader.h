#pragma once

#include <QStringList>

namespace quintara::client {

class ChartMaker;

// Loads the chart part once and gives its maker; null when the part is neither installed beside
// the program nor built beside it, or does not load (the statistics then show as tables alone,
// and `problem` says why in plain words). The part stays loaded for the rest of the program.
ChartMaker* loadChartMaker(QString* problem = nullptr);

// Where the part is looked for, in order, for a program in `programFolder`: the library folder
// of an installed game, and for a program run from the build folder, the part built there.
QStringList chartPartFolders(const QString& programFolder);

} // namespace quintara::client
