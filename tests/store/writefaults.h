#pragma once

// The ways a player's own files refuse to be written, made real on a temporary folder without
// any privileges: a folder where the file belongs, a file where its folder belongs, a read-only
// file or folder, and a full disk.

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quintara::test {

enum class WriteFault { FolderInPlace, FolderIsAFile, ReadOnlyFile, ReadOnlyFolder, DiskFull };

// Permissions do not bind the superuser, so those faults cannot be made as root.
inline bool canMake(WriteFault fault)
{
#ifdef Q_OS_UNIX
    if (fault == WriteFault::ReadOnlyFile || fault == WriteFault::ReadOnlyFolder)
        return geteuid() != 0;
    return true;
#else
    return fault != WriteFault::DiskFull;
#endif
}

// While it lives, every write to a regular file past `bytes` fails as it would on a full disk
// (with "File too large" rather than "No space left on device", through the same paths).
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 4096)
    {
        getrlimit(RLIMIT_FSIZE, &was_);
        rlimit small = was_;
        small.rlim_cur = bytes;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &was_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit was_{};
    void (*handler_)(int) = nullptr;
};

inline bool makeReadOnly(const QString& path, bool folder)
{
    return QFile::setPermissions(path, folder ? QFile::ReadOwner | QFile::ExeOwner
                                              : QFile::Permissions(QFile::ReadOwner));
}

inline bool makeWritable(const QString& path, bool folder)
{
    const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner;
    return QFile::setPermissions(path, folder ? file | QFile::ExeOwner : file);
}

} // namespace quintara::test
