#pragma once

// Writing a file as a whole, so that a crash, a kill or a full disk never leaves half of it: the
// bytes go to a temporary file in the same folder, which replaces the old file only once it is
// complete. When that fails the reason is put in words a player can act on.

#include <QByteArrayView>
#include <QString>

namespace quintara::store {

// Creates the folder when missing. On failure the old file stays as it was, false is returned
// and `why` (when given) says what stood in the way.
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* why = nullptr);

// Why `path` could not be written, judged from how it stands now; `systemText` is what the
// system said, used when nothing plainer explains it.
QString whyNotWritten(const QString& path, const QString& systemText);

} // namespace quintara::store
