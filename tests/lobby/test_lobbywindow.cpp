// The lobby's window with tables on loopback: it lists them, starts the real game to join one and
// sees the seat taken, forgets a table that goes away, asks only while it can be seen, and shows
// one problem box at a time.

#include "host/discoveryresponder.h"
#include "host/gameserver.h"
#include "lobby/lobby.h"
#include "lobby/lobbywindow.h"
#include "standingame.h"
#include "testclient.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <csignal>
#include <unistd.h>

using namespace quintara;
using namespace quintara::lobby;
using namespace quintara::test;

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

std::unique_ptr<host::GameServer> startTable()
{
    host::HostOptions options;
    options.port = 0;
    options.timeScale = 0.05;
    auto server = std::make_unique<host::GameServer>(options);
    if (!server->listen() || !server->discovery().isAnswering())
        return nullptr;
    return server;
}

LobbyOptions fastOptions(const QList<ProbeTarget>& targets, const QString& game)
{
    LobbyOptions options;
    options.targets = targets;
    options.intervalMs = 100;
    options.gameProgram = game;
    return options;
}

QString cell(QTableView& view, int row, int column)
{
    return view.model()->index(row, column).data().toString();
}

int rowOfAddress(QTableView& view, const QString& address)
{
    for (int row = 0; row < view.model()->rowCount(); ++row)
        if (cell(view, row, TableModel::Address) == address)
            return row;
    return -1;
}

template <typename T> T& child(QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QLatin1String(name));
    Q_ASSERT(widget);
    return *widget;
}

} // namespace

class TestLobbyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void joinsWithTheGameAndSeesTheSeatTaken();
    void hostAndSoloButtons();
    void asksOnlyWhileSeen();
    void oneProblemBoxAtATime();

private:
    QTemporaryDir data_;
};

void TestLobbyWindow::initTestCase()
{
    // The game started by the lobby inherits these: no display, its own single-instance guard
    // and its own files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUINTARA_GUARD", QByteArray("lobby-test-") + QByteArray::number(getpid()));
    qputenv("QUINTARA_DATA", data_.path().toUtf8());
    qputenv("QUINTARA_TIME_SCALE", "0.05");
}

void TestLobbyWindow::joinsWithTheGameAndSeesTheSeatTaken()
{
    auto tableA = startTable();
    auto tableB = startTable();
    QVERIFY(tableA && tableB);
    const QString addressA = addressText(kLoopback, tableA->serverPort());
    const QString addressB = addressText(kLoopback, tableB->serverPort());
    TestClient ann;
    QVERIFY(ann.join(tableA->serverPort(), "Ann"));

    Lobby lobby(fastOptions({{kLoopback, tableA->serverPort()}, {kLoopback, tableB->serverPort()}},
                            QStringLiteral(QUINTARA_GAME_EXE)),
                nullptr);
    LobbyWindow window(lobby);
    window.show();
    auto& list = child<QTableView>(window, "list_tables");
    auto& join = child<QPushButton>(window, "button_join");
    QTRY_COMPARE_WITH_TIMEOUT(list.model()->rowCount(), 2, 30000);
    const int rowA = rowOfAddress(list, addressA);
    QVERIFY(rowA >= 0);
    QCOMPARE(cell(list, rowA, TableModel::Host), QStringLiteral("Ann"));
    QCOMPARE(cell(list, rowA, TableModel::Players), QStringLiteral("1 of 6"));
    auto& watch = child<QPushButton>(window, "button_watch");
    QVERIFY(!join.isEnabled()); // nothing chosen yet
    QVERIFY(!watch.isEnabled());

    child<QLineEdit>(window, "edit_name").setText(QStringLiteral("Zoe"));
    list.selectRow(rowA);
    QVERIFY(join.isEnabled());
    QVERIFY(watch.isEnabled());
    QTest::mouseClick(&join, Qt::LeftButton);
    // The real game joins, takes seat 2 and says so to the table.
    QVERIFY(ann.waitForCount(net::cmd::newplayerinfo, 2, 60000));
    QVERIFY(ann.messages().contains("CMD_newplayerinfo+2+Zoe"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(list, rowOfAddress(list, addressA), TableModel::Players),
                              QStringLiteral("2 of 6"), 30000);
    ::kill(static_cast<pid_t>(lobby.lastGamePid()), SIGTERM);

    tableB.reset(); // a table that goes away leaves the list
    QTRY_COMPARE_WITH_TIMEOUT(list.model()->rowCount(), 1, 30000);
    QVERIFY(rowOfAddress(list, addressB) < 0);
    QVERIFY(rowOfAddress(list, addressA) >= 0);
}

void TestLobbyWindow::hostAndSoloButtons()
{
    StandInGame game;
    QTcpServer base; // the first table port, taken, so hosting takes one of the next
    QVERIFY(base.listen(QHostAddress::Any, 0));
    LobbyOptions options = fastOptions({}, game.program());
    options.firstPort = base.serverPort();
    Lobby lobby(options, nullptr);
    LobbyWindow window(lobby);
    window.show();
    child<QLineEdit>(window, "edit_name").setText(QStringLiteral("Ann"));

    QTest::mouseClick(&child<QPushButton>(window, "button_host"), Qt::LeftButton);
    auto start = game.waitForStart(1);
    QVERIFY(start);
    QVERIFY(start->port.toUShort() > base.serverPort());
    // The port travels in the address too, so a game already running hosts on the same one.
    QCOMPARE(start->arguments,
             (QStringList{"Ann", QStringLiteral("127.0.0.1:") + start->port, "true"}));

    QTest::mouseClick(&child<QPushButton>(window, "button_solo"), Qt::LeftButton);
    start = game.waitForStart(2);
    QVERIFY(start);
    QCOMPARE(start->arguments, QStringList{"--solo"}); // no advert for the lobby
    QVERIFY(window.isVisible());                       // the lobby stays for the next game
}

void TestLobbyWindow::asksOnlyWhileSeen()
{
    Lobby lobby(fastOptions({}, {}), nullptr);
    LobbyWindow window(lobby);
    QVERIFY(!lobby.finder().isActive());
    window.show();
    QVERIFY(lobby.finder().isActive());
    window.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!lobby.finder().isActive(), 30000);
    window.showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(lobby.finder().isActive(), 30000);
    window.hide();
    QVERIFY(!lobby.finder().isActive());
}

void TestLobbyWindow::oneProblemBoxAtATime()
{
    Lobby lobby(fastOptions({}, {}), nullptr);
    LobbyWindow window(lobby);
    window.show();
    child<QLineEdit>(window, "edit_address").setText(QStringLiteral("<b>bad</b> host"));
    QTest::mouseClick(&child<QPushButton>(window, "button_add"), Qt::LeftButton);
    child<QLineEdit>(window, "edit_name").clear();
    QTest::mouseClick(&child<QPushButton>(window, "button_host"), Qt::LeftButton);
    const auto boxes = window.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->textFormat(), Qt::PlainText);
    QVERIFY(boxes.first()->text().startsWith(QLatin1String("Type your name first")));
    boxes.first()->close();
    QTRY_VERIFY(window.findChildren<QMessageBox*>().isEmpty());
}

QTEST_MAIN(TestLobbyWindow)
#include "test_lobbywindow.moc"
