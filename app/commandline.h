#pragma once

// What the game answers on its command line without opening a window: --help, --version and
// --export-records FILE. Anything else is a start mode for the window (none, NAME HOST true,
// NAME HOST WORD).

#include <QString>
#include <QStringList>
#include <optional>

namespace quintara::app {

enum class InfoRequest { None, Help, Version };

// `arguments` without the program's name. Only a sole argument can ask, so a player name
// handed over by a lobby ("-v", say) is never taken for an option.
InfoRequest infoRequest(const QStringList& arguments);

// The answer, ending in a newline.
QString infoText(InfoRequest request);

// The CSV file of `--export-records FILE`, given as the only two arguments.
std::optional<QString> exportRequest(const QStringList& arguments);

// Writes every recorded round of the data folder to `file`; tells how it went on the standard
// output or error, and returns the program's exit code. Needs an application object but no
// display.
int exportRecords(const QString& file);

} // namespace quintara::app
