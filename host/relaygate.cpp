/*
 * Decides which received messages reach the handlers. isCharged picks out those that only make
 * noise, RelayBudget meters them per seat, and admit turns its verdict into pass or drop, sending
 * the notice or calling the cut-off callback as it goes.
 */
#include "host/relaygate.h"

#include "host/outbox.h"
#include "host/seattable.h"
#include "net/hostmessages.h"
#include "net/protocol.h"

namespace quintara::host {

RelayGate::RelayGate(const SeatTable& seats, const Outbox& outbox, CutOff cutOff, int spared,
                     RelayLimits limits, RelayBudget::Clock clock)
    : seats_(seats), outbox_(outbox), cutOff_(std::move(cutOff)), spared_(spared),
      budget_(limits, std::move(clock))
{
}

QByteArray RelayGate::notice()
{
    // A status line (seat 0) in the status colour; no colon, or the chat would take the text
    // before it for a speaker.
    return net::writeTableNotice(QStringLiteral("You are sending chat, actions or sounds too "
                                                "fast, so the table did not get all of them"));
}

void RelayGate::forget(int seat)
{
    // Clearing the flag makes the next occupant's first login free again.
    budget_.forget(seat);
    if (net::isSeat(seat))
        loggedIn_[static_cast<unsigned>(seat)] = false;
}

bool RelayGate::isCharged(int seat, const net::ClientMessage& message)
{
    if (std::holds_alternative<net::ChatLine>(message) ||
        std::holds_alternative<net::ActionLine>(message) ||
        std::holds_alternative<net::PlayASound>(message))
        return true;
    // The first login since forget passes free and sets the flag; every later one is charged.
    if (std::holds_alternative<net::LoginInfo>(message)) {
        bool& seen = loggedIn_[static_cast<unsigned>(seat)];
        const bool again = seen;
        seen = true;
        return again;
    }
    if (const auto* watch = std::get_if<net::JustWatch>(&message)) {
        // Charged only when the request matches the seat's current autoPlay, so it changes
        // nothing.
        const bool watching = seats_[watch->seat].autoPlay;
        return watch->watching == watching;
    }
    return false;
}

bool RelayGate::admit(int seat, const net::ClientMessage& message, qsizetype bytes)
{
    if (!net::isSeat(seat) || !isCharged(seat, message))
        return true;
    switch (budget_.charge(seat, bytes)) {
    case RelayBudget::Verdict::Relay:
        return true;
    case RelayBudget::Verdict::Drop:
        return false;
    case RelayBudget::Verdict::DropAndTell:
        outbox_.sendTo(seat, notice());
        return false;
    case RelayBudget::Verdict::CutOff:
        // The spared seat, or any seat when cutOff_ is empty, is only dropped.
        if (seat != spared_ && cutOff_)
            cutOff_(seat);
        return false;
    }
    return false;
}

} // namespace quintara::host
