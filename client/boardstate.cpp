/*
 * Computes the board's decisions without widgets: pixels of time bar per second, what a grid click
 * should lead to, and each second of the round clock as a ClockStep for the view to apply.
 */
#include "client/boardstate.h"

#include <QCoreApplication>
#include <algorithm>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BoardView)
};

} // namespace

namespace {
constexpr int kBarSpan = 168;
}

int barStepFor(int timeLimit)
{
    // Integer division: a 60-second limit gives 168 / 60 = 2 pixels per second, and a limit over
    // 168 gives 0.
    return timeLimit > 0 ? kBarSpan / timeLimit : 0;
}

ClickOutcome clickOutcome(const ClientState& client, const BoardState& board, int row, int column)
{
    if (client.currentPlayer != client.ownSeat || !isGridIndex(row) || !isGridIndex(column))
        return ClickOutcome::Ignore;
    // A filled square is refused only when the replacement is used up; while it is due, the click
    // falls through to Send.
    if (board.board.at(row, column) != 0 && !board.replacementDue)
        return ClickOutcome::Invalid;
    return board.waitingCard != 0 ? ClickOutcome::Send : ClickOutcome::Ignore;
}

QString clockText(int seconds)
{
    return Text::tr("Time: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

ClockStep clockStep(int timeLeft, int barStep)
{
    ClockStep step;
    // A clock at 1 steps to 0 and so runs out; one already at 0 or below stays at 0.
    step.timeLeft = timeLeft > 0 ? timeLeft - 1 : 0;
    if (step.timeLeft < 1) {
        step.timeLeft = 0;
        step.text = clockText(0);
        step.ranOut = true;
        return step;
    }
    step.barWidth =
        static_cast<int>(std::min<qint64>(qint64(barStep) * step.timeLeft, qint64(kBarMaxWidth)));
    step.red = step.timeLeft < 20;
    // The tick sounds at 20 and 15 seconds and then every second from 10 down.
    step.tick = step.timeLeft == 20 || step.timeLeft == 15 || step.timeLeft <= 10;
    step.text = clockText(step.timeLeft);
    return step;
}

} // namespace quintara::client
