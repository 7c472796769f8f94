#pragma once

// The tally file: the tally text compressed in the LZRW1/KH container. The plain text is only
// ever held in memory.

#include "store/tally.h"

#include <QDateTime>
#include <QString>
#include <variant>

namespace quintara::store {

// No tally file is anywhere near this large; a larger one is refused unread.
inline constexpr qint64 kMaxTallyFileSize = qint64{16} * 1024 * 1024;

// The tally in the file, a fresh tally when there is no file, or the reader's own text of what
// went wrong. Changes nothing on disk.
std::variant<Tally, QString> loadTallyFile(const QString& path);

// What the game starts with.
struct TallyLoad
{
    Tally tally;
    // Empty when the file was read or there was none. Otherwise what happened in plain words
    // (where the old file is now), followed by the reader's own text.
    QString problem;
    // Where a file that could not be read was moved to; empty when none was moved.
    QString keptAs;
    // False when a file that could not be read still lies at the path, so that no save may
    // replace it.
    bool mayReplace = true;
};

// Reads the tally file. One that cannot be read is never lost: it is moved aside under its own
// name followed by ".damaged-" and the time (`now`), and the tally starts afresh; where even
// that fails it stays where it is and is never saved over.
TallyLoad openTallyFile(const QString& path, const QDateTime& now = QDateTime::currentDateTime());

// Writes through a temporary file that replaces the old one only once complete, creating the
// folder when missing. False when the file could not be written; the old one then stays and
// `why` says what stood in the way.
bool saveTallyFile(const Tally& tally, const QString& path, QString* why = nullptr);

} // namespace quintara::store
