#pragma once

// What the board decides, apart from the widgets that show it: whether a click asks the host to
// place the waiting card, and what the round clock shows each second.

#include "client/clientcontext.h"
#include "rules/grid.h"

#include <QString>

namespace quintara::client {

struct BoardState
{
    Grid board;
    int waitingCard = 0;
    bool replacementDue = true;
    // The round number the host last announced, and whether this window's grid is finished in it.
    int round = 0;
    bool gridFinished = false;
    // The cards still to come in this round, the waiting one included.
    int cardsLeft = 0;
    int roundsPerGame = 0;
    int timeLimit = 0;
    int barStep = 0;
};

// The time bar picture is never wider than this.
inline constexpr int kBarMaxWidth = 131;

// Pixels of the time bar per second. A time limit of 0 or less gives no bar rather than a
// division by zero.
int barStepFor(int timeLimit);

enum class ClickOutcome {
    Ignore,  // not this player's placement, or no card waits yet
    Invalid, // a filled square while the replacement is used up
    Send,    // ask the host to place the waiting card there
};
ClickOutcome clickOutcome(const ClientState& client, const BoardState& board, int row, int column);

// "Time: 1:05".
QString clockText(int seconds);

struct ClockStep
{
    int timeLeft = 0;
    QString text;
    int barWidth = 0;
    bool red = false;
    bool tick = false;
    bool ranOut = false; // the clock reads 0:00; colour and text stay otherwise as they were
};
// One second of the round clock, counting down from `timeLeft`.
ClockStep clockStep(int timeLeft, int barStep);

} // namespace quintara::client
