// A hostile connection against a real host over loopback: chat floods are held to a budget,
// a peer that stops reading is cut off alone, and connections that hold seat 2 without
// logging in (or come and go there) do not stop the computer player.

#include "autoplacer.h"
#include "host/relaygate.h"
#include "host/roundflow.h"
#include "hostfixture.h"
#include "net/connection.h"
#include "net/version.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;
using std::chrono::milliseconds;

namespace {

// The relay budget's clock, stepped by the test.
struct BudgetClock
{
    std::shared_ptr<milliseconds> now = std::make_shared<milliseconds>(1'000'000);
    host::RelayBudget::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    void advance(milliseconds by) const { *now += by; }
};

QByteArray chatLines(int seat, const QByteArray& tag, int count, int from = 0)
{
    QByteArray burst;
    for (int i = from; i < from + count; ++i)
        burst += net::buildMessage(cmd::chat, {seat, tag + QByteArray::number(i) + "|clBlack"},
                                   net::Closing::None);
    return burst;
}

// Lines of the speaker's that the client was given, without name and colour.
QList<QByteArray> linesFrom(const TestClient& client, const QByteArray& name)
{
    QList<QByteArray> out;
    const QByteArray lead = name + " chats: ";
    for (const QByteArray& m : client.messagesNamed(cmd::chat)) {
        const qsizetype at = m.indexOf(lead);
        if (at >= 0 && m.endsWith("|clBlack"))
            out.append(m.mid(at + lead.size()).chopped(8));
    }
    return out;
}

// A placement is always answered (placed or refused), so once the answer is in, everything
// the client sent before it has been dealt with.
// False when the client was cut off instead.
bool placeAndWait(TestClient& client, int cell)
{
    const int before = client.count(cmd::placecard) + client.count(cmd::invalid);
    client.send(cmd::placecard, {client.seat(), cell}, net::Closing::Plus);
    const auto answered = [&] {
        return client.count(cmd::placecard) + client.count(cmd::invalid) > before;
    };
    return waitUntil([&] { return answered() || client.isClosed(); }) && answered();
}

// Ann on seat 1 and Bob on seat 2 in the first round of a game on real-time clocks (the round
// outlasts the test), with the relay budget on the given clock.
struct Table
{
    explicit Table(const BudgetClock& clock, bool dedicated = false)
    {
        host::HostOptions options = fastHost(1.0);
        options.relayClock = clock.clock();
        options.dedicated = dedicated;
        server = std::make_unique<host::GameServer>(options);
        QObject::connect(server.get(), &host::GameServer::logged,
                         [this](const QString& line) { log.append(line); });
    }
    bool seat()
    {
        if (!server->listen())
            return false;
        ann = joined(&scope, server->serverPort(), "Ann");
        bob = joined(&scope, server->serverPort(), "Bob");
        if (!ann || !bob)
            return false;
        ann->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
        return bob->next(cmd::acard).has_value();
    }

    QObject scope;
    std::unique_ptr<host::GameServer> server;
    TestClient* ann = nullptr;
    TestClient* bob = nullptr;
    QStringList log;
};

const QByteArray kNotice = host::RelayGate::notice().chopped(1);

} // namespace

class TestRelays : public QObject
{
    Q_OBJECT

private slots:
    void floodIsDroppedWhileTheGamePlaysOn();
    void announcementsThatChangeNothingAreCharged_data();
    void announcementsThatChangeNothingAreCharged();
    void longFloodIsCutOff_data();
    void longFloodIsCutOff();
    void peerThatStopsReadingIsCutOffAlone();
    void seatTwoHeldWithoutLoginDoesNotStopTheComputer_data();
    void seatTwoHeldWithoutLoginDoesNotStopTheComputer();
};

void TestRelays::floodIsDroppedWhileTheGamePlaysOn()
{
    BudgetClock t;
    Table table(t);
    QVERIFY(table.seat());
    TestClient& ann = *table.ann;
    TestClient& bob = *table.bob;

    bob.send(chatLines(2, "a", 50));
    QVERIFY(placeAndWait(bob, 11)); // the game is never held back
    QList<QByteArray> expected;
    for (int i = 0; i < 20; ++i)
        expected.append("a" + QByteArray::number(i));
    QVERIFY(waitUntil([&] { return linesFrom(ann, "Bob").size() >= 20; }));
    QCOMPARE(linesFrom(ann, "Bob"), expected); // the first twenty, in order
    QCOMPARE(bob.messagesNamed(cmd::chat).count(kNotice), 1);
    QVERIFY(!ann.messagesNamed(cmd::chat).contains(kNotice)); // told to Bob alone
    // A just-watch that switches is a game move: it passes with the chat budget spent.
    bob.send(cmd::justwatch, {2, 1}, net::Closing::None);
    QCOMPARE(ann.next(cmd::justwatching).value_or(""), QByteArray("CMD_justwatching+2+1"));
    bob.send(cmd::justwatch, {2, 2}, net::Closing::None);
    QCOMPARE(ann.next(cmd::justwatching).value_or(""), QByteArray("CMD_justwatching+2+2"));
    // Ann's budget is her own.
    QVERIFY(sync(ann));

    // Nine seconds later the burst is back, but Bob is not told again yet.
    t.advance(milliseconds(9000));
    bob.send(chatLines(2, "b", 50));
    QVERIFY(placeAndWait(bob, 12));
    QVERIFY(waitUntil([&] { return linesFrom(ann, "Bob").size() >= 40; }));
    QCOMPARE(linesFrom(ann, "Bob").constLast(), QByteArray("b19"));
    QCOMPARE(bob.messagesNamed(cmd::chat).count(kNotice), 1);

    // Ten seconds after the first notice: five lines' worth, and the second notice.
    t.advance(milliseconds(1000));
    bob.send(chatLines(2, "c", 50));
    QVERIFY(placeAndWait(bob, 13));
    QVERIFY(sync(ann));
    QCOMPARE(linesFrom(ann, "Bob").mid(40), (QList<QByteArray>{"c0", "c1", "c2", "c3", "c4"}));
    QCOMPARE(bob.messagesNamed(cmd::chat).count(kNotice), 2);
    QCOMPARE(bob.count(cmd::placecard), 3);
    QVERIFY(!bob.isClosed());
    QVERIFY(table.server->seats().inUse(2));
}

void TestRelays::announcementsThatChangeNothingAreCharged_data()
{
    QTest::addColumn<QByteArray>("message"); // from Bob on seat 2
    QTest::addColumn<QByteArray>("heard");   // what Ann hears of it
    QTest::newRow("logging in again") << QByteArray("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+Bob")
                                      << QByteArray("CMD_newplayerinfo+2+Bob");
    QTest::newRow("just-watch off while playing")
        << QByteArray("CMD_justwatch+2+2") << QByteArray("CMD_justwatching+2+2");
    QTest::newRow("actions") << QByteArray("CMD_action+2+waves|clRed")
                             << QByteArray("CMD_action+2+Bob waves|clRed");
    QTest::newRow("chatter sounds")
        << QByteArray("CMD_playasound+2+wave3+") << QByteArray("CMD_playasound+2+wave3+");
}

void TestRelays::announcementsThatChangeNothingAreCharged()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, heard);
    BudgetClock t;
    Table table(t);
    QVERIFY(table.seat());
    const int before = table.ann->messages().count(heard);
    QByteArray burst;
    for (int i = 0; i < 60; ++i)
        burst += message + net::kTerminator;
    table.bob->send(burst);
    QVERIFY(placeAndWait(*table.bob, 11));
    QVERIFY(sync(*table.ann));
    QCOMPARE(table.ann->messages().count(heard) - before, 20);
    QCOMPARE(table.bob->messagesNamed(cmd::chat).count(kNotice), 1);
}

void TestRelays::longFloodIsCutOff_data()
{
    QTest::addColumn<bool>("dedicated");
    QTest::addColumn<int>("flooder");
    QTest::addColumn<bool>("cutOff");
    QTest::newRow("seat 2 at a window's table") << false << 2 << true;
    // The hosting window's own seat: its table would end with it.
    QTest::newRow("seat 1 at a window's table is spared") << false << 1 << false;
    // At a dedicated table seat 1 is a player like any other.
    QTest::newRow("seat 1 at a dedicated table") << true << 1 << true;
    QTest::newRow("seat 2 at a dedicated table") << true << 2 << true;
}

void TestRelays::longFloodIsCutOff()
{
    QFETCH(bool, dedicated);
    QFETCH(int, flooder);
    QFETCH(bool, cutOff);
    BudgetClock t;
    Table table(t, dedicated);
    QVERIFY(table.seat());
    TestClient& flooding = flooder == 1 ? *table.ann : *table.bob;
    TestClient& other = flooder == 1 ? *table.bob : *table.ann;
    const QByteArray name = flooder == 1 ? "Ann" : "Bob";
    // Ten lines a second, twice the rate, in steps of a second.
    int seconds = 0;
    for (; seconds < 60; ++seconds) {
        flooding.send(chatLines(flooder, "x", 10, seconds * 10));
        // Refused or placed, a placement is answered while the flooder is seated.
        if (!placeAndWait(flooding, 11))
            break;
        t.advance(milliseconds(1000));
    }
    QVERIFY(!other.isClosed());
    if (!cutOff) {
        QCOMPARE(seconds, 60);
        QVERIFY(!flooding.isClosed());
        QCOMPARE(other.count(cmd::playerdisconnected), 0);
        return;
    }
    QVERIFY(flooding.isClosed());
    // Over budget from the fourth second on (20 + 3 * 5 lines fit), cut off thirty seconds
    // later and not before.
    QCOMPARE(seconds, 33);
    QCOMPARE(other.next(cmd::playerdisconnected).value_or(""),
             "CMD_playerdisconnected+" + QByteArray::number(flooder) + '+' + name);
    QVERIFY(
        table.log.contains(QStringLiteral("seat %1 (%2) cut off for flooding the table with chat")
                               .arg(flooder)
                               .arg(QString::fromLatin1(name))));
    // The seat's next player starts with a full budget.
    TestClient* cy = joined(&table.scope, table.server->serverPort(), "Cy");
    QVERIFY(cy);
    QCOMPARE(cy->seat(), flooder);
    cy->send(chatLines(flooder, "y", 20));
    QVERIFY(placeAndWait(*cy, 11));
    QVERIFY(sync(other));
    QCOMPARE(linesFrom(other, "Cy").size(), 20);
    QCOMPARE(cy->messagesNamed(cmd::chat).count(kNotice), 0);
}

void TestRelays::peerThatStopsReadingIsCutOffAlone()
{
    // No budget here, so that enough comes through to fill a peer's buffers quickly.
    host::HostOptions options = fastHost();
    options.relayLimits = host::RelayLimits::unlimited();
    host::GameServer server(options);
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    QTcpSocket mute; // logs in, then never reads a byte
    mute.setReadBufferSize(1);
    mute.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(mute.waitForConnected(5000));
    mute.write(
        net::buildMessage(cmd::logininfo, {2, QUINTARA_VERSION_TEXT, "Mute"}, net::Closing::None));
    QVERIFY(waitUntil([&] { return ann->count(cmd::newplayerinfo) == 2; }));
    TestClient* cy = joined(&scope, server.serverPort(), "Cy");
    QVERIFY(cy);
    QList<QByteArray> departures;
    connect(ann, &TestClient::messageReceived, this, [&](const QByteArray& m) {
        if (TestClient::nameOf(m) == cmd::playerdisconnected)
            departures.append(m);
    });

    // Cy talks and reads everything; so does Ann. Sent in steps, so that Cy's own sending
    // stays within bounds.
    const QByteArray text(4000, 'z');
    qint64 sent = 0;
    int step = 0;
    while (mute.state() == QAbstractSocket::ConnectedState && sent < 200'000'000) {
        QByteArray burst;
        for (int i = 0; i < 64; ++i)
            burst += net::buildMessage(cmd::chat, {3, text}, net::Closing::None);
        cy->send(burst);
        sent += burst.size();
        ++step;
        QVERIFY(waitUntil([&] {
            return ann->count(cmd::chat) >= step * 64 ||
                   mute.state() != QAbstractSocket::ConnectedState;
        }));
        // Ann's and Cy's records would grow without end otherwise.
        ann->clearMessages();
        cy->clearMessages();
        step = 0;
    }
    QVERIFY(waitUntil([&] { return !departures.isEmpty(); }));
    QCOMPARE(departures, QList<QByteArray>{"CMD_playerdisconnected+2+Mute"});
    QVERIFY(!server.seats().inUse(2));
    QVERIFY(!ann->isClosed() && !cy->isClosed());
    QVERIFY(server.seats().inUse(1) && server.seats().inUse(3));
    QVERIFY(sync(*ann));
    QVERIFY(sync(*cy));
}

void TestRelays::seatTwoHeldWithoutLoginDoesNotStopTheComputer_data()
{
    QTest::addColumn<bool>("churn");
    QTest::newRow("a loop that comes and goes") << true;
    QTest::newRow("a connection that never logs in") << false;
}

void TestRelays::seatTwoHeldWithoutLoginDoesNotStopTheComputer()
{
    QFETCH(bool, churn);
    host::GameServer server(fastHost(0.05, 21));
    QVERIFY(server.listen());
    TestClient ann;
    QVERIFY(ann.join(server.serverPort(), "Ann"));
    // Takes seat 2 and, when churning, lets it go again at once, as fast as it can; it never
    // logs in.
    QTcpSocket intruder;
    int cycles = 0;
    bool churning = churn;
    auto connectAgain = [&] {
        if (churning)
            intruder.connectToHost(QHostAddress::LocalHost, server.serverPort());
    };
    connect(&intruder, &QTcpSocket::connected, &intruder, [&] {
        ++cycles;
        if (!churning)
            return;
        intruder.abort();
        QTimer::singleShot(0, &intruder, connectAgain);
    });
    if (churn) {
        connectAgain();
        QVERIFY(waitUntil([&] { return cycles >= 10; }));
    } else {
        intruder.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(waitUntil([&] { return server.seats().inUse(2); }));
    }
    ann.send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
    QVERIFY(ann.next(cmd::acard));
    const int atStart = cycles;
    QVERIFY(ann.next(cmd::endround, 60000));
    if (churn) {
        churning = false;
        QVERIFY2(cycles - atStart >= 50, qPrintable(QString::number(cycles - atStart)));
    } else {
        QVERIFY(server.seats().inUse(2)); // held all round long
    }
    // Nobody ever heard of those connections, so nobody hears of them leaving.
    QCOMPARE(ann.count(cmd::playerdisconnected), 0);
    // Ann never placed, so the round ran out its clock; Klot finished long before that.
    const host::SeatRecord& klot = server.seats()[2];
    QCOMPARE(klot.deckPosition, 27);
    QVERIFY(klot.board.isFull());
    QVERIFY(klot.finishTime > 0);
}

QTEST_GUILESS_MAIN(TestRelays)
#include "test_relays.moc"
