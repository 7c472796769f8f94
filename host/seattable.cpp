/*
 * Holds one SeatRecord per seat 1..9, hands out seats, and derives the names the table shows.
 * release clears who sits in a seat, and startAfresh clears the game fields; a change of hands
 * needs both. highestSeat_ grows only when every seat up to it is in use, so reused seats come
 * first. uniqueName and displayName only read the records.
 */
#include "host/seattable.h"

#include <cassert>

namespace quintara::host {

SeatTable::SeatTable()
{
    // "Klot" goes to net::kComputerSeat and the next names to the seats after it, so this array
    // needs an entry for each seat up to kPlayerSeats.
    const char* names[] = {"Klot", "Klock", "Kling", "Klick", "Krazy"};
    for (int seat = net::kComputerSeat; seat <= net::kPlayerSeats; ++seat)
        (*this)[seat].botName = QString::fromLatin1(names[seat - net::kComputerSeat]);
}

SeatRecord& SeatTable::operator[](int seat)
{
    // The assert only works in debug builds; in release an out-of-range seat indexes past the
    // array.
    assert(net::isSeat(seat));
    return seats_[static_cast<unsigned>(seat - 1)];
}

const SeatRecord& SeatTable::operator[](int seat) const
{
    assert(net::isSeat(seat));
    return seats_[static_cast<unsigned>(seat - 1)];
}

std::optional<int> SeatTable::assignSeat()
{
    // Example: seats 1..3 given out and 2 released; the scan over 1..3 finds 2. With none free and
    // highestSeat_ 3, seat 4 is opened instead.
    int seat = 0;
    for (int s = 1; s <= highestSeat_ && seat == 0; ++s)
        if (!(*this)[s].inUse)
            seat = s;
    if (seat == 0) {
        if (highestSeat_ == net::kSeatCount)
            return std::nullopt;
        seat = ++highestSeat_;
    }
    (*this)[seat].inUse = true;
    return seat;
}

void SeatTable::release(int seat)
{
    SeatRecord& p = (*this)[seat];
    // Total, grid and botName are kept here; only startAfresh clears the game fields.
    p.inUse = false;
    p.loggedIn = false;
    p.name.clear();
    p.autoPlay = false;
    p.secret.clear();
    p.address.clear();
    p.askedName.clear();
    p.seatedSince = 0;
    p.away = false;
    p.returning = false;
    p.removed = false;
    p.triedSecret = false;
}

void SeatTable::startAfresh(int seat)
{
    SeatRecord& p = (*this)[seat];
    p.total = 0;
    p.roundScore = 0;
    p.deckPosition = 1;
    p.replacementDue = true;
    // done is set so the seat does not hold up allPlayersDone until it is brought into a round.
    p.done = true;
    p.finishTime = 0;
    p.board.clear();
    p.lines.fill(0);
    p.placedThisGame = false;
}

bool SeatTable::allPlayersDone() const
{
    // Only seats 1..kPlayerSeats count, so the seats above them never block a round.
    for (int s = 1; s <= net::kPlayerSeats; ++s)
        if (!(*this)[s].done && !(*this)[s].away)
            return false;
    return true;
}

QString SeatTable::uniqueName(int seat, const QString& wanted) const
{
    const auto taken = [&](const QString& name) {
        for (int s = 1; s <= net::kSeatCount; ++s) {
            const SeatRecord& p = (*this)[s];
            // The asking seat is skipped, so a player who asks again for their own name keeps it.
            if (s != seat && p.inUse && p.loggedIn &&
                p.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        const SeatRecord& klot = (*this)[net::kComputerSeat];
        // Klot's name is taken only while nobody is logged in on the computer seat, and never for
        // the player on that seat.
        return seat != net::kComputerSeat && !klot.loggedIn &&
               klot.botName.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (wanted.isEmpty() || !taken(wanted))
        return wanted;
    // Nine seats hold at most nine names, so one of the first ten numbers is free.
    for (int n = 2;; ++n) {
        // Example: "ann" when "Ann" is taken: "ann (2)" is tried, then "ann (3)", and each is
        // compared without case.
        QString numbered = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
        if (!taken(numbered))
            return numbered;
    }
}

QString SeatTable::displayName(int seat) const
{
    const SeatRecord& p = (*this)[seat];
    // For a seat with no botName this is empty while nobody is logged in.
    return p.name.isEmpty() ? p.botName : p.name;
}

} // namespace quintara::host
