/*
 * Keeps one connection per seat and feeds what each seat sends through a single shared receive
 * queue. Every attach gives the slot a new serial. Each message and each close is tagged with the
 * serial it was attached under. received pushes tagged entries onto the queue. The queue hands
 * them back through drained, which emits messageReady only while the slot still carries that
 * serial. Connections that leave a seat through refuse or dismiss go through sendLast: they get
 * one last message and are deleted once closed.
 */
#include "host/seatconnections.h"

#include "net/connection.h"
#include "net/protocol.h"

#include <QTimer>

namespace quintara::host {

// Every entry the queue hands out comes back through drained, one per drain tick.
SeatConnections::SeatConnections(QObject* parent)
    : QObject(parent), queue_([this](const net::HostEntry& entry) { drained(entry); })
{
}

SeatConnections::Slot& SeatConnections::slot(int seat)
{
    // Seats count from 1, so seat 1 is slots_[0]; there is no bounds check here, so callers test
    // net::isSeat first.
    return slots_[static_cast<unsigned>(seat - 1)];
}

const SeatConnections::Slot& SeatConnections::slot(int seat) const
{
    return slots_[static_cast<unsigned>(seat - 1)];
}

void SeatConnections::attach(int seat, net::Connection* connection)
{
    if (!net::isSeat(seat))
        return;
    // From here on this object owns the connection, so it is deleted with it if still alive.
    connection->setParent(this);
    Slot& s = slot(seat);
    s.connection = connection;
    // Serials start at 1 and only grow, while an emptied Slot{} has serial 0, so no entry or close
    // can match a slot it was not attached to.
    s.serial = nextSerial_++;
    // Entries still queued from an earlier connection on this seat carry the old serial, so
    // drained never counts them against this one.
    s.waiting = 0;
    const quint64 serial = s.serial;
    connect(connection, &net::Connection::messageReceived, this,
            [this, seat, serial](const QByteArray& m) { received(seat, serial, m); });
    connect(connection, &net::Connection::closed, this,
            [this, seat, serial, connection] { closed(seat, serial, connection); });
}

void SeatConnections::refuse(net::Connection* connection, const QByteArray& message)
{
    sendLast(connection, message);
}

void SeatConnections::sendLast(net::Connection* connection, const QByteArray& message)
{
    connection->setParent(this);
    // Owned and deleted here rather than through a seat: no slot points at this connection.
    connect(connection, &net::Connection::closed, connection, &QObject::deleteLater);
    connection->send(message);
    connection->closeAfterSending();
    // A peer that stops reading would keep the unsent bytes, and the connection, forever.
    QTimer::singleShot(kLastMessageGraceMs, connection, &net::Connection::close);
}

void SeatConnections::send(int seat, const QByteArray& framedMessage)
{
    // A seat without a connection drops the message silently.
    if (net::isSeat(seat) && slot(seat).connection)
        slot(seat).connection->send(framedMessage);
}

void SeatConnections::close(int seat)
{
    if (net::isSeat(seat) && slot(seat).connection)
        slot(seat).connection->close();
}

void SeatConnections::dismiss(int seat, const QByteArray& farewell)
{
    if (!net::isSeat(seat) || !slot(seat).connection)
        return;
    net::Connection* connection = slot(seat).connection;
    // Nothing more it sends reaches the table, and its close no longer concerns the seat.
    disconnect(connection, nullptr, this, nullptr);
    // With serial 0 in the slot, the seat's entries still in the queue are skipped by drained.
    slot(seat) = Slot{};
    sendLast(connection, farewell);
    emit seatClosed(seat);
}

void SeatConnections::letGo(int seat)
{
    if (!net::isSeat(seat) || !slot(seat).connection)
        return;
    net::Connection* connection = slot(seat).connection;
    disconnect(connection, nullptr, this, nullptr);
    slot(seat) = Slot{};
    // Being disconnected, its closed signal no longer reaches closed(), so no seatClosed is
    // emitted.
    connection->close();
    connection->deleteLater();
}

void SeatConnections::move(int from, int to)
{
    if (!net::isSeat(from) || !net::isSeat(to) || from == to || !slot(from).connection ||
        slot(to).connection)
        return;
    net::Connection* connection = slot(from).connection;
    disconnect(connection, nullptr, this, nullptr);
    slot(from) = Slot{};
    // The waiting count stays behind with the old serial, so no later drain under the new serial
    // would ever lift a pause left on.
    connection->setPaused(false);
    // The new serial makes the messages queued under `from` stale, so they are dropped.
    attach(to, connection);
}

bool SeatConnections::isOpen(int seat) const
{
    return net::isSeat(seat) && !slot(seat).connection.isNull();
}

QString SeatConnections::peerAddress(int seat) const
{
    return isOpen(seat) ? slot(seat).connection->peerAddress() : QString();
}

int SeatConnections::waiting(int seat) const
{
    return net::isSeat(seat) ? slot(seat).waiting : 0;
}

void SeatConnections::received(int seat, quint64 serial, const QByteArray& message)
{
    Slot& s = slot(seat);
    // Drops a message from a connection that no longer matches this slot's serial.
    if (s.serial != serial)
        return;
    queue_.push({message, seat, serial});
    // Hysteresis: the 17th queued message (waiting 17 > 16) pauses reading. Reading resumes only
    // once drains bring waiting down to 3 (< 4), so one message does not toggle it each time.
    if (++s.waiting > kPauseAbove)
        s.connection->setPaused(true);
}

void SeatConnections::drained(const net::HostEntry& entry)
{
    Slot& s = slot(entry.seat);
    // Left over from a connection that has ended: its seat may already be someone else's.
    if (s.serial != entry.connection || !s.connection)
        return;
    if (--s.waiting < kResumeBelow && s.connection->isPaused())
        s.connection->setPaused(false); // may queue more at once; they go behind this one
    emit messageReady(entry.seat, entry.message);
}

void SeatConnections::closed(int seat, quint64 serial, net::Connection* connection)
{
    // Not deleted here: we are inside the connection's own signal.
    connection->deleteLater();
    Slot& s = slot(seat);
    // Only the connection the slot still holds may end the seat.
    if (s.serial != serial)
        return;
    // Resetting the slot also zeroes its waiting count and makes its queued entries stale.
    s = Slot{};
    emit seatClosed(seat);
}

} // namespace quintara::host
