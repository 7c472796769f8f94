#include "store/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quintara::store {

QString whyNotWritten(const QString& path, const QString& systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("There is a folder of that name where the file belongs.");
    if (!folder.isDir())
        return QStringLiteral("Its folder %1 could not be made.").arg(folder.filePath());
    if (file.exists() && !file.isWritable())
        return QStringLiteral("The file is read-only.");
    if (!folder.isWritable())
        return QStringLiteral("Its folder %1 does not allow changes.").arg(folder.filePath());
    if (systemText.isEmpty())
        return QStringLiteral("The system gave no reason.");
    return QStringLiteral("The system said: %1.").arg(systemText);
}

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* why)
{
    auto fail = [&](const QString& systemText) {
        if (why)
            *why = whyNotWritten(path, systemText);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail({});
    QSaveFile file(path);
    // Unbuffered, so that a write that falls short is known as such where it happens; the
    // write after a short one fails with the system's reason (a full disk, a size limit).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const char* next = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return fail(error);
        }
        next += written;
        left -= written;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace quintara::store
