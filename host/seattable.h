#pragma once

#include "net/protocol.h"
#include "rules/grid.h"

#include <QByteArray>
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

    // Who sits here, for coming back: the secret given at login, the address logged in from,
    // and when the person first sat down at the table (a count: lower sat down earlier).
    QByteArray secret;
    QString address;
    QString askedName; // as the player asked for it at login, before it was made unique
    quint64 seatedSince = 0;
    bool away = false;        // the connection dropped during a game; the seat is kept
    bool returning = false;   // a kept seat's player is back and has been asked to log in again
    bool removed = false;     // the host is closing the connection on purpose: nothing is kept
    bool triedSecret = false; // this connection offered a secret that matched no kept seat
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
    // Every player seat is done, or kept for a player who is away: those do not hold up the
    // round for the others.
    bool allPlayersDone() const;

    // The seat's first login: it counts from now on as seated after everyone before it.
    void markSeated(int seat) { (*this)[seat].seatedSince = ++seatings_; }

    // The name a player who asks for `wanted` gets on `seat`: as asked, unless another player at
    // the table (or Klot, while he plays seat 2) is called so, whatever the case; then the
    // first free of "wanted (2)", "wanted (3)", ...
    QString uniqueName(int seat, const QString& wanted) const;

    // The name the table knows a seat by: the player's, or the computer's when nobody is
    // logged in there.
    QString displayName(int seat) const;

private:
    std::array<SeatRecord, net::kSeatCount> seats_;
    int highestSeat_ = 0;
    quint64 seatings_ = 0;
};

} // namespace quintara::host
