// A table answers lobbies: well-formed queries only, never more bytes than asked with, at a
// bounded rate, and with what its seats and rounds really are.

#include "host/discoveryresponder.h"
#include "hostfixture.h"
#include "net/version.h"
#include "udpprobe.h"

#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

namespace {

net::TableStatus fixedStatus()
{
    net::TableStatus s;
    s.players = 2;
    s.spectators = 1;
    s.round = 3;
    s.rounds = 5;
    s.version = QStringLiteral(QUINTARA_VERSION_TEXT);
    s.hostName = QStringLiteral("Ann");
    return s;
}

bool loopbackV6Available()
{
    QUdpSocket socket;
    return socket.bind(QHostAddress::LocalHostIPv6, 0);
}

} // namespace

class TestTableAnswers : public QObject
{
    Q_OBJECT

private slots:
    void answersQuery_data();
    void answersQuery();
    void ignoresWhatIsNotAQuery_data();
    void ignoresWhatIsNotAQuery();
    void answersAtBoundedRate();
    void budgetRefillsUpToBurst();
    void tableTellsSeatsAndRounds();
    void tablePlaysOnWhenItsUdpPortIsTaken();
};

void TestTableAnswers::answersQuery_data()
{
    QTest::addColumn<QHostAddress>("loopback");
    QTest::newRow("IPv4") << QHostAddress(QHostAddress::LocalHost);
    QTest::newRow("IPv6") << QHostAddress(QHostAddress::LocalHostIPv6);
}

void TestTableAnswers::answersQuery()
{
    QFETCH(QHostAddress, loopback);
    if (loopback.protocol() == QAbstractSocket::IPv6Protocol && !loopbackV6Available())
        QSKIP("no IPv6 loopback here");
    host::DiscoveryResponder responder(fixedStatus);
    QVERIFY(responder.start(QHostAddress::Any, 0));
    UdpProbe probe(loopback);
    probe.ask(4000000001u, responder.port());
    const auto answer = probe.waitForAnswer(4000000001u);
    QVERIFY(answer);
    net::TableStatus expected = fixedStatus();
    expected.nonce = 4000000001u;
    expected.tableId = responder.tableId();
    expected.port = responder.port();
    QCOMPARE(*answer, expected);
    QVERIFY(probe.datagrams().first().size() <= net::kQuerySize);
}

void TestTableAnswers::ignoresWhatIsNotAQuery_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    const QByteArray good = net::writeTableQuery({5});
    QTest::newRow("short query") << QList<QByteArray>{good.chopped(1)};
    QTest::newRow("long query") << QList<QByteArray>{good + good};
    QTest::newRow("unpadded query") << QList<QByteArray>{QByteArray("QUINTARA-QUERY+1+5+")};
    QTest::newRow("empty datagram") << QList<QByteArray>{QByteArray()};
    QByteArray version2 = good;
    version2[15] = '2';
    QTest::newRow("other version") << QList<QByteArray>{version2};
    QTest::newRow("an answer") << QList<QByteArray>{net::writeTableStatus(fixedStatus())};
    // Read a batch per wake-up, the rest on the next ones: all of it is got through.
    QTest::newRow("a flood of junk")
        << QList<QByteArray>(2 * host::DiscoveryResponder::kBatch + 1, QByteArray(16, 'x'));
}

void TestTableAnswers::ignoresWhatIsNotAQuery()
{
    QFETCH(QList<QByteArray>, datagrams);
    host::DiscoveryResponder responder(fixedStatus);
    QVERIFY(responder.start(QHostAddress::LocalHost, 0));
    UdpProbe probe;
    for (const QByteArray& d : datagrams)
        probe.send(d, responder.port());
    // Datagrams on loopback arrive in order: once the last query is answered, nothing before
    // it was.
    probe.ask(99, responder.port());
    QVERIFY(probe.waitForAnswer(99));
    QCOMPARE(probe.datagrams().size(), 1);
}

void TestTableAnswers::answersAtBoundedRate()
{
    using R = host::DiscoveryResponder;
    host::DiscoveryResponder responder(fixedStatus);
    // The clock is read once per query worth answering: the first flood comes within one
    // instant, the second a second later, the last query much later.
    constexpr int firstFlood = R::kBurst + 15;
    constexpr int secondFlood = R::kPerSecond + 5;
    int reads = 0;
    responder.setClock([&reads] {
        ++reads;
        return reads <= firstFlood ? 0 : reads <= firstFlood + secondFlood ? 1000 : 100000;
    });
    QVERIFY(responder.start(QHostAddress::LocalHost, 0));
    UdpProbe probe;
    const quint32 last = firstFlood + secondFlood + 1;
    for (quint32 nonce = 1; nonce <= last; ++nonce)
        probe.ask(nonce, responder.port());
    QVERIFY(probe.waitForAnswer(last));

    QList<quint32> expected;
    for (quint32 n = 1; n <= R::kBurst; ++n)
        expected.append(n);
    for (quint32 n = firstFlood + 1; n <= firstFlood + R::kPerSecond; ++n)
        expected.append(n);
    expected.append(last);
    QCOMPARE(probe.answeredNonces(), expected);
}

void TestTableAnswers::budgetRefillsUpToBurst()
{
    host::AnswerBudget budget(3, 2); // 3 at once, then 2 a second
    int given = 0;
    for (int i = 0; i < 10; ++i)
        given += budget.take(0);
    QCOMPARE(given, 3);
    QVERIFY(budget.take(500)); // half a second: one more
    QVERIFY(!budget.take(500));
    QVERIFY(!budget.take(400)); // a clock that goes back gives nothing
    given = 0;
    for (int i = 0; i < 10; ++i)
        given += budget.take(60000); // a long pause fills up to the burst, no further
    QCOMPARE(given, 3);
}

void TestTableAnswers::tableTellsSeatsAndRounds()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QVERIFY(server.discovery().isAnswering());
    QCOMPARE(server.discovery().port(), server.serverPort());
    UdpProbe probe;

    probe.ask(1, server.serverPort());
    auto answer = probe.waitForAnswer(1);
    QVERIFY(answer);
    QCOMPARE(answer->players, 0);
    QCOMPARE(answer->hostName, QString());
    QCOMPARE(answer->port, server.serverPort());
    QCOMPARE(answer->version, QStringLiteral(QUINTARA_VERSION_TEXT));

    QObject owner;
    QList<TestClient*> clients;
    for (int i = 0; i < 7; ++i) { // six players and one spectator
        auto* client = joined(&owner, server.serverPort(), "P" + QByteArray::number(i + 1));
        QVERIFY(client);
        clients.append(client);
    }
    probe.ask(2, server.serverPort());
    answer = probe.waitForAnswer(2);
    QVERIFY(answer);
    QCOMPARE(answer->players, 6);
    QCOMPARE(answer->spectators, 1);
    QCOMPARE(answer->hostName, QStringLiteral("P1"));
    QCOMPARE(answer->round, 0);

    clients[0]->send(cmd::startgame, {"P1", 3}, net::Closing::Plus);
    QVERIFY(clients[0]->next(cmd::nextplayer));
    // Removed, so the seat is not kept for its player (a dropped connection's would be).
    clients[0]->send(cmd::kickhim, {1, 3}, net::Closing::Plus);
    QVERIFY(sync(*clients[0])); // the leaving is dealt with before the chat line
    probe.ask(3, server.serverPort());
    answer = probe.waitForAnswer(3);
    QVERIFY(answer);
    QCOMPARE(answer->round, 1);
    QCOMPARE(answer->rounds, 3);
    QCOMPARE(answer->players, 5);
    QCOMPARE(answer->tableId, server.discovery().tableId());
}

void TestTableAnswers::tablePlaysOnWhenItsUdpPortIsTaken()
{
    // A UDP port whose TCP twin is free, found without assuming any fixed port.
    QUdpSocket taken;
    quint16 port = 0;
    for (int attempt = 0; attempt < 20 && port == 0; ++attempt) {
        taken.close();
        QVERIFY(taken.bind(QHostAddress::Any, 0, QUdpSocket::DontShareAddress));
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, taken.localPort()))
            port = taken.localPort();
    }
    QVERIFY(port != 0);
    host::HostOptions options = fastHost();
    options.port = port;
    host::GameServer server(options);
    QVERIFY(server.listen());
    QVERIFY(!server.discovery().isAnswering());
    QObject owner;
    QVERIFY(joined(&owner, port, "Ann"));
}

QTEST_GUILESS_MAIN(TestTableAnswers)
#include "test_tableanswers.moc"
