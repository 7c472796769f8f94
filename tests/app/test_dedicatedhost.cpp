#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/boardview.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "hostprocess.h"
#include "rules/grid.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <memory>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

using namespace quintara;
using namespace quintara::test;

// Windows that join a quintara-host process over loopback: whoever holds the hosting rights
// starts the games, and a table plays from start to winner.
class TestDedicatedHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoWindowsPlayAWholeGame();
    void rightsPassToWhoeverSatLongest();
    void killedHostLeavesEveryWindowToGoOn();
    void stalledHostIsNoticedAndFollowedExactly();

private:
    std::unique_ptr<app::Program> join(const QString& name);
    // Places the waiting card on the first empty square in reading order (or from the bottom
    // right, so two players who see the same cards score differently); once the grid is full,
    // the 26th card replaces square 11. False when this window has nothing to place.
    static bool placeNext(app::MainWindow& window, bool backwards);
    static bool hasRights(app::MainWindow& window);
    static void startGame(app::Program& program, int rounds);

    HostProcess host_;
};

void TestDedicatedHost::init()
{
    QVERIFY(host_.start({"--time-scale", "0.05", "--bot-speed", "fast", "--seed", "3"}));
}

void TestDedicatedHost::cleanup()
{
    host_.stop();
}

std::unique_ptr<app::Program> TestDedicatedHost::join(const QString& name)
{
    client::ClientOptions options;
    options.port = host_.port();
    options.presencePort = 1; // nothing listens there
    options.timeScale = 0.05;
    auto program = std::make_unique<app::Program>(options, QStringList{name, "127.0.0.1", "join"});
    program->start();
    return program;
}

bool TestDedicatedHost::hasRights(app::MainWindow& window)
{
    return menuItem(window, "StartGame1")->isEnabled() &&
           element<QWidget>(window, "button_start")->isVisible();
}

void TestDedicatedHost::startGame(app::Program& program, int rounds)
{
    click(program.mainWindow(), "button_start");
    QVERIFY(program.optionsDialog().isVisible());
    program.optionsDialog().setRounds(rounds);
    QTest::mouseClick(program.optionsDialog().findChild<QWidget*>(QStringLiteral("button_start")),
                      Qt::LeftButton);
}

bool TestDedicatedHost::placeNext(app::MainWindow& window, bool backwards)
{
    const client::ClientState& me = window.context().state;
    const client::BoardState& board = window.game().board().state();
    if (me.currentPlayer != me.ownSeat || board.waitingCard == 0)
        return false;
    int cell = 0;
    for (int i = 0; i < kGridSize * kGridSize && !cell; ++i) {
        const int at = backwards ? kGridSize * kGridSize - 1 - i : i;
        const int r = at / kGridSize + 1;
        const int c = at % kGridSize + 1;
        if (board.board.at(r, c) == 0)
            cell = cellCode(r, c);
    }
    click(window, QStringLiteral("image_card%1").arg(cell ? cell : 11));
    return true;
}

void TestDedicatedHost::twoWindowsPlayAWholeGame()
{
    const auto ann = join("Ann");
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    const auto bob = join("Bob");
    QTRY_COMPARE(bob->mainWindow().context().state.ownSeat, 2);
    QTRY_COMPARE(textOf(ann->mainWindow(), "label_playername2"), QStringLiteral("Bob"));
    QTRY_COMPARE(textOf(bob->mainWindow(), "label_playername1"), QStringLiteral("Ann"));

    // The first to come holds the hosting rights, as the hosting window would.
    QVERIFY(hasRights(ann->mainWindow()));
    QVERIFY(!hasRights(bob->mainWindow()));
    QVERIFY(!ann->mainWindow().context().state.isHost);

    startGame(*ann, 1);
    QTRY_VERIFY(ann->mainWindow().chat().toPlainText().contains(
        QStringLiteral("You have started a game.")));
    QTRY_VERIFY(
        bob->mainWindow().chat().toPlainText().contains(QStringLiteral("Ann has started a game.")));

    auto* annWinner = element<QWidget>(ann->mainWindow(), "panel_winner");
    auto* bobWinner = element<QWidget>(bob->mainWindow(), "panel_winner");
    QElapsedTimer clock;
    clock.start();
    while (!annWinner->isVisible() || !bobWinner->isVisible()) {
        QVERIFY2(clock.elapsed() < 120000, "the game did not end");
        if (!placeNext(ann->mainWindow(), false) && !placeNext(bob->mainWindow(), true))
            QTest::qWait(5);
    }

    // Both grids were scored by the host and both windows show the same table.
    for (int seat = 1; seat <= 2; ++seat)
        QCOMPARE(textOf(bob->mainWindow(), QStringLiteral("label_score%1").arg(seat)),
                 textOf(ann->mainWindow(), QStringLiteral("label_score%1").arg(seat)));
    const int annTotal = textOf(ann->mainWindow(), "label_score1").toInt();
    const int bobTotal = textOf(ann->mainWindow(), "label_score2").toInt();
    QVERIFY(annTotal != bobTotal); // a shared lead plays on
    const bool annWon = annTotal > bobTotal;
    QCOMPARE(textOf(ann->mainWindow(), "label_winner1"),
             annWon ? QStringLiteral("You have Won the Game!")
                    : QStringLiteral("Bob has Won the Game!"));
    QCOMPARE(textOf(bob->mainWindow(), "label_winner1"),
             annWon ? QStringLiteral("Ann has Won the Game!")
                    : QStringLiteral("You have Won the Game!"));
    // The next game is Ann's to start again.
    QVERIFY(hasRights(ann->mainWindow()));
    QVERIFY(!hasRights(bob->mainWindow()));
}

void TestDedicatedHost::rightsPassToWhoeverSatLongest()
{
    auto ann = join("Ann");
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    const auto bob = join("Bob");
    QTRY_COMPARE(bob->mainWindow().context().state.ownSeat, 2);
    QTRY_VERIFY(hasRights(ann->mainWindow()));

    // Ann leaves: the rights pass to Bob at once, and his window says so.
    ann->mainWindow().close();
    ann.reset();
    QTRY_VERIFY(
        bob->mainWindow().chat().toPlainText().contains(QStringLiteral("You now host this table")));
    QTRY_VERIFY(hasRights(bob->mainWindow()));

    // A newcomer on seat 1 hears that Bob holds them, and has none of its own.
    const auto cy = join("Cy");
    QTRY_COMPARE(cy->mainWindow().context().state.ownSeat, 1);
    QTRY_VERIFY(
        cy->mainWindow().chat().toPlainText().contains(QStringLiteral("Bob hosts this table")));
    QTRY_VERIFY(!hasRights(cy->mainWindow()));
    startGame(*bob, 1);
    QTRY_VERIFY(
        cy->mainWindow().chat().toPlainText().contains(QStringLiteral("Bob has started a game.")));
    QTRY_VERIFY(bob->mainWindow().chat().toPlainText().contains(
        QStringLiteral("You have started a game.")));
    QVERIFY(!hasRights(cy->mainWindow()));
}

// The table's program dies in the middle of a round: no window vanishes, each says what
// happened, and the players carry on at a table one of them hosts.
void TestDedicatedHost::killedHostLeavesEveryWindowToGoOn()
{
    const auto ann = join("Ann");
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    const auto bob = join("Bob");
    QTRY_COMPARE(bob->mainWindow().context().state.ownSeat, 2);
    QSignalSpy annFinished(ann.get(), &app::Program::finished);
    QSignalSpy bobFinished(bob.get(), &app::Program::finished);
    startGame(*ann, 3);
    for (auto* window : {&ann->mainWindow(), &bob->mainWindow()})
        QTRY_VERIFY(window->game().board().state().waitingCard != 0);
    QVERIFY(placeNext(ann->mainWindow(), false));

    host_.process().kill();
    QVERIFY(host_.process().waitForFinished(10000));
    const QString table = QStringLiteral("127.0.0.1:%1").arg(host_.port());
    for (app::Program* program : {ann.get(), bob.get()}) {
        app::MainWindow& window = program->mainWindow();
        // The windows try to get back to their seats first; nothing listens, so the table has
        // closed.
        QTRY_VERIFY(program->tables().endDialog().isVisible());
        QTRY_VERIFY(window.chat().toPlainText().contains(
            QStringLiteral("The table at %1 has closed").arg(table)));
        QVERIFY(window.isVisible());
        QVERIFY(!window.game().board().clockRunning());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(", disconnected from ") + table));
    }
    QCOMPARE(annFinished.size(), 0);
    QCOMPARE(bobFinished.size(), 0);

    // Ann hosts a table of her own from the dialog ...
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::Any, 0));
        port = probe.serverPort();
    }
    QTest::mouseClick(element<QWidget>(ann->tables().endDialog(), "button_hosttable"),
                      Qt::LeftButton);
    app::HostTableDialog& hostDialog = ann->tables().hostDialog();
    QVERIFY(hostDialog.isVisible());
    QCOMPARE(element<QLineEdit>(hostDialog, "edit_name")->text(), QStringLiteral("Ann"));
    element<QSpinBox>(hostDialog, "edit_port")->setValue(port);
    click(hostDialog, "button_host");
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    QVERIFY(ann->mainWindow().context().state.isHost);
    QCOMPARE(ann->mainWindow().windowTitle(),
             QStringLiteral("Quintara \u2014 Ann hosting on port %1").arg(port));

    // ... and Bob joins it from his.
    QTest::mouseClick(element<QWidget>(bob->tables().endDialog(), "button_joinother"),
                      Qt::LeftButton);
    app::JoinTableDialog& joinDialog = bob->tables().joinDialog();
    QVERIFY(joinDialog.isVisible());
    element<QLineEdit>(joinDialog, "edit_address")
        ->setText(QStringLiteral("127.0.0.1:%1").arg(port));
    click(joinDialog, "button_join");
    QTRY_COMPARE(textOf(ann->mainWindow(), "label_playername2"), QStringLiteral("Bob"));
    QTRY_COMPARE(textOf(bob->mainWindow(), "label_playername1"), QStringLiteral("Ann"));
    QCOMPARE(bob->mainWindow().windowTitle(),
             QStringLiteral("Quintara \u2014 Bob at 127.0.0.1:%1").arg(port));
    QVERIFY(!bob->tables().endDialog().isVisible());
    startGame(*ann, 1);
    QTRY_VERIFY(
        bob->mainWindow().chat().toPlainText().contains(QStringLiteral("Ann has started a game.")));
}

// The table's program stops in the middle of a round, as on a machine that hangs, and goes on a
// while later: the window says the table is not answering, a click made meanwhile is placed
// exactly once when it answers again, the clock follows the table's (which stood still), and
// the round ends as any other.
void TestDedicatedHost::stalledHostIsNoticedAndFollowedExactly()
{
#ifndef Q_OS_UNIX
    QSKIP("Stopping and continuing the host process needs kill(), which this system lacks.");
#else
    const auto ann = join("Ann");
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    app::MainWindow& window = ann->mainWindow();
    const client::BoardView& board = window.game().board();
    const auto filled = [&board] {
        int squares = 0;
        for (int r = 1; r <= kGridSize; ++r)
            for (int c = 1; c <= kGridSize; ++c)
                squares += board.state().board.at(r, c) != 0;
        return squares;
    };
    startGame(*ann, 1);
    for (int placed = 0; placed < 2; ++placed) {
        QTRY_VERIFY(board.state().waitingCard != 0 && !board.placementWaiting());
        QVERIFY(placeNext(window, false));
        QTRY_COMPARE(filled(), placed + 1);
    }
    QTRY_VERIFY(board.state().waitingCard != 0 && !board.placementWaiting());
    const int timeBefore = window.context().state.timeLeft;

    const auto pid = static_cast<pid_t>(host_.process().processId());
    struct Resume
    {
        pid_t pid;
        ~Resume() { ::kill(pid, SIGCONT); } // whatever happens, the host may end normally
    } resume{pid};
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        window.chat().toPlainText().contains(QStringLiteral("The table is not answering.")), 10000);
    QVERIFY(!board.clockRunning());
    // A click while the table is silent goes out and waits for its answer; a second one only
    // says so.
    const int card = board.state().waitingCard;
    QVERIFY(placeNext(window, false));
    QVERIFY(board.placementWaiting());
    click(window, "image_card14");
    QCOMPARE(textOf(window, "label_status"),
             QStringLiteral("Waiting for the table to place your card..."));
    // Long enough that a clock left running would have lost a third of the round.
    QTest::qWait(2000);
    QCOMPARE(::kill(pid, SIGCONT), 0);

    QTRY_VERIFY(window.chat().toPlainText().contains(QStringLiteral("The table answers again.")));
    QTRY_VERIFY(!board.placementWaiting());
    QCOMPARE(filled(), 3);
    QCOMPARE(board.state().board.at(1, 3), card);
    QCOMPARE(board.state().cardsLeft, 23);
    // The table's clock stood still while it was stopped, and the window's follows it.
    QTRY_VERIFY(board.clockRunning());
    QVERIFY2(window.context().state.timeLeft >= timeBefore - 20,
             qPrintable(QStringLiteral("%1 s left before, %2 after")
                            .arg(timeBefore)
                            .arg(window.context().state.timeLeft)));
    QCOMPARE(window.chat().toPlainText().count(QStringLiteral("The table is not answering.")), 1);

    // The round goes on to its end, and the game with it.
    auto* winner = element<QWidget>(window, "panel_winner");
    QElapsedTimer clock;
    clock.start();
    while (!winner->isVisible()) {
        QVERIFY2(clock.elapsed() < 60000, "the round did not end");
        if (board.placementWaiting() || !placeNext(window, false))
            QTest::qWait(5);
    }
    QVERIFY(filled() >= 3);
    QVERIFY(!board.clockRunning());
#endif
}

QTEST_MAIN(TestDedicatedHost)
#include "test_dedicatedhost.moc"
