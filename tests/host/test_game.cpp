// Whole games over real loopback connections with fixed seeds. The host's clocks move only when
// nothing is under way between it and the players, so every placement the players make in
// answer to a card lands before the next second of the round: what happens, and in which order,
// is the same on a busy machine.

#include "autoplacer.h"
#include "host/roundflow.h"
#include "hostfixture.h"
#include "rules/grid.h"

#include <algorithm>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

namespace {

QList<QByteArray> cardsPlaced(const TestClient& client)
{
    QList<QByteArray> cards;
    for (const QByteArray& m : client.messagesNamed(cmd::placecard))
        cards.append(TestClient::fieldsOf(m).value(3));
    return cards;
}

// What the client received besides the chat lines settle() sent through the host.
QList<QByteArray> namesBesidesSyncsAndTimeLeft(const TestClient& client)
{
    QList<QByteArray> names;
    for (const QByteArray& m : client.messages()) {
        if (TestClient::nameOf(m) == cmd::chat && m.contains(" chats: sync "))
            continue;
        if (TestClient::nameOf(m) == cmd::timeleft) // the placing's heartbeat
            continue;
        names.append(TestClient::nameOf(m));
    }
    return names;
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void soloGameAgainstKlot();
    void everySeatGetsTheSameCards();
    void tiePlaysAnExtraRound();
    void idlePlayerLosesToKlot();
    void seatTwoRemovedIsPlayedAfreshByTheComputer();
    void seatFourLeftScoresNothingAndEndsTheRound();
    void newcomerOnAFreePlayerSeatPlaysOn();
    void newcomerOnASpectatorSeatGetsStatsOnly();
};

void TestGame::soloGameAgainstKlot()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 7));
    QVERIFY(server.listen());
    TestClient you;
    QVERIFY(you.join(server.serverPort(), "You"));
    AutoPlacer placer(you);
    you.send(cmd::startgame, {"You", 5}, net::Closing::Plus);

    for (int round = 1; round <= 5; ++round) {
        QVERIFY(playUntil(clock, {&you}, [&] { return you.count(cmd::thebestround) == round; }));
        if (round == 1) {
            // During the pause: no placement may count (the grid would be refused anyway, but
            // nothing at all must come back).
            you.send(cmd::placecard, {1, 11}, net::Closing::Plus);
        }
    }
    QVERIFY(playUntil(clock, {&you}, [&] { return you.count(cmd::winner) == 1; }));
    const auto winner = you.next(cmd::winner);
    QVERIFY(winner);

    QList<QByteArray> expected{"CMD_sendlogininfo", "CMD_newplayerinfo", "CMD_tablehost",
                               "CMD_seatsecret", "CMD_startgame"};
    for (int round = 1; round <= 5; ++round) {
        expected << "CMD_nextplayer"
                 << "CMD_acard";
        for (int i = 0; i < 26; ++i)
            expected << "CMD_placecard";
        expected << "CMD_myscore"
                 << "CMD_endround"
                 << "CMD_thebestround";
    }
    expected << "CMD_winner";
    QCOMPARE(namesBesidesSyncsAndTimeLeft(you), expected);

    QCOMPARE(you.messagesNamed(cmd::startgame).value(0), QByteArray("CMD_startgame+You+5+120++"));
    const QList<QByteArray> rounds = you.messagesNamed(cmd::nextplayer);
    const QList<QByteArray> placed = you.messagesNamed(cmd::placecard);
    for (int round = 1; round <= 5; ++round) {
        QCOMPARE(rounds[round - 1], "CMD_nextplayer+1+" + QByteArray::number(round) + '+');
        // The 26th card goes onto a filled square: none left, finished, replacement used.
        const QList<QByteArray> last = TestClient::fieldsOf(placed[round * 26 - 1]);
        QCOMPARE(last.mid(2, 1), QList<QByteArray>{"0"});
        QCOMPARE(last.mid(5, 2), (QList<QByteArray>{"f", "0"}));
        QCOMPARE(last[1], QByteArray("11"));
    }
    // The winner is the leader of the last results.
    const QList<QByteArray> results = TestClient::fieldsOf(you.messagesNamed(cmd::endround).last());
    const int you1 = results[2].toInt();
    const int klot = results[5].toInt();
    QVERIFY(you1 != klot);
    QCOMPARE(*winner, QByteArray(you1 > klot ? "CMD_winner+You+" : "CMD_winner+Klot+"));
    QVERIFY(!server.flow().gameRunning());
    QCOMPARE(server.flow().phase(), host::Phase::None);
}

void TestGame::everySeatGetsTheSameCards()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 11));
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (int i = 1; i <= 3; ++i) {
        c.append(joined(&scope, server.serverPort(), "P" + QByteArray::number(i)));
        QVERIFY(c.last());
    }
    AutoPlacer p1(*c[0], 26), p2(*c[1], 3), p3(*c[2], 14);
    c[0]->send(cmd::startgame, {"P1", 1}, net::Closing::Plus);
    QVERIFY(playUntil(clock, {c[0], c[1], c[2]}, [&] {
        return std::all_of(c.begin(), c.end(),
                           [](const TestClient* client) { return client->count(cmd::myscore); });
    }));
    QCOMPARE(cardsPlaced(*c[0]).size(), 26);
    QCOMPARE(cardsPlaced(*c[1]), cardsPlaced(*c[0]));
    QCOMPARE(cardsPlaced(*c[2]), cardsPlaced(*c[0]));
    QCOMPARE(TestClient::fieldsOf(c[1]->messagesNamed(cmd::acard).value(0)).value(1),
             cardsPlaced(*c[0]).value(0));
}

void TestGame::tiePlaysAnExtraRound()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 3));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(ann && bob);
    // Same cards, same squares: the same total.
    AutoPlacer a(*ann), b(*bob);
    ann->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
    QVERIFY(playUntil(clock, {ann, bob}, [&] { return ann->count(cmd::tie) == 1; }));
    QVERIFY(ann->next(cmd::tie));
    // Round roundCount + 1 follows.
    QCOMPARE(ann->next(cmd::nextplayer).value_or(""), QByteArray("CMD_nextplayer+1+2+"));
    QCOMPARE(bob->next(cmd::tie).value_or(""), QByteArray("CMD_tie+"));
    QCOMPARE(ann->count(cmd::winner), 0);
    const QList<QByteArray> names = namesBesidesSyncsAndTimeLeft(*ann);
    QCOMPARE(names.indexOf("CMD_tie"), names.lastIndexOf("CMD_thebestround") + 1);
}

void TestGame::idlePlayerLosesToKlot()
{
    // Seat 1 never places: every round ends on the clock and Klot wins.
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 5));
    QVERIFY(server.listen());
    TestClient you;
    QVERIFY(you.join(server.serverPort(), "You"));
    you.send(cmd::startgame, {"You", 2}, net::Closing::Plus);
    QVERIFY(playUntil(clock, {&you}, [&] { return you.count(cmd::winner) == 1; }));
    QCOMPARE(you.next(cmd::winner).value_or(""), QByteArray("CMD_winner+Klot+"));
    QCOMPARE(you.count(cmd::timeup), 2);
    QCOMPARE(you.count(cmd::placecard), 0);
    const QList<QByteArray> names = namesBesidesSyncsAndTimeLeft(you);
    QCOMPARE(names.indexOf("CMD_endround"), names.indexOf("CMD_timeup") + 1);
}

void TestGame::seatTwoRemovedIsPlayedAfreshByTheComputer()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 9));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(ann && bob);
    AutoPlacer a(*ann);
    AutoPlacer b(*bob);
    b.stopAfter(5);
    ann->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
    QVERIFY(playUntil(clock, {ann, bob}, [&] { return bob->count(cmd::placecard) == 5; }));
    ann->send(cmd::kickhim, {1, 2}, net::Closing::Plus); // removed: the seat is not kept
    QVERIFY(waitUntil([&] { return !server.seats()[2].inUse; }));
    QVERIFY(playUntil(clock, {ann}, [&] { return ann->count(cmd::endround) == 1; }));
    QCOMPARE(ann->count(cmd::timeup), 0); // ended because every grid was done
    // Bob took his grid along; the computer played the whole round on a grid of its own, and
    // its total is that grid's score alone.
    const host::SeatRecord& seat2 = server.seats()[2];
    QCOMPARE(seat2.deckPosition, 27);
    QVERIFY(seat2.done);
    QVERIFY(seat2.board.isFull());
    QVERIFY(!seat2.replacementDue);
    QCOMPARE(seat2.total, scoreGrid(seat2.board).roundScore);
}

void TestGame::seatFourLeftScoresNothingAndEndsTheRound()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 13));
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (int i = 1; i <= 4; ++i) {
        c.append(joined(&scope, server.serverPort(), "P" + QByteArray::number(i)));
        QVERIFY(c.last());
    }
    AutoPlacer p1(*c[0]), p2(*c[1]), p3(*c[2]), p4(*c[3]);
    p4.stopAfter(3);
    c[0]->send(cmd::startgame, {"P1", 1}, net::Closing::Plus);
    QVERIFY(settle({c[0], c[1], c[2], c[3]}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(c[i]->count(cmd::myscore), 1);
    QCOMPARE(c[3]->count(cmd::placecard), 3);
    // The round waits for seat 4, second after second.
    for (int second = 0; second < 10; ++second) {
        QVERIFY(clock.advance());
        QVERIFY(settle({c[0], c[1], c[2], c[3]}));
    }
    QCOMPARE(c[0]->count(cmd::endround), 0);
    // Seat 4's connection drops: the seat is kept for its player, but holds up nobody.
    c[3]->close();
    QVERIFY(waitUntil([&] { return server.seats()[4].away; }));
    QVERIFY(playUntil(clock, {c[0], c[1], c[2]}, [&] { return c[0]->count(cmd::endround) == 1; }));
    const auto results = c[0]->next(cmd::endround);
    QVERIFY(results);
    QCOMPARE(c[0]->count(cmd::timeup), 0);
    QCOMPARE(TestClient::fieldsOf(*results).mid(9, 3), (QList<QByteArray>{"4", "0", "0"}));
}

void TestGame::newcomerOnAFreePlayerSeatPlaysOn()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 17));
    QVERIFY(server.listen());
    QObject scope;
    TestClient* ann = joined(&scope, server.serverPort(), "Ann");
    QVERIFY(ann);
    AutoPlacer a(*ann);
    a.stopAfter(2); // keeps the round open until the newcomers are in
    ann->send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
    // Klot under way
    QVERIFY(playUntil(clock, {ann}, [&] { return server.seats()[2].deckPosition == 4; }));

    // Seat 2 is free: the newcomer plays the round on an empty grid from its first card; nothing
    // of Klot's is the newcomer's.
    TestClient* bob = joined(&scope, server.serverPort(), "Bob");
    QVERIFY(bob);
    QCOMPARE(bob->seat(), 2);
    const auto stats = bob->next(cmd::loadstats);
    const auto board = bob->next(cmd::loadboard);
    QVERIFY(stats && board);
    const QList<QByteArray> s = TestClient::fieldsOf(*stats);
    QCOMPARE(s.mid(0, 4), (QList<QByteArray>{"2", "1", "1", "120"}));
    QCOMPARE(s.mid(5),
             (QList<QByteArray>{"1", "0", "2", "0", "3", "0", "4", "0", "5", "0", "6", "0"}));
    QCOMPARE(*board,
             "CMD_loadboard+2+" + QByteArray::number(server.flow().deckAt(1)) + "+26+0+0+0");
    QVERIFY(bob->next(cmd::chat).value_or("").startsWith("CMD_chat+0+A round is under way"));
    AutoPlacer b(*bob);
    b.onMessage(*board);
    QVERIFY(bob->next(cmd::myscore));

    // Seat 3 was empty when the round started: its newcomer starts the grid from card 1.
    TestClient* cy = joined(&scope, server.serverPort(), "Cy");
    QVERIFY(cy);
    QCOMPARE(cy->seat(), 3);
    QCOMPARE(cy->next(cmd::loadboard).value_or(""),
             "CMD_loadboard+3+" + QByteArray::number(server.flow().deckAt(1)) + "+26+0+0+0");
}

void TestGame::newcomerOnASpectatorSeatGetsStatsOnly()
{
    ManualClock clock;
    host::GameServer server(steppedHost(clock, 19));
    QVERIFY(server.listen());
    QObject scope;
    QList<TestClient*> c;
    for (int i = 1; i <= 6; ++i) {
        c.append(joined(&scope, server.serverPort(), "P" + QByteArray::number(i)));
        QVERIFY(c.last());
    }
    c[0]->send(cmd::startgame, {"P1", 1}, net::Closing::Plus);
    QVERIFY(c[0]->next(cmd::acard));
    TestClient* spy = joined(&scope, server.serverPort(), "Spy");
    QVERIFY(spy);
    QCOMPARE(spy->seat(), 7);
    QVERIFY(spy->next(cmd::loadstats));
    QVERIFY(sync(*spy));
    QCOMPARE(spy->count(cmd::loadboard), 0);
    QCOMPARE(TestClient::fieldsOf(spy->messagesNamed(cmd::loadstats)[0]).value(0), "7");
}

QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
