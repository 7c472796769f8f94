#pragma once

#include "net/connection.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

namespace quintara::test {

// A host for tests that says exactly what the test tells it: it listens on a loopback port,
// takes one player's connection at a time and records what players send.
class FakeHost : public QObject
{
    Q_OBJECT

public:
    explicit FakeHost(QObject* parent = nullptr,
                      const QHostAddress& address = QHostAddress::LocalHost);

    quint16 port() const { return server_.serverPort(); }
    bool waitForPlayer(int timeoutMs = 10000);
    bool hasPlayer() const { return bool(connection_); }
    // Connections taken so far; a new one is taken once the last has closed.
    int playersSeen() const { return seen_; }
    bool waitForPlayers(int count, int timeoutMs = 10000);
    // The player's connection has ended (closed by either side).
    bool playerGone() const { return !connection_ || !connection_->isOpen(); }

    // Sends the message text, adding the terminator.
    void send(const QByteArray& message);
    // Sends what is queued, then closes, as a host refusing a connection does.
    void closePlayerAfterSending();
    void closePlayer();
    // Takes no more connections: the port refuses them, as when the table's program has ended.
    void stopListening() { server_.close(); }

    const QList<QByteArray>& received() const { return received_; }
    bool waitForReceived(const QByteArray& message, int timeoutMs = 10000);

private:
    QTcpServer server_;
    QPointer<net::Connection> connection_;
    QList<QByteArray> received_;
    int seen_ = 0;
};

// A listener that only counts the connections made to it (the lobby's presence port).
class CountingListener : public QObject
{
    Q_OBJECT

public:
    explicit CountingListener(QObject* parent = nullptr);
    quint16 port() const { return server_.serverPort(); }
    int connections() const { return int(peerPorts_.size()); }
    // A connection from this local port of ours has been taken.
    bool hasTaken(quint16 peerPort) const { return peerPorts_.contains(peerPort); }

private:
    QTcpServer server_;
    QList<quint16> peerPorts_;
};

} // namespace quintara::test
