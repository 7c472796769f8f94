/*
 * Offers an expert hint for the card waiting to be placed, only when the player hosts and sits
 * alone with no other person seated. refresh() enables or disables the View menu action and sets
 * its tooltip. It runs when the menu opens, a turn starts or a seat changes. askForHint() copies
 * the board and the cards seen, marks the round in the recorder and runs ai::expertMove on a
 * worker thread through `thinking_`. When that ends, onAnswer() writes the answer to the status
 * line and emits hintTold, unless the waiting card has changed.
 */
#include "app/hintcontrol.h"

#include "ai/expert.h"
#include "app/mainwindow.h"
#include "client/boardview.h"
#include "client/gameclient.h"
#include "client/gameresults.h"
#include "client/labels.h"
#include "client/roundrecorder.h"
#include "client/seatmodel.h"
#include "client/seatsview.h"
#include "rules/cards.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtConcurrent>

namespace quintara::app {

HintControl::HintControl(MainWindow& window, client::RoundRecorder& recorder, QObject* parent)
    : QObject(parent), window_(window), recorder_(recorder)
{
    // If there is no View menu, `action_` stays null. refresh() then does nothing, but
    // askForHint() still works for callers that use it directly.
    if (QMenu* view = window_.menuBar()->findChild<QMenu*>(QStringLiteral("View1"))) {
        action_ = new QAction(tr("&Hint"), view);
        action_->setObjectName(QStringLiteral("Hint1"));
        action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
        // After Go to Grid, with the other helps at the table.
        QAction* before = nullptr;
        const QList<QAction*> actions = view->actions();
        // `before` becomes the action just after Go to Grid, and Hint is inserted ahead of it. If
        // Go to Grid is last or missing, `before` stays null, and insertAction() appends Hint at
        // the end.
        for (qsizetype i = 0; i + 1 < actions.size(); ++i)
            if (actions[i]->objectName() == QLatin1String("GoToGrid1"))
                before = actions[i + 1];
        view->insertAction(before, action_);
        view->setToolTipsVisible(true);
        connect(view, &QMenu::aboutToShow, this, &HintControl::refresh);
        connect(action_, &QAction::triggered, this, &HintControl::askForHint);
    }
    client::GameClient& game = window_.game();
    connect(&game.board(), &client::BoardView::turnStarted, this, &HintControl::refresh);
    connect(&game.seats().model(), &client::SeatModel::seatChanged, this, &HintControl::refresh);
    connect(&thinking_, &QFutureWatcher<Answer>::finished, this, &HintControl::onAnswer);
    refresh();
}

HintControl::~HintControl()
{
    // Blocks until a running expert search has returned, so the worker thread does not outlive
    // this control.
    thinking_.waitForFinished();
}

bool HintControl::practice() const
{
    const client::ClientState& state = window_.context().state;
    if (!state.loggedIn || !state.isHost || !state.seated())
        return false;
    const client::SeatModel& seats = window_.game().seats().model();
    // Any seat other than the player's own that holds a Player turns hints off. Seats with other
    // kinds of occupant do not.
    for (int seat = 1; seat <= client::SeatModel::kSeats; ++seat)
        if (seat != state.ownSeat && seats.occupant(seat) == client::SeatModel::Occupant::Player)
            return false;
    return true;
}

void HintControl::refresh()
{
    if (!action_)
        return;
    const bool on = practice();
    action_->setEnabled(on);
    action_->setToolTip(on ? tr("Where the expert would put the waiting card.")
                           : tr("Hints are for practice alone at your own table: with other "
                                "people at the table they would not be fair."));
}

void HintControl::askForHint()
{
    // askForHint() is public and can be called while the action's enabled state is stale, so the
    // state is worked out again here.
    refresh();
    if (!practice())
        return;
    const client::BoardState& board = window_.game().board().state();
    if (!isCard(board.waitingCard) || board.gridFinished) {
        window_.context().statusLine(tr("Hint: no card waits for you now."));
        return;
    }
    // A request made while the expert is still thinking is dropped. Because this check comes
    // first, such a request does not mark the round.
    if (thinking_.isRunning())
        return;
    recorder_.markHintUsed();
    // The board, card, flag and seen cards are copied here, and the lambda captures them by value.
    // The worker thread then never reads board state that the GUI thread goes on changing.
    const Grid grid = board.board;
    const int card = board.waitingCard;
    const bool replacementDue = board.replacementDue;
    std::vector<int> seen(recorder_.dealSoFar().begin(), recorder_.dealSoFar().end());
    // The waiting card is added to the cards seen if the deal record does not hold it yet, so it
    // is never left out.
    if (std::find(seen.begin(), seen.end(), card) == seen.end())
        seen.push_back(card);
    thinking_.setFuture(QtConcurrent::run([grid, card, replacementDue, seen] {
        Answer a;
        a.card = card;
        a.cell = ai::expertMove(grid, card, replacementDue, seen, 1);
        // The card that leaves the grid is read from the copied grid at the chosen cell, before
        // any move is made.
        if (isCellCode(a.cell))
            a.replaced = grid.at(cellRow(a.cell), cellColumn(a.cell));
        return a;
    }));
}

void HintControl::onAnswer()
{
    // A second answer for the same card value could only come from a new request, because requests
    // made while thinking are dropped.
    const Answer a = thinking_.result();
    // The card went down while the expert thought: its answer is for a card gone.
    if (window_.game().board().state().waitingCard != a.card || !isCellCode(a.cell))
        return;
    QString text = tr("Hint: the expert puts the %1 on row %2, column %3")
                       .arg(client::spokenCard(a.card))
                       .arg(cellRow(a.cell))
                       .arg(cellColumn(a.cell));
    // When the chosen cell already holds a card, the hint says that card will leave the grid.
    // Otherwise the sentence just ends with a full stop.
    text += isCard(a.replaced) ? tr(", using the replacement: the %1 leaves the grid.")
                                     .arg(client::spokenCard(a.replaced))
                               : QStringLiteral(".");
    window_.context().statusLine(text);
    emit hintTold(text);
}

} // namespace quintara::app
