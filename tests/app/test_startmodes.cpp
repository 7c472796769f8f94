/*
 * Checks how the command-line arguments and the QUINTARA_TIME_SCALE variable decide the way the
 * program starts. The plan rows call client::decideStart alone and compare every field of the
 * StartPlan it returns. The window rows build an app::Program against a FakeHost and a
 * CountingListener that stands in for the lobby. They call start(), then check the chat line, the
 * server's listening address, the seat and the lobby connections. The failure rows take a port
 * away from the window and expect the reason in the chat and in a non-modal dialog. ClientOptions
 * are always filled in before the Program is built, and start() is called after mainWindow() is
 * fetched.
 */
#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "fakehost.h"
#include "host/gameserver.h"
#include "net/version.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

using namespace quintara;
using namespace quintara::test;

// The command line chooses how the window starts: solo, hosting, joining, or not at all.
class TestStartModes : public QObject
{
    Q_OBJECT

private slots:
    // Each test slot is paired with a _data slot whose rows QTest runs through it one at a time.
    void plans_data();
    void plans();
    void windowStarts_data();
    void windowStarts();
    void failuresAreShown_data();
    void failuresAreShown();
    void timeScaleFromTheEnvironment_data();
    void timeScaleFromTheEnvironment();
};

namespace {
// Exactly one of these two lines is written to the chat at start, which windowStarts checks by
// counting "Loading".
const QString kSolo = QStringLiteral("Loading Solo Game... Please wait.");
const QString kMulti = QStringLiteral("Loading Multi-player Game... Please wait.");
// Order must match client::StartPlan::Mode, because the tests compare int(plan.mode) with these
// values.
enum Mode { Solo, Unconnected, Host, Join };
} // namespace

// One row per argument list, giving the StartPlan fields decideStart must produce.
void TestStartModes::plans_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("address");
    // 0 stands for an empty plan.port; any other value is the port split off the address.
    QTest::addColumn<int>("port"); // 0: the window's own
    QTest::addColumn<bool>("watch");
    QTest::addColumn<bool>("advert");
    QTest::addColumn<bool>("readable"); // the address can be joined

    QTest::newRow("none") << QStringList{} << int(Solo) << kSolo << "You"
                          << "127.0.0.1" << 0 << false << true << true;
    QTest::newRow("solo from the lobby, no advert")
        << QStringList{"--solo"} << int(Solo) << kSolo << "You"
        << "127.0.0.1" << 0 << false << false << true;
    // One or two arguments leave the window unconnected, so no name or address is expected.
    QTest::newRow("one") << QStringList{"Ann"} << int(Unconnected) << kMulti << ""
                         << "" << 0 << false << false << true;
    QTest::newRow("two") << QStringList{"Ann", "127.0.0.1"} << int(Unconnected) << kMulti << ""
                         << "" << 0 << false << false << true;
    // Only lowercase "true" hosts; the "True" row below joins instead, so the match is
    // case-sensitive.
    QTest::newRow("three, true") << QStringList{"Ann", "127.0.0.1", "true"} << int(Host) << kMulti
                                 << "Ann"
                                 << "127.0.0.1" << 0 << false << false << true;
    // The port written after the address is split off even when hosting, 7780 here.
    QTest::newRow("host on the port in the address")
        << QStringList{"Ann", "127.0.0.1:7780", "true"} << int(Host) << kMulti << "Ann"
        << "127.0.0.1" << 7780 << false << false << true;
    QTest::newRow("three, True") << QStringList{"Ann", "127.0.0.1", "True"} << int(Join) << kMulti
                                 << "Ann"
                                 << "127.0.0.1" << 0 << false << false << true;
    QTest::newRow("three, false") << QStringList{"Ann Lee", "h", "false"} << int(Join) << kMulti
                                  << "Ann Lee"
                                  << "h" << 0 << false << false << true;
    // A fourth argument is ignored; the third still decides the mode.
    QTest::newRow("four") << QStringList{"Ann", "h", "true", "extra"} << int(Host) << kMulti
                          << "Ann"
                          << "h" << 0 << false << false << true;
    QTest::newRow("IPv4 and port")
        << QStringList{"Ann", "192.0.2.7:7773", "join"} << int(Join) << kMulti << "Ann"
        << "192.0.2.7" << 7773 << false << false << true;
    // Brackets are stripped from an IPv6 address before ":7774" is split off, while the bare "::1"
    // row below keeps all its colons and gets no port.
    QTest::newRow("IPv6 in brackets and port")
        << QStringList{"Ann", "[::1]:7774", "join"} << int(Join) << kMulti << "Ann"
        << "::1" << 7774 << false << false << true;
    QTest::newRow("bare IPv6") << QStringList{"Ann", "::1", "join"} << int(Join) << kMulti << "Ann"
                               << "::1" << 0 << false << false << true;
    QTest::newRow("name and port")
        << QStringList{"Ann", "tables.example:7775", "join"} << int(Join) << kMulti << "Ann"
        << "tables.example" << 7775 << false << false << true;
    // "watch" still joins, but with plan.watch set.
    QTest::newRow("watch") << QStringList{"Ann", "192.0.2.7", "watch"} << int(Join) << kMulti
                           << "Ann"
                           << "192.0.2.7" << 0 << true << false << true;
    // A space makes the address unreadable: the mode stays Join, but addressProblem is no longer
    // empty.
    QTest::newRow("unreadable address")
        << QStringList{"Ann", "my host", "join"} << int(Join) << kMulti << "Ann"
        << "my host" << 0 << false << false << false;
}

// Needs no window; the whole decision is made from the argument list.
void TestStartModes::plans()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, line);
    QFETCH(QString, player);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(bool, watch);
    QFETCH(bool, advert);
    QFETCH(bool, readable);
    const client::StartPlan plan = client::decideStart(arguments);
    QCOMPARE(int(plan.mode), mode);
    QCOMPARE(plan.chatLine, line);
    // Name and address are compared only when the plan sets them; otherwise the row must give no
    // player.
    if (plan.setsNames) {
        QCOMPARE(plan.playerName, player);
        QCOMPARE(plan.hostAddress, address);
    } else {
        QVERIFY(player.isEmpty());
    }
    // Turns the row's int into the optional decideStart returns: 0 becomes empty, 7773 becomes
    // 7773.
    const std::optional<quint16> expected =
        port ? std::optional<quint16>(static_cast<quint16>(port)) : std::optional<quint16>();
    QCOMPARE(plan.port, expected);
    QCOMPARE(plan.watch, watch);
    QCOMPARE(plan.offersLobby, advert);
    // An empty addressProblem means the address was readable.
    QCOMPARE(plan.addressProblem.isEmpty(), readable);
}

// The same modes as plans, now started in a real window.
void TestStartModes::windowStarts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::newRow("none") << QStringList{} << int(Solo);
    QTest::newRow("one") << QStringList{"Ann"} << int(Unconnected);
    QTest::newRow("two") << QStringList{"Ann", "127.0.0.1"} << int(Unconnected);
    QTest::newRow("three, true") << QStringList{"Ann", "192.0.2.9", "true"} << int(Host);
    QTest::newRow("three, True") << QStringList{"Ann", "127.0.0.1", "True"} << int(Join);
    QTest::newRow("four") << QStringList{"Ann", "127.0.0.1", "join", "x"} << int(Join);
}

void TestStartModes::windowStarts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    FakeHost remote;
    CountingListener lobby;
    client::ClientOptions options;
    // A window that should stay unconnected would find the remote host there too.
    options.port = mode == Join || mode == Unconnected ? remote.port() : 0;
    // The lobby is the counting listener, so every presence connection the window opens can be
    // counted below.
    options.presencePort = lobby.port();
    // A scale well under the default 1.0, as the other start tests also use.
    options.timeScale = 0.05;
    app::Program program(options, arguments);
    app::MainWindow& window = program.mainWindow();
    program.start();
    const QString chat = window.chat().toPlainText();
    QVERIFY(chat.contains(mode == Solo ? kSolo : kMulti));
    QCOMPARE(chat.count(QStringLiteral("Loading")), 1);

    const client::ClientState& me = window.context().state;
    switch (mode) {
    case Solo:
    case Host:
        QVERIFY(program.server().isListening());
        // A solo game is nobody else's business; a hosted table is open to all.
        QCOMPARE(program.server().serverAddress(),
                 QHostAddress(mode == Solo ? QHostAddress::LocalHost : QHostAddress::Any));
        QVERIFY(me.isHost);
        QVERIFY(menuItem(window, "StartGame1")->isEnabled());
        QVERIFY(element<QWidget>(window, "button_start")->isVisible());
        // The host start connects to this machine, whatever address was given.
        QTRY_COMPARE(me.ownSeat, 1);
        QTRY_COMPARE(textOf(window, "label_playername1"),
                     mode == Solo ? QStringLiteral("You") : QStringLiteral("Ann"));
        break;
    case Join:
        QVERIFY(!program.server().isListening());
        QVERIFY(!me.isHost);
        // Join: the fake remote first waits for the window to connect, then asks for seat 2's
        // login and expects the version text and the name Ann back.
        QVERIFY(remote.waitForPlayer());
        remote.send("CMD_sendlogininfo+2");
        QVERIFY(remote.waitForReceived("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+Ann"));
        QVERIFY(!menuItem(window, "StartGame1")->isEnabled());
        QVERIFY(!element<QWidget>(window, "button_start")->isVisible());
        break;
    // Unconnected: the plan set no names, so the player name stays empty.
    case Unconnected:
        // The start opened no connection, so none can reach the remote host later.
        QVERIFY(!window.game().session().hasConnection());
        QVERIFY(!program.server().isListening());
        QVERIFY(!remote.hasPlayer());
        QVERIFY(!me.isHost);
        QCOMPARE(me.playerName, QString());
        break;
    }
    // Only a table started by the lobby tells the lobby it runs. The window connects at its
    // start, so by the time a connection made now is taken, the window's has been.
    const int expected = mode == Host || mode == Join ? 1 : 0;
    QTcpSocket marker;
    marker.connectToHost(QHostAddress::LocalHost, lobby.port());
    QVERIFY(marker.waitForConnected(10000));
    QTRY_VERIFY(lobby.hasTaken(marker.localPort()));
    // The marker itself is one connection, so a Host or Join window makes it 2 and the others make
    // it 1.
    QCOMPARE(lobby.connections(), expected + 1);
    QVERIFY(window.isVisible());
}

// Each row makes the start fail, or for solo move, because its port is taken or nobody listens
// there.
void TestStartModes::failuresAreShown_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("line"); // %1 is the port
    QTest::addColumn<QString>("title");
    QTest::newRow("solo on a taken port plays on another")
        << QStringList{} << true << QString() << QString();
    QTest::newRow("host on a taken port")
        << QStringList{"Ann", "127.0.0.1", "true"} << false
        << "Cannot host a table on port %1: another program, most likely another game or "
           "quintara-host, is using it. Close that program and try again, or host on another "
           "port."
        << "Cannot Host";
    QTest::newRow("join where nobody listens")
        << QStringList{"Ann", "127.0.0.1", "join"} << false
        << "No table is hosted at 127.0.0.1:%1. Ask the host to start the game, or check the "
           "address and port."
        << "No Table There";
    // The colons of an IPv6 address stay where they are in the chat.
    QTest::newRow("join IPv6 where nobody listens")
        << QStringList{"Ann", "[::1]", "join"} << false
        << "No table is hosted at [::1]:%1. Ask the host to start the game, or check the address "
           "and port."
        << "No Table There";
    QTest::newRow("join an address that cannot be one")
        << QStringList{"Ann", "my host", "join"} << false
        << "\"my host\" is not a host name or address. Check the address, for example "
           "tables.example, 192.0.2.7 or [::1]:7773."
        << "Not an Address";
}

void TestStartModes::failuresAreShown()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, connects);
    QFETCH(QString, line);
    QFETCH(QString, title);
    // The port is another program's, or (to join) nobody's once that program has let it go.
    auto other = std::make_unique<QTcpServer>();
    // Port 0 lets the system pick a free port, which this server then holds.
    QVERIFY(other->listen(QHostAddress::Any, 0));
    const quint16 port = other->serverPort();
    // value(2) is empty when there are fewer than three arguments, so solo and host rows keep the
    // port taken. Only join rows free it, so nothing listens when the window connects.
    if (arguments.value(2) == QLatin1String("join"))
        other.reset();
    client::ClientOptions options;
    options.port = port;
    // Port 1 for presence, where the other tests note that nothing listens.
    options.presencePort = 1;
    options.timeScale = 0.05;
    app::Program program(options, arguments);
    app::MainWindow& window = program.mainWindow();
    program.start();
    const client::ClientState& me = window.context().state;
    const app::ConnectionEndedDialog& dialog = program.tables().endDialog();
    // Only the solo row connects: its server listens on a port other than the taken one and still
    // seats "You".
    if (connects) {
        QTRY_COMPARE(me.ownSeat, 1);
        QVERIFY(program.server().serverPort() != port);
        QTRY_COMPARE(textOf(window, "label_playername1"), QStringLiteral("You"));
        QVERIFY(!dialog.isVisible());
    } else {
        QTRY_VERIFY2(window.chat().toPlainText().contains(line.arg(port)),
                     qPrintable(window.chat().toPlainText()));
        QVERIFY(!menuItem(window, "StartGame1")->isEnabled());
        QVERIFY(!me.loggedIn);
        // Said once more where it cannot be missed, without blocking the window.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.text(), line.arg(port));
        // Nothing is loading any more.
        QVERIFY2(!window.chat().toPlainText().contains(QLatin1String("Please Wait")),
                 qPrintable(window.chat().toPlainText()));
    }
    // No box on top of it.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(w) || !w->isVisible());
    // The window stays, unconnected, for the player to read why.
    QVERIFY(window.isVisible());
}

// Rows of the variable's value, the scale it should give and the warnings it should raise.
void TestStartModes::timeScaleFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("value"); // empty: not set
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("not set") << QByteArray() << 1.0 << QStringList{};
    QTest::newRow("faster") << QByteArray("0.2") << 0.2 << QStringList{};
    QTest::newRow("fastest") << QByteArray("0.001") << 0.001 << QStringList{};
    QTest::newRow("slowest") << QByteArray("100") << 100.0 << QStringList{};
    // Each refused value, whether zero, negative, outside 0.001 to 100, infinite, not a number or
    // not numeric, keeps the scale at 1.0 and gives exactly one warning quoting it.
    for (const char* refused : {"0", "-1", "1e-300", "3e6", "1e300", "inf", "nan", "fast"})
        QTest::addRow("%s", refused)
            << QByteArray(refused) << 1.0
            << QStringList{QStringLiteral("QUINTARA_TIME_SCALE must be a number from 0.001 to "
                                          "100, not '%1'; the clocks keep their own pace")
                               .arg(refused)};
}

void TestStartModes::timeScaleFromTheEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(double, scale);
    QFETCH(QStringList, warnings);
    // Unsetting for the empty row keeps a value set by the environment or an earlier row from
    // being read.
    if (value.isEmpty())
        qunsetenv("QUINTARA_TIME_SCALE");
    else
        qputenv("QUINTARA_TIME_SCALE", value);
    QStringList told;
    // Warnings are collected into told, so the test can compare them in full.
    const client::ClientOptions options = app::optionsFromEnvironment(&told);
    // Cleared right away so later rows and tests start without the variable.
    qunsetenv("QUINTARA_TIME_SCALE");
    QCOMPARE(options.timeScale, scale);
    QCOMPARE(told, warnings);
}

// Builds the application object QTest needs and runs every private slot, feeding each test from
// its _data rows.
QTEST_MAIN(TestStartModes)
#include "test_startmodes.moc"
