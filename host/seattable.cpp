#include "host/seattable.h"

#include <cassert>

namespace quintara::host {

SeatTable::SeatTable()
{
    const char* names[] = {"Klot", "Klock", "Kling", "Klick", "Krazy"};
    for (int seat = 2; seat <= net::kPlayerSeats; ++seat)
        (*this)[seat].botname = names[seat - 2];
}

tplayer& SeatTable::operator[](int seat)
{
    assert(net::isSeat(seat));
    return seats_[static_cast<unsigned>(seat - 1)];
}

const tplayer& SeatTable::operator[](int seat) const
{
    assert(net::isSeat(seat));
    return seats_[static_cast<unsigned>(seat - 1)];
}

std::optional<int> SeatTable::assignSeat()
{
    int seat = 0;
    for (int s = 1; s <= seatcount_ && seat == 0; ++s)
        if (!(*this)[s].inuse)
            seat = s;
    if (seat == 0) {
        if (seatcount_ == net::kSeatCount)
            return std::nullopt;
        seat = ++seatcount_;
    }
    (*this)[seat].inuse = true;
    return seat;
}

void SeatTable::release(int seat)
{
    tplayer& p = (*this)[seat];
    p.inuse = false;
    p.loggedin = false;
    p.name.clear();
    p.autoplay = false;
}

bool SeatTable::allPlayersDone() const
{
    for (int s = 1; s <= net::kPlayerSeats; ++s)
        if (!(*this)[s].done)
            return false;
    return true;
}

QByteArray SeatTable::displayName(int seat) const
{
    const tplayer& p = (*this)[seat];
    return p.name.isEmpty() ? p.botname : p.name;
}

} // namespace quintara::host
