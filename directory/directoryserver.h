#pragma once

#include "directory/reachabilitycheck.h"
#include "directory/tableregistry.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace quintara::directory {

struct DirectoryLimits
{
    RegistryLimits registry;
    // Requests (one per connection) an address may make: a burst, then so many a second.
    int requestBurst = 30;
    double requestsPerSecond = 5;
    int connectionsPerAddress = 16;
    int maxConnections = 2000;
    // Tables being checked at once: each costs the directory a few datagrams and a wait.
    int maxChecks = 500;
    // How long a peer may take to send its one line.
    int readMs = 5000;
};

// At most `burst` at once, then `perSecond` more each second.
struct RequestBudget
{
    double left = 0;
    qint64 lastMs = 0;
};

// The table directory on the network: takes one request per TCP connection (a registration, a
// renewal, a goodbye or a list), answers it and closes. A new table is listed only after the
// reachability check. Everything a peer sends is bounded: one line of at most
// kMaxDirectoryLine bytes within readMs, so many connections per address and in all, so many
// requests per second per address; anything else closes the connection unanswered.
class DirectoryServer : public QObject
{
    Q_OBJECT

public:
    // Milliseconds that never go back; a monotonic clock unless a test sets its own.
    using Clock = std::function<qint64()>;
    static constexpr int kSweepMs = 5000;

    explicit DirectoryServer(DirectoryLimits limits = {}, QObject* parent = nullptr);

    // Listens on the address and port (QHostAddress::Any: every IPv4 and IPv6 address). False
    // with the reason when it cannot.
    bool listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    quint16 port() const { return server_.serverPort(); }

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Forgets the tables whose time is up; also runs by itself every kSweepMs.
    void sweep();

    const TableRegistry& registry() const { return registry_; }
    // Tables put in without a check: for measuring a full directory.
    TableRegistry& registry() { return registry_; }
    int connections() const { return connectionCount_; }

signals:
    // One line of the directory's story: tables listed, refused, gone and expired.
    void logged(const QString& line);

private:
    void acceptPending();
    void readRequest(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const QByteArray& line);
    void handleRegistration(QTcpSocket* socket, const net::TableRegistration& registration);
    void answer(QTcpSocket* socket, const QByteArray& bytes);
    void closed(QTcpSocket* socket);
    bool takeRequest(const QByteArray& group);

    DirectoryLimits limits_;
    Clock clock_;
    QTcpServer server_;
    TableRegistry registry_;
    ReachabilityCheck check_;
    QTimer sweeper_;
    QHash<QByteArray, int> connectionsPerGroup_;
    int connectionCount_ = 0;
    QHash<QByteArray, RequestBudget> budgets_;
};

// A peer's text for the log, on one line.
QString tableText(const QString& name, const QHostAddress& address, quint16 port);

} // namespace quintara::directory
