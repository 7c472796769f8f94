/*
 * Handles the host's game and round messages: each handler parses its payload with a net reader
 * and silently returns if parsing fails, then updates the board, the seats, the player's tally and
 * the GameRecord, and emits signals for other listeners. running_ is set when a game starts or is
 * joined mid-game, and cleared by endGame or a lost connection. The record is restarted at each
 * start or join, and receives every round's results through recordResult.
 */
#include "client/gameresults.h"

#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/seatsview.h"
#include "net/hostmessages.h"
#include "net/message.h"
#include "net/plaintext.h"

#include <QCoreApplication>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GameResults)
};

} // namespace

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
    // Only the hosting player starts games; when that is this window's player, say so plainly.
    const ClientState& me = context_.state;
    // The starter counts as this player only if this player holds hosting rights, is seated, and
    // the starter's name matches the name shown for their own seat.
    const bool mine =
        me.hostingRights() && me.seated() && start->starter == seats_.model().shownName(me.ownSeat);
    context_.statusLine(
        mine ? Text::tr("You have started a game.")
             : Text::tr("%1 has started a game.").arg(net::isolated(start->starter)));
    board_.setGameShape(start->rounds, start->timeLimit);
    seats_.model().gameStarted();
    running_ = true;
    record_.start();
    // Every occupied seat is listed now, so a player who never scores still appears in the
    // standings.
    for (int seat = 1; seat <= SeatModel::kSeats; ++seat)
        if (seats_.model().occupant(seat) != SeatModel::Occupant::Empty)
            record_.addSeat(seat, seats_.model().shownName(seat));
}

void GameResults::onRoundEnd(const QByteArray& data)
{
    const auto results = net::readRoundResults(data);
    if (!results)
        return;
    board_.endPlacing();
    board_.setStatus(Text::tr("Round is Over"));
    // The round is taken from the board before the results are recorded, so the points are filed
    // under the round just ended.
    record_.setRound(board_.state().round);
    for (const net::SeatResult& r : *results) {
        seats_.setScore(r.seat, r.total);
        seats_.setBonus(r.seat, r.points);
        recordResult(r.seat, r.points, r.total);
        if (r.seat == context_.state.ownSeat) {
            // Keeps the player's highest round score: stored "12" and 15 points gives "15"; a
            // missing or unparseable stored value is replaced.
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
    board_.setStatus(Text::tr("Due to a tie, the game will continue."));
    emit tieAnnounced();
}

void GameResults::onWinner(const QByteArray& data)
{
    const QString name = net::readWinner(data);
    const bool won = seats_.model().winnerIsLocal(name);
    endGame(won ? Text::tr("You have Won the Game!")
                : Text::tr("%1 has Won the Game!").arg(net::isolated(name)),
            QStringLiteral("winner"));
    // Only a seated player's tally counts the game.
    if (context_.state.seated())
        context_.tally().countGame(won, name);
}

void GameResults::onNoWinner()
{
    // Nothing to count: a game nobody played is neither won nor lost.
    endGame(Text::tr("Nobody has Won the Game."), QStringLiteral("roundover"));
}

void GameResults::endGame(const QString& winnerText, const QString& sound)
{
    board_.endGame();
    running_ = false;
    context_.playSound(sound);
    seats_.showWinner(winnerText);
    board_.setStatus(Text::tr("Game Over!"));
    context_.statusLine(winnerText);
    // winnerShown is emitted before gameOver.
    emit winnerShown(winnerText);
    emit gameOver(winnerText);
}

void GameResults::onGameStats(const QByteArray& data)
{
    const auto stats = net::readGameStats(data);
    // Stats meant for another seat are ignored.
    if (!stats || stats->seat != context_.state.ownSeat)
        return;
    context_.state.timeLeft = stats->secondsLeft;
    running_ = true;
    // Only totals are known on joining, so the summary shows earlier rounds as unseen.
    record_.start();
    for (const net::SeatTotal& t : stats->totals) {
        seats_.setScore(t.seat, t.total);
        const bool occupied = seats_.model().occupant(t.seat) != SeatModel::Occupant::Empty;
        record_.setTotal(t.seat, seats_.model().shownName(t.seat), occupied, t.total);
    }
    board_.setGameShape(stats->rounds, stats->timeLimit);
    board_.setRoundLabel(stats->round);
    board_.setThisTurn(QString());
    board_.setCardCount(0);
    // The clock restarts only if time is left.
    if (context_.state.timeLeft != 0)
        board_.restartClock();
    emit gameJoined();
}

void GameResults::onSavedBoard(const QByteArray& data)
{
    const auto saved = net::readSavedBoard(data);
    if (!saved || saved->seat != context_.state.ownSeat)
        return;
    // The grid as the table holds it, whole: a square shown before may have been emptied.
    board_.clearGrid();
    board_.showCard(saved->seat, saved->next);
    board_.setCardCount(saved->cardsLeft);
    for (const net::SquareCard& s : saved->squares)
        board_.drawSquare(s.row, s.column, s.card);
    // Set to this window's own seat, since other seats' boards are rejected above.
    context_.state.currentPlayer = saved->seat;
    board_.setStatus(Text::tr("Your Turn."));
}

void GameResults::recordResult(int seat, int points, int total)
{
    const bool occupied = seats_.model().occupant(seat) != SeatModel::Occupant::Empty;
    record_.addResult(seat, seats_.model().shownName(seat), occupied, points, total);
}

void GameResults::onBestRound(const QByteArray& data)
{
    const auto best = net::readBestRound(data);
    if (!best)
        return;
    // The signal goes out even when no best-round window is attached or it has been destroyed.
    emit bestRoundShown(best->seat, best->points);
    if (!bestRoundWindow_)
        return;
    bestRoundWindow_->showRound(seats_.model().shownName(best->seat), best->points, *best);
}

} // namespace quintara::client
