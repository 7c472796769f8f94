/*
 * Blocks SIGINT and SIGTERM and receives them as data on a signalfd, which a QSocketNotifier
 * watches in the event loop. If blocking or the signalfd fails, fd_ stays -1, watch does nothing,
 * and the signals act as by default.
 */
#include "host/stopsignals.h"

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace quintara::host {

StopSignals::StopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The signalfd is made only once the block took effect, since an unblocked signal would never
    // reach it.
    if (sigprocmask(SIG_BLOCK, &set, nullptr) == 0)
        fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
}

StopSignals::~StopSignals()
{
    if (fd_ >= 0)
        close(fd_);
}

void StopSignals::watch(QObject* context, std::function<void()> onStop)
{
    if (fd_ < 0)
        return;
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [fd = fd_, onStop = std::move(onStop)] {
                         signalfd_siginfo info;
                         // Drains every pending siginfo, so the nonblocking fd is empty and the
                         // notifier stops firing. Signals arriving together cause a single onStop
                         // call.
                         while (read(fd, &info, sizeof info) == sizeof info) {
                         }
                         onStop();
                     });
}

} // namespace quintara::host
