/*
 * Checks how a joining window behaves against FakeHost, which sends only the lines each test gives
 * it and records every line the window sends back. init starts a fresh host and a Program that
 * joins it as Ann, then waits for the connection; cleanup deletes them in reverse order and
 * removes any message box left behind. A test scripts the host's side as plus-separated CMD_
 * lines, then waits with QTRY_* on the window's labels, chat log, dialogs and board, or on the
 * host's record of received lines. finished_ counts Program::finished, and several tests use it to
 * show that a closed or refused connection leaves the program running.
 */
#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "fakehost.h"
#include "net/version.h"
#include "talk/chatview.h"
#include "talk/spylistwindow.h"
#include "windowprobe.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

using namespace quintara;
using namespace quintara::test;

// A window that joins a table, against a host that says exactly what the test tells it.
class TestJoinMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lateJoinerPlacesTheWaitingCard();
    void fullTableIsSaidAndTheWindowStays();
    void hostClosingLeavesTheWindowToReconnect();
    void spectatorSeesArrivalsAndWinner();
    void versionNotices();
    void floodingHostIsReadInStepsAndLosesNothing();
    void droppedConnectionGoesBackToTheSeat();
    void droppedSpectatorGoesBackToItsSeat();
    void tableGoneWhileReconnectingIsSaid();
    void removedPlayerDoesNotComeBack();
    void placementsWaitForTheTablesAnswer();
    void silentTableIsNoticedAndItsClockFollowed();
    void seatsShowAwayBackRightsAndRename();

private:
    // These three are raw pointers, made new in init and deleted in cleanup, so every test gets a
    // fresh host, program and spy.
    FakeHost* host_ = nullptr;
    app::Program* program_ = nullptr;
    QSignalSpy* finished_ = nullptr;
    app::MainWindow& window() { return program_->mainWindow(); }
    // The whole chat log as plain text; tests count or search phrases in it.
    QString chat() { return window().chat().toPlainText(); }
};

void TestJoinMode::init()
{
    host_ = new FakeHost;
    client::ClientOptions options;
    options.port = host_->port();
    // Port 1 is one nothing listens on.
    options.presencePort = 1;
    options.timeScale = 0.02;
    program_ = new app::Program(options, {"Ann", "127.0.0.1", "join"});
    // The spy is attached before start(), so a finished signal sent during start-up is counted
    // too.
    finished_ = new QSignalSpy(program_, &app::Program::finished);
    program_->start();
    // Tests send only once the host has accepted the window's connection; lines sent earlier would
    // have no connection to go to.
    QVERIFY(host_->waitForPlayer());
}

void TestJoinMode::cleanup()
{
    // The spy goes before the program it watches, and the program before the host it is connected
    // to.
    delete finished_;
    delete program_;
    delete host_;
    // Message boxes opened as top-level windows outlive the program, so they are deleted here to
    // keep them out of the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestJoinMode::lateJoinerPlacesTheWaitingCard()
{
    host_->send("CMD_sendlogininfo+3");
    // QUINTARA_VERSION_TEXT is a string literal, glued at compile time into the exact login line
    // the window must send for seat 3.
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_existingplayers+1+Host");
    // Stats and board for a game already under way: the checks below read back what these two
    // lines carried.
    host_->send("CMD_loadstats+3+5+2+120+21+1+40+2+33+3+12+4+0+5+0+6+0");
    host_->send("CMD_loadboard+3+30+18+1+1+5+1+2+17+3+3+44+5+5+2");
    QTRY_COMPARE(textOf(window(), "label_cardcount"), QStringLiteral("Cards Left: 18"));
    QCOMPARE(textOf(window(), "label_roundnum"), QStringLiteral("Round: 2 of 5"));
    QCOMPARE(textOf(window(), "label_score1"), QStringLiteral("40"));
    QCOMPARE(textOf(window(), "label_score3"), QStringLiteral("12"));
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));
    // Each pair is a board cell and the card expected on it.
    for (auto [cell, card] : {std::pair{11, 5}, {12, 17}, {33, 44}, {55, 2}})
        QCOMPARE(
            element<client::CardImage>(window(), QStringLiteral("image_card%1").arg(cell))->card(),
            card);
    QCOMPARE(element<client::CardImage>(window(), "image_topcard")->card(), 30);

    // The clock runs on from the seconds left, red under 20.
    const client::ClientState& me = window().context().state;
    // QTRY waits until the clock has counted down under 20.
    QTRY_VERIFY(me.timeLeft > 0 && me.timeLeft < 20);
    // Seconds are padded to two digits, so 9 seconds shows as "0:09".
    QCOMPARE(textOf(window(), "label_timer"),
             QStringLiteral("Time: 0:%1").arg(me.timeLeft, 2, 10, QLatin1Char('0')));
    QCOMPARE(element(window(), "label_timer")->palette().color(QPalette::WindowText),
             QColor(Qt::red));

    // The first click sends a placement and waits for the table's answer.
    click(window(), "image_card24");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+24+"));
    // A second click while the first is unanswered must send nothing, as the count below checks.
    click(window(), "image_card25");
    // The table confirms the first placement, and the waiting card lands on cell 24.
    host_->send("CMD_placecard+3+24+17+30+8+t+1+");
    QTRY_COMPARE(element<client::CardImage>(window(), "image_card24")->card(), 30);
    QCOMPARE(host_->received().count(QByteArray("CMD_placecard+3+25+")), 0);
    QVERIFY(window().isVisible());
}

void TestJoinMode::fullTableIsSaidAndTheWindowStays()
{
    host_->send("CMD_full+");
    // The host closes the refused connection at once.
    host_->closePlayerAfterSending();
    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table Full"));
    const QString said =
        QStringLiteral("The table at 127.0.0.1:%1 is full: six players and three spectators are "
                       "there. Try again later, or join another table, host one or play solo.")
            .arg(host_->port());
    QCOMPARE(dialog.text(), said);
    QTRY_VERIFY(chat().contains(said));
    // Said once: the close that follows the refusal adds nothing.
    QTRY_VERIFY(!window().game().session().connected());
    QCOMPARE(chat().count(QStringLiteral("is full")), 1);
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    // The & marks the menu item's keyboard accelerator.
    QCOMPARE(menuItem(window(), "Reconnect1")->text(), QStringLiteral("&Try Again"));
    QVERIFY(menuItem(window(), "Reconnect1")->isEnabled());
}

void TestJoinMode::hostClosingLeavesTheWindowToReconnect()
{
    host_->send("CMD_sendlogininfo+2");
    host_->send("CMD_newplayerinfo+2+Ann");
    host_->send("CMD_existingplayers+1+Host");
    QTRY_COMPARE(textOf(window(), "label_playername2"), QStringLiteral("Ann"));
    const QString table = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    QCOMPARE(window().windowTitle(), QStringLiteral("Quintara \u2014 Ann at ") + table);
    // A round is on when the table goes.
    host_->send("CMD_startgame+Host+5+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+2+30");
    QTRY_COMPARE(window().context().state.currentPlayer, 2);
    QVERIFY(window().game().board().clockRunning());
    host_->closePlayer();

    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table Closed"));
    QVERIFY(chat().contains(QStringLiteral("The table at %1 has closed").arg(table)));
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    QCOMPARE(window().windowTitle(),
             QStringLiteral("Quintara \u2014 Ann, disconnected from ") + table);
    // Nothing can be placed on a table that has gone, and its clock has stopped.
    QVERIFY(!window().game().board().clockRunning());
    QCOMPARE(window().context().state.currentPlayer, 0);
    QCOMPARE(textOf(window(), "label_status"), QStringLiteral("Table Closed"));
    // The board still shows how the table stood.
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));

    // Reconnect joins the same table again, as a newcomer.
    QVERIFY(menuItem(window(), "Reconnect1")->isEnabled());
    // endDialog() returns a const reference, and element() needs a non-const widget to search.
    auto* retry =
        element<QPushButton>(const_cast<app::ConnectionEndedDialog&>(dialog), "button_retry");
    QCOMPARE(retry->text(), QStringLiteral("Reconnect"));
    retry->click();
    // A second connection to the host shows the reconnect really dialled again.
    QVERIFY(host_->waitForPlayers(2));
    QVERIFY(!dialog.isVisible());
    // Joining as a newcomer clears the seats until the table names them again.
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("<Waiting>"));
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    QCOMPARE(window().windowTitle(), QStringLiteral("Quintara \u2014 Ann at ") + table);
    // Once connected, Reconnect is disabled again.
    QVERIFY(!menuItem(window(), "Reconnect1")->isEnabled());
}

void TestJoinMode::spectatorSeesArrivalsAndWinner()
{
    // Seat 7 and seat 8 below are spectators' seats, which the chat reports as spying.
    host_->send("CMD_sendlogininfo+7");
    host_->send("CMD_newplayerinfo+7+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_existingplayers+8+Spy");
    host_->send("CMD_startgame+Host+1+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_winner+Host+");
    QTRY_COMPARE(textOf(window(), "label_winner1"), QStringLiteral("Host has Won the Game!"));
    QVERIFY(element<QWidget>(window(), "panel_winner")->isVisible());
    QVERIFY(!element<QWidget>(window(), "button_start")->isVisible());
    const QString log = chat();
    QStringList lines;
    for (const char* line :
         {"You are Connected.", "You are spying.", "Host is Connected.", "Spy is Connected.",
          "Spy is spying.", "Host has started a game.", "Host has Won the Game!"}) {
        QVERIFY2(log.contains(QLatin1String(line)), line);
        lines.append(QLatin1String(line));
    }
    // In the order they happened.
    qsizetype at = 0;
    for (const QString& line : lines) {
        // Each line is searched from where the previous one was found, so a line that came earlier
        // in the log than the one before it fails.
        const qsizetype next = log.indexOf(line, at);
        QVERIFY2(next >= at, qPrintable(line));
        at = next;
    }
    // The spy list shows each spectator as seat number, colon and name.
    QCOMPARE(program_->spyListWindow().entries(),
             (QStringList{QStringLiteral("7: Ann"), QStringLiteral("8: Spy")}));
}

void TestJoinMode::versionNotices()
{
    // Unknown, malformed and plus-less lines all arrive together; the window must report the two
    // version notices and stay open.
    host_->send("CMD_wrongversion+");
    host_->send("CMD_havewrongversion+Old Timer");
    host_->send("CMD_invalid+1+");
    host_->send("CMD_nonsense+1");
    host_->send("no plus at all");
    QTRY_VERIFY(
        chat().contains(QStringLiteral("Old Timer has a different version of the game than you.")));
    QVERIFY(
        chat().contains(QStringLiteral("You have a different version of the game than the host.")));
    QVERIFY(window().isVisible());
}

// A host that pours out lines faster than they are shown: the window stops reading while a
// bounded backlog waits, and every line still arrives, in order.
void TestJoinMode::floodingHostIsReadInStepsAndLosesNothing()
{
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    const client::ClientSession& session = window().game().session();
    qsizetype mostWaiting = 0;
    // On every change to the chat, the largest backlog the session holds is recorded.
    connect(window().chat().document(), &QTextDocument::contentsChanged, this,
            [&] { mostWaiting = qMax(mostWaiting, session.waiting()); });
    const int lines = 3000;
    const int before = window().chat().lineCount();
    // 3000 chat lines are sent in one go, far faster than the chat can show them.
    for (int i = 0; i < lines; ++i)
        host_->send("CMD_chat+2+Bob chats: line " + QByteArray::number(i) + "|clNavy");
    // A long timeout, since the window is meant to show them gradually.
    QTRY_COMPARE_WITH_TIMEOUT(window().chat().lineCount(), before + lines, 60000);
    QVERIFY(window().chat().document()->lastBlock().text().contains(
        QStringLiteral("line %1 ").arg(lines - 1)));
    // The backlog may exceed the pause threshold by at most one line before reading stops.
    QVERIFY(mostWaiting <= client::ClientSession::kPauseAbove + 1);
}

void TestJoinMode::droppedConnectionGoesBackToTheSeat()
{
    const QByteArray secret("0123456789abcdef0123456789abcdef");
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    // The table hands the window a seat secret to reclaim its seat after a drop.
    host_->send("CMD_seatsecret+" + secret);
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_existingplayers+5+Cat");
    host_->send("CMD_existingplayers+2+Bob");
    host_->send("CMD_existingplayers+6+Dan");
    host_->send("CMD_startgame+Host+5+120++");
    // Bob's seat is kept while he is away; the label marks it.
    host_->send("CMD_playeraway+2+120+");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+3+30");
    QTRY_COMPARE(window().context().state.currentPlayer, 3);
    QCOMPARE(textOf(window(), "label_playername2"), QStringLiteral("Bob (away)"));
    click(window(), "image_card11");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+11+"));
    host_->send("CMD_placecard+3+11+25+30+8+t+1+");
    QTRY_COMPARE(element<client::CardImage>(window(), "image_card11")->card(), 30);

    // The network drops the connection; the window goes back by itself, with the secret
    // right before its login, and says so.
    host_->closePlayer();
    QTRY_VERIFY(chat().contains(QStringLiteral("Reconnecting to your seat")));
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    QTRY_VERIFY(window().windowTitle().endsWith(QStringLiteral("Ann, reconnecting to ") +
                                                window().game().session().tableAddress()));
    // The window dials again without anyone asking.
    QVERIFY(host_->waitForPlayers(2));
    host_->send("CMD_sendlogininfo+4");
    QVERIFY(host_->waitForReceived("CMD_logininfo+4+" QUINTARA_VERSION_TEXT "+Ann"));
    const QList<QByteArray> said = host_->received();
    // The reclaim must come right before the login, as the next check requires.
    const qsizetype reclaim = said.indexOf("CMD_reclaimseat+" + secret);
    QVERIFY(reclaim >= 0);
    QCOMPARE(said.at(reclaim + 1), QByteArray("CMD_logininfo+4+" QUINTARA_VERSION_TEXT "+Ann"));
    // The table hands the kept seat back: same seat, grid and card, and its clock.
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_playerback+3+Ann");
    host_->send("CMD_existingplayers+1+Host");
    // Meanwhile Bob came back and Dan went away: the table names the seats away right now.
    host_->send("CMD_existingplayers+2+Bob");
    host_->send("CMD_existingplayers+6+Dan");
    host_->send("CMD_playeraway+6+90+");
    // A new secret replaces the one used for this reconnect.
    host_->send("CMD_seatsecret+fedcba9876543210fedcba9876543210");
    host_->send("CMD_loadstats+3+5+1+120+90+1+0+3+0");
    host_->send("CMD_loadboard+3+8+24+1+1+30");
    host_->send("CMD_timeleft+45300+");
    QTRY_VERIFY(chat().contains(QStringLiteral("You are back in your seat.")));
    QVERIFY(!program_->tables().endDialog().isVisible());
    QTRY_VERIFY(window().windowTitle().endsWith(QStringLiteral("Ann at ") +
                                                window().game().session().tableAddress()));
    QCOMPARE(element<client::CardImage>(window(), "image_card11")->card(), 30);
    QTRY_COMPARE(element<client::CardImage>(window(), "image_topcard")->card(), 8);
    QCOMPARE(textOf(window(), "label_playername3"), QStringLiteral("Ann"));
    // Returning to the seat is not announced as a fresh connection.
    QCOMPARE(chat().count(QStringLiteral("You are Connected.")), 1);
    // The table names everybody again: Host, still there, is not announced twice; Cat, who
    // left while the window was away, is gone from the seats.
    QCOMPARE(chat().count(QStringLiteral("Host is Connected.")), 1);
    // Cat, in seat 5, was not named again, so the seat shows as empty.
    QCOMPARE(textOf(window(), "label_playername5"), QStringLiteral("<Waiting>"));
    QVERIFY(chat().contains(QStringLiteral("Cat disconnected.")));
    QCOMPARE(textOf(window(), "label_playername2"), QStringLiteral("Bob"));
    QVERIFY(chat().contains(QStringLiteral("Bob is back.")));
    QCOMPARE(textOf(window(), "label_playername6"), QStringLiteral("Dan (away)"));
    // The clock follows the table's, not the time the window spent away.
    QTRY_VERIFY(window().context().state.timeLeft >= 30 && window().context().state.timeLeft <= 46);
    click(window(), "image_card12");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+12+"));

    // Later drops use the newest secret.
    host_->closePlayer();
    // A third connection: the window reconnects again after the second drop.
    QVERIFY(host_->waitForPlayers(3));
    host_->send("CMD_sendlogininfo+4");
    // The reclaim carries the secret sent most recently, not the first one.
    QVERIFY(host_->waitForReceived("CMD_reclaimseat+fedcba9876543210fedcba9876543210"));
}

void TestJoinMode::droppedSpectatorGoesBackToItsSeat()
{
    const QByteArray secret("0123456789abcdef0123456789abcdef");
    // The same login line is expected on both connections, so the count below can reach two.
    const QByteArray login("CMD_logininfo+7+" QUINTARA_VERSION_TEXT "+Ann");
    host_->send("CMD_sendlogininfo+7");
    QVERIFY(host_->waitForReceived(login));
    host_->send("CMD_newplayerinfo+7+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_seatsecret+" + secret);
    host_->send("CMD_startgame+Host+5+120++");
    QTRY_VERIFY(chat().contains(QStringLiteral("You are spying.")));

    host_->closePlayer();
    QTRY_VERIFY(chat().contains(QStringLiteral("Reconnecting to your seat")));
    QVERIFY(host_->waitForPlayers(2));
    host_->send("CMD_sendlogininfo+8");
    // Offered seat 8, the window still asks for its own seat back with the secret.
    QVERIFY(host_->waitForReceived("CMD_reclaimseat+" + secret));
    host_->send("CMD_sendlogininfo+7");
    // One login from the first connection and one from the reconnect.
    QTRY_COMPARE(host_->received().count(login), 2);
    host_->send("CMD_newplayerinfo+7+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_playerback+7+Ann");
    host_->send("CMD_seatsecret+fedcba9876543210fedcba9876543210");
    QTRY_VERIFY(chat().contains(QStringLiteral("You are back in your seat.")));
    QCOMPARE(window().context().state.ownSeat, 7);
    // Back where it was: not announced again, and listed once among those who watch.
    QCOMPARE(chat().count(QStringLiteral("You are spying.")), 1);
    QCOMPARE(chat().count(QStringLiteral("You are Connected.")), 1);
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));
    QVERIFY(!program_->tables().endDialog().isVisible());
}

void TestJoinMode::removedPlayerDoesNotComeBack()
{
    host_->send("CMD_sendlogininfo+3");
    host_->send("CMD_seatsecret+0123456789abcdef0123456789abcdef");
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_startgame+Host+5+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+3+30");
    QTRY_COMPARE(window().context().state.currentPlayer, 3);
    // Removed in the middle of a game: the table's word comes right before the close.
    host_->send("CMD_removed+");
    host_->closePlayerAfterSending();
    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Removed from the Table"));
    QVERIFY(chat().contains(QStringLiteral("You were removed from the table")));
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    // No seat is kept for a removed player: nothing to reconnect to, by itself or on request.
    QVERIFY(!window().game().session().rejoining());
    QVERIFY(!window().game().session().rejoinNow());
    QVERIFY(!chat().contains(QStringLiteral("Reconnecting to your seat")));
}

void TestJoinMode::tableGoneWhileReconnectingIsSaid()
{
    host_->send("CMD_sendlogininfo+3");
    host_->send("CMD_seatsecret+0123456789abcdef0123456789abcdef");
    host_->send("CMD_newplayerinfo+3+Ann");
    QTRY_COMPARE(textOf(window(), "label_playername3"), QStringLiteral("Ann"));
    // The table's program ends: nothing listens at its port any more.
    host_->stopListening();
    host_->closePlayer();
    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    // QTRY is used because the dialog may show before its title settles on the closed table.
    QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Table Closed"));
    // After the failed attempt the window is no longer trying to reconnect.
    QVERIFY(!window().game().session().rejoining());
    QVERIFY(window().isVisible());
}

void TestJoinMode::placementsWaitForTheTablesAnswer()
{
    host_->send("CMD_sendlogininfo+3");
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_startgame+Host+5+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+3+30");
    QTRY_COMPARE(window().context().state.currentPlayer, 3);
    click(window(), "image_card11");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+11+"));
    // The board holds the placement until the table answers.
    QVERIFY(window().game().board().placementWaiting());
    // A second click while the first waits only says so.
    click(window(), "image_card12");
    QCOMPARE(textOf(window(), "label_status"),
             QStringLiteral("Waiting for the table to place your card..."));
    // The table refuses the first: it is said, and the player places again.
    host_->send("CMD_invalid+3+");
    QTRY_COMPARE(textOf(window(), "label_status"),
                 QStringLiteral("That square is taken: choose another."));
    QCOMPARE(host_->received().count(QByteArray("CMD_placecard+3+12+")), 0);
    click(window(), "image_card13");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+13+"));
    host_->send("CMD_placecard+3+13+25+30+8+t+1+");
    QTRY_COMPARE(element<client::CardImage>(window(), "image_card13")->card(), 30);
    // The table's confirmation clears the waiting placement.
    QVERIFY(!window().game().board().placementWaiting());
}

void TestJoinMode::silentTableIsNoticedAndItsClockFollowed()
{
    host_->send("CMD_sendlogininfo+3");
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_startgame+Host+5+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+3+30");
    // After this the host sends nothing until the notice appears.
    host_->send("CMD_timeleft+118000+");
    // The table stops answering: said once, however long it lasts.
    QTRY_VERIFY(chat().contains(QStringLiteral("The table is not answering.")));
    // While the table is silent the clock is stopped, not left to run on its own.
    QVERIFY(!window().game().board().clockRunning());
    QCOMPARE(chat().count(QStringLiteral("The table is not answering.")), 1);
    // The next timeleft both ends the silence and sets the clock to the table's value.
    host_->send("CMD_timeleft+30000+");
    QTRY_VERIFY(chat().contains(QStringLiteral("The table answers again.")));
    QVERIFY(window().context().state.timeLeft <= 30);
    QVERIFY(window().context().state.timeLeft >= 10);
}

void TestJoinMode::seatsShowAwayBackRightsAndRename()
{
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    // The table tells the window it plays under a changed name.
    host_->send("CMD_renamed+Ann (2)");
    host_->send("CMD_newplayerinfo+3+Ann (2)");
    host_->send("CMD_existingplayers+1+Host");
    // Another seat already holds the plain name.
    host_->send("CMD_existingplayers+2+Ann");
    host_->send("CMD_tablehost+1+Host");
    QTRY_VERIFY(chat().contains(QStringLiteral("you play as Ann (2) here")));
    const QString table = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    QTRY_COMPARE(window().windowTitle(), QStringLiteral("Quintara \u2014 Ann (2) at ") + table);
    QTRY_VERIFY(chat().contains(QStringLiteral("Host holds the hosting rights")));
    // Without hosting rights this window has no start button.
    QVERIFY(!element<QWidget>(window(), "button_start")->isVisible());

    host_->send("CMD_startgame+Host+5+120++");
    // The away notice in the chat gives the time the seat is kept in minutes.
    host_->send("CMD_playeraway+1+120+");
    QTRY_COMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host (away)"));
    QVERIFY(chat().contains(
        QStringLiteral("Host lost the connection; the table keeps the seat for 2 minutes.")));
    // The rights pass on to this window's seat in the middle of the game: the menu offers the
    // start at once, the picture once the game is over.
    host_->send("CMD_tablehost+3+Ann (2)");
    QTRY_VERIFY(chat().contains(QStringLiteral("You hold the hosting rights")));
    QVERIFY(menuItem(window(), "StartGame1")->isEnabled());
    QVERIFY(window().context().state.hostingRights());
    host_->send("CMD_newplayerinfo+1+Host");
    host_->send("CMD_playerback+1+Host");
    QTRY_VERIFY(chat().contains(QStringLiteral("Host is back.")));
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));
    // Prints the whole chat log to the test output, so a failed count below can be diagnosed.
    qWarning().noquote() << chat();
    // The host's return is reported as "is back", not as a second connection.
    QCOMPARE(chat().count(QStringLiteral("Host is Connected.")), 1);
    // Coming back does not take the rights back.
    QVERIFY(window().context().state.hostingRights());
    // With the game over, the start button appears for the holder of the rights.
    host_->send("CMD_winner+Ann (2)+");
    QTRY_VERIFY(element<QWidget>(window(), "button_start")->isVisible());
}

QTEST_MAIN(TestJoinMode)
#include "test_joinmode.moc"
