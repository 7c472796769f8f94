#include "client/gameresults.h"

#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/seatsview.h"
#include "net/hostmessages.h"
#include "net/message.h"

namespace quintara::client {

GameResults::GameResults(ClientContext& context, BoardView& board, SeatsView& seats,
                         QObject* parent)
    : QObject(parent), context_(context), board_(board), seats_(seats)
{
}

void GameResults::setBestRoundWindow(BestRoundWindow* window)
{
    bestRoundWindow_ = window;
}

void GameResults::onGameStart(const QByteArray& data)
{
    const auto start = net::readGameStart(data);
    if (!start)
        return;
    emit gameStarted();
    seats_.hideAllEyes();
    seats_.hideWinner();
    board_.clearAll();
    context_.statusLine(start->starter + QStringLiteral(" has started a game."));
    board_.setGameShape(start->rounds, start->timeLimit);
    seats_.model().gameStarted();
}

void GameResults::onRoundEnd(const QByteArray& data)
{
    const auto results = net::readRoundResults(data);
    if (!results)
        return;
    board_.endPlacing();
    board_.setStatus(QStringLiteral("Round is Over"));
    for (const net::SeatResult& r : *results) {
        seats_.setScore(r.seat, r.total);
        seats_.setBonus(r.seat, r.points);
        if (r.seat == context_.state.ownSeat) {
            const auto best =
                net::parseDecimal(context_.tally().mine(kTallyHighestRound).toLatin1());
            if (!best || *best < r.points)
                context_.tally().setOwn(kTallyHighestRound, QString::number(r.points));
        }
    }
    context_.playSound(QStringLiteral("roundover"));
    emit roundScored(*results);
}

void GameResults::onTie()
{
    board_.setStatus(QStringLiteral("Due to a tie, the game will continue."));
    emit tieAnnounced();
}

void GameResults::onWinner(const QByteArray& data)
{
    const QString name = net::readWinner(data);
    board_.endPlacing();
    context_.playSound(QStringLiteral("winner"));
    const ClientState& me = context_.state;
    const bool won = seats_.model().winnerIsLocal(name);
    const QString text = won ? QStringLiteral("You have Won the Game!")
                             : name + QStringLiteral(" has Won the Game!");
    seats_.showWinner(text);
    board_.setStatus(QStringLiteral("Game Over!"));
    context_.statusLine(text);
    emit winnerShown(text);
    emit gameOver();
    if (me.seated())
        context_.tally().countGame(won, name);
}

void GameResults::onGameStats(const QByteArray& data)
{
    const auto stats = net::readGameStats(data);
    if (!stats || stats->seat != context_.state.ownSeat)
        return;
    context_.state.timeLeft = stats->secondsLeft;
    for (const net::SeatTotal& t : stats->totals)
        seats_.setScore(t.seat, t.total);
    board_.setGameShape(stats->rounds, stats->timeLimit);
    board_.setRoundLabel(stats->round);
    board_.setThisTurn(QString());
    board_.setCardCount(0);
    if (context_.state.timeLeft != 0)
        board_.restartClock();
    emit gameJoined();
}

void GameResults::onSavedBoard(const QByteArray& data)
{
    const auto saved = net::readSavedBoard(data);
    if (!saved || saved->seat != context_.state.ownSeat)
        return;
    board_.showCard(saved->seat, saved->next);
    board_.setCardCount(saved->cardsLeft);
    for (const net::SquareCard& s : saved->squares)
        board_.drawSquare(s.row, s.column, s.card);
    context_.state.currentPlayer = saved->seat;
}

void GameResults::onBestRound(const QByteArray& data)
{
    const auto best = net::readBestRound(data);
    if (!best)
        return;
    emit bestRoundShown(best->seat, best->points);
    if (!bestRoundWindow_)
        return;
    bestRoundWindow_->showRound(seats_.model().shownName(best->seat), best->points, *best);
}

} // namespace quintara::client
