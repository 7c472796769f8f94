#pragma once

#include <QProcess>
#include <QStringList>

namespace quintara::test {

// quintara-host as a process of its own, for the tests of windows that join it over loopback.
class HostProcess
{
public:
    HostProcess() = default;
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess() { stop(); }

    // Starts it on a port the system picks, with `options` besides, and reads that port from
    // the first line it prints; false, with a warning that says why, when it does not listen.
    bool start(const QStringList& options);
    // Ends it politely, as a service manager would.
    void stop();

    quint16 port() const { return port_; }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace quintara::test
