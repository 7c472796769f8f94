// A player whose connection drops during a game gets the same seat back: with the secret the
// host gave at login, or (a peer without one) the same name from the same address. Nobody else
// gets the seat, and it is freed once its keep time is over. Loopback connections on a host
// whose clocks the test moves; 127.0.0.1 and ::1 are two different addresses. A window that
// noticed the drop before the host did takes its still connected seat over with the secret.

#include "autoplacer.h"
#include "host/keptseats.h"
#include "host/roundflow.h"
#include "hostfixture.h"
#include "net/hostmessages.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

class TestKeptSeats : public QObject
{
    Q_OBJECT

private slots:
    void droppedPlayerComesBackToTheSameSeat();
    void whoMayReclaim_data();
    void whoMayReclaim();
    void keptSeatIsFreedWhenItsTimeIsOver();
    void whoeverArrivesHearsWhoIsAway();
    void removedPlayerIsNotKept();
    void spectatorGetsItsSeatBack();
    void secretsAreFreshAndWellFormed();

private:
    // A table with Ann on seat 1 and Cat on seat 3 (Bob between them), a game running, and
    // Cat's connection dropped after three placements.
    struct Table
    {
        ManualClock clock;
        host::GameServer server{steppedHost(clock, 21)};
        QObject scope;
        TestClient* ann = nullptr;
        TestClient* bob = nullptr;
        TestClient* cat = nullptr;
        QByteArray secret;
        host::SeatRecord catBefore;
    };
    static bool dropCatMidRound(Table& t);
    // The same table with Cat still connected.
    static bool seatCatMidRound(Table& t);
};

bool TestKeptSeats::dropCatMidRound(Table& t)
{
    if (!seatCatMidRound(t))
        return false;
    t.cat->close();
    return waitUntil([&] { return t.server.seats()[3].away; }) &&
           t.ann->waitForCount(cmd::playeraway, 1);
}

bool TestKeptSeats::seatCatMidRound(Table& t)
{
    if (!t.server.listen())
        return false;
    t.ann = joined(&t.scope, t.server.serverPort(), "Ann");
    t.bob = joined(&t.scope, t.server.serverPort(), "Bob");
    t.cat = joined(&t.scope, t.server.serverPort(), "Cat");
    if (!t.ann || !t.bob || !t.cat || t.cat->seat() != 3)
        return false;
    const auto secret = t.cat->next(cmd::seatsecret);
    if (!secret)
        return false;
    t.secret = TestClient::fieldsOf(*secret).value(0);
    auto* placer = new AutoPlacer(*t.cat);
    placer->stopAfter(3);
    QObject::connect(t.cat, &TestClient::messageReceived, &t.scope,
                     [placer](const QByteArray& m) { placer->onMessage(m); });
    QObject::connect(&t.scope, &QObject::destroyed, [placer] { delete placer; });
    t.ann->send(cmd::startgame, {"Ann", 3}, net::Closing::Plus);
    if (!playUntil(t.clock, {t.ann, t.bob, t.cat},
                   [&] { return t.cat->count(cmd::placecard) == 3; }))
        return false;
    t.catBefore = t.server.seats()[3];
    return true;
}

void TestKeptSeats::droppedPlayerComesBackToTheSameSeat()
{
    Table t;
    QVERIFY(dropCatMidRound(t));
    QCOMPARE(t.ann->messagesNamed(cmd::playeraway).value(0), QByteArray("CMD_playeraway+3+120+"));
    QCOMPARE(t.ann->count(cmd::playerdisconnected), 0);
    // Nobody else gets the seat meanwhile.
    TestClient* dan = joined(&t.scope, t.server.serverPort(), "Dan");
    QVERIFY(dan);
    QCOMPARE(dan->seat(), 4);

    // Cat's window comes back on a new connection with its secret, then its login.
    QElapsedTimer elapsed;
    elapsed.start();
    TestClient* back = connected(&t.scope, t.server.serverPort());
    QVERIFY(back);
    QCOMPARE(back->seat(), 5);
    back->send(net::writeReclaimSeat({0, t.secret}));
    back->login("Cat");
    QVERIFY(back->waitForCount(cmd::sendlogininfo, 2));
    QCOMPARE(back->seat(), 3);
    back->login("Cat");
    QVERIFY(back->waitForCount(cmd::loadboard, 1));
    qInfo("new connection to the grid back: %lld ms", static_cast<long long>(elapsed.elapsed()));
    QVERIFY(settle({t.ann, back}));

    // The same seat, grid, place in the deck and total; the round's time left.
    const host::SeatRecord& seat = t.server.seats()[3];
    QVERIFY(!seat.away);
    QCOMPARE(seat.name, QStringLiteral("Cat"));
    QCOMPARE(seat.board, t.catBefore.board);
    QCOMPARE(seat.deckPosition, t.catBefore.deckPosition);
    QCOMPARE(seat.total, t.catBefore.total);
    QVERIFY(!t.server.seats().inUse(5));
    QByteArray board = "CMD_loadboard+3+" +
                       QByteArray::number(t.server.flow().deckAt(seat.deckPosition)) + '+' +
                       QByteArray::number(27 - seat.deckPosition);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (seat.board.at(r, c) != 0)
                board += '+' + QByteArray::number(r) + '+' + QByteArray::number(c) + '+' +
                         QByteArray::number(seat.board.at(r, c));
    QCOMPARE(back->messagesNamed(cmd::loadboard).value(0), board);
    QCOMPARE(back->count(cmd::loadstats), 1);
    const auto left = net::readTimeLeft(
        TestClient::fieldsOf(back->messagesNamed(cmd::timeleft).value(0)).value(0));
    QVERIFY(left);
    QCOMPARE(*left, t.server.flow().placingTimeLeft());
    // A fresh secret for the new seating; everybody hears Cat is back.
    const QList<QByteArray> secrets = back->messagesNamed(cmd::seatsecret);
    QCOMPARE(secrets.size(), 1);
    QVERIFY(TestClient::fieldsOf(secrets[0]).value(0) != t.secret);
    QCOMPARE(t.ann->messagesNamed(cmd::playerback), QList<QByteArray>{"CMD_playerback+3+Cat"});
    QCOMPARE(dan->messagesNamed(cmd::playerback), QList<QByteArray>{"CMD_playerback+3+Cat"});

    // And Cat plays on from the card after the third.
    AutoPlacer again(*back);
    again.onMessage(back->messagesNamed(cmd::loadboard).value(0));
    QVERIFY(back->waitForCount(cmd::placecard, 1));
    QVERIFY(t.server.seats()[3].deckPosition > t.catBefore.deckPosition);
}

void TestKeptSeats::whoMayReclaim_data()
{
    QTest::addColumn<bool>("stillOpen"); // the host still holds Cat's old connection
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("secret"); // "right", "wrong" or "none"
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("getsTheSeat");

    QTest::newRow("dropped, secret, another name") << false << "127.0.0.1"
                                                   << "right" << QByteArray("Kitty") << true;
    QTest::newRow("dropped, secret, from another address") << false << "::1"
                                                           << "right" << QByteArray("Cat") << true;
    QTest::newRow("dropped, no secret, same name, same address")
        << false << "127.0.0.1"
        << "none" << QByteArray("Cat") << true;
    QTest::newRow("dropped, no secret, same name, another address")
        << false << "::1"
        << "none" << QByteArray("Cat") << false;
    QTest::newRow("dropped, no secret, another name, same address")
        << false << "127.0.0.1"
        << "none" << QByteArray("Kat") << false;
    QTest::newRow("dropped, wrong secret, same name, same address")
        << false << "127.0.0.1"
        << "wrong" << QByteArray("Cat") << false;

    // Cat's window noticed its connection was gone before the host did: the seat is still
    // connected when the window comes back, and only the secret takes it over.
    QTest::newRow("still open, secret, from another address")
        << true << "::1"
        << "right" << QByteArray("Cat") << true;
    QTest::newRow("still open, secret, another name") << true << "127.0.0.1"
                                                      << "right" << QByteArray("Kitty") << true;
    QTest::newRow("still open, wrong secret") << true << "127.0.0.1"
                                              << "wrong" << QByteArray("Cat") << false;
    QTest::newRow("still open, no secret, same name, another address")
        << true << "::1"
        << "none" << QByteArray("Cat") << false;
    // A second window on the same machine is somebody else, not the first one come back.
    QTest::newRow("still open, no secret, same name, same address")
        << true << "127.0.0.1"
        << "none" << QByteArray("Cat") << false;
}

void TestKeptSeats::whoMayReclaim()
{
    QFETCH(bool, stillOpen);
    QFETCH(QString, address);
    QFETCH(QString, secret);
    QFETCH(QByteArray, name);
    QFETCH(bool, getsTheSeat);
    Table t;
    QVERIFY(stillOpen ? seatCatMidRound(t) : dropCatMidRound(t));
    auto* comer = new TestClient(&t.scope);
    QVERIFY(comer->connectTo(t.server.serverPort(), address));
    QCOMPARE(comer->seat(), 4);
    if (secret == QLatin1String("right"))
        comer->send(net::writeReclaimSeat({0, t.secret}));
    else if (secret == QLatin1String("wrong"))
        comer->send(net::writeReclaimSeat({0, QByteArray(32, 'f')}));
    comer->login(name);
    // Either the host asks again for the login on Cat's seat, or it seats a newcomer.
    QVERIFY(waitUntil([&] {
        return comer->count(cmd::sendlogininfo) == 2 || comer->count(cmd::newplayerinfo) > 0;
    }));

    if (getsTheSeat) {
        QCOMPARE(comer->seat(), 3);
        comer->login(name); // as every window answers the host's login request
        if (stillOpen)
            QVERIFY(t.cat->waitForClosed());
        QVERIFY(comer->waitForCount(cmd::loadboard, 1));
        QVERIFY(settle({t.ann, t.bob, comer}));
        const host::SeatRecord& seat = t.server.seats()[3];
        QVERIFY(!seat.away);
        QCOMPARE(seat.board, t.catBefore.board);
        QCOMPARE(seat.name, QStringLiteral("Cat")); // the name the table knows the seat by
        QCOMPARE(comer->count(cmd::loadboard), 1);
        if (!stillOpen) {
            QCOMPARE(t.ann->count(cmd::playerback), 1);
            return;
        }
        QVERIFY(seat.loggedIn && !seat.returning);
        QCOMPARE(seat.deckPosition, t.catBefore.deckPosition);
        QCOMPARE(seat.total, t.catBefore.total);
        QVERIFY(!t.server.seats().inUse(4));
        // The seat was never free nor kept, so nobody heard of a departure.
        for (TestClient* other : {t.ann, t.bob}) {
            QCOMPARE(other->count(cmd::playerdisconnected), 0);
            QCOMPARE(other->count(cmd::playeraway), 0);
        }
        QCOMPARE(comer->count(cmd::playerback), 1);
        // And Cat plays on from the card after the third.
        AutoPlacer again(*comer);
        again.onMessage(comer->messagesNamed(cmd::loadboard).value(0));
        QVERIFY(comer->waitForCount(cmd::placecard, 1));
        QVERIFY(t.server.seats()[3].deckPosition > t.catBefore.deckPosition);
        return;
    }
    // A newcomer on a seat of its own, with nothing of Cat's.
    if (stillOpen)
        QVERIFY(settle({t.ann, comer, t.cat}));
    else
        QVERIFY(settle({t.ann, comer}));
    QCOMPARE(comer->seat(), 4);
    const host::SeatRecord& fresh = t.server.seats()[4];
    QVERIFY(fresh.loggedIn);
    QCOMPARE(fresh.total, 0);
    QVERIFY(fresh.board.isEmpty());
    const host::SeatRecord& cat = t.server.seats()[3];
    QCOMPARE(cat.board, t.catBefore.board);
    QCOMPARE(t.ann->count(cmd::playerback), 0);
    if (stillOpen) {
        // Cat's connection and seat are untouched.
        QVERIFY(!t.cat->isClosed());
        QCOMPARE(fresh.name, QStringLiteral("Cat (2)"));
        QVERIFY(cat.loggedIn && !cat.away);
        QCOMPARE(t.ann->count(cmd::playerdisconnected), 0);
        return;
    }
    QVERIFY(cat.away);
    QCOMPARE(comer->messagesNamed(cmd::loadboard).value(0),
             "CMD_loadboard+4+" + QByteArray::number(t.server.flow().deckAt(1)) + "+26+0+0+0");
    QVERIFY(comer->messagesNamed(cmd::seatsecret).value(0) !=
            "CMD_seatsecret+" + t.secret); // never the kept seat's
}

void TestKeptSeats::keptSeatIsFreedWhenItsTimeIsOver()
{
    Table t;
    QVERIFY(dropCatMidRound(t));
    const auto dropped = t.clock.now();
    QVERIFY(playUntil(t.clock, {t.ann, t.bob},
                      [&] { return t.ann->count(cmd::playerdisconnected) == 1; }));
    QVERIFY(t.clock.now() - dropped >= std::chrono::seconds(host::KeptSeats::kKeepSeconds));
    QCOMPARE(t.ann->messagesNamed(cmd::playerdisconnected).value(0),
             QByteArray("CMD_playerdisconnected+3+Cat"));
    QVERIFY(!t.server.seats().inUse(3));
    // The secret no longer opens anything, and the next newcomer on seat 3 starts afresh.
    TestClient* late = connected(&t.scope, t.server.serverPort());
    QVERIFY(late);
    QCOMPARE(late->seat(), 3);
    late->send(net::writeReclaimSeat({0, t.secret}));
    late->login("Cat");
    QVERIFY(late->waitForCount(cmd::newplayerinfo, 1));
    QVERIFY(settle({t.ann, late}));
    QCOMPARE(late->seat(), 3);
    QCOMPARE(t.ann->count(cmd::playerback), 0);
    QCOMPARE(t.server.seats()[3].total, 0);
    const QList<QByteArray> lines = late->messagesNamed(cmd::chat);
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.startsWith("CMD_chat+0+") && line.contains("not kept");
    }));
}

// A newcomer and a returning player hear which other seats are kept, and for how long yet,
// before their seating is complete (the secret comes last).
void TestKeptSeats::whoeverArrivesHearsWhoIsAway()
{
    Table t;
    QVERIFY(dropCatMidRound(t));
    const auto dropped = t.clock.now();
    QVERIFY(playUntil(t.clock, {t.ann, t.bob},
                      [&] { return t.clock.now() - dropped >= std::chrono::seconds(10); }));
    const auto secondsLeft = [](const QByteArray& away) {
        return TestClient::fieldsOf(away).value(1).toInt();
    };
    const auto indexOf = [](const TestClient& c, QByteArrayView name) {
        const QList<QByteArray> names = c.names();
        return names.indexOf(name.toByteArray());
    };

    TestClient* dan = joined(&t.scope, t.server.serverPort(), "Dan");
    QVERIFY(dan);
    QVERIFY(dan->waitForCount(cmd::seatsecret, 1));
    const QList<QByteArray> heard = dan->messagesNamed(cmd::playeraway);
    QCOMPARE(heard.size(), 1);
    QVERIFY(heard[0].startsWith("CMD_playeraway+3+"));
    QVERIFY(secondsLeft(heard[0]) > 0);
    QVERIFY(secondsLeft(heard[0]) <= host::KeptSeats::kKeepSeconds - 10);
    QVERIFY(indexOf(*dan, cmd::playeraway) > dan->messages().indexOf("CMD_existingplayers+3+Cat"));
    QVERIFY(indexOf(*dan, cmd::playeraway) < indexOf(*dan, cmd::seatsecret));

    // Bob drops as well; Cat comes back and hears of Bob, not of herself.
    t.bob->close();
    QVERIFY(t.ann->waitForCount(cmd::playeraway, 2));
    TestClient* back = connected(&t.scope, t.server.serverPort());
    QVERIFY(back);
    back->send(net::writeReclaimSeat({0, t.secret}));
    back->login("Cat");
    QVERIFY(back->waitForCount(cmd::sendlogininfo, 2));
    back->login("Cat");
    QVERIFY(back->waitForCount(cmd::seatsecret, 1));
    QCOMPARE(back->seat(), 3);
    QCOMPARE(back->messagesNamed(cmd::playeraway), QList<QByteArray>{"CMD_playeraway+2+120+"});
    QVERIFY(indexOf(*back, cmd::playeraway) < indexOf(*back, cmd::seatsecret));
}

void TestKeptSeats::removedPlayerIsNotKept()
{
    Table t;
    QVERIFY(dropCatMidRound(t));
    // Removing a kept seat frees it at once.
    t.ann->send(cmd::kickhim, {1, 3}, net::Closing::Plus);
    QVERIFY(t.bob->waitForCount(cmd::playerdisconnected, 1));
    QVERIFY(!t.server.seats().inUse(3));
    // A player removed while connected is not kept either.
    t.ann->send(cmd::kickhim, {1, 2}, net::Closing::Plus);
    QVERIFY(t.bob->waitForClosed());
    QVERIFY(waitUntil([&] { return !t.server.seats().inUse(2); }));
    QCOMPARE(t.ann->count(cmd::playeraway), 1);
}

void TestKeptSeats::spectatorGetsItsSeatBack()
{
    ManualClock clock;
    host::GameServer server{steppedHost(clock, 5)};
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> players;
    for (const QByteArray name : {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay"}) {
        players.append(joined(&scope, server.serverPort(), name));
        QVERIFY(players.last());
    }
    TestClient* ann = players.first();
    TestClient* spy = joined(&scope, server.serverPort(), "Spy");
    QVERIFY(spy);
    QCOMPARE(spy->seat(), 7);
    const auto secret = spy->next(cmd::seatsecret);
    QVERIFY(secret);
    ann->send(cmd::startgame, {"Ann", 3}, net::Closing::Plus);
    QVERIFY(spy->waitForCount(cmd::startgame, 1));

    spy->close();
    QVERIFY(ann->waitForCount(cmd::playeraway, 1));
    QCOMPARE(ann->messagesNamed(cmd::playeraway).value(0), QByteArray("CMD_playeraway+7+120+"));
    QCOMPARE(ann->count(cmd::playerdisconnected), 0);
    // Nobody else gets the seat meanwhile, and a newcomer hears it is kept.
    TestClient* gus = joined(&scope, server.serverPort(), "Gus");
    QVERIFY(gus);
    QCOMPARE(gus->seat(), 8);
    QVERIFY(gus->waitForCount(cmd::seatsecret, 1));
    QCOMPARE(gus->messagesNamed(cmd::playeraway), QList<QByteArray>{"CMD_playeraway+7+120+"});

    TestClient* back = connected(&scope, server.serverPort());
    QVERIFY(back);
    QCOMPARE(back->seat(), 9);
    back->send(net::writeReclaimSeat({0, TestClient::fieldsOf(*secret).value(0)}));
    back->login("Spy");
    QVERIFY(back->waitForCount(cmd::sendlogininfo, 2));
    QCOMPARE(back->seat(), 7);
    back->login("Spy");
    QVERIFY(back->waitForCount(cmd::seatsecret, 1));
    QVERIFY(settle({ann, back}));
    const host::SeatRecord& seat = server.seats()[7];
    QVERIFY(seat.loggedIn && !seat.away);
    QCOMPARE(seat.name, QStringLiteral("Spy"));
    QVERIFY(!server.seats().inUse(9));
    QCOMPARE(ann->messagesNamed(cmd::playerback), QList<QByteArray>{"CMD_playerback+7+Spy"});
    QCOMPARE(back->count(cmd::loadstats), 1);
    QCOMPARE(back->count(cmd::loadboard), 0); // nothing to place
}

void TestKeptSeats::secretsAreFreshAndWellFormed()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 50; ++i) {
        const QByteArray secret = host::KeptSeats::newSecret();
        QVERIFY(net::isSeatSecret(secret));
        seen.insert(secret);
    }
    QCOMPARE(seen.size(), 50);
}

QTEST_GUILESS_MAIN(TestKeptSeats)
#include "test_keptseats.moc"
