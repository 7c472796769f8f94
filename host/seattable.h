#pragma once

#include "net/protocol.h"
#include "rules/grid.h"

#include <QString>
#include <array>
#include <optional>

namespace quintara::host {

// One seat's record. The game fields (total .. placedThisGame) belong to the person in the seat,
// or to Klot on seat 2 while nobody is logged in there: they start afresh whenever the seat
// changes hands, so nobody takes over another's total or grid. They are used for seats 1..6
// only.
struct SeatRecord
{
    QString name; // empty while free or not yet logged in
    bool inUse = false;
    bool loggedIn = false; // the others have heard of this seat's player
    int total = 0;
    int roundScore = 0;
    bool autoPlay = false;      // just-watch: the computer plays this grid
    QString botName;            // the computer player's name for seats 2..6
    int deckPosition = 1;       // deck position of the next card to place, 1..27
    bool replacementDue = true; // the one card that must land on a filled square is still to come
    bool done = false;
    int finishTime = 0;
    Grid board;
    std::array<int, kLineCount> lines{};
    bool placedThisGame = false; // a card went onto this person's grid in the running game
};

// Seats 1..9 and how they are handed out: a freed seat goes to the next newcomer before any
// seat that was never used.
class SeatTable
{
public:
    SeatTable();

    // seat must be 1..9; callers check numbers from the wire first.
    SeatRecord& operator[](int seat);
    const SeatRecord& operator[](int seat) const;

    // Highest seat ever given out; never decreases.
    int highestSeat() const { return highestSeat_; }

    // Gives the newcomer the lowest free seat and marks it in use; nullopt when all nine are.
    std::optional<int> assignSeat();

    // The seat's connection ended.
    void release(int seat);
    // The seat changes hands: its total and grid go, and it sits the round out until it is
    // brought in.
    void startAfresh(int seat);

    bool inUse(int seat) const { return net::isSeat(seat) && (*this)[seat].inUse; }
    bool allPlayersDone() const;

    // The name the table knows a seat by: the player's, or the computer's when nobody is
    // logged in there.
    QString displayName(int seat) const;

private:
    std::array<SeatRecord, net::kSeatCount> seats_;
    int highestSeat_ = 0;
};

} // namespace quintara::host
