#pragma once

#include <QByteArray>
#include <functional>

namespace quintara::host {

class SeatTable;

// Who hears a message. Only seats in use are sent to, in increasing seat order; the delivery
// itself (a socket in the host, a list in tests) is given from outside.
class Outbox
{
public:
    using Deliver = std::function<void(int seat, const QByteArray& framedMessage)>;

    Outbox(const SeatTable& seats, Deliver deliver);

    void sendTo(int seat, const QByteArray& message) const;
    void sendToAll(const QByteArray& message) const;
    void sendToOthers(int except, const QByteArray& message) const;

private:
    const SeatTable& seats_;
    Deliver deliver_;
};

} // namespace quintara::host
