/*
 * Turns signals from the board view and the game results into Announcer calls. Each sentence is
 * built by a text helper from the board's current state and the seats' names. References to the
 * context, board, seats and announcer are kept; results is used only to connect its signals.
 * pendingRound_ links the start of the player's own turn to the first card that follows it.
 * tableState reads the same sources whenever it is asked.
 */
#include "client/narrator.h"

#include "client/announcer.h"
#include "client/boardview.h"
#include "client/gameresults.h"
#include "client/seatsview.h"
#include "talk/chatview.h"

#include <QCoreApplication>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives every translatable text here the context "Narrator".
    Q_DECLARE_TR_FUNCTIONS(Narrator)
};

} // namespace

Narrator::Narrator(ClientContext& context, BoardView& board, SeatsView& seats, GameResults& results,
                   Announcer& announcer, QObject* parent)
    : QObject(parent), context_(context), board_(board), seats_(seats), announcer_(announcer)
{
    connect(&board, &BoardView::turnStarted, this, &Narrator::onTurnStarted);
    connect(&board, &BoardView::firstCardShown, this, &Narrator::onFirstCard);
    connect(&board, &BoardView::placed, this, &Narrator::onPlaced);
    connect(&board, &BoardView::squareTaken, this, [this](int row, int column) {
        // The card is read from the board state when the signal arrives, that is, whatever now
        // sits on the taken square.
        announcer_.announce(squareTakenText(row, column, board_.state().board.at(row, column)));
    });
    connect(&board, &BoardView::clockTicked, this, &Narrator::onClockTick);
    connect(&board, &BoardView::timeRanOut, this, &Narrator::onTimeUp);
    connect(&results, &GameResults::roundScored, this, &Narrator::onRoundScored);
    connect(&results, &GameResults::bestRoundShown, this, [this](int seat, int points) {
        announcer_.announce(bestRoundText(seats_.model().shownName(seat), points));
    });
    connect(&results, &GameResults::tieAnnounced, this,
            [this] { announcer_.announce(Text::tr("Due to a tie, the game will continue.")); });
    connect(&results, &GameResults::winnerShown, this, &Narrator::onWinner);
}

void Narrator::listenTo(talk::ChatView& chat)
{
    connect(&chat, &talk::ChatView::lineAdded, this, [this](int seat, const QString& spoken) {
        // Lines from seat 0 are always read, even when the player's own seat is 0.
        if (seat != 0 && seat == context_.state.ownSeat)
            return;
        announcer_.announceChat(spoken);
    });
}

void Narrator::onTurnStarted(int seat, int round)
{
    const BoardState& state = board_.state();
    // A player hears the round with its first card, which follows at once.
    if (seat == context_.state.ownSeat) {
        // For the player's own seat the round is held back until onFirstCard can say it together
        // with the card. For other seats it is said at once, with card 0.
        pendingRound_ = round;
        return;
    }
    // Clearing the pending round stops a later first card from repeating a start that was already
    // said.
    pendingRound_ = 0;
    announcer_.announce(roundStartText(round, state.roundsPerGame, state.timeLimit, 0));
}

void Narrator::onFirstCard(int card)
{
    // With nothing pending, a first card shown outside the player's own turn start is not read.
    if (pendingRound_ == 0)
        return;
    const BoardState& state = board_.state();
    announcer_.announce(roundStartText(pendingRound_, state.roundsPerGame, state.timeLimit, card));
    pendingRound_ = 0;
}

void Narrator::onPlaced(int cell, int card, int leftTheGrid)
{
    // The focused square's new name says the same, but readers do not all speak a name that
    // changes under the focus (Orca with Qt 6.4 does not), and the focus may be elsewhere.
    // A spectator follows the grid without hearing every card.
    if (!context_.state.seated() || !isCellCode(cell))
        return;
    const BoardState& state = board_.state();
    // The progress reflects the state after the placement, so the text can say what comes next.
    RoundProgress next;
    next.waitingCard = state.waitingCard;
    next.cardsLeft = state.cardsLeft;
    next.replacementDue = state.replacementDue;
    next.gridFull = state.board.isFull();
    announcer_.announce(placementText(card, cellRow(cell), cellColumn(cell), leftTheGrid, next));
}

void Narrator::onClockTick(int timeLeft)
{
    // Only a player who still has cards to place needs to hurry.
    if ((timeLeft == kFirstWarning || timeLeft == kLastWarning) && board_.state().waitingCard != 0)
        announcer_.announce(timeLeftText(timeLeft));
}

void Narrator::onTimeUp()
{
    // Counts squares that hold 0. On a full grid the count is 0.
    int empty = 0;
    const Grid& grid = board_.state().board;
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            empty += grid.at(r, c) == 0 ? 1 : 0;
    // A spectator's grid is empty and says nothing of the round.
    announcer_.announce(timeUpText(context_.state.seated() ? empty : 0));
}

void Narrator::onRoundScored(const std::vector<net::SeatResult>& results)
{
    QList<Standing> standings;
    for (const net::SeatResult& r : results) {
        // The table reports every seat; a place among empty ones means nothing.
        if (seats_.model().occupant(r.seat) == SeatModel::Occupant::Empty)
            continue;
        standings.append({r.seat, seats_.model().shownName(r.seat), r.points, r.total});
    }
    announcer_.announce(roundResultsText(standings, context_.state.ownSeat));
}

void Narrator::onWinner(const QString& text)
{
    // The standings are the seats' totals at this moment, each with 0 points for the round.
    announcer_.announce(gameOverText(text, standingsNow(), context_.state.ownSeat));
}

QList<Standing> Narrator::standingsNow() const
{
    QList<Standing> standings;
    for (int seat = 1; seat <= SeatsView::kSeats; ++seat) {
        if (seats_.model().occupant(seat) == SeatModel::Occupant::Empty)
            continue;
        standings.append({seat, seats_.model().shownName(seat), 0, seats_.total(seat)});
    }
    return standings;
}

QString Narrator::tableState() const
{
    const BoardState& state = board_.state();
    QStringList parts;
    if (state.round == 0) {
        parts << Text::tr("No round has been played yet.");
    } else {
        QString round = Text::tr("Round %1 of %2").arg(state.round).arg(state.roundsPerGame);
        // The clock is added only when it is running and has time left. For example "Round 3 of
        // 10" is followed by a comma and the spoken clock; otherwise it simply ends with a full
        // stop.
        round += board_.clockRunning() && context_.state.timeLeft > 0
                     ? Text::tr(", ") + clockSpoken(context_.state.timeLeft)
                     : Text::tr(".");
        parts << round;
        if (state.waitingCard != 0) {
            RoundProgress progress;
            progress.waitingCard = state.waitingCard;
            progress.cardsLeft = state.cardsLeft;
            progress.replacementDue = state.replacementDue;
            progress.gridFull = state.board.isFull();
            parts << squareDescription(progress, 0);
        }
    }
    QStringList totals;
    for (const Standing& s : standingsNow())
        //: A player's name and total
        totals << Text::tr("%1 %2").arg(s.name, QString::number(s.total));
    if (!totals.isEmpty())
        parts << totals.join(Text::tr(", ")) + Text::tr(".");
    // Round, card and totals become one spoken line, joined by spaces.
    return parts.join(QLatin1Char(' '));
}

void Narrator::sayTableState()
{
    announcer_.announce(tableState());
}

} // namespace quintara::client
