// Who may start games, remove players and switch others to just-watch. At a dedicated table
// the rights pass on when their holder leaves or goes away, to whoever has sat there longest,
// and everybody is told; at a table a window hosts, that window's seat keeps them. Loopback
// connections on a host whose clocks the test moves.

#include "host/roundflow.h"
#include "hostfixture.h"
#include "net/hostmessages.h"

#include <algorithm>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

class TestHostingRights : public QObject
{
    Q_OBJECT

private slots:
    void firstPlayerHoldsADedicatedTable();
    void rightsPassToWhoeverSatLongest();
    void onlyTheHolderDirectsTheTable_data();
    void onlyTheHolderDirectsTheTable();
    void comingBackDoesNotTakeTheRightsBack();
    void aWindowsTableKeepsThemOnItsSeat();

private:
    static host::HostOptions dedicated(ManualClock& clock)
    {
        host::HostOptions options = steppedHost(clock, 5);
        options.dedicated = true;
        return options;
    }
    static bool hasNotice(const TestClient& client, const QString& text)
    {
        const QList<QByteArray> lines = client.messagesNamed(cmd::chat);
        return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.startsWith("CMD_chat+0+") && line.contains(text.toLatin1());
        });
    }
};

void TestHostingRights::firstPlayerHoldsADedicatedTable()
{
    ManualClock clock;
    host::GameServer server(dedicated(clock));
    QVERIFY(server.listen());
    QCOMPARE(server.rightsHolder(), 0);
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    QVERIFY(sync(*ann));
    QCOMPARE(server.rightsHolder(), 1);
    QCOMPARE(ann->messagesNamed(cmd::tablehost), QList<QByteArray>{"CMD_tablehost+1+Ann"});
    QVERIFY(hasNotice(*ann, "You now host this table"));
    // A newcomer hears who holds them, once, after its own login.
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(bob);
    QVERIFY(settle({ann, bob}));
    QCOMPARE(bob->messagesNamed(cmd::tablehost), QList<QByteArray>{"CMD_tablehost+1+Ann"});
    QVERIFY(bob->names().indexOf("CMD_tablehost") > bob->names().indexOf("CMD_newplayerinfo"));
    QVERIFY(hasNotice(*bob, "Ann hosts this table"));
    QCOMPARE(ann->count(cmd::tablehost), 1);
    // A different version is told to the holder, wherever it sits.
    auto* cat = new TestClient(&scope);
    QVERIFY(cat->connectTo(server.serverPort()));
    cat->login("Cat", "1.9.9");
    QVERIFY(ann->waitForCount(cmd::havewrongversion, 1));
    QVERIFY(settle({ann, bob, cat}));
    QCOMPARE(bob->count(cmd::havewrongversion), 0);
}

void TestHostingRights::rightsPassToWhoeverSatLongest()
{
    ManualClock clock;
    host::GameServer server(dedicated(clock));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    TestClient* cat = joined(&scope, server.serverPort(), "Cat");
    QVERIFY(ann && bob && cat);
    // Bob's seat 2 goes to Dan, who sat down after Cat.
    bob->close();
    QVERIFY(ann->waitForCount(cmd::playerdisconnected, 1));
    TestClient* dan = joined(&scope, server.serverPort(), "Dan");
    QVERIFY(dan);
    QCOMPARE(dan->seat(), 2);
    QVERIFY(settle({ann, cat, dan}));
    QCOMPARE(server.rightsHolder(), 1);

    ann->close();
    QVERIFY(dan->waitForCount(cmd::tablehost, 2));
    QVERIFY(settle({cat, dan}));
    QCOMPARE(server.rightsHolder(), 3);
    for (TestClient* client : {cat, dan})
        QCOMPARE(client->messagesNamed(cmd::tablehost).last(), QByteArray("CMD_tablehost+3+Cat"));
    QVERIFY(hasNotice(*cat, "You now host this table"));
    QVERIFY(hasNotice(*dan, "Cat now hosts this table"));

    // Cat can start a game now; a newcomer is told Cat holds the rights.
    cat->send(cmd::startgame, {"Cat", 2}, net::Closing::Plus);
    QVERIFY(dan->next(cmd::startgame));
    QVERIFY(server.flow().gameRunning());
    TestClient* eve = joined(&scope, server.serverPort(), "Eve");
    QVERIFY(eve);
    QCOMPARE(eve->seat(), 1);
    QVERIFY(settle({cat, eve}));
    QCOMPARE(eve->messagesNamed(cmd::tablehost), QList<QByteArray>{"CMD_tablehost+3+Cat"});
    QCOMPARE(server.rightsHolder(), 3);
}

void TestHostingRights::onlyTheHolderDirectsTheTable_data()
{
    QTest::addColumn<QByteArray>("sent");     // by Ann on seat 1, who no longer holds the rights
    QTest::addColumn<QByteArray>("byHolder"); // the same by Bob on seat 2, who does
    QTest::addColumn<bool>("gameFirst");
    QTest::newRow("start") << QByteArray("CMD_startgame+Ann+5+")
                           << QByteArray("CMD_startgame+Bob+5+") << false;
    QTest::newRow("remove") << QByteArray("CMD_kickhim+1+3+") << QByteArray("CMD_kickhim+2+3+")
                            << false;
    QTest::newRow("just-watch for another")
        << QByteArray("CMD_justwatch+3+1") << QByteArray("CMD_justwatch+3+1") << true;
}

// Ann keeps seat 1 but went away and came back: the rights stayed with Bob, and what only the
// holder may do is dropped when Ann asks for it.
void TestHostingRights::onlyTheHolderDirectsTheTable()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, byHolder);
    QFETCH(bool, gameFirst);
    ManualClock clock;
    host::GameServer server(dedicated(clock));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(ann && bob);
    // Ann leaves and comes back while no game runs: a newcomer on seat 1.
    ann->close();
    QVERIFY(bob->waitForCount(cmd::tablehost, 2));
    ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* cat = joined(&scope, server.serverPort(), "Cat");
    QVERIFY(ann && cat);
    QCOMPARE(ann->seat(), 1);
    if (gameFirst) {
        bob->send(cmd::startgame, {"Bob", 2}, net::Closing::Plus);
        QVERIFY(cat->next(cmd::startgame));
    }
    QVERIFY(settle({ann, bob, cat}));
    QList<qsizetype> before;
    for (TestClient* client : {ann, bob, cat})
        before.append(client->messages().size());
    ann->send(sent + net::kTerminator);
    QVERIFY(sync(*ann));
    QVERIFY(sync(*cat));
    // Cat got Ann's sync line and its own, nothing else.
    QCOMPARE(cat->messages().size(), before[2] + 2);
    QVERIFY(!cat->isClosed());
    QCOMPARE(server.flow().gameRunning(), gameFirst);
    QVERIFY(!server.seats()[3].autoPlay);
    QCOMPARE(server.rightsHolder(), 2);
    // The same from the holder does what it says.
    bob->send(byHolder + net::kTerminator);
    if (sent.startsWith("CMD_kickhim"))
        QVERIFY(cat->waitForClosed());
    else if (sent.startsWith("CMD_justwatch"))
        QVERIFY(cat->next(cmd::justwatching));
    else
        QVERIFY(cat->next(cmd::startgame));
}

void TestHostingRights::comingBackDoesNotTakeTheRightsBack()
{
    ManualClock clock;
    host::GameServer server(dedicated(clock));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    TestClient* cat = joined(&scope, server.serverPort(), "Cat");
    QVERIFY(ann && bob && cat);
    const auto secret = ann->next(cmd::seatsecret);
    QVERIFY(secret);
    ann->send(cmd::startgame, {"Ann", 3}, net::Closing::Plus);
    QVERIFY(cat->next(cmd::startgame));

    // Ann's connection drops: her seat is kept, the rights go to Bob at once.
    ann->close();
    QVERIFY(cat->waitForCount(cmd::playeraway, 1));
    QVERIFY(cat->waitForCount(cmd::tablehost, 2));
    QCOMPARE(cat->messagesNamed(cmd::tablehost).last(), QByteArray("CMD_tablehost+2+Bob"));
    QCOMPARE(server.rightsHolder(), 2);

    // Ann comes back to seat 1 with her secret; Bob keeps the rights, and Ann is told so.
    TestClient* back = connected(&scope, server.serverPort());
    QVERIFY(back);
    back->send(net::writeReclaimSeat({0, TestClient::fieldsOf(*secret).value(0)}));
    back->login("Ann");
    QVERIFY(back->waitForCount(cmd::sendlogininfo, 2));
    QCOMPARE(back->seat(), 1);
    back->login("Ann");
    QVERIFY(back->waitForCount(cmd::tablehost, 1));
    QVERIFY(settle({back, bob, cat}));
    QCOMPARE(back->messagesNamed(cmd::tablehost), QList<QByteArray>{"CMD_tablehost+2+Bob"});
    QCOMPARE(bob->count(cmd::tablehost), 2);
    QCOMPARE(server.rightsHolder(), 2);
    QVERIFY(hasNotice(*back, "Bob hosts this table"));

    // Bob leaves too: the rights go to Ann, seated longest of those present.
    bob->close();
    QVERIFY(cat->waitForCount(cmd::tablehost, 3));
    QCOMPARE(cat->messagesNamed(cmd::tablehost).last(), QByteArray("CMD_tablehost+1+Ann"));
}

void TestHostingRights::aWindowsTableKeepsThemOnItsSeat()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 5));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    TestClient* cat = joined(&scope, server.serverPort(), "Cat");
    QVERIFY(ann && bob && cat);
    ann->send(cmd::startgame, {"Ann", 3}, net::Closing::Plus);
    QVERIFY(cat->next(cmd::startgame));
    ann->close();
    QVERIFY(cat->waitForCount(cmd::playeraway, 1));
    // Bob may not remove Cat while the window's seat is away; nobody was told of new rights.
    bob->send(cmd::kickhim, {2, 3}, net::Closing::Plus);
    QVERIFY(sync(*bob));
    QVERIFY(settle({bob, cat}));
    QVERIFY(!cat->isClosed());
    QCOMPARE(server.rightsHolder(), 1);
    QCOMPARE(cat->messagesNamed(cmd::tablehost), QList<QByteArray>{"CMD_tablehost+1+Ann"});
    QVERIFY(!hasNotice(*cat, "hosts this table"));
}

QTEST_GUILESS_MAIN(TestHostingRights)
#include "test_hostingrights.moc"
