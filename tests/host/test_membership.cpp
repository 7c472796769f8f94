// Seats, login, relays, removal and just-watch, over real loopback connections.

#include "autoplacer.h"
#include "host/roundflow.h"
#include "host/seatconnections.h"
#include "hostfixture.h"
#include "net/connection.h"

#include <QTcpSocket>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

class TestMembership : public QObject
{
    Q_OBJECT

private slots:
    void seatsAreReusedLowestFirst();
    void tenthConnectionIsRefused();
    void loginIsAnnounced();
    void namesAreUniqueAtTheTable();
    void relays_data();
    void relays();
    void messagesThatMustChangeNothing_data();
    void messagesThatMustChangeNothing();
    void removalIsAnnouncedOnce();
    void removedPlayerIsToldBeforeTheClose();
    void justWatch();
    void unterminatedFloodIsCutOff();
    void floodingClientIsSlowedNotDropped();
    void messagesOfALeaverDoNotReachTheNextOccupant();
    void hostGoingAwayClosesEveryConnection();
};

// Four connections take seats 1 to 4 in turn. Closing seat 2 frees it, and the next connection
// fills that gap rather than going to seat 5. Only the connection after that gets seat 5, which
// raises the highest seat in use to 5.
void TestMembership::seatsAreReusedLowestFirst()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (int i = 0; i < 4; ++i) {
        c.append(connected(&scope, server.serverPort()));
        QVERIFY(c.last());
        QCOMPARE(c.last()->seat(), i + 1);
    }
    // The first line a connection receives is the login prompt, carrying the seat it was given
    // ("+1" for the first).
    QCOMPARE(c[0]->messages().value(0), QByteArray("CMD_sendlogininfo+1"));
    c[1]->close();
    // The close reaches the host asynchronously, so the test waits until seat 2 is actually
    // released; connecting before then would be handed seat 5.
    QVERIFY(waitUntil([&] { return !server.seats().inUse(2); }));
    auto* next = connected(&scope, server.serverPort());
    QVERIFY(next);
    QCOMPARE(next->seat(), 2);
    auto* after = connected(&scope, server.serverPort());
    QVERIFY(after);
    QCOMPARE(after->seat(), 5);
    QCOMPARE(server.seats().highestSeat(), 5);
}

// Nine logged-in players fill every seat. The tenth connection is sent "CMD_full+" and nothing
// else, then closed, so connectTo reports failure and the highest seat stays 9.
void TestMembership::tenthConnectionIsRefused()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (int i = 1; i <= 9; ++i) {
        c.append(joined(&scope, server.serverPort(), "P" + QByteArray::number(i)));
        QVERIFY(c.last());
    }
    TestClient tenth;
    QVERIFY(!tenth.connectTo(server.serverPort()));
    QVERIFY(tenth.waitForClosed());
    QCOMPARE(tenth.messages(), QList<QByteArray>{"CMD_full+"});
    QCOMPARE(server.seats().highestSeat(), 9);
    // The nine are unaffected.
    QVERIFY(sync(*c[0]));
    QVERIFY(waitUntil([&] { return c[8]->count(cmd::chat) == 1; }));
    for (TestClient* client : c)
        QVERIFY(!client->isClosed());
    // The refused connection was never announced, so no departure notice may follow it.
    QCOMPARE(c[0]->count(cmd::playerdisconnected), 0);
}

// Bob logs in with a version other than the host's. He is told "wrongversion" and the others are
// warned with "havewrongversion", yet he still gets his seat secret and stays at the table.
void TestMembership::loginIsAnnounced()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    auto* bob = new TestClient(&scope);
    QVERIFY(bob->connectTo(server.serverPort()));
    bob->login("Bob+Jr", "1.9.9"); // a "+" in the name travels whole
    QVERIFY(bob->next(cmd::wrongversion));
    QVERIFY(ann->next(cmd::havewrongversion));
    QVERIFY(bob->waitForCount(cmd::seatsecret, 1));
    // The newcomer's sequence is: login prompt, its own announcement, one "existingplayers" line
    // per seated player, the table host, any version warning, then the seat secret.
    QCOMPARE(bob->names(),
             (QList<QByteArray>{"CMD_sendlogininfo", "CMD_newplayerinfo", "CMD_existingplayers",
                                "CMD_tablehost", "CMD_wrongversion", "CMD_seatsecret"}));
    // Only the first five lines are compared word for word; the seat secret's content is not
    // checked.
    QCOMPARE(bob->messages().mid(0, 5),
             (QList<QByteArray>{"CMD_sendlogininfo+2", "CMD_newplayerinfo+2+Bob+Jr",
                                "CMD_existingplayers+1+Ann", "CMD_tablehost+1+Ann",
                                "CMD_wrongversion+"}));
    // Ann's window hosts, so its seat holds the rights from its login on.
    QCOMPARE(ann->names(),
             (QList<QByteArray>{"CMD_sendlogininfo", "CMD_newplayerinfo", "CMD_tablehost",
                                "CMD_seatsecret", "CMD_newplayerinfo", "CMD_havewrongversion"}));
    // Index 0 is Ann's own announcement, so index 1 is Bob's.
    QCOMPARE(ann->messagesNamed(cmd::newplayerinfo).value(1),
             QByteArray("CMD_newplayerinfo+2+Bob+Jr"));
    QCOMPARE(ann->messagesNamed(cmd::havewrongversion),
             QList<QByteArray>{"CMD_havewrongversion+Bob+Jr"});
    // Both go on playing: a third player with the right version hears of both, no warnings.
    TestClient* cy = joined(&scope, server.serverPort(), "Cy");
    QVERIFY(cy);
    QVERIFY(sync(*cy));
    // Seated players are listed one per line, here in seat order 1 then 2, with Bob's "+" kept
    // inside his name.
    QCOMPARE(cy->messages().mid(0, 4),
             (QList<QByteArray>{"CMD_sendlogininfo+3", "CMD_newplayerinfo+3+Cy",
                                "CMD_existingplayers+1+Ann", "CMD_existingplayers+2+Bob+Jr"}));
    // Cy's matching version adds no second warning to Ann.
    QCOMPARE(ann->count(cmd::havewrongversion), 1);
    QCOMPARE(cy->count(cmd::loadstats), 0); // no game runs
}

void TestMembership::namesAreUniqueAtTheTable()
{
    host::GameServer server(fastHost());
    QStringList log;
    connect(&server, &host::GameServer::logged, this, [&](const QString& line) { log << line; });
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    QVERIFY(connected(&scope, server.serverPort())); // holds seat 2 without a login: Klot plays
    // Any case counts as the same name; numbers count on from the first free one.
    const auto comesAs = [&](const QByteArray& asked, const QByteArray& given) {
        auto* client = new TestClient(&scope);
        if (!client->connectTo(server.serverPort()))
            return false;
        client->login(asked);
        const QByteArray announced =
            "CMD_newplayerinfo+" + QByteArray::number(client->seat()) + '+' + given;
        if (!waitUntil([&] { return client->messages().contains(announced); }))
            return false;
        // A name that was not taken must arrive without any rename notice.
        if (asked == given)
            return client->count(cmd::renamed) == 0;
        return client->messagesNamed(cmd::renamed) == QList<QByteArray>{"CMD_renamed+" + given} &&
               client->messagesNamed(cmd::chat).value(0).contains("so you are " + given + " here");
    };
    // "ann" clashes with "Ann" whatever the case, so it becomes "ann (2)". The next "Ann" finds
    // "(2)" already in use and becomes "Ann (3)". "Ann (2)" then clashes with "ann (2)", so the
    // suffix is appended to the whole name: "Ann (2) (2)".
    QVERIFY(comesAs("ann", "ann (2)"));
    QVERIFY(comesAs("Ann", "Ann (3)"));
    QVERIFY(comesAs("Ann (2)", "Ann (2) (2)"));
    QVERIFY(comesAs("KLOT", "KLOT (2)")); // Klot plays seat 2 while nobody has logged in there
    QVERIFY(comesAs("Bea", "Bea"));
    QVERIFY(sync(*ann));
    // Seat 2 is held without a login and was never announced, so Ann's third announcement is "Ann
    // (3)" at seat 4 (Ann at 1, "ann (2)" at 3).
    QCOMPARE(ann->messagesNamed(cmd::newplayerinfo).value(2),
             QByteArray("CMD_newplayerinfo+4+Ann (3)"));
    // The join log line names the seat, the final name and the peer address.
    QVERIFY(log.contains(QStringLiteral("seat 4 (Ann (3)) joined from 127.0.0.1")));
}

// Chat and action lines come back with the sender's name put in front of the text, keeping any "+"
// and "|" inside the text. Sound lines are relayed unchanged.
void TestMembership::relays_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("relayed");
    QTest::newRow("chat with + and |") << QByteArray("CMD_chat+2+a + b | c|clRed")
                                       << QByteArray("CMD_chat+2+Bob chats: a + b | c|clRed");
    QTest::newRow("action") << QByteArray("CMD_action+2+waves|$00FF0000")
                            << QByteArray("CMD_action+2+Bob waves|$00FF0000");
    QTest::newRow("sound") << QByteArray("CMD_playasound+2+wave7+")
                           << QByteArray("CMD_playasound+2+wave7+");
}

// Every seated client, the sender included, must receive exactly one copy of the relayed line.
void TestMembership::relays()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, relayed);
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        c.append(joined(&scope, server.serverPort(), name));
        QVERIFY(c.last());
    }
    // The raw line gets a terminator added by hand, since it bypasses the message builder.
    c[1]->send(sent + net::kTerminator);
    for (TestClient* client : c) {
        // The message name is taken from the expected line, so each row counts its own kind of
        // message.
        QVERIFY(client->waitForCount(TestClient::nameOf(relayed), 1));
        QCOMPARE(client->messagesNamed(TestClient::nameOf(relayed)), QList<QByteArray>{relayed});
    }
}

// Each row sent by seat 2 must have no effect: lines claiming another seat, commands seat 2 may
// not give, placements that cannot apply, and malformed or unknown lines.
void TestMembership::messagesThatMustChangeNothing_data()
{
    QTest::addColumn<QByteArray>("sent"); // by seat 2
    QTest::newRow("chat claiming seat 1") << QByteArray("CMD_chat+1+hello|clBlack");
    QTest::newRow("start from seat 2") << QByteArray("CMD_startgame+Bob+5+");
    QTest::newRow("kick from seat 2") << QByteArray("CMD_kickhim+2+1+");
    QTest::newRow("kick claiming seat 1") << QByteArray("CMD_kickhim+1+3+");
    QTest::newRow("placement claiming seat 1") << QByteArray("CMD_placecard+1+11+");
    QTest::newRow("placement outside the grid") << QByteArray("CMD_placecard+2+16+");
    QTest::newRow("placement before any game") << QByteArray("CMD_placecard+2+11+");
    QTest::newRow("just-watch for seat 1") << QByteArray("CMD_justwatch+1+2");
    QTest::newRow("just-watch on without a game") << QByteArray("CMD_justwatch+2+1");
    QTest::newRow("no plus") << QByteArray("CMD_chat");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("unknown name") << QByteArray("CMD_winner+2+");
    QTest::newRow("seat not a number") << QByteArray("CMD_chat+x2+hi");
    QTest::newRow("pass") << QByteArray("CMD_passcard+2+");
}

void TestMembership::messagesThatMustChangeNothing()
{
    QFETCH(QByteArray, sent);
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        c.append(joined(&scope, server.serverPort(), name));
        QVERIFY(c.last());
    }
    // Joins and the first sync are allowed to settle before the message counts are taken as a
    // baseline.
    QVERIFY(sync(*c[2]));
    QVERIFY(waitUntil([&] { return c[0]->count(cmd::chat) == 1 && c[1]->count(cmd::chat) == 1; }));
    QList<qsizetype> before;
    for (TestClient* client : c)
        before.append(client->messages().size());
    c[1]->send(sent + net::kTerminator);
    // The sync line follows the odd message on the same connection and is handled after it. Once
    // every client has the sync, any reaction to the odd message would already have arrived.
    QVERIFY(sync(*c[1]));
    // Each client got the sync line and nothing else.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(waitUntil([&] { return c[i]->messages().size() > before[i]; }));
        const QList<QByteArray> extra = c[i]->messages().mid(before[i]);
        QCOMPARE(extra.size(), 1);
        QVERIFY(extra[0].startsWith("CMD_chat+2+Bob chats: sync"));
        QVERIFY(!c[i]->isClosed());
    }
    // No game started, no card was placed on seat 2, and seat 2 was not switched to the computer.
    QVERIFY(!server.flow().gameRunning());
    QVERIFY(server.seats()[2].board.isEmpty());
    QVERIFY(!server.seats()[2].autoPlay);
}

// Ann removes seat 3. Removing the empty seat 6 does nothing. Bob then leaves on his own. Each
// real departure is announced once, in the order it happened.
void TestMembership::removalIsAnnouncedOnce()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
        c.append(joined(&scope, server.serverPort(), name));
        QVERIFY(c.last());
    }
    c[0]->send(cmd::kickhim, {1, 3}, net::Closing::Plus);
    QVERIFY(c[2]->waitForClosed());
    c[0]->send(cmd::kickhim, {1, 6}, net::Closing::Plus); // a free seat: nothing
    c[1]->close();                                        // Bob leaves by himself
    // The two syncs afterwards give a third, unwanted departure notice time to show up before the
    // lists are compared.
    QVERIFY(c[3]->waitForCount(cmd::playerdisconnected, 2));
    QVERIFY(sync(*c[0]));
    QVERIFY(sync(*c[3]));
    for (TestClient* client : {c[0], c[3]})
        QCOMPARE(
            client->messagesNamed(cmd::playerdisconnected),
            (QList<QByteArray>{"CMD_playerdisconnected+3+Cy", "CMD_playerdisconnected+2+Bob"}));
    QVERIFY(!server.seats().inUse(2) && !server.seats().inUse(3));
    // The seat's record loses the name, so a later occupant does not inherit it.
    QVERIFY(server.seats()[3].name.isEmpty());
}

void TestMembership::removedPlayerIsToldBeforeTheClose()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    TestClient* cy = joined(&scope, server.serverPort(), "Cy");
    QVERIFY(ann && bob && cy);
    // The removal goes out behind what Cy was still owed, and before the connection ends.
    ann->send(cmd::chat, {1, "bye Cy"}, net::Closing::None);
    // The chat is queued to Cy ahead of the removal. The removal must still be the last line Cy
    // gets before the close.
    ann->send(cmd::kickhim, {1, 3}, net::Closing::Plus);
    QVERIFY(cy->waitForClosed());
    QVERIFY(!cy->messages().isEmpty());
    QCOMPARE(cy->messages().last(), QByteArray("CMD_removed+"));
    QCOMPARE(cy->count(cmd::removed), 1);
    QVERIFY(cy->count(cmd::chat) >= 1);
    // Only the removed player hears it; the others hear that Cy left.
    QCOMPARE(bob->next(cmd::playerdisconnected).value_or(""),
             QByteArray("CMD_playerdisconnected+3+Cy"));
    QVERIFY(sync(*ann));
    QCOMPARE(ann->count(cmd::removed) + bob->count(cmd::removed), 0);
    QVERIFY(!server.seats().inUse(3));
}

void TestMembership::justWatch()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(ann && bob);
    // Waiting for Bob's first card makes sure the round is running before just-watch is used.
    ann->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
    QVERIFY(bob->next(cmd::acard));
    // The hosting player switches Bob's seat on; the computer places Bob's cards and Bob sees
    // every move.
    ann->send(cmd::justwatch, {2, 1}, net::Closing::None);
    // The second field selects the switch: 1 turns the seat over to the computer and 2 takes it
    // back, as the later {2, 2} shows. Both players hear the change.
    QVERIFY(ann->next(cmd::justwatching));
    QCOMPARE(bob->next(cmd::justwatching).value_or(""), QByteArray("CMD_justwatching+2+1"));
    // Three placements for Bob arrive without Bob placing anything himself.
    QVERIFY(bob->waitForCount(cmd::placecard, 3));
    // Bob may not switch Ann.
    bob->send(cmd::justwatch, {1, 1}, net::Closing::None);
    QVERIFY(sync(*bob));
    // Seat 2 may not switch seat 1; the server's record for seat 1 stays off.
    QVERIFY(!server.seats()[1].autoPlay);
    // Bob switches himself off; the computer stops placing for him.
    bob->send(cmd::justwatch, {2, 2}, net::Closing::None);
    QCOMPARE(ann->next(cmd::justwatching).value_or(""), QByteArray("CMD_justwatching+2+2"));
    QVERIFY(!server.seats()[2].autoPlay);
    // The deck position is recorded just after the switch-off. Two sync round trips then give time
    // in which a placement for Bob would have happened, and the position must not move.
    const int placed = server.seats()[2].deckPosition;
    QVERIFY(sync(*bob));
    QVERIFY(sync(*bob));
    QCOMPARE(server.seats()[2].deckPosition, placed);
}

void TestMembership::unterminatedFloodIsCutOff()
{
    host::GameServer server(fastHost());
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(raw.waitForConnected(5000));
    // The bare socket logs in as Eve on seat 2. It never reads, and the test only watches its
    // connection state.
    raw.write(net::buildMessage(cmd::logininfo, {2, net::kVersionText, "Eve"}, net::Closing::None));
    QVERIFY(ann->next(cmd::newplayerinfo)); // Ann's own
    QVERIFY(ann->next(cmd::newplayerinfo)); // Eve's
    // The chat line is started but never terminated, and runs 4096 bytes past the limit, so the
    // host can never complete it.
    const QByteArray flood(net::Connection::kMaxUnterminatedBytes + 4096, 'x');
    raw.write("CMD_chat+2+");
    raw.write(flood);
    QVERIFY(waitUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
    QVERIFY(ann->next(cmd::playerdisconnected));
    QVERIFY(sync(*ann));
    QCOMPARE(ann->messagesNamed(cmd::playerdisconnected),
             QList<QByteArray>{"CMD_playerdisconnected+2+Eve"});
    // The unfinished chat is never relayed, and Eve is announced as gone exactly once.
    QCOMPARE(ann->count(cmd::chat), 1); // the sync line only
}

void TestMembership::floodingClientIsSlowedNotDropped()
{
    // The chat budget would drop nearly all of this; here the queue's back-pressure is tested.
    host::HostOptions options = fastHost();
    // The budget is lifted here, so every one of the 5000 lines must arrive, in order.
    options.relayLimits = host::RelayLimits::unlimited();
    host::GameServer server(options);
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(ann && bob);
    const int lines = 5000;
    QByteArray burst;
    for (int i = 0; i < lines; ++i)
        burst +=
            net::buildMessage(cmd::chat, {2, "line " + QByteArray::number(i)}, net::Closing::None);
    qsizetype most = 0;
    // A zero-interval timer samples the host's queue length on each pass of the event loop while
    // the burst is worked through.
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { most = std::max(most, server.queuedMessages()); });
    sampler.start(0);
    bob->send(burst);
    QVERIFY(waitUntil([&] { return ann->count(cmd::chat) == lines; }, 120000));
    sampler.stop();
    const QList<QByteArray> got = ann->messagesNamed(cmd::chat);
    for (int i = 0; i < lines; ++i)
        QCOMPARE(got[i], "CMD_chat+2+Bob chats: line " + QByteArray::number(i));
    // Reading from the sender pauses once the queue passes kPauseAbove and resumes below
    // kResumeBelow. The peak therefore stays within one line of the pause mark, yet rises above
    // the resume mark.
    QVERIFY2(most <= host::SeatConnections::kPauseAbove + 1, qPrintable(QString::number(most)));
    QVERIFY(most > host::SeatConnections::kResumeBelow); // the burst really piled up
}

void TestMembership::messagesOfALeaverDoNotReachTheNextOccupant()
{
    host::HostOptions options = fastHost();
    options.relayLimits = host::RelayLimits::unlimited(); // Ann's burst must all go through
    host::GameServer server(options);
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    // A login and chat lines sent right before the close still wait in the queue when the
    // close is seen (Ann's burst is ahead of them); they must not bring the seat back to life
    // or speak for its next occupant.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(raw.waitForConnected(5000));
    // The bare socket holds seat 2 before logging in, so its later login claims that seat.
    QVERIFY(waitUntil([&] { return server.seats().inUse(2); }));
    QByteArray burst;
    for (int i = 0; i < 1000; ++i)
        burst += net::buildMessage(cmd::chat, {1, "hi"}, net::Closing::None);
    ann->send(burst);
    // With more than 10 of Ann's lines still queued, the bare socket's login and chats land behind
    // them in the queue.
    QVERIFY(waitUntil([&] { return server.queuedMessages() > 10; }));
    QByteArray last =
        net::buildMessage(cmd::logininfo, {2, net::kVersionText, "Ghost"}, net::Closing::None);
    for (int i = 0; i < 50; ++i)
        last += net::buildMessage(cmd::chat, {2, "boo"}, net::Closing::None);
    raw.write(last);
    raw.disconnectFromHost();
    // The seat is released and the queue drained before Bob arrives, so any stale line would
    // already have been handled.
    QVERIFY(waitUntil([&] { return !server.seats().inUse(2) && server.queuedMessages() == 0; }));
    QVERIFY(waitUntil([&] { return ann->count(cmd::chat) >= 1000; }));
    // Bob is given seat 2 again. The queued "Ghost" login and its "boo" chats must neither have
    // been announced nor have been relayed in his name.
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(bob);
    QCOMPARE(bob->seat(), 2);
    QVERIFY(sync(*bob));
    QCOMPARE(ann->count(cmd::newplayerinfo), 2); // Ann and Bob, no ghost
    for (const QByteArray& m : ann->messagesNamed(cmd::chat))
        QVERIFY2(!m.contains("boo"), m.constData());
}

void TestMembership::hostGoingAwayClosesEveryConnection()
{
    QObject scope;
    QList<TestClient*> c;
    {
        // The server lives only inside this block, so its destruction happens while the round is
        // still running.
        host::GameServer server(fastHost());
        QVERIFY(server.listen());
        for (const char* name : {"Ann", "Bob"}) {
            c.append(joined(&scope, server.serverPort(), name));
            QVERIFY(c.last());
        }
        AutoPlacer placer(*c[0]);
        placer.stopAfter(3);
        c[0]->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
        // After three placements the game is mid-round when the block ends.
        QVERIFY(c[0]->waitForCount(cmd::placecard, 3));
    } // mid-round, with Klot's timer running
    // Destroying the server must close each client's connection.
    for (TestClient* client : c)
        QVERIFY(client->waitForClosed());
}

// The tests run without a GUI, on a plain event loop.
QTEST_GUILESS_MAIN(TestMembership)
#include "test_membership.moc"
