#include "client/boardstate.h"

#include <algorithm>

namespace quintara::client {

namespace {
constexpr int kBarSpan = 168;
}

int barStepFor(int timeLimit)
{
    return timeLimit > 0 ? kBarSpan / timeLimit : 0;
}

ClickOutcome clickOutcome(const ClientState& client, const BoardState& board, int row, int column)
{
    if (client.currentplayer != client.mynumber || !isGridIndex(row) || !isGridIndex(column))
        return ClickOutcome::Ignore;
    if (board.board.at(row, column) != 0 && board.replaceflag == 0)
        return ClickOutcome::Invalid;
    return board.topcard != 0 ? ClickOutcome::Send : ClickOutcome::Ignore;
}

QString clockText(int seconds)
{
    return QStringLiteral("Time: %1:%2")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

ClockStep clockStep(int timeleft, int barstep)
{
    ClockStep step;
    step.timeleft = timeleft > 0 ? timeleft - 1 : 0;
    if (step.timeleft < 1) {
        step.timeleft = 0;
        step.text = clockText(0);
        step.ranOut = true;
        return step;
    }
    step.barWidth =
        static_cast<int>(std::min<qint64>(qint64(barstep) * step.timeleft, qint64(kBarMaxWidth)));
    step.red = step.timeleft < 20;
    step.tick = step.timeleft == 20 || step.timeleft == 15 || step.timeleft <= 10;
    step.text = clockText(step.timeleft);
    return step;
}

} // namespace quintara::client
