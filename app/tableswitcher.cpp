/*
 * Moves the window from one table to another. It adds Reconnect, Join, Host and Play Solo to the
 * File menu, routes these and the end dialog's choices to switchTo, and follows the session's
 * start, end and rejoin signals. switchTo asks before leaving only when leaveQuestion finds
 * something to lose; then leaveAndStart takes down the old table and starts the plan. ended_,
 * report_ and gameRunning_ decide the question, the title and whether Reconnect is enabled. Each
 * session change ends with updateTitle and updateMenu so that both follow it.
 */
#include "app/tableswitcher.h"

#include "app/mainwindow.h"
#include "app/tabledialogs.h"
#include "client/bestroundwindow.h"
#include "client/gameclient.h"
#include "client/gameresults.h"
#include "client/seatsview.h"
#include "net/hostaddress.h"
#include "talk/spectatorcontroller.h"
#include "talk/spylistwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TableSwitcher)
};

} // namespace

using client::StartPlan;
using Mode = client::StartPlan::Mode;

namespace {

// Where the plan goes, as the end of a sentence: "join the table at 192.0.2.7:7772".
QString destination(const StartPlan& plan, quint16 defaultPort)
{
    // A plan without its own port uses the port passed in, so the text names the port that will be
    // used.
    const quint16 port = plan.port.value_or(defaultPort);
    switch (plan.mode) {
    case Mode::Solo:
        return Text::tr("play solo");
    case Mode::Host:
        return Text::tr("host a table on port %1").arg(port);
    case Mode::Join:
        return plan.watch ? Text::tr("watch the table at %1")
                                .arg(net::hostPortText(plan.hostAddress, port))
                          : Text::tr("join the table at %1")
                                .arg(net::hostPortText(plan.hostAddress, port));
    // Unconnected has no destination of its own and falls through to the general wording.
    case Mode::Unconnected:
        break;
    }
    return Text::tr("leave");
}

} // namespace

TableSwitcher::TableSwitcher(MainWindow& window, client::GameHost& host)
    : QObject(&window), window_(window), host_(host), session_(window.game().session()),
      endDialog_(new ConnectionEndedDialog(&window)), joinDialog_(new JoinTableDialog(&window)),
      hostDialog_(new HostTableDialog(&window))
{
    // The items are added before updateMenu runs at the end. updateMenu returns early if there was
    // no File menu and retryAction_ stayed null.
    addMenuItems();
    connect(&session_, &client::ClientSession::started, this, &TableSwitcher::onStarted);
    connect(&session_, &client::ClientSession::ended, this, &TableSwitcher::onEnded);
    connect(&session_, &client::ClientSession::rejoinStarted, this,
            &TableSwitcher::onRejoinStarted);
    connect(&session_, &client::ClientSession::rejoined, this, &TableSwitcher::onRejoined);
    // The player's own seat, and with it the name the table knows, arrives after the start.
    connect(&window.game().seats().model(), &client::SeatModel::seatChanged, this,
            [this](int seat) {
                // Only a change to the player's own seat can change the name shown in the title.
                if (seat == window_.context().state.ownSeat)
                    updateTitle();
            });

    client::GameClient& game = window.game();
    connect(&game, &client::GameClient::renamed, this, &TableSwitcher::updateTitle);
    // Connected after the window's own handler, which unticks Just Watch at a game's start.
    connect(&game, &client::GameClient::gameStarted, this, [this] {
        gameRunning_ = true;
        askToWatch();
    });
    // Joining a game already in progress counts as a running game, just like a start, and may also
    // switch to watching.
    connect(&game.results(), &client::GameResults::gameJoined, this, [this] {
        gameRunning_ = true;
        askToWatch();
    });
    connect(&game.results(), &client::GameResults::gameOver, this,
            [this] { gameRunning_ = false; });
    // Ticking Just Watch by hand clears watching_, so askToWatch will not tick it again at the
    // next game.
    if (auto* justWatch = window.menuBar()->findChild<QAction*>(QStringLiteral("JustWatch1")))
        connect(justWatch, &QAction::triggered, this, [this] { watching_ = false; });

    connect(endDialog_, &ConnectionEndedDialog::retryRequested, this, &TableSwitcher::retry);
    connect(endDialog_, &ConnectionEndedDialog::joinRequested, this, &TableSwitcher::chooseJoin);
    connect(endDialog_, &ConnectionEndedDialog::hostRequested, this, &TableSwitcher::chooseHost);
    connect(endDialog_, &ConnectionEndedDialog::soloRequested, this, &TableSwitcher::playSolo);
    connect(joinDialog_, &JoinTableDialog::joinRequested, this,
            [this](const QString& name, const net::HostAndPort& address, bool watch) {
                // The dialogs only gather input, and their plans go through switchTo like every
                // other route, so the leave question still applies.
                switchTo(client::joinPlan(name, address.host, address.port, watch));
            });
    connect(hostDialog_, &HostTableDialog::hostRequested, this,
            [this](const QString& name, quint16 port) { switchTo(client::hostPlan(name, port)); });

    updateMenu();
}

TableSwitcher::~TableSwitcher() = default;

void TableSwitcher::addMenuItems()
{
    // Without a menu named File1, no items are added and the four actions stay null.
    QMenu* file = window_.menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    if (!file)
        return;
    // The new items go above the first separator, or at the end if there is none.
    QAction* before = nullptr;
    for (QAction* a : file->actions())
        if (a->isSeparator()) {
            before = a;
            break;
        }
    const auto item = [file, before](const char* name, const QString& caption) {
        auto* action = new QAction(caption, file);
        action->setObjectName(QLatin1String(name));
        file->insertAction(before, action);
        return action;
    };
    // The new separator is inserted first, so "A, separator, B" becomes "A, new separator, the
    // four items, separator, B".
    file->insertSeparator(before);
    retryAction_ = item("Reconnect1", Text::tr("&Reconnect"));
    joinAction_ = item("JoinTable1", Text::tr("&Join a Table..."));
    hostAction_ = item("HostTable1", Text::tr("&Host a Table..."));
    soloAction_ = item("PlaySolo1", Text::tr("Play S&olo"));
    connect(retryAction_, &QAction::triggered, this, &TableSwitcher::retry);
    connect(joinAction_, &QAction::triggered, this, &TableSwitcher::chooseJoin);
    connect(hostAction_, &QAction::triggered, this, &TableSwitcher::chooseHost);
    connect(soloAction_, &QAction::triggered, this, &TableSwitcher::playSolo);
}

void TableSwitcher::onStartRequested(const QStringList& arguments)
{
    // The window comes forward even when no arguments follow.
    window_.comeForward();
    if (arguments.isEmpty())
        return;
    const StartPlan plan = client::decideStart(arguments);
    // Arguments that plan no table, or that plan the table already in use, change nothing.
    if (plan.mode == Mode::Unconnected || sameTable(plan))
        return;
    switchTo(plan);
}

bool TableSwitcher::sameTable(const StartPlan& plan) const
{
    // Away from any table, no plan counts as the same one.
    if (!session_.atTable())
        return false;
    const StartPlan& now = session_.lastPlan();
    if (plan.mode != now.mode)
        return false;
    // Any solo plan matches a solo game that is already running.
    if (plan.mode == Mode::Solo)
        return true;
    const quint16 port = window_.context().options.port;
    // Name, watch flag and port must match, and a join must also match the host. A plan without a
    // port uses the options port first, so a join with no port matches a table at that port.
    return plan.playerName == now.playerName && plan.watch == now.watch &&
           plan.port.value_or(port) == session_.tablePort() &&
           (plan.mode == Mode::Host || plan.hostAddress == now.hostAddress);
}

void TableSwitcher::switchTo(const StartPlan& plan)
{
    const QString question = leaveQuestion(plan);
    if (question.isEmpty()) {
        leaveAndStart(plan);
        return;
    }
    // The title and the confirm word depend on the table being left, not on the one being started.
    const bool hosting = session_.lastPlan().mode == Mode::Host;
    ask(hosting ? Text::tr("Close Your Table?") : Text::tr("Leave the Table?"), question,
        hosting ? Text::tr("Close It") : Text::tr("Leave"), [this, plan] { leaveAndStart(plan); });
}

QString TableSwitcher::leaveQuestion(const StartPlan& next) const
{
    // When not at a table, the question is empty and switchTo starts the plan at once.
    if (!session_.atTable())
        return {};
    const QString where = destination(next, window_.context().options.port);
    switch (session_.lastPlan().mode) {
    case Mode::Solo:
        if (!gameRunning_)
            return {};
        return Text::tr("Your game against Klot is still running. End it and %1?").arg(where);
    case Mode::Host:
        // For a host, a running game is asked about first. With no game, only another player or a
        // spectator makes the question worth asking.
        if (gameRunning_)
            return Text::tr("A game is running at your table. Closing the table ends it for "
                            "everyone there. Close it and %1?")
                .arg(where);
        if (othersAtTable())
            return Text::tr("Others are at your table. Closing the table sends them away. "
                            "Close it and %1?")
                .arg(where);
        return {};
    case Mode::Join:
        // Leaving a joined table always asks, and mentions the game only when one is running.
        return Text::tr("You are at the table at %1%2. Leave it and %3?")
            .arg(session_.tableAddress(),
                 gameRunning_ ? Text::tr(", in the middle of a game") : QString(), where);
    case Mode::Unconnected:
        break;
    }
    return {};
}

bool TableSwitcher::othersAtTable() const
{
    const client::SeatModel& seats = window_.game().seats().model();
    const int own = window_.context().state.ownSeat;
    // Seats run from 1 to net::kSeatCount. Apart from the player's own seat, any seat holding a
    // player or listing a spectator counts as someone else at the table.
    for (int seat = 1; seat <= net::kSeatCount; ++seat) {
        if (seat == own)
            continue;
        if (seats.occupant(seat) == client::SeatModel::Occupant::Player ||
            !seats.spectator(seat).isEmpty())
            return true;
    }
    return false;
}

void TableSwitcher::ask(const QString& title, const QString& text, const QString& yes,
                        std::function<void()> then)
{
    // One question at a time: a newer request replaces an older one that is still open.
    if (question_)
        question_->deleteLater();
    auto* box =
        new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, &window_);
    box->setObjectName(QStringLiteral("box_leavetable"));
    box->setTextFormat(Qt::PlainText);
    // The box frees itself on close, whichever button closed it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(yes, QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("button_yes"));
    QPushButton* stay = box->addButton(Text::tr("Stay"), QMessageBox::RejectRole);
    stay->setObjectName(QStringLiteral("button_no"));
    // Stay is the default, so Enter keeps the player at the table.
    box->setDefaultButton(stay);
    connect(box, &QMessageBox::buttonClicked, this,
            [box, confirm, then = std::move(then)](QAbstractButton* clicked) {
                if (clicked == confirm)
                    then();
                box->close();
            });
    question_ = box;
    // open shows the box window-modal and returns at once, so switchTo finishes before the answer
    // comes.
    box->open();
}

void TableSwitcher::leaveAndStart(StartPlan plan)
{
    // Closing any open question first means a stale one cannot be answered after this start.
    if (question_)
        question_->close();
    endDialog_->hide();
    // The old table is taken down first: leave it, stop any table of our own, and reset the
    // spectator side. ended_ and gameRunning_ are cleared only after that, just before the new
    // start.
    window_.game().leaveTable();
    // Our own table, if any, closes for everyone still at it.
    host_.stop();
    window_.spectators().gameStarted();
    if (talk::SpyListWindow* spies = window_.sideWindows().spyListWindow)
        spies->setRemoveEnabled(false);
    ended_.reset();
    gameRunning_ = false;
    // Only the very first solo game of a start shows the lobby's advert.
    plan.offersLobby = false;
    // plan is a copy, so clearing offersLobby does not touch the caller's plan, such as
    // session_.lastPlan() when called from retry.
    session_.start(plan);
}

void TableSwitcher::retry()
{
    // A rejoin the session can start at once comes first. Otherwise the last plan is repeated only
    // after an end whose report offers a retry.
    if (session_.rejoinNow())
        return;
    if (!ended_ || report_.retryLabel.isEmpty())
        return;
    leaveAndStart(session_.lastPlan());
}

void TableSwitcher::chooseJoin()
{
    const client::ClientState& me = window_.context().state;
    const StartPlan& last = session_.lastPlan();
    // The address is prefilled only after a join, using the port the session actually used.
    const QString address = last.mode == Mode::Join
                                ? net::hostPortText(last.hostAddress, session_.tablePort())
                                : QString();
    // After solo play no name is offered, because the solo game's name is not meant for a table.
    joinDialog_->ask(last.mode == Mode::Solo ? QString() : me.playerName, address);
}

void TableSwitcher::chooseHost()
{
    const StartPlan& last = session_.lastPlan();
    const QString name = last.mode == Mode::Solo ? QString() : window_.context().state.playerName;
    // Hosting again suggests the port in use; otherwise the dialog offers the options port.
    hostDialog_->ask(name, last.mode == Mode::Host ? session_.tablePort()
                                                   : window_.context().options.port);
}

void TableSwitcher::playSolo()
{
    // Already playing solo with nothing ended only brings the window forward. After an end, a new
    // solo game is started instead.
    if (session_.atTable() && session_.lastPlan().mode == Mode::Solo && !ended_) {
        window_.comeForward();
        return;
    }
    switchTo(client::soloPlan());
}

void TableSwitcher::onStarted()
{
    // watching_ comes from the plan, for askToWatch at the next game's start.
    watching_ = session_.lastPlan().watch;
    updateTitle();
    updateMenu();
}

void TableSwitcher::onEnded(client::TableEnd end, const QString& detail)
{
    // ended_ and gameRunning_ are set before the report, title and menu are updated, because all
    // of those read them.
    ended_ = end;
    gameRunning_ = false;
    report_ = client::describeTableEnd(end, session_.tableAddress(), detail);
    const client::ClientContext& context = window_.context();
    // A "please wait" that nothing followed would still be waiting.
    context.withdrawStatusLine(session_.lastPlan().chatLine);
    context.statusLine(report_.text);
    window_.game().tableGone(report_.title);
    if (talk::SpyListWindow* spies = window_.sideWindows().spyListWindow)
        spies->setRemoveEnabled(false);
    endDialog_->showReport(report_);
    updateTitle();
    updateMenu();
}

void TableSwitcher::onRejoinStarted()
{
    // A rejoin uses the same end dialog, so its retry label also drives the Reconnect item.
    report_ = client::describeRejoin(session_.tableAddress());
    window_.context().statusLine(
        Text::tr("The connection to the table was lost. Reconnecting to your seat..."));
    window_.game().tableGone(Text::tr("Reconnecting..."));
    endDialog_->showReport(report_);
    updateTitle();
    updateMenu();
}

void TableSwitcher::onRejoined(bool sameSeat)
{
    endDialog_->hide();
    // Clearing report_ empties the retry label, so updateMenu disables Reconnect and shows its
    // default wording.
    report_ = {};
    window_.context().statusLine(sameSeat ? Text::tr("You are back in your seat.")
                                          : Text::tr("You are back at the table, in a new "
                                                     "seat: yours was not kept."));
    updateTitle();
    updateMenu();
}

void TableSwitcher::askToWatch()
{
    const client::ClientState& me = window_.context().state;
    auto* justWatch = window_.menuBar()->findChild<QAction*>(QStringLiteral("JustWatch1"));
    // Just Watch is toggled only when the plan asked to watch, the player is logged in and seated,
    // and the item exists and is not yet ticked. Toggling an item that is already ticked would
    // undo it.
    if (watching_ && me.loggedIn && me.seated() && justWatch && !justWatch->isChecked())
        window_.spectators().toggleJustWatch();
}

void TableSwitcher::updateTitle()
{
    using Place = client::TitleFacts::Place;
    client::TitleFacts facts;
    facts.player = window_.context().state.playerName;
    const StartPlan& plan = session_.lastPlan();
    switch (plan.mode) {
    case Mode::Solo:
        facts.place = Place::Solo;
        break;
    case Mode::Host:
        // A host's table is gone once it has ended, so the title shows no place, though the port
        // is still given as the table.
        facts.place = ended_ ? Place::Nowhere : Place::Hosting;
        facts.table = QString::number(session_.tablePort());
        break;
    case Mode::Join:
        // Rejoining outranks ended: a lost connection that is being retried shows as reconnecting.
        facts.place = session_.rejoining() ? Place::Reconnecting
                      : ended_             ? Place::Left
                                           : Place::Joined;
        facts.table = session_.tableAddress();
        break;
    case Mode::Unconnected:
        facts.place = Place::Nowhere;
        break;
    }
    window_.setWindowTitle(client::windowTitle(facts));
}

void TableSwitcher::updateMenu()
{
    if (!retryAction_)
        return;
    // The menu's Alt letter is the label's first: R for Reconnect, T for Try Again.
    retryAction_->setText(QLatin1Char('&') + (report_.retryLabel.isEmpty() ? Text::tr("Reconnect")
                                                                           : report_.retryLabel));
    // Reconnect is enabled only after an end or during a rejoin, and only when the report has a
    // retry label.
    retryAction_->setEnabled((ended_ || session_.rejoining()) && !report_.retryLabel.isEmpty());
}

} // namespace quintara::app
