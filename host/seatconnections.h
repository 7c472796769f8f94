#pragma once

#include "net/receivequeue.h"

#include <QObject>
#include <QPointer>
#include <array>

namespace quintara::net {
class Connection;
}

namespace quintara::host {

// The seats' connections and the host's receive queue. Messages are handed on one per drain
// tick, in arrival order, with the seat they came from.
//
// A seat whose messages pile up in the queue stops being read until its backlog drains: its
// peer is slowed down by TCP instead of growing the host's memory, and nothing is lost.
class SeatConnections : public QObject
{
    Q_OBJECT

public:
    // Low, so that a seat that sends as fast as it can has only a few messages ahead of
    // everybody else's in the one queue: a placement waits behind at most a handful per seat.
    static constexpr int kPauseAbove = 16;
    static constexpr int kResumeBelow = 4;
    // How long a connection that got its last message may take to read it before it is cut.
    static constexpr int kLastMessageGraceMs = 10000;

    explicit SeatConnections(QObject* parent = nullptr);

    // Takes the connection over for the seat.
    void attach(int seat, net::Connection* connection);
    // Sends the refusal on a connection that gets no seat, then lets it go.
    void refuse(net::Connection* connection, const QByteArray& message);

    void send(int seat, const QByteArray& framedMessage);
    // Ends the seat's connection; seatClosed follows at once.
    void close(int seat);
    // Sends the farewell as the seat's last message and ends the seat at once (seatClosed
    // follows before this returns); the connection itself closes once the farewell is out.
    void dismiss(int seat, const QByteArray& farewell);
    // Closes the seat's connection without a word to anybody: no seatClosed follows, and what
    // it sent and is still queued is dropped. For a connection another one has replaced.
    void letGo(int seat);
    // Hands the connection of seat `from` over to seat `to`, which must have none. What the
    // connection sent before and is still queued is dropped: it named the old seat.
    void move(int from, int to);

    bool isOpen(int seat) const;
    // The address the seat's player connects from; empty while the seat has no connection.
    QString peerAddress(int seat) const;
    qsizetype queued() const { return queue_.size(); }
    // Messages of the seat's connection that wait in the queue.
    int waiting(int seat) const;

signals:
    void messageReady(int seat, const QByteArray& message);
    // Emitted once per connection, whichever end closed it.
    void seatClosed(int seat);

private:
    struct Slot
    {
        QPointer<net::Connection> connection;
        quint64 serial = 0;
        int waiting = 0;
    };
    Slot& slot(int seat);
    const Slot& slot(int seat) const;
    void received(int seat, quint64 serial, const QByteArray& message);
    void drained(const net::HostEntry& entry);
    void closed(int seat, quint64 serial, net::Connection* connection);
    // Sends the last message on a connection that has no seat (any more) and lets it go.
    void sendLast(net::Connection* connection, const QByteArray& message);

    std::array<Slot, 9> slots_;
    quint64 nextSerial_ = 1;
    net::HostReceiveQueue queue_;
};

} // namespace quintara::host
