#include "host/hostingrights.h"

#include "host/seattable.h"

namespace quintara::host {

bool HostingRights::present(const SeatTable& seats, int seat)
{
    if (!seats.inUse(seat))
        return false;
    const SeatRecord& record = seats[seat];
    // A returning player is not back until the login for the kept seat arrives.
    return record.loggedIn && !record.away && !record.returning;
}

int HostingRights::longestSeated(const SeatTable& seats)
{
    int best = 0;
    for (const bool players : {true, false}) {
        for (int s = 1; s <= seats.highestSeat(); ++s) {
            if (net::isPlayerSeat(s) != players || !present(seats, s))
                continue;
            if (best == 0 || seats[s].seatedSince < seats[best].seatedSince)
                best = s;
        }
        if (best != 0)
            return best;
    }
    return 0;
}

bool HostingRights::review(const SeatTable& seats)
{
    int holder = holder_;
    if (table_ == Table::HostedByWindow) {
        // The window's seat is the first to log in and keeps the rights even while away.
        if (seats.inUse(net::kHostingSeat) && seats[net::kHostingSeat].loggedIn)
            holder = net::kHostingSeat;
        else
            holder = 0;
    } else if (!present(seats, holder_)) {
        holder = longestSeated(seats);
    }
    if (holder == holder_)
        return false;
    holder_ = holder;
    return true;
}

} // namespace quintara::host
