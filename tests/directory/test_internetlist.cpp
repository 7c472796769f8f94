// The lobby's Internet list read from a directory running here: tables with their seats as the
// tables themselves tell them and a round-trip time, the directory's filter, one click to join,
// `quintara-lobby --list --directory`, and a directory that answers nonsense or too much.

#include "directory/directoryserver.h"
#include "host/discoveryresponder.h"
#include "lobby/internettables.h"
#include "lobby/lobby.h"
#include "tests/lobby/standingame.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

using namespace quintara;
using namespace quintara::directory;
using namespace quintara::lobby;

namespace {

// Every table in these tests is registered from IPv4 loopback, so this is also the address the
// lobby is expected to reach them at.
const QHostAddress kV4(QHostAddress::LocalHost);

// A table's discovery answers with the seats given.
std::unique_ptr<host::DiscoveryResponder> answeringTable(int players, int spectators)
{
    // Players and spectators are captured by value, so a table keeps answering with the same
    // seats. Its players differ from the registration's 1, which lets a test tell the table's word
    // from the directory's.
    auto table = std::make_unique<host::DiscoveryResponder>([players, spectators] {
        net::TableStatus status;
        status.players = players;
        status.spectators = spectators;
        status.version = QString::fromLatin1(net::kVersionText);
        return status;
    });
    // Port 0 lets the system pick a free port; callers read it back through port().
    table->start(QHostAddress::Any, 0);
    return table;
}

net::TableRegistration registration(quint16 port, const QString& name)
{
    net::TableRegistration r;
    // Each call draws a fresh listing key, so no two registrations in a test share one.
    r.key = net::newListingKey();
    r.port = port;
    r.players = 1; // what the table said when it last renewed
    r.version = QString::fromLatin1(net::kVersionText);
    r.name = name;
    return r;
}

// A directory with three tables: two that answer and one that has gone quiet.
struct ThreeTables
{
    // Declared first, the directory is built before the tables and destroyed after them.
    DirectoryServer directory;
    std::unique_ptr<host::DiscoveryResponder> ann = answeringTable(3, 0);
    std::unique_ptr<host::DiscoveryResponder> full = answeringTable(6, 3);
    // Bound but never read, this socket takes the quiet table's port so that no discovery answer
    // ever comes from it.
    QUdpSocket quiet;

    bool start()
    {
        // The quiet socket is bound first because its port is needed for the third registration; a
        // failed listen or bind ends start() before anything is registered.
        if (!directory.listen(QHostAddress::Any, 0) || !quiet.bind(QHostAddress::Any, 0))
            return false;
        // The entries go straight into the registry instead of over a socket. Each add must return
        // Refusal::None, and the && chain stops at the first refusal, so start() then returns
        // false.
        auto& registry = directory.registry();
        return registry.add(kV4, registration(ann->port(), "Ann's table"), 0) ==
                   net::Refusal::None &&
               registry.add(kV4, registration(full->port(), "Full house"), 0) ==
                   net::Refusal::None &&
               registry.add(kV4, registration(quiet.localPort(), "Gone quiet"), 0) ==
                   net::Refusal::None;
    }
};

// A linear scan over the model's rows that returns -1 when no row carries the name.
int rowNamed(const InternetTables& tables, const QString& name)
{
    for (int row = 0; row < tables.rowCount(); ++row) {
        if (tables.table(row).listed.name == name)
            return row;
    }
    return -1;
}

} // namespace

class TestInternetList : public QObject
{
    Q_OBJECT

private slots:
    void listsWithRoundTrips();
    void filtersByName();
    void joinsAndWatches();
    void printsForScripts();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

// The list arrives first, and the round trips follow from separate probes. The test waits for both
// signals in that order.
void TestInternetList::listsWithRoundTrips()
{
    ThreeTables here;
    QVERIFY(here.start());
    InternetTables tables;
    tables.setDirectory(QStringLiteral("127.0.0.1"), here.directory.port());
    QSignalSpy listed(&tables, &InternetTables::listed);
    QSignalSpy probed(&tables, &InternetTables::probed);
    tables.refresh();
    // listed carries the count of tables the directory sent, here all three, including the quiet
    // one.
    QTRY_COMPARE(listed.size(), 1);
    QCOMPARE(listed.first().at(0).toInt(), 3);
    QCOMPARE(tables.total(), 3);
    QTRY_COMPARE(probed.size(), 1);

    const InternetTable& ann = tables.table(rowNamed(tables, "Ann's table"));
    QVERIFY(ann.roundTripMs.has_value());
    QCOMPARE(ann.players, 3); // the table's own word, not the directory's
    QCOMPARE(ann.joinAs(), JoinAs::Player);
    QCOMPARE(ann.reachAt, kV4);
    // With six players and three spectators, joinAs reports Full, so the table offers no place to
    // join.
    QCOMPARE(tables.table(rowNamed(tables, "Full house")).joinAs(), JoinAs::Full);
    const int quietRow = rowNamed(tables, "Gone quiet");
    // The quiet table never answers a probe, so it keeps no round trip and shows "no answer" in
    // that column.
    QVERIFY(!tables.table(quietRow).roundTripMs);
    QCOMPARE(tables.data(tables.index(quietRow, InternetTables::RoundTrip)).toString(),
             QStringLiteral("no answer"));
    // Sorting puts the quickest first and those without an answer last.
    QVERIFY(
        tables.data(tables.index(quietRow, InternetTables::RoundTrip), InternetTables::kSortRole)
            .toInt() >
        tables
            .data(tables.index(rowNamed(tables, "Ann's table"), InternetTables::RoundTrip),
                  InternetTables::kSortRole)
            .toInt());
}

// The filter is sent as "HOUSE" and still matches "Full house" alone, so the name match ignores
// case.
void TestInternetList::filtersByName()
{
    ThreeTables here;
    QVERIFY(here.start());
    InternetTables tables;
    tables.setDirectory(QStringLiteral("127.0.0.1"), here.directory.port());
    QSignalSpy listed(&tables, &InternetTables::listed);
    tables.refresh(QStringLiteral("HOUSE"));
    QTRY_COMPARE(listed.size(), 1);
    QCOMPARE(tables.rowCount(), 1);
    QCOMPARE(tables.table(0).listed.name, QStringLiteral("Full house"));
}

void TestInternetList::joinsAndWatches()
{
    ThreeTables here;
    QVERIFY(here.start());
    test::StandInGame game;
    LobbyOptions options;
    options.gameProgram = game.program();
    // The lobby takes the directory as one "host:port" string rather than the address and port
    // that setDirectory takes.
    options.directory = QStringLiteral("127.0.0.1:%1").arg(here.directory.port());
    Lobby lobby(options, nullptr);
    lobby.setPlayerName(QStringLiteral("Bob"));
    QSignalSpy probed(&lobby.internet(), &InternetTables::probed);
    lobby.refreshInternet();
    QTRY_COMPARE(probed.size(), 1);

    const int ann = rowNamed(lobby.internet(), "Ann's table");
    // The second argument picks watching over joining: false starts the game with "join", true
    // with "watch".
    QVERIFY(lobby.joinInternetTable(ann, false));
    const auto join = game.waitForStart(1);
    QVERIFY(join);
    // The game is pointed at the table's own port, not the directory's, and is given the player's
    // name first.
    QCOMPARE(join->arguments,
             (QStringList{"Bob", QStringLiteral("127.0.0.1:%1").arg(here.ann->port()), "join"}));
    QVERIFY(lobby.joinInternetTable(ann, true));
    const auto watch = game.waitForStart(2);
    QVERIFY(watch);
    QCOMPARE(watch->arguments.last(), QStringLiteral("watch"));

    QSignalSpy problem(&lobby, &Lobby::problem);
    QVERIFY(!lobby.joinInternetTable(rowNamed(lobby.internet(), "Full house"), false));
    QVERIFY(problem.last().at(0).toString().contains(QStringLiteral("is full")));
    // A row that does not exist is refused. The count of two starts afterwards shows that neither
    // refusal launched the game.
    QVERIFY(!lobby.joinInternetTable(99, false));
    QCOMPARE(game.read().size(), 2);
}

// The lobby process prints one tab-separated line per table. Field 0 is the name, 1 is
// address:port, 2 is the players, and 5 is the round trip.
void TestInternetList::printsForScripts()
{
    ThreeTables here;
    QVERIFY(here.start());
    QProcess lobby;
    lobby.start(
        QStringLiteral(QUINTARA_LOBBY_EXE),
        {"--list", "--directory", QStringLiteral("127.0.0.1:%1").arg(here.directory.port())});
    // The directory runs on this thread: the wait turns the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(lobby.state(), QProcess::NotRunning, 20000);
    QCOMPARE(lobby.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(lobby.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Three lines for three tables, with the quiet one included.
    QCOMPARE(lines.size(), 3);
    const QStringList first = lines.first().split(u'\t');
    // In the directory's order: all three renewed with one player, so by name.
    QCOMPARE(first.value(0), QStringLiteral("Ann's table"));
    QCOMPARE(first.value(1), QStringLiteral("127.0.0.1:%1").arg(here.ann->port()));
    QCOMPARE(first.value(2), QStringLiteral("3")); // as the table told it
    QVERIFY(first.value(5).endsWith(QLatin1String("ms")));
    QVERIFY(lines.last().startsWith(QLatin1String("Gone quiet\t")));
    // A table with no round trip ends its line with "-" in place of a time.
    QVERIFY(lines.last().endsWith(QLatin1String("\t-")));
}

void TestInternetList::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("not a list") << QByteArray("HTTP/1.1 200 OK\r\n\r\n");
    // This head promises more tables than the lobby takes in one answer.
    QTest::newRow("more lines than a page") << QByteArray("QUINTARA-TABLES+1+500+101+\n");
    QTest::newRow("a table line too long")
        << QByteArray("QUINTARA-TABLES+1+1+1+\n127.0.0.1++7772+1+0+0+0+2.0.1+") +
               QByteArray(1000, 'x') + '\n';
    // The reader's own test covers broadcast and multicast; an address that stays on this
    // machine even if it were asked shows the lobby refuses the whole answer.
    QTest::newRow("an unspecified address")
        << QByteArray("QUINTARA-TABLES+1+1+1+\n0.0.0.0++7772+1+0+0+0+2.0.1+x\n");
    QTest::newRow("fewer lines than promised")
        << QByteArray("QUINTARA-TABLES+1+2+2+\n127.0.0.1++7772+1+0+0+0+2.0.1+x\n");
    // A hundred thousand bytes with no newline never end a line.
    QTest::newRow("endless") << QByteArray(100000, 'x');
}

void TestInternetList::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, answer);
    QTcpServer fake;
    QVERIFY(fake.listen(kV4, 0));
    // The fake directory answers each connection with the row's bytes and closes. The answer is
    // captured by value so each connection writes the same bytes.
    connect(&fake, &QTcpServer::newConnection, this, [&fake, answer] {
        QTcpSocket* socket = fake.nextPendingConnection();
        socket->write(answer);
        socket->disconnectFromHost();
    });
    InternetTables tables;
    tables.setDirectory(QStringLiteral("127.0.0.1"), fake.serverPort());
    QSignalSpy failed(&tables, &InternetTables::failed);
    QSignalSpy listed(&tables, &InternetTables::listed);
    tables.refresh();
    // One failure, no listed signal and no rows show that the lobby keeps nothing from an answer
    // it cannot read.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(listed.size(), 0);
    QCOMPARE(tables.rowCount(), 0);
}

QTEST_MAIN(TestInternetList)
#include "test_internetlist.moc"
