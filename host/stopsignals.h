#pragma once

// SIGINT and SIGTERM for a program without a window: they arrive as readable data on a signalfd,
// so the event loop ends normally and everything is torn down in order.

#include <functional>

class QObject;

namespace quintara::host {

class StopSignals
{
public:
    // Blocks both signals: make it first in main(), before any thread exists, so that no thread
    // takes them.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Calls onStop in the event loop at each stop signal; the watcher lives as long as context.
    // Without a signalfd (it could not be made) the signals keep their default action.
    void watch(QObject* context, std::function<void()> onStop);

private:
    int fd_ = -1;
};

} // namespace quintara::host
