/*
 * The directory server accepts TCP connections and admits each one against a total cap, a
 * per-address-group cap and a token bucket per group. It then reads a single line before a
 * deadline and dispatches it as a list, a goodbye or a registration, writes one answer and closes.
 * A registration that needs a reachability check waits on ReachabilityCheck's callback, and only a
 * successful check adds the table to the registry. The connection counters go up in acceptPending
 * and down in closed, and each socket carries its group and any partial line as dynamic
 * properties. A sweep timer expires tables and drops request budgets that have refilled.
 */
#include "directory/directoryserver.h"

#include "net/hostaddress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace quintara::directory {

namespace {

// What a connection carries besides its socket.
const char* const kGroupProperty = "quintara_group";
// Holds the bytes of an unfinished line between readyRead calls.
const char* const kBufferProperty = "quintara_buffer";

QHostAddress peerOf(const QTcpSocket* socket)
{
    // Uses the form listableAddress gives and falls back to the raw peer address when it gives
    // none.
    return net::listableAddress(socket->peerAddress()).value_or(socket->peerAddress());
}

} // namespace

QString tableText(const QString& name, const QHostAddress& address, quint16 port)
{
    // Names arrive cleaned of control characters, so they print as they are.
    return QStringLiteral("\"%1\" at %2").arg(name, net::hostPortText(address.toString(), port));
}

DirectoryServer::DirectoryServer(DirectoryLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), registry_(limits.registry)
{
    // The timer sits behind a shared_ptr so the lambda can be copied. It starts on the first call,
    // so readings count from zero.
    clock_ = [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return timer->elapsed();
    };
    server_.setMaxPendingConnections(64);
    connect(&server_, &QTcpServer::newConnection, this, &DirectoryServer::acceptPending);
    sweeper_.setInterval(kSweepMs);
    connect(&sweeper_, &QTimer::timeout, this, &DirectoryServer::sweep);
}

bool DirectoryServer::listen(const QHostAddress& address, quint16 port, QString* error)
{
    QString why;
    // The check is started before listening. The error prefers the check's own reason and
    // otherwise uses the server's errorString.
    if (!check_.start(&why) || !server_.listen(address, port)) {
        if (error)
            *error = why.isEmpty() ? server_.errorString() : why;
        return false;
    }
    sweeper_.start();
    return true;
}

void DirectoryServer::sweep()
{
    const qint64 now = clock_();
    for (const QString& name : registry_.expire(now))
        emit logged(QStringLiteral("\"%1\" expired: no renewal for %2 s")
                        .arg(name)
                        .arg(net::kExpireSeconds));
    // Budgets that have filled up again hold nothing worth keeping.
    for (auto it = budgets_.begin(); it != budgets_.end();) {
        // This is the refill takeRequest computes, without the cap. With the defaults (30 burst,
        // 5/s), an entry at 0 that has been idle 6 s refills to 30 and is dropped. A new entry
        // starts full anyway, so nothing is lost.
        const double refilled =
            it->left + static_cast<double>(now - it->lastMs) * limits_.requestsPerSecond / 1000.0;
        if (refilled >= limits_.requestBurst)
            it = budgets_.erase(it);
        else
            ++it;
    }
}

bool DirectoryServer::takeRequest(const QByteArray& group)
{
    const qint64 now = clock_();
    auto found = budgets_.find(group);
    // A group seen for the first time starts with a full burst.
    if (found == budgets_.end())
        found = budgets_.insert(group, RequestBudget{double(limits_.requestBurst), now});
    RequestBudget& budget = *found;
    // The budget refills only when time has moved on, so lastMs never goes back.
    if (now > budget.lastMs) {
        budget.left = std::min<double>(limits_.requestBurst,
                                       budget.left + static_cast<double>(now - budget.lastMs) *
                                                         limits_.requestsPerSecond / 1000.0);
        budget.lastMs = now;
    }
    // For example, with 0.4 left the request is refused and nothing is spent. After 120 ms at 5/s
    // the budget reaches 1.0 and the next request passes.
    if (budget.left < 1.0)
        return false;
    budget.left -= 1.0;
    return true;
}

void DirectoryServer::acceptPending()
{
    // Every pending socket is handled in turn. The counters are checked before takeRequest, so a
    // connection refused by a cap spends no token. A refused socket is aborted without being
    // counted and is never connected to closed.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        const QByteArray group = addressGroup(peerOf(socket));
        if (connectionCount_ >= limits_.maxConnections ||
            connectionsPerGroup_.value(group) >= limits_.connectionsPerAddress ||
            !takeRequest(group)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connectionCount_;
        ++connectionsPerGroup_[group];
        // Parenting to the server deletes any remaining sockets along with it.
        socket->setParent(this);
        socket->setProperty(kGroupProperty, group);
        // Qt buffers no more than one maximal line for the socket.
        socket->setReadBufferSize(net::kMaxDirectoryLine);
        // The deadline is a child of the socket, so it dies with it. It is named so that
        // handleRegistration can find it and extend it.
        auto* deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("deadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        deadline->start(limits_.readMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { closed(socket); });
    }
}

void DirectoryServer::readRequest(QTcpSocket* socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    // Only the room left is read: with 100 bytes buffered, at most kMaxDirectoryLine − 100 more
    // are taken.
    buffer.append(socket->read(net::kMaxDirectoryLine - buffer.size()));
    bool tooLong = false;
    const auto line = net::takeLine(buffer, &tooLong);
    if (!line) {
        if (tooLong) {
            socket->abort();
            return;
        }
        // An unfinished line is kept for the next readyRead.
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    // One request per connection: whatever follows it is never read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    // The property is cleared because the connection will read no more.
    socket->setProperty(kBufferProperty, QVariant());
    handle(socket, *line);
}

void DirectoryServer::handle(QTcpSocket* socket, const QByteArray& line)
{
    // The parsers are tried in order: list, then goodbye, then registration. A line none of them
    // accepts closes the connection unanswered.
    if (const auto request = net::readListRequest(line)) {
        answer(socket, registry_.list(*request));
    } else if (const auto goodbye = net::readGoodbye(line)) {
        const QHostAddress from = peerOf(socket);
        // The address removed is the connection's peer, not one named in the message. A goodbye is
        // logged only when the registry reports a removal.
        if (registry_.goodbye(from, *goodbye))
            emit logged(QStringLiteral("goodbye from %1")
                            .arg(net::hostPortText(from.toString(), goodbye->port)));
        // A goodbye gets no reply; the connection is simply closed.
        socket->disconnectFromHost();
    } else if (const auto registration = net::readRegistration(line)) {
        handleRegistration(socket, *registration);
    } else {
        socket->abort();
    }
}

void DirectoryServer::handleRegistration(QTcpSocket* socket,
                                         const net::TableRegistration& registration)
{
    const QHostAddress from = peerOf(socket);
    // The reply tells the peer which address and port the directory saw. Its refusal starts as
    // None.
    net::RegistrationAnswer reply{net::Refusal::None, from, registration.port};
    switch (registry_.renew(from, registration, clock_())) {
    case TableRegistry::Renewal::Renewed:
        answer(socket, net::writeRegistrationAnswer(reply));
        return;
    case TableRegistry::Renewal::TooMany:
        reply.refusal = net::Refusal::TooMany;
        emit logged(QStringLiteral("refused %1: its address has %2 tables already")
                        .arg(tableText(registration.name, from, registration.port))
                        .arg(registry_.tablesOf(from)));
        answer(socket, net::writeRegistrationAnswer(reply));
        return;
    case TableRegistry::Renewal::NeedsCheck:
        break;
    }
    // Too many checks already pending means the peer is told Busy, and no check is started.
    if (check_.pending() >= limits_.maxChecks) {
        reply.refusal = net::Refusal::Busy;
        answer(socket, net::writeRegistrationAnswer(reply));
        return;
    }
    // The check takes its time; the peer waits for its answer.
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("deadline")))
        deadline->start(limits_.readMs + ReachabilityCheck::kTimeoutMs);
    // The socket is held through a QPointer because it may be deleted before the check ends. The
    // registry is still updated when the peer has gone.
    check_.check(
        from, registration.port,
        [this, socket = QPointer<QTcpSocket>(socket), registration,
         reply](const std::optional<net::TableStatus>& status) mutable {
            const QString table =
                tableText(registration.name, reply.seenAddress, registration.port);
            if (!status) {
                reply.refusal = net::Refusal::Unreachable;
                emit logged(QStringLiteral("refused %1: no table answers there").arg(table));
            } else {
                reply.refusal = registry_.add(reply.seenAddress, registration, clock_());
                emit logged(reply.refusal == net::Refusal::None
                                ? QStringLiteral("listed %1").arg(table)
                                : QStringLiteral("refused %1: the directory is full").arg(table));
            }
            if (socket)
                answer(socket, net::writeRegistrationAnswer(reply));
        });
}

void DirectoryServer::answer(QTcpSocket* socket, const QByteArray& bytes)
{
    // A socket that is no longer connected gets nothing written to it.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(bytes);
    // disconnectFromHost writes out the pending answer before it closes.
    socket->disconnectFromHost();
}

void DirectoryServer::closed(QTcpSocket* socket)
{
    const QByteArray group = socket->property(kGroupProperty).toByteArray();
    --connectionCount_;
    // A group's entry is removed when its count reaches zero, so the hash holds only groups with
    // open connections.
    if (--connectionsPerGroup_[group] <= 0)
        connectionsPerGroup_.remove(group);
    // The socket is deleted later, not at once, because this runs from the socket's own
    // disconnected signal.
    socket->deleteLater();
}

} // namespace quintara::directory
