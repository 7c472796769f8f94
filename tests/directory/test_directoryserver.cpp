// The directory on loopback sockets: it lists a table only once the table answers where it
// registered from, over IPv4 and IPv6 alike, forgets it on goodbye or when its time is up, and
// closes on anything but one small request within the caps.

#include "directory/directoryserver.h"
#include "host/discoveryresponder.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

using namespace quintara;
using namespace quintara::directory;

namespace {

const QHostAddress kV4(QHostAddress::LocalHost);
const QHostAddress kV6(QHostAddress::LocalHostIPv6);

// Sends one request from `from` and returns everything the directory answered before closing;
// nullopt when it closed without a word. The directory runs on this thread, so the wait turns
// the event loop.
std::optional<QByteArray> ask(const QHostAddress& from, quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    QByteArray answer;
    bool closed = false;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] { closed = true; });
    socket.connectToHost(from, port);
    if (!QTest::qWaitFor([&] { return closed; }, 15000))
        return std::nullopt;
    answer += socket.readAll();
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

// A table's answers to the discovery query, with nothing else of a table behind them.
struct FakeTable
{
    host::DiscoveryResponder responder{[] {
        net::TableStatus status;
        status.version = QStringLiteral("2.0.1");
        return status;
    }};
    quint16 port() const { return responder.port(); }
};

net::TableRegistration registration(quint16 port, const QString& name = QStringLiteral("Ann"),
                                    QByteArray key = {})
{
    net::TableRegistration r;
    r.key = key.isEmpty() ? net::newListingKey() : key;
    r.port = port;
    r.players = 1;
    r.version = QStringLiteral("2.0.1");
    r.name = name;
    return r;
}

std::optional<net::RegistrationAnswer> registerAt(const QHostAddress& from, quint16 directory,
                                                  const net::TableRegistration& r)
{
    const auto answer = ask(from, directory, net::writeRegistration(r));
    return answer ? net::readRegistrationAnswer(*answer) : std::nullopt;
}

// The listed tables.
QList<net::ListedTable> listed(quint16 directory, const net::ListRequest& request = {})
{
    const auto answer = ask(kV4, directory, net::writeListRequest(request));
    if (!answer)
        return {};
    QList<QByteArray> lines = answer->split('\n');
    const auto head = net::readListHead(lines.takeFirst());
    QList<net::ListedTable> tables;
    for (int i = 0; head && i < head->count; ++i) {
        if (const auto table = net::readListedTable(lines.value(i)))
            tables.append(*table);
    }
    return tables;
}

// A port where nothing answers datagrams: bound, never read.
quint16 silentPort(QUdpSocket& socket)
{
    socket.bind(QHostAddress::Any, 0);
    return socket.localPort();
}

} // namespace

class TestDirectoryServer : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyTablesThatAnswer();
    void bothVersionsListOnce();
    void goodbyeAndExpiry();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
    void capsRequestsAndConnections();
};

void TestDirectoryServer::listsOnlyTablesThatAnswer()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    QSignalSpy log(&directory, &DirectoryServer::logged);
    FakeTable table;
    QVERIFY(table.responder.start(QHostAddress::Any, 0));

    const auto r = registration(table.port());
    const auto answer = registerAt(kV4, directory.port(), r);
    QVERIFY(answer);
    QCOMPARE(answer->refusal, net::Refusal::None);
    QCOMPARE(answer->seenAddress, kV4);
    QCOMPARE(answer->port, table.port());
    const auto tables = listed(directory.port());
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0].address, kV4);
    QCOMPARE(tables[0].port, table.port());
    QCOMPARE(tables[0].name, QStringLiteral("Ann"));
    QVERIFY(log.last().at(0).toString().startsWith(QStringLiteral("listed \"Ann\" at 127.0.0.1:")));

    // Where nobody answers, nothing is listed, and the table is told why.
    QUdpSocket silent;
    const quint16 nobody = silentPort(silent);
    const auto refused = registerAt(kV4, directory.port(), registration(nobody, "Mallory"));
    QVERIFY(refused);
    QCOMPARE(refused->refusal, net::Refusal::Unreachable);
    QCOMPARE(listed(directory.port()).size(), 1);
    QVERIFY(log.last().at(0).toString().contains(QStringLiteral("no table answers there")));
    QCOMPARE(directory.connections(), 0);
}

void TestDirectoryServer::bothVersionsListOnce()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    FakeTable table;
    QVERIFY(table.responder.start(QHostAddress::Any, 0));
    const auto r = registration(table.port());
    QCOMPARE(registerAt(kV4, directory.port(), r)->refusal, net::Refusal::None);
    const auto overV6 = registerAt(kV6, directory.port(), r);
    QVERIFY(overV6);
    QCOMPARE(overV6->refusal, net::Refusal::None);
    QCOMPARE(overV6->seenAddress, kV6);
    const auto tables = listed(directory.port());
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0].address, kV6);
    QCOMPARE(tables[0].otherAddress, kV4);
    // Lobbies ask over either version.
    const auto overV6List = ask(kV6, directory.port(), net::writeListRequest({}));
    QVERIFY(overV6List && overV6List->startsWith("QUINTARA-TABLES+1+1+1+"));
}

void TestDirectoryServer::goodbyeAndExpiry()
{
    qint64 now = 0;
    DirectoryServer directory;
    directory.setClock([&now] { return now; });
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    FakeTable ann;
    FakeTable bob;
    QVERIFY(ann.responder.start(QHostAddress::Any, 0));
    QVERIFY(bob.responder.start(QHostAddress::Any, 0));
    const auto annEntry = registration(ann.port(), QStringLiteral("Ann"));
    const auto bobEntry = registration(bob.port(), QStringLiteral("Bob"));
    QCOMPARE(registerAt(kV4, directory.port(), annEntry)->refusal, net::Refusal::None);
    QCOMPARE(registerAt(kV4, directory.port(), bobEntry)->refusal, net::Refusal::None);

    // Ann renews in time, Bob does not.
    now = 60'000;
    QCOMPARE(registerAt(kV4, directory.port(), annEntry)->refusal, net::Refusal::None);
    now = 90'000;
    directory.sweep();
    QCOMPARE(listed(directory.port()).size(), 1);
    QCOMPARE(listed(directory.port())[0].name, QStringLiteral("Ann"));

    // A goodbye with another key changes nothing; Ann's own removes her at once. It gets no
    // answer: the table is on its way out.
    ask(kV4, directory.port(), net::writeGoodbye({net::newListingKey(), ann.port()}));
    QCOMPARE(listed(directory.port()).size(), 1);
    QVERIFY(!ask(kV4, directory.port(), net::writeGoodbye({annEntry.key, ann.port()})));
    QTRY_COMPARE(directory.registry().size(), 0);
}

void TestDirectoryServer::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("junk") << QByteArray("GET / HTTP/1.1\r\n\r\n");
    QTest::newRow("a line too long") << QByteArray(1000, 'x');
    QTest::newRow("another version") << QByteArray("QUINTARA-LIST+2+0+\n");
    QTest::newRow("the table's own query") << net::writeTableQuery({1});
}

void TestDirectoryServer::refusesWhatItDoesNotKnow()
{
    QFETCH(QByteArray, request);
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    QVERIFY(!ask(kV4, directory.port(), request));
    QTRY_COMPARE(directory.connections(), 0);
}

void TestDirectoryServer::capsRequestsAndConnections()
{
    qint64 now = 0;
    DirectoryLimits limits;
    limits.requestBurst = 3;
    limits.requestsPerSecond = 1;
    limits.connectionsPerAddress = 2;
    limits.readMs = 300;
    DirectoryServer directory(limits);
    directory.setClock([&now] { return now; });
    QVERIFY(directory.listen(QHostAddress::Any, 0));

    // Two connections that say nothing hold both of the address's places; a third is closed.
    QTcpSocket quiet1;
    QTcpSocket quiet2;
    quiet1.connectToHost(kV4, directory.port());
    quiet2.connectToHost(kV4, directory.port());
    QTRY_COMPARE(directory.connections(), 2);
    QVERIFY(!ask(kV4, directory.port(), net::writeListRequest({})));
    // IPv6 loopback is another address with places of its own.
    QVERIFY(ask(kV6, directory.port(), net::writeListRequest({})));
    // Silence is cut off after readMs.
    QTRY_COMPARE(quiet1.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(directory.connections(), 0);

    // The two quiet connections took two of the three requests of the burst.
    QVERIFY(ask(kV4, directory.port(), net::writeListRequest({})));
    QVERIFY(!ask(kV4, directory.port(), net::writeListRequest({})));
    // Then one a second.
    now += 1000;
    QVERIFY(ask(kV4, directory.port(), net::writeListRequest({})));
    QVERIFY(!ask(kV4, directory.port(), net::writeListRequest({})));
}

QTEST_MAIN(TestDirectoryServer)
#include "test_directoryserver.moc"
