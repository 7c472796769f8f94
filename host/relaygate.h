#pragma once

#include "host/relaybudget.h"
#include "net/clientmessages.h"

#include <QByteArray>
#include <array>
#include <functional>

namespace quintara::host {

class Outbox;
class SeatTable;

// Stands between the receive queue and the handlers and holds back a seat's table talk once it
// is over its budget, so that one player with a script cannot bury the others in chat.
//
// Charged are the messages that only make everybody hear something: chat, actions, chatter
// sounds, and the announcements that change nothing (a second login on the same connection, a
// just-watch that asks for the state the seat is already in). Whatever moves the game on
// (placements, starts, a first login, a just-watch that switches) always passes.
class RelayGate
{
public:
    // The seat is taken off the table as if the hosting player had removed it.
    using CutOff = std::function<void(int seat)>;

    // `spared`: the seat never cut off, the hosting window's own (its table ends with it); 0 for
    // none, as at a dedicated table.
    RelayGate(const SeatTable& seats, const Outbox& outbox, CutOff cutOff, int spared,
              RelayLimits limits = {}, RelayBudget::Clock clock = {});

    // False when the message, read from the connection of `seat` and `bytes` long on the wire,
    // must be dropped.
    bool admit(int seat, const net::ClientMessage& message, qsizetype bytes);
    // The seat's connection ended; its next occupant starts afresh.
    void forget(int seat);

    // The status line a held-back seat receives, and it alone.
    static QByteArray notice();

private:
    bool isCharged(int seat, const net::ClientMessage& message);

    const SeatTable& seats_;
    const Outbox& outbox_;
    CutOff cutOff_;
    int spared_;
    RelayBudget budget_;
    std::array<bool, 10> loggedIn_{}; // by seat: this connection has sent its login
};

} // namespace quintara::host
