#pragma once

#include "net/protocol.h"
#include "rules/grid.h"

#include <QByteArray>
#include <array>
#include <optional>

namespace quintara::host {

// One seat's record. The game fields (total .. lines) belong to the seat, not to the person:
// whoever takes a free seat mid-game takes over its total and grid. They are used for seats
// 1..6 only.
struct tplayer
{
    QByteArray name; // empty while free or not yet logged in
    bool inuse = false;
    bool loggedin = false; // the others have heard of this seat's player
    int total = 0;
    int roundScore = 0;
    bool autoplay = false; // just-watch: the computer plays this grid
    QByteArray botname;    // the computer player's name for seats 2..6
    int cardpos = 1;       // deck position of the next card to place, 1..27
    int canreplace = 1;
    bool done = false;
    int finishtime = 0;
    Grid board;
    std::array<int, kLineCount> lines{};
};

// Seats 1..9 and how they are handed out: a freed seat goes to the next newcomer before any
// seat that was never used.
class SeatTable
{
public:
    SeatTable();

    // seat must be 1..9; callers check numbers from the wire first.
    tplayer& operator[](int seat);
    const tplayer& operator[](int seat) const;

    // Highest seat ever given out; never decreases.
    int seatcount() const { return seatcount_; }

    // Gives the newcomer the lowest free seat and marks it in use; nullopt when all nine are.
    std::optional<int> assignSeat();

    // The seat's connection ended.
    void release(int seat);

    bool inuse(int seat) const { return net::isSeat(seat) && (*this)[seat].inuse; }
    bool allPlayersDone() const;

    // The name the table knows a seat by: the player's, or the computer's when nobody is
    // logged in there.
    QByteArray displayName(int seat) const;

private:
    std::array<tplayer, net::kSeatCount> seats_;
    int seatcount_ = 0;
};

} // namespace quintara::host
