/*
 * Sends messages to seats by asking the SeatTable which seats are in use and handing each message
 * to the delivery function given at construction. This keeps who hears a message apart from how it
 * is sent.
 */
#include "host/outbox.h"

#include "host/seattable.h"

namespace quintara::host {

Outbox::Outbox(const SeatTable& seats, Deliver deliver)
    : seats_(seats), deliver_(std::move(deliver))
{
}

void Outbox::sendTo(int seat, const QByteArray& message) const
{
    if (seats_.inUse(seat))
        deliver_(seat, message);
}

void Outbox::sendToAll(const QByteArray& message) const
{
    // No seat has number 0, so excluding it leaves every seat in use.
    sendToOthers(0, message);
}

void Outbox::sendToOthers(int except, const QByteArray& message) const
{
    for (int seat = 1; seat <= seats_.highestSeat(); ++seat)
        if (seat != except)
            sendTo(seat, message);
}

} // namespace quintara::host
