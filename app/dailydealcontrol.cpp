/*
 * Runs the day's deal. play() takes the UTC date, starts the expert scoring the deal's first
 * kCardsPerRound cards on a worker thread, then starts the game at once or waits until Play Solo
 * offers a table. While started_ holds, the recorder's, the results' and the session's signals are
 * acted on. The first scored round fixes the player's score, and tellResult reports once both that
 * score and the expert's result are in, whichever comes last.
 */
#include "app/dailydealcontrol.h"

#include "ai/coach.h"
#include "app/mainwindow.h"
#include "app/tableswitcher.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameresults.h"
#include "client/roundrecorder.h"
#include "client/seatmodel.h"
#include "client/seatsview.h"
#include "net/clientmessages.h"
#include "net/hostmessages.h"
#include "records/dailysummary.h"
#include "records/recordfile.h"
#include "rules/dailydeal.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtConcurrent>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DailyDealControl)
};

} // namespace

DailyDealControl::DailyDealControl(MainWindow& window, client::RoundRecorder& recorder,
                                   QObject* parent)
    : QObject(parent), window_(window), recorder_(recorder),
      now_([] { return QDateTime::currentDateTimeUtc(); })
{
    client::GameClient& game = window.game();
    // Only a start offer that arrives while a deal waits for its table starts it; other offers are
    // ignored.
    connect(&game, &client::GameClient::startOffered, this, [this](bool offered) {
        if (offered && waitingForTable_)
            startGame();
    });
    connect(&recorder_, &client::RoundRecorder::roundRecorded, this,
            &DailyDealControl::onRoundRecorded);
    connect(&game.results(), &client::GameResults::roundScored, this,
            &DailyDealControl::onRoundScored);
    // Both gameOver and the expert's finish try tellResult, because either may come last;
    // tellResult returns early until both are present.
    connect(&game.results(), &client::GameResults::gameOver, this, [this] {
        if (started_)
            tellResult();
    });
    connect(&game.session(), &client::ClientSession::ended, this, &DailyDealControl::finish);
    connect(&expert_, &QFutureWatcher<int>::finished, this, [this] {
        if (score_)
            tellResult();
    });
}

void DailyDealControl::setTables(TableSwitcher* tables)
{
    tables_ = tables;
    // Later calls only update tables_; the menu entry is made once, and never when there is no
    // File1 menu.
    if (action_)
        return;
    if (QMenu* file = window_.menuBar()->findChild<QMenu*>(QStringLiteral("File1"))) {
        action_ = new QAction(Text::tr("Play the &Day's Deal"), file);
        action_->setObjectName(QStringLiteral("DailyDeal1"));
        // Beside Play Solo, where the other ways to a game are.
        QAction* before = nullptr;
        const QList<QAction*> actions = file->actions();
        // i + 1 < size keeps actions[i + 1] in range; if PlaySolo1 is missing or last, before
        // stays null and insertAction appends the entry at the end.
        for (qsizetype i = 0; i + 1 < actions.size(); ++i)
            if (actions[i]->objectName() == QLatin1String("PlaySolo1"))
                before = actions[i + 1];
        file->insertAction(before, action_);
        connect(action_, &QAction::triggered, this, &DailyDealControl::play);
    }
}

DailyDealControl::~DailyDealControl()
{
    expert_.waitForFinished();
}

void DailyDealControl::play()
{
    client::GameClient& game = window_.game();
    if (game.gameRunning() || started_) {
        window_.context().notifier().showError(
            Text::tr("The day's deal is a game of its own: play it once this game is over."));
        return;
    }
    // The deck comes from the UTC day as an ISO date string, and startGame derives it again from
    // the same date_, so both use one deal.
    date_ = now_().toUTC().date().toString(Qt::ISODate);
    const auto deck = dailyDeck(date_.toStdString());
    // A new play clears the last score and round id, so an earlier deal's result cannot be
    // reported.
    score_.reset();
    roundId_ = 0;
    // The expert plays the same 26 cards while the player does.
    std::vector<int> cards(deck.begin(), deck.begin() + kCardsPerRound);
    expert_.setFuture(QtConcurrent::run([cards] { return ai::expertScore(cards); }));

    const client::ClientState& state = window_.context().state;
    bool othersHere = false;
    const client::SeatModel& seats = game.seats().model();
    for (int seat = 1; seat <= client::SeatModel::kSeats; ++seat)
        othersHere = othersHere || (seat != state.ownSeat &&
                                    seats.occupant(seat) == client::SeatModel::Occupant::Player);
    // Starting directly needs a logged-in host with hosting rights and no other player seated;
    // otherwise the deal waits for a solo table.
    if (state.loggedIn && state.isHost && state.hostingRights() && !othersHere) {
        startGame();
        return;
    }
    // Alone at the player's own table; Play Solo leaves this one (asking first if need be).
    waitingForTable_ = true;
    if (tables_)
        tables_->playSolo();
}

void DailyDealControl::startGame()
{
    waitingForTable_ = false;
    started_ = true;
    deck_ = dailyDeck(date_.toStdString());
    // Rounds recorded from here on carry the date, until the first round is scored or the deal
    // finishes.
    recorder_.setDailyDate(date_);
    const client::ClientState& state = window_.context().state;
    window_.context().statusLine(
        Text::tr("The day's deal of %1: the same cards for every player today.").arg(date_));
    window_.game().session().send(net::writeStartGame({state.playerName, 1, {}}));
}

void DailyDealControl::onRoundRecorded(const records::RoundRecord& round)
{
    if (started_ && round.dailyDate == date_ && roundId_ == 0)
        roundId_ = round.id;
}

void DailyDealControl::onRoundScored(const std::vector<net::SeatResult>& results)
{
    if (!started_ || score_)
        return;
    // Setting score_ to 0 first marks the round as scored even when the player's seat is missing
    // from the results, so a later round never changes it.
    score_ = 0;
    for (const net::SeatResult& result : results)
        if (result.seat == window_.context().state.ownSeat)
            score_ = result.points;
    // The deal is the first round's; a tie's extra round is recorded as a plain one.
    recorder_.setDailyDate({});
}

void DailyDealControl::tellResult()
{
    // Reports only while a deal is running, and only once the player's score and the expert's
    // result are both present.
    if (!started_ || !score_ || !expert_.isFinished())
        return;
    QStringList lines;
    lines.append(Text::tr("The day's deal of %1: you scored %2 points; the expert scores %3 on the "
                          "same cards.")
                     .arg(date_)
                     .arg(*score_)
                     .arg(expert_.result()));
    if (records::RecordFile* file = recorder_.file(); file && file->isOpen()) {
        const records::DailySummary summary =
            records::summarizeDaily(file->dailyRounds(), date_, roundId_);
        if (summary.earlierToday)
            lines.append(Text::tr("Your best on this deal before: %1.").arg(*summary.earlierToday));
        if (summary.best && summary.bestDate != date_)
            lines.append(Text::tr("Your best day's deal: %1 points on %2.")
                             .arg(*summary.best)
                             .arg(summary.bestDate));
        lines.append(summary.streak > 1 ? Text::tr("Days played: %1; %2 days in a row.")
                                              .arg(summary.daysPlayed)
                                              .arg(summary.streak)
                                        : Text::tr("Days played: %1.").arg(summary.daysPlayed));
    }
    const QString text = lines.join(QLatin1Char(' '));
    // finish() runs before the messages go out, so started_ is already false and a second gameOver
    // or expert signal cannot report again.
    finish();
    for (const QString& line : std::as_const(lines))
        window_.context().statusLine(line);
    window_.context().notifier().showNotice(text, {});
    emit resultTold(text);
}

void DailyDealControl::finish()
{
    started_ = false;
    waitingForTable_ = false;
    deck_.reset();
    recorder_.setDailyDate({});
}

} // namespace quintara::app
