#include "app/downloadwindow.h"
#include "app/instanceguard.h"
#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "fakehost.h"
#include "host/gameserver.h"
#include "net/message.h"
#include "net/protocol.h"
#include "net/version.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUuid>
#include <memory>

using namespace quintara;
using namespace quintara::test;

// One window goes from table to table: asked by a later start (the lobby's Join and Watch),
// by the File menu and by its dialogs; closing or leaving a table that is in a game asks first.
class TestTableSwitch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void laterStartHandsOverItsArguments();
    void joinWhileAtATableAsksThenJoins();
    void stayingAtTheTableChangesNothing();
    void watchAsksForJustWatchWhileGamesRun();
    void playSoloFromTheMenuLeavesWithoutTheAdvert();
    void joinDialogReadsEveryAddressForm();
    void hostingWindowAsksBeforeClosingARunningGame();

private:
    std::unique_ptr<app::Program> start(const QStringList& arguments, quint16 port = 0);
    static QMessageBox* question() { return qobject_cast<QMessageBox*>(openQuestion()); }
    static QWidget* openQuestion();
    static void answer(const char* button);
};

void TestTableSwitch::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

std::unique_ptr<app::Program> TestTableSwitch::start(const QStringList& arguments, quint16 port)
{
    client::ClientOptions options;
    options.port = port;
    options.presencePort = 1;
    options.timeScale = 0.05;
    auto program = std::make_unique<app::Program>(options, arguments);
    program->start();
    return program;
}

QWidget* TestTableSwitch::openQuestion()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((w->objectName() == QLatin1String("box_leavetable") ||
             w->objectName() == QLatin1String("quitquestion")) &&
            w->isVisible())
            return w;
    return nullptr;
}

void TestTableSwitch::answer(const char* button)
{
    QWidget* box = openQuestion();
    QVERIFY(box);
    element<QPushButton>(*box, QLatin1String(button))->click();
}

// A second start of the game hands its whole command line to the first, blanks and all.
void TestTableSwitch::laterStartHandsOverItsArguments()
{
    const QString name =
        QStringLiteral("quintara-test-") + QUuid::createUuid().toString(QUuid::Id128);
    app::InstanceGuard first(name);
    QVERIFY(!first.anotherInstanceRunning(QStringList{}));
    QSignalSpy raised(&first, &app::InstanceGuard::raiseRequested);
    QSignalSpy started(&first, &app::InstanceGuard::startRequested);
    const QStringList join{QStringLiteral("Zoë O'Neil \"Z\""), QStringLiteral("[::1]:7773"),
                           QStringLiteral("join")};
    app::InstanceGuard second(name);
    QVERIFY(second.anotherInstanceRunning(join));
    QTRY_COMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toStringList(), join);
    // A start without arguments only brings the window forward.
    app::InstanceGuard third(name);
    QVERIFY(third.anotherInstanceRunning(QStringList{}));
    QTRY_COMPARE(raised.size(), 1);
    QCOMPARE(started.size(), 1);
}

void TestTableSwitch::joinWhileAtATableAsksThenJoins()
{
    FakeHost tableA;
    FakeHost tableB;
    const auto program = start({"Ann", "127.0.0.1", "join"}, tableA.port());
    app::MainWindow& window = program->mainWindow();
    QVERIFY(tableA.waitForPlayer());
    tableA.send("CMD_sendlogininfo+2");
    QVERIFY(tableA.waitForReceived("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+Ann"));

    // The lobby's Join on another table reaches the running window as a later start would.
    const QString b = QStringLiteral("127.0.0.1:%1").arg(tableB.port());
    program->tables().onStartRequested({"Ann", b, "join"});
    QTRY_VERIFY(openQuestion());
    QVERIFY(question()->text().contains(
        QStringLiteral("You are at the table at 127.0.0.1:%1").arg(tableA.port())));
    QVERIFY(question()->text().contains(QStringLiteral("join the table at ") + b));
    QVERIFY(!tableB.hasPlayer());
    answer("button_yes");

    QVERIFY(tableB.waitForPlayer());
    QTRY_VERIFY(tableA.playerGone());
    tableB.send("CMD_sendlogininfo+3");
    QVERIFY(tableB.waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quintara \u2014 Ann at ") + b);
    // Leaving on purpose is no connection lost.
    QVERIFY(!program->tables().endDialog().isVisible());
    QVERIFY(!program->tables().lastEnd());
    // The same start again only brings the window forward.
    // (Leaving would have asked at once, or started a new connection at once.)
    program->tables().onStartRequested({"Ann", b, "join"});
    QVERIFY(!openQuestion());
    QVERIFY(window.game().session().connected());
    QCOMPARE(tableB.playersSeen(), 1);
}

void TestTableSwitch::stayingAtTheTableChangesNothing()
{
    FakeHost tableA;
    FakeHost tableB;
    const auto program = start({"Ann", "127.0.0.1", "join"}, tableA.port());
    QVERIFY(tableA.waitForPlayer());
    tableA.send("CMD_sendlogininfo+2");
    tableA.send("CMD_newplayerinfo+2+Ann");
    QTRY_COMPARE(textOf(program->mainWindow(), "label_playername2"), QStringLiteral("Ann"));
    program->tables().onStartRequested(
        {"Ann", QStringLiteral("127.0.0.1:%1").arg(tableB.port()), "watch"});
    QTRY_VERIFY(openQuestion());
    QVERIFY(question()->text().contains(QStringLiteral("watch the table at")));
    answer("button_no");
    QTRY_VERIFY(!openQuestion());
    // Still at table A, and still hearing it.
    QCOMPARE(program->mainWindow().game().session().tablePort(), tableA.port());
    tableA.send("CMD_existingplayers+1+Host");
    QTRY_COMPARE(textOf(program->mainWindow(), "label_playername1"), QStringLiteral("Host"));
    QVERIFY(!tableB.hasPlayer());
    QVERIFY(!tableA.playerGone());
    QCOMPARE(textOf(program->mainWindow(), "label_playername2"), QStringLiteral("Ann"));
}

// Watching from a free seat: the window asks for just-watch as soon as a game runs, and again
// at each game's start (which ends every just-watch), until the player chooses otherwise.
void TestTableSwitch::watchAsksForJustWatchWhileGamesRun()
{
    FakeHost table;
    const auto program = start({"Ann", "127.0.0.1", "watch"}, table.port());
    app::MainWindow& window = program->mainWindow();
    QVERIFY(table.waitForPlayer());
    table.send("CMD_sendlogininfo+3");
    table.send("CMD_newplayerinfo+3+Ann");
    table.send("CMD_existingplayers+1+Host");
    QVERIFY(table.waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    // A game is running when the watcher arrives.
    table.send("CMD_loadstats+3+5+2+120+21+1+40+2+33+3+0+4+0+5+0+6+0");
    QVERIFY(table.waitForReceived("CMD_justwatch+3+1"));
    table.send("CMD_justwatching+3+1");
    QTRY_VERIFY(menuItem(window, "JustWatch1")->isChecked());

    // The next game starts and ends every just-watch; the watcher asks again.
    table.send("CMD_startgame+Host+5+120++");
    QTRY_COMPARE(table.received().count(QByteArray("CMD_justwatch+3+1")), 2);

    // The player's own choice wins from then on.
    table.send("CMD_justwatching+3+1");
    QTRY_VERIFY(menuItem(window, "JustWatch1")->isChecked());
    menuItem(window, "JustWatch1")->trigger();
    QVERIFY(table.waitForReceived("CMD_justwatch+3+2"));
    table.send("CMD_startgame+Host+5+120++");
    QTRY_VERIFY(window.chat().toPlainText().count(QStringLiteral("Host has started a game.")) == 2);
    // Anything the start made the window send arrives before a line sent after it.
    window.game().session().send(
        net::buildMessage(net::cmd::chat, {3, "after"}, net::Closing::None));
    QVERIFY(table.waitForReceived("CMD_chat+3+after"));
    QCOMPARE(table.received().count(QByteArray("CMD_justwatch+3+1")), 2);
}

void TestTableSwitch::playSoloFromTheMenuLeavesWithoutTheAdvert()
{
    FakeHost table;
    const auto program = start({"Ann", "127.0.0.1", "join"}, table.port());
    app::MainWindow& window = program->mainWindow();
    QVERIFY(table.waitForPlayer());
    table.send("CMD_sendlogininfo+2");
    QVERIFY(table.waitForReceived("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+Ann"));

    menuItem(window, "PlaySolo1")->trigger();
    QTRY_VERIFY(openQuestion());
    QVERIFY(question()->text().endsWith(QStringLiteral("Leave it and play solo?")));
    answer("button_yes");
    QTRY_VERIFY(table.playerGone());
    QTRY_COMPARE(window.context().state.ownSeat, 1);
    QVERIFY(program->server().isListening());
    // The seat list comes back from the in-process host a moment after the seat number.
    QTRY_COMPARE(textOf(window, "label_playername1"), QStringLiteral("You"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Quintara \u2014 solo"));
    QVERIFY(!program->download().isVisible());
    QVERIFY(menuItem(window, "StartGame1")->isEnabled());
}

void TestTableSwitch::joinDialogReadsEveryAddressForm()
{
    FakeHost table(nullptr, QHostAddress::LocalHostIPv6);
    const auto program = start({"Ann"}); // at no table
    app::JoinTableDialog& dialog = program->tables().joinDialog();
    menuItem(program->mainWindow(), "JoinTable1")->trigger();
    QVERIFY(dialog.isVisible());
    QCOMPARE(element<QLineEdit>(dialog, "edit_name")->text(), QString());

    // Refused with what to do, and the dialog stays for a correction.
    element<QLineEdit>(dialog, "edit_name")->setText(QStringLiteral("Ann"));
    element<QLineEdit>(dialog, "edit_address")->setText(QStringLiteral("[::1]:70000"));
    click(dialog, "button_join");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.problem(),
             QStringLiteral("\"70000\" is not a port. Check the address: ports run from 1 to "
                            "65535."));
    QVERIFY(element<QWidget>(dialog, "label_problem")->isVisible());

    element<QLineEdit>(dialog, "edit_address")
        ->setText(QStringLiteral(" [::1]:%1 ").arg(table.port()));
    click(dialog, "button_join");
    QVERIFY(!dialog.isVisible());
    QVERIFY(table.waitForPlayer());
    table.send("CMD_sendlogininfo+2");
    QVERIFY(table.waitForReceived("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+Ann"));
    QCOMPARE(program->mainWindow().windowTitle(),
             QStringLiteral("Quintara \u2014 Ann at [::1]:%1").arg(table.port()));

    // Nothing to leave behind but the table: it asks, then goes; an empty name is refused.
    menuItem(program->mainWindow(), "JoinTable1")->trigger();
    QCOMPARE(element<QLineEdit>(dialog, "edit_address")->text(),
             QStringLiteral("[::1]:%1").arg(table.port()));
    element<QLineEdit>(dialog, "edit_name")->setText(QStringLiteral("  "));
    click(dialog, "button_join");
    QVERIFY(dialog.problem().startsWith(QStringLiteral("Type your name first")));
    QVERIFY(!openQuestion());
}

// The hosting window ends everyone's game when it closes, so it asks first while one runs.
void TestTableSwitch::hostingWindowAsksBeforeClosingARunningGame()
{
    const auto program = start({"Ann", "127.0.0.1", "true"});
    app::MainWindow& window = program->mainWindow();
    QSignalSpy finished(program.get(), &app::Program::finished);
    QTRY_COMPARE(window.context().state.ownSeat, 1);
    QVERIFY(
        window.windowTitle().startsWith(QStringLiteral("Quintara \u2014 Ann hosting on port ")));

    click(window, "button_start");
    program->optionsDialog().setRounds(1);
    QTest::mouseClick(program->optionsDialog().findChild<QWidget*>(QStringLiteral("button_start")),
                      Qt::LeftButton);
    QTRY_VERIFY(window.chat().toPlainText().contains(QStringLiteral("You have started a game.")));

    window.close();
    QTRY_VERIFY(openQuestion());
    QVERIFY(question()->text().startsWith(QStringLiteral("A game is running at your table.")));
    QVERIFY(window.isVisible());
    answer("button_stay");
    QTRY_VERIFY(!openQuestion());
    QVERIFY(window.isVisible());
    QCOMPARE(finished.size(), 0);
    QVERIFY(program->server().isListening());

    // Exit asks the same as the close box.
    menuItem(window, "Exit1")->trigger();
    QTRY_VERIFY(openQuestion());
    QVERIFY(question()->text().startsWith(QStringLiteral("A game is running at your table.")));
    answer("button_quit");
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestTableSwitch)
#include "test_tableswitch.moc"
