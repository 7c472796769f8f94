#include "host/outbox.h"
#include "host/random.h"
#include "host/roundflow.h"
#include "host/seattable.h"
#include "net/message.h"
#include "net/protocol.h"
#include "rules/cards.h"

#include <QTest>
#include <limits>
#include <memory>

using namespace quintara;
using namespace quintara::host;
namespace cmd = quintara::net::cmd;

namespace {

// The round flow with its seat table and a recording outbox; the clock is driven by hand
// (onRoundClockTick, onComputerTick), never by the event loop.
struct Table
{
    explicit Table(std::initializer_list<int> seatsInUse, quint32 seed = 1, double timeScale = 1.0)
        : random(seed), outbox(seats,
                               [this](int seat, const QByteArray& m) {
                                   sent.append({seat, m.chopped(1)}); // without the terminator
                               }),
          flow(seats, outbox, random, timeScale, [this] {
              ++botSpeedReads;
              return botSpeed;
          })
    {
        for (int s : seatsInUse) {
            while (seats.highestSeat() < s)
                seats.assignSeat();
        }
        for (int s = 1; s <= seats.highestSeat(); ++s)
            if (std::find(seatsInUse.begin(), seatsInUse.end(), s) == seatsInUse.end())
                seats.release(s);
        for (int s : seatsInUse) {
            seats[s].name = "P" + QByteArray::number(s);
            seats[s].loggedIn = true;
        }
    }

    QList<QByteArray> to(int seat) const
    {
        QList<QByteArray> out;
        for (const auto& [s, m] : sent)
            if (s == seat)
                out.append(m);
        return out;
    }
    QList<QByteArray> named(int seat, QByteArrayView name) const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : to(seat))
            if (m.startsWith(name.toByteArray() + '+'))
                out.append(m);
        return out;
    }
    // Advances the round clock until its phase changes.
    void tickUntilPhaseChanges()
    {
        const Phase p = flow.phase();
        for (int i = 0; i < 200 && flow.phase() == p; ++i)
            flow.onRoundClockTick();
    }

    SeatTable seats;
    RandomSource random;
    QList<QPair<int, QByteArray>> sent;
    Outbox outbox;
    int botSpeed = 1000;
    int botSpeedReads = 0;
    RoundFlow flow;
};

// Places the seat's 26 cards on the squares in row order, replacing on square 11 with the
// card given.
void playGrid(Table& t, int seat, int replaceWith, int cards = 26)
{
    int next = 0;
    for (int i = 1; i <= cards; ++i) {
        const int cell = i == replaceWith ? 11 : cellCode(next / 5 + 1, next % 5 + 1);
        if (i != replaceWith)
            ++next;
        t.flow.placeCard(seat, cell);
    }
}

// A start as seat 1 sends it, from the fields after the name.
net::StartGame startOf(const QByteArray& data)
{
    return std::get<net::StartGame>(*net::readClientMessage("CMD_startgame+" + data, 1));
}

QByteArray msg(QByteArrayView name, std::initializer_list<net::Field> fields, net::Closing c)
{
    return net::buildMessage(name, fields, c).chopped(1);
}

} // namespace

class TestRoundFlow : public QObject
{
    Q_OBJECT

private slots:
    void startgameRelaysAndResets_data();
    void startgameRelaysAndResets();
    void dealSendsTurnAndFirstCard();
    void fixedDeckIsDealtAsItIs();
    void placingTimeIsToldEveryFiveSeconds();
    void placementsAndTheReplacement_data();
    void placementsAndTheReplacement();
    void occupiedSquareAfterReplacementIsInvalid();
    void everySeatGetsTheSameCards();
    void placementsOutsideARoundAreIgnored();
    void lastGridDoneEndsTheRoundTwoSecondsLater();
    void timeUpThenResults();
    void bestRound_data();
    void bestRound();
    void endOfGame_data();
    void endOfGame();
    void tieAddsARound();
    void leavingMidRound();
    void newcomerIsBroughtIntoTheGame_data();
    void newcomerIsBroughtIntoTheGame();
    void newcomerBetweenRoundsWaitsForTheNext();
    void klotsTotalAndGridStayKlots();
    void onlyThoseWhoPlacedACardWin();
    void computerPlaysSeatTwoAndJustWatchers();
    void botSpeedIsReadAtEachRestart();
    void timeScaleExtremes_data();
    void timeScaleExtremes();
    void seededGameIsReproducible_data();
    void seededGameIsReproducible();
};

void TestRoundFlow::startgameRelaysAndResets_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("relayed");
    QTest::addColumn<int>("roundCount");
    QTest::newRow("solo start") << QByteArray("You+5+") << QByteArray("CMD_startgame+You+5+120++")
                                << 5;
    QTest::newRow("rounds not a number")
        << QByteArray("Ann+x+") << QByteArray("CMD_startgame+Ann+5+120++") << 5;
    QTest::newRow("ten rounds") << QByteArray("Bo+10+") << QByteArray("CMD_startgame+Bo+10+120++")
                                << 10;
    // Rounds outside 1..10 play the nearest bound, so no game is empty or endless.
    QTest::newRow("zero rounds") << QByteArray("Bo+0+") << QByteArray("CMD_startgame+Bo+1+120++")
                                 << 1;
    QTest::newRow("minus five rounds")
        << QByteArray("Bo+-5+") << QByteArray("CMD_startgame+Bo+1+120++") << 1;
    QTest::newRow("eleven rounds")
        << QByteArray("Bo+11+") << QByteArray("CMD_startgame+Bo+10+120++") << 10;
    QTest::newRow("largest number")
        << QByteArray("Bo+2147483647+") << QByteArray("CMD_startgame+Bo+10+120++") << 10;
}

void TestRoundFlow::startgameRelaysAndResets()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, relayed);
    QFETCH(int, roundCount);
    Table t({1, 3, 7});
    t.seats[3].total = 40;
    t.seats[3].autoPlay = true;
    t.flow.startGame(startOf(data));
    for (int s : {1, 3, 7})
        QCOMPARE(t.to(s).value(0), relayed);
    QVERIFY(t.flow.gameRunning());
    QCOMPARE(t.flow.roundCount(), roundCount);
    QCOMPARE(t.flow.roundNumber(), 1);
    QCOMPARE(t.flow.phase(), Phase::Placing);
    QCOMPARE(t.flow.countdown(), 124);
    QCOMPARE(t.seats[3].total, 0);
    QVERIFY(!t.seats[3].autoPlay);
}

void TestRoundFlow::dealSendsTurnAndFirstCard()
{
    Table t({1, 3, 8});
    t.flow.startGame({"You", 5, {}});
    const int first = t.flow.deckAt(1);
    QCOMPARE(t.to(1).mid(1), (QList<QByteArray>{msg(cmd::nextplayer, {1, 1}, net::Closing::Plus),
                                                msg(cmd::acard, {1, first}, net::Closing::Plus)}));
    QCOMPARE(t.to(3).mid(1), (QList<QByteArray>{msg(cmd::nextplayer, {3, 1}, net::Closing::Plus),
                                                msg(cmd::acard, {3, first}, net::Closing::Plus)}));
    // A spectator is told seat 1's turn and gets no card.
    QCOMPARE(t.to(8).mid(1), QList<QByteArray>{msg(cmd::nextplayer, {1, 1}, net::Closing::Plus)});
    // Empty seats sit the round out, except seat 2, which the computer plays.
    QVERIFY(!t.seats[1].done && !t.seats[2].done && !t.seats[3].done);
    QVERIFY(t.seats[4].done && t.seats[5].done && t.seats[6].done);
    QVERIFY(t.flow.computerRunning());
    // The deck is a permutation of the 52 cards.
    QList<int> deck;
    for (int p = 1; p <= 52; ++p)
        deck.append(t.flow.deckAt(p));
    std::sort(deck.begin(), deck.end());
    for (int i = 0; i < 52; ++i)
        QCOMPARE(deck[i], i + 1);
}

// The day's deal: a deck given from outside is dealt in its order, round after round; one that
// is not a whole deck is ignored for a shuffled one.
void TestRoundFlow::fixedDeckIsDealtAsItIs()
{
    std::array<int, kCardCount> given{};
    for (int i = 0; i < kCardCount; ++i)
        given[static_cast<unsigned>(i)] = kCardCount - i;
    std::optional<std::array<int, kCardCount>> source = given;
    Table t({1});
    t.flow.setDeckSource([&source] { return source; });
    t.flow.startGame({"You", 2, {}});
    for (int p = 1; p <= kCardCount; ++p)
        QCOMPARE(t.flow.deckAt(p), kCardCount + 1 - p);
    QCOMPARE(t.named(1, cmd::acard).last(), msg(cmd::acard, {1, 52}, net::Closing::Plus));

    given[5] = given[6]; // a card twice
    source = given;
    t.flow.shuffleDeck();
    QList<int> deck;
    for (int p = 1; p <= kCardCount; ++p)
        deck.append(t.flow.deckAt(p));
    std::sort(deck.begin(), deck.end());
    for (int i = 0; i < kCardCount; ++i)
        QCOMPARE(deck[i], i + 1);
    source.reset();
    t.flow.shuffleDeck();
    QVERIFY(t.flow.deckAt(1) != 52 || t.flow.deckAt(2) != 51);
}

void TestRoundFlow::placementsAndTheReplacement_data()
{
    QTest::addColumn<int>("replaceWith");
    QTest::newRow("replacement with the 26th card") << 26;
    QTest::newRow("replacement with the 5th card") << 5;
    QTest::newRow("replacement with the 2nd card") << 2;
}

void TestRoundFlow::placementsAndTheReplacement()
{
    QFETCH(int, replaceWith);
    Table t({1});
    t.flow.startGame({"You", 5, {}});
    t.sent.clear();
    playGrid(t, 1, replaceWith);
    const QList<QByteArray> placed = t.named(1, cmd::placecard);
    QCOMPARE(placed.size(), 26);
    int next = 0;
    for (int i = 1; i <= 26; ++i) {
        const int cell = i == replaceWith ? 11 : cellCode(next / 5 + 1, next % 5 + 1);
        if (i != replaceWith)
            ++next;
        const QByteArray expected = msg(cmd::placecard,
                                        {1, cell, 26 - i, t.flow.deckAt(i), t.flow.deckAt(i + 1),
                                         i == 26 ? "f" : "t", i >= replaceWith ? 0 : 1},
                                        net::Closing::Plus);
        QCOMPARE(placed[i - 1], expected);
    }
    const LineScores score = scoreGrid(t.seats[1].board);
    QCOMPARE(t.seats[1].roundScore, score.roundScore);
    QCOMPARE(t.seats[1].total, score.roundScore);
    QVERIFY(t.seats[1].done);
    QCOMPARE(t.seats[1].finishTime, 120);
    QByteArray expectedScore = "CMD_myscore+1+" + QByteArray::number(score.roundScore) + '+' +
                               QByteArray::number(score.roundScore);
    for (int line = 1; line <= 10; ++line)
        expectedScore +=
            '+' + QByteArray::number(line) + '+' + QByteArray::number(score.lineAt(line));
    QCOMPARE(t.named(1, cmd::myscore), QList<QByteArray>{expectedScore});
    QCOMPARE(t.to(1).last(), expectedScore); // right after the finishing placement
}

void TestRoundFlow::occupiedSquareAfterReplacementIsInvalid()
{
    Table t({1});
    t.flow.startGame({"You", 5, {}});
    t.flow.placeCard(1, 11);
    t.flow.placeCard(1, 11); // the replacement
    t.sent.clear();
    const Grid before = t.seats[1].board;
    t.flow.placeCard(1, 11);
    QCOMPARE(t.sent, (QList<QPair<int, QByteArray>>{{1, "CMD_invalid+1+"}}));
    QCOMPARE(t.seats[1].board, before);
    QCOMPARE(t.seats[1].deckPosition, 3);
    // A finished grid refuses everything the same way.
    for (int i = 1; i < 25; ++i)
        t.flow.placeCard(1, cellCode(i / 5 + 1, i % 5 + 1));
    QVERIFY(t.seats[1].done);
    t.sent.clear();
    t.flow.placeCard(1, 55);
    QCOMPARE(t.sent, (QList<QPair<int, QByteArray>>{{1, "CMD_invalid+1+"}}));
}

void TestRoundFlow::everySeatGetsTheSameCards()
{
    Table t({1, 3, 5});
    t.flow.startGame({"You", 5, {}});
    playGrid(t, 3, 26, 10);
    playGrid(t, 5, 3, 7);
    // The 4th field of "CMD_placecard" is the card just placed.
    const auto seventh = [&](int seat) {
        return t.named(seat, cmd::placecard).value(6).split('+').value(4);
    };
    QCOMPARE(seventh(3), seventh(5));
    QCOMPARE(seventh(3), QByteArray::number(t.flow.deckAt(7)));
}

void TestRoundFlow::placementsOutsideARoundAreIgnored()
{
    Table t({1, 3});
    // Before any game: there is no deck to take a card from.
    t.flow.placeCard(1, 11);
    QVERIFY(t.sent.isEmpty());
    QVERIFY(t.seats[1].board.isEmpty());

    // During the pause after the results: seat 3 never finished; its late grid must not be
    // scored, and the round must not end a second time.
    t.flow.startGame({"You", 5, {}});
    playGrid(t, 1, 26);
    playGrid(t, 3, 26, 25);
    t.seats[2].done = true;    // keep the computer out of it
    t.tickUntilPhaseChanges(); // placing -> ending: seat 3 is not done, so time runs out
    t.tickUntilPhaseChanges(); // ending -> pause
    QCOMPARE(t.flow.phase(), Phase::Pause);
    const int total3 = t.seats[3].total;
    const Grid board3 = t.seats[3].board;
    t.sent.clear();
    t.flow.placeCard(3, 55);
    QVERIFY(t.sent.isEmpty());
    QCOMPARE(t.seats[3].board, board3);
    QCOMPARE(t.seats[3].total, total3);
    QCOMPARE(t.flow.phase(), Phase::Pause);
    QCOMPARE(t.flow.countdown(), 10);
}

void TestRoundFlow::lastGridDoneEndsTheRoundTwoSecondsLater()
{
    Table t({1, 2});
    t.flow.startGame({"You", 5, {}});
    playGrid(t, 1, 26);
    QCOMPARE(t.flow.phase(), Phase::Placing);
    playGrid(t, 2, 26);
    QCOMPARE(t.flow.phase(), Phase::Ending);
    QCOMPARE(t.flow.countdown(), 2);
    QVERIFY(!t.flow.computerRunning() || t.seats.allPlayersDone());
    t.sent.clear();
    t.flow.onRoundClockTick();
    QVERIFY(t.sent.isEmpty());
    t.flow.onRoundClockTick();
    QCOMPARE(t.to(1).value(0).left(13), QByteArray("CMD_endround+"));
    QCOMPARE(t.to(1).value(1).left(17), QByteArray("CMD_thebestround+"));
    QCOMPARE(t.flow.phase(), Phase::Pause);
    QCOMPARE(t.flow.countdown(), 10);
    QVERIFY(!t.flow.computerRunning());
}

void TestRoundFlow::placingTimeIsToldEveryFiveSeconds()
{
    Table t({1, 7});
    t.flow.startGame({"You", 1, {}});
    t.sent.clear();
    for (int i = 0; i < 11; ++i)
        t.flow.onRoundClockTick();
    const QList<QByteArray> told{"CMD_timeleft+115000+", "CMD_timeleft+110000+"};
    QCOMPARE(t.named(1, cmd::timeleft), told);
    QCOMPARE(t.named(7, cmd::timeleft), told); // spectators too
    // The host's four extra seconds count as none left; the ending and the pause say nothing.
    while (t.flow.phase() == Phase::Placing)
        t.flow.onRoundClockTick();
    QCOMPARE(t.named(1, cmd::timeleft).last(), QByteArray("CMD_timeleft+0+"));
    const qsizetype whenTimeWasUp = t.named(1, cmd::timeleft).size();
    for (int i = 0; i < 11; ++i)
        t.flow.onRoundClockTick();
    QCOMPARE(t.flow.phase(), Phase::Pause);
    QCOMPARE(t.named(1, cmd::timeleft).size(), whenTimeWasUp);
}

void TestRoundFlow::timeUpThenResults()
{
    Table t({1, 7});
    t.flow.startGame({"You", 5, {}});
    t.seats[2].done = true; // keep the computer out of it
    playGrid(t, 1, 26, 24); // 24 cards placed: not finished
    t.sent.clear();
    for (int i = 0; i < 123; ++i)
        t.flow.onRoundClockTick();
    // Nothing but the time left, every five seconds, to both.
    QCOMPARE(t.sent.size(), 2 * 24);
    for (const auto& [seat, message] : std::as_const(t.sent))
        QVERIFY(message.startsWith("CMD_timeleft+"));
    t.sent.clear();
    t.flow.onRoundClockTick(); // the 124th second
    QCOMPARE(t.sent, (QList<QPair<int, QByteArray>>{{1, "CMD_timeup+"}, {7, "CMD_timeup+"}}));
    QVERIFY(!t.flow.computerRunning());
    QCOMPARE(t.flow.phase(), Phase::Ending);
    t.flow.onRoundClockTick();
    t.flow.onRoundClockTick();
    // The unfinished grid scores nothing.
    QCOMPARE(t.named(1, cmd::endround).value(0),
             QByteArray("CMD_endround+1+0+0+2+0+0+3+0+0+4+0+0+5+0+0+6+0+0"));
    QCOMPARE(t.seats[1].total, 0);
}

void TestRoundFlow::bestRound_data()
{
    QTest::addColumn<QList<int>>("roundScores");
    QTest::addColumn<int>("best");
    QTest::newRow("all zero names seat 1") << QList<int>{0, 0, 0, 0, 0, 0} << 1;
    QTest::newRow("highest wins") << QList<int>{5, 7, 30, 2, 0, 0} << 3;
    QTest::newRow("a tie keeps the lower seat") << QList<int>{5, 30, 30, 2, 0, 30} << 2;
    QTest::newRow("empty last seat") << QList<int>{0, 0, 0, 0, 0, 1} << 6;
}

void TestRoundFlow::bestRound()
{
    QFETCH(QList<int>, roundScores);
    QFETCH(int, best);
    Table t({1});
    t.flow.startGame({"You", 5, {}});
    for (int s = 1; s <= 6; ++s) {
        t.seats[s].roundScore = roundScores[s - 1];
        t.seats[s].done = true;
    }
    t.seats[best].board.set(2, 3, 44);
    t.seats[best].lines[6] = 15;
    t.sent.clear();
    t.flow.endRound();
    QByteArray expected = "CMD_thebestround+" + QByteArray::number(best) + '+' +
                          QByteArray::number(roundScores[best - 1]);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            expected +=
                "+c+" + QByteArray::number(r * 10 + c) + '+' + (r == 2 && c == 3 ? "44" : "0");
    for (int line = 1; line <= 10; ++line)
        expected += "+s+" + QByteArray::number(line) + '+' + (line == 7 ? "15" : "0");
    QCOMPARE(t.named(1, cmd::thebestround), QList<QByteArray>{expected});
}

void TestRoundFlow::endOfGame_data()
{
    QTest::addColumn<QList<int>>("inUse");
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QList<int>>("placed");      // seats that placed a card in the game
    QTest::addColumn<bool>("placedInLastRound"); // somebody placed a card in the round just played
    QTest::addColumn<QByteArray>("announced");
    const QList<int> oneAndKlot{1, 2};
    QTest::newRow("player on seat 1 wins") << QList<int>{1} << QList<int>{50, 20, 0, 0, 0, 0}
                                           << oneAndKlot << true << QByteArray("CMD_winner+P1+");
    QTest::newRow("computer on empty seat 2 wins")
        << QList<int>{1} << QList<int>{20, 50, 0, 0, 0, 0} << oneAndKlot << true
        << QByteArray("CMD_winner+Klot+");
    QTest::newRow("player on seat 2 wins") << QList<int>{1, 2} << QList<int>{20, 50, 0, 0, 0, 0}
                                           << oneAndKlot << true << QByteArray("CMD_winner+P2+");
    QTest::newRow("a total without a card placed does not win")
        << QList<int>{1, 4} << QList<int>{20, 10, 0, 60, 0, 0} << oneAndKlot << true
        << QByteArray("CMD_winner+P1+");
    QTest::newRow("two share the lead") << QList<int>{1} << QList<int>{30, 30, 0, 0, 0, 0}
                                        << oneAndKlot << true << QByteArray("CMD_tie+");
    QTest::newRow("a lead of 0 shared by those who played")
        << QList<int>{1} << QList<int>{0, 0, 0, 0, 0, 0} << oneAndKlot << true
        << QByteArray("CMD_tie+");
    QTest::newRow("a lead of 0 held alone") << QList<int>{1} << QList<int>{0, -5, 0, 0, 0, 0}
                                            << oneAndKlot << true << QByteArray("CMD_winner+P1+");
    QTest::newRow("lone leader on seat 6, played by the computer")
        << QList<int>{1} << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5, 6} << true
        << QByteArray("CMD_winner+Krazy+");
    QTest::newRow("a lone leader wins though nobody placed in the last round")
        << QList<int>{1, 2} << QList<int>{40, 30, 0, 0, 0, 0} << QList<int>{1, 2} << false
        << QByteArray("CMD_winner+P1+");
    QTest::newRow("nobody placed a card in the game: no winner")
        << QList<int>{1, 2} << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{} << false
        << QByteArray("CMD_nowinner+");
    QTest::newRow("a shared lead and nobody placed in the last round: no winner")
        << QList<int>{1, 2} << QList<int>{30, 30, 0, 0, 0, 0} << QList<int>{1, 2} << false
        << QByteArray("CMD_nowinner+");
}

void TestRoundFlow::endOfGame()
{
    QFETCH(QList<int>, inUse);
    QFETCH(QList<int>, totals);
    QFETCH(QList<int>, placed);
    QFETCH(bool, placedInLastRound);
    QFETCH(QByteArray, announced);
    Table t({1});
    for (int s : inUse)
        if (s != 1) {
            while (t.seats.highestSeat() < s)
                t.seats.assignSeat();
            t.seats[s].name = "P" + QByteArray::number(s);
        }
    t.flow.startGame({"You", 1, {}});
    if (placedInLastRound)
        t.flow.placeCard(1, 11);
    for (int s = 1; s <= 6; ++s) {
        t.seats[s].total = totals[s - 1];
        t.seats[s].placedThisGame = placed.contains(s);
        t.seats[s].done = true;
    }
    t.flow.endRound();
    t.sent.clear();
    t.tickUntilPhaseChanges(); // the pause runs out: round 2 would start
    QCOMPARE(t.to(1).value(0), announced);
    const bool over = !announced.startsWith("CMD_tie");
    QCOMPARE(t.flow.gameRunning(), !over);
    QCOMPARE(t.flow.phase(), over ? Phase::None : Phase::Placing);
    QCOMPARE(t.flow.roundNumber(), 2);
    if (announced.startsWith("CMD_nowinner")) {
        // Everybody hears why, and the clocks stay still: no round 2 is dealt.
        for (int s : inUse)
            QVERIFY(t.to(s).value(1).contains(
                "Nobody placed a card in round 1, so the game ends without a winner."));
        QVERIFY(t.named(1, cmd::nextplayer).isEmpty());
        QVERIFY(!t.flow.computerRunning());
        const qsizetype sent = t.sent.size();
        t.flow.onRoundClockTick();
        QCOMPARE(t.sent.size(), sent);
    }
}

void TestRoundFlow::tieAddsARound()
{
    Table t({1});
    t.flow.startGame({"You", 1, {}});
    t.flow.placeCard(1, 11);
    t.seats[1].total = t.seats[2].total = 30;
    t.seats[1].placedThisGame = t.seats[2].placedThisGame = true;
    for (int s = 1; s <= 6; ++s)
        t.seats[s].done = true;
    t.flow.endRound();
    t.tickUntilPhaseChanges();
    QCOMPARE(t.flow.roundNumber(), 2); // roundCount + 1
    QCOMPARE(t.named(1, cmd::nextplayer).last(), QByteArray("CMD_nextplayer+1+2+"));
    // The lead is broken in the extra round: the next round start announces the winner.
    t.seats[1].total = 31;
    for (int s = 1; s <= 6; ++s)
        t.seats[s].done = true;
    t.flow.endRound();
    t.tickUntilPhaseChanges();
    QCOMPARE(t.to(1).last(), QByteArray("CMD_winner+P1+"));
    QCOMPARE(t.named(1, cmd::tie).size(), 1);
}

void TestRoundFlow::leavingMidRound()
{
    Table t({1, 2, 4});
    t.flow.startGame({"You", 5, {}});
    playGrid(t, 2, 26, 5);
    // Seat 2's player leaves and takes the grid along: the computer plays the rest of the
    // round on an empty grid of its own, from the first card.
    t.seats.release(2);
    t.flow.seatLeft(2);
    QVERIFY(!t.seats[2].done);
    QVERIFY(t.seats[2].board.isEmpty());
    t.flow.onComputerTick();
    QCOMPARE(t.seats[2].deckPosition, 2);
    // Seat 4 leaves: it scores nothing; once seat 1 and seat 2 are done, the round ends.
    t.seats.release(4);
    t.flow.seatLeft(4);
    QVERIFY(t.seats[4].done);
    playGrid(t, 1, 26);
    QCOMPARE(t.flow.phase(), Phase::Placing);
    for (int i = 0; i < 30 && !t.seats[2].done; ++i)
        t.flow.onComputerTick();
    QCOMPARE(t.flow.phase(), Phase::Ending);
    QCOMPARE(t.seats[4].roundScore, 0);
}

void TestRoundFlow::newcomerIsBroughtIntoTheGame_data()
{
    // Whatever the previous occupant left, the newcomer plays on an empty grid from the round's
    // first card, with a total of 0.
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("placedBefore"); // by the previous occupant; 26 = finished
    QTest::addColumn<bool>("board");
    QTest::newRow("free player seat, empty grid") << 4 << 0 << true;
    QTest::newRow("free player seat, grid under way") << 4 << 3 << true;
    QTest::newRow("previous occupant finished") << 4 << 26 << true;
    QTest::newRow("spectator seat") << 8 << 0 << false;
}

void TestRoundFlow::newcomerIsBroughtIntoTheGame()
{
    QFETCH(int, seat);
    QFETCH(int, placedBefore);
    QFETCH(bool, board);
    Table t({1, 3, 4, 7, 8, 9});
    t.flow.startGame({"You", 3, {}});
    t.seats[1].total = 12;
    if (seat <= 6) {
        playGrid(t, seat, 26, placedBefore);
        t.seats[seat].total = 40; // the previous occupant's
        t.seats.release(seat);
        t.flow.seatLeft(seat);
        QVERIFY(t.seats[seat].done);
        QCOMPARE(t.seats[seat].total, 0);
    }
    for (int i = 0; i < 10; ++i)
        t.flow.onRoundClockTick();
    t.seats[seat].inUse = true; // the newcomer's connection
    t.seats[seat].loggedIn = true;
    t.sent.clear();
    t.flow.bringIntoGame(seat, true);
    QCOMPARE(t.to(seat).value(0),
             "CMD_loadstats+" + QByteArray::number(seat) + "+3+1+120+110+1+12+2+0+3+0+4+0+5+0+6+0");
    // Every window that comes in during the placing hears how much of it is left.
    QCOMPARE(t.to(seat).size(), board ? 4 : 2);
    QCOMPARE(t.to(seat).last(), QByteArray("CMD_timeleft+110000+"));
    if (!board)
        return;
    QVERIFY(!t.seats[seat].done);
    QCOMPARE(t.seats[seat].total, 0);
    QCOMPARE(t.to(seat).value(1), "CMD_loadboard+" + QByteArray::number(seat) + '+' +
                                      QByteArray::number(t.flow.deckAt(1)) + "+26+0+0+0");
    QCOMPARE(t.to(seat).value(2),
             QByteArray("CMD_chat+0+A round is under way, so you play it now on an empty grid "
                        "from its first card. Your total starts at 0.|clGreen"));
    // The newcomer's grid is its own: the round's cards from the first.
    playGrid(t, seat, 26, 1);
    QCOMPARE(t.seats[seat].board.at(1, 1), t.flow.deckAt(1));
}

void TestRoundFlow::newcomerBetweenRoundsWaitsForTheNext()
{
    Table t({1, 4});
    t.flow.startGame({"You", 3, {}});
    playGrid(t, 1, 26);
    playGrid(t, 4, 26);
    t.seats[4].total = 55;
    for (int i = 0; i < 30 && !t.seats[2].done; ++i)
        t.flow.onComputerTick();
    QCOMPARE(t.flow.phase(), Phase::Ending);
    t.seats.release(4);
    t.flow.seatLeft(4);
    t.seats[4].inUse = true;
    t.seats[4].loggedIn = true;
    t.sent.clear();
    t.flow.bringIntoGame(4, true);
    QCOMPARE(t.to(4).size(), 2);
    QCOMPARE(
        t.to(4).value(1),
        QByteArray("CMD_chat+0+You play from the next round. Your total starts at 0.|clGreen"));
    // The round ends without a score for the newcomer, and cards it sends meanwhile go nowhere.
    t.flow.placeCard(4, 11);
    QVERIFY(t.seats[4].board.isEmpty());
    t.flow.onRoundClockTick();
    t.flow.onRoundClockTick();
    QCOMPARE(t.flow.phase(), Phase::Pause);
    QVERIFY(t.named(1, cmd::endround).value(0).contains("+4+0+0"));
    // The next round deals it in.
    for (int i = 0; i < 10; ++i)
        t.flow.onRoundClockTick();
    QCOMPARE(t.flow.phase(), Phase::Placing);
    QVERIFY(!t.seats[4].done);
}

void TestRoundFlow::klotsTotalAndGridStayKlots()
{
    Table t({1});
    t.flow.startGame({"You", 5, {}});
    for (int i = 0; i < 3; ++i)
        t.flow.onComputerTick();
    QCOMPARE(t.seats[2].deckPosition, 4);
    t.seats[2].total = 33; // Klot's from earlier rounds

    // A connection that comes and goes without logging in takes nothing of Klot's.
    t.seats.assignSeat();
    t.seats.release(2);
    t.flow.seatLeft(2, false);
    QCOMPARE(t.seats[2].deckPosition, 4);
    QCOMPARE(t.seats[2].total, 33);

    // Eve takes seat 2 mid-round: nothing of Klot's is hers, and Klot stops.
    QCOMPARE(t.seats.assignSeat(), std::optional<int>(2));
    t.seats[2].name = QStringLiteral("Eve");
    t.seats[2].loggedIn = true;
    t.flow.bringIntoGame(2, true);
    QCOMPARE(t.seats[2].total, 0);
    QCOMPARE(t.seats[2].deckPosition, 1);
    QVERIFY(t.seats[2].board.isEmpty());
    t.flow.onComputerTick();
    QCOMPARE(t.seats[2].deckPosition, 1);
    t.flow.placeCard(2, 11);
    QCOMPARE(t.seats[2].board.at(1, 1), t.flow.deckAt(1));

    // She leaves: Klot comes back on an empty grid of his own, and plays it.
    t.seats.release(2);
    t.flow.seatLeft(2);
    QCOMPARE(t.seats[2].total, 0);
    QVERIFY(t.seats[2].board.isEmpty());
    QVERIFY(!t.seats[2].done);
    t.flow.onComputerTick();
    QCOMPARE(t.seats[2].deckPosition, 2);
}

void TestRoundFlow::onlyThoseWhoPlacedACardWin()
{
    Table t({1, 3});
    t.flow.startGame({"You", 1, {}});
    playGrid(t, 1, 26);
    for (int i = 0; i < 30 && !t.seats[2].done; ++i)
        t.flow.onComputerTick();
    // Seat 3 never places a card; a total it did not earn here must not make it the winner.
    t.seats[3].total = 1000;
    for (int i = 0; i < 5000 && t.flow.gameRunning(); ++i) {
        t.flow.onRoundClockTick();
        if (t.flow.phase() == Phase::Placing && !t.seats[1].done) {
            playGrid(t, 1, 26);
            for (int k = 0; k < 30 && !t.seats[2].done; ++k)
                t.flow.onComputerTick();
        }
    }
    const QList<QByteArray> won = t.named(1, cmd::winner);
    QCOMPARE(won.size(), 1);
    QVERIFY2(!won[0].contains("P3"), won[0].constData());
}

void TestRoundFlow::computerPlaysSeatTwoAndJustWatchers()
{
    Table t({1, 4});
    t.flow.startGame({"You", 5, {}});
    t.seats[4].autoPlay = true;
    t.sent.clear();
    t.flow.onComputerTick();
    QCOMPARE(t.seats[2].deckPosition, 2);
    QCOMPARE(t.seats[4].deckPosition, 2);
    QCOMPARE(t.seats[1].deckPosition, 1);
    // Seat 2 is empty so nobody hears its move; the just-watcher sees its own.
    QCOMPARE(t.sent.size(), 1);
    QCOMPARE(t.sent[0].first, 4);
    // Both computer grids finish in 26 ticks.
    for (int i = 1; i < 26; ++i)
        t.flow.onComputerTick();
    QVERIFY(t.seats[2].done && t.seats[4].done);
    QCOMPARE(t.named(4, cmd::myscore).size(), 1);
}

void TestRoundFlow::botSpeedIsReadAtEachRestart()
{
    Table t({1, 2});
    t.botSpeed = 500;
    t.flow.startGame({"You", 5, {}});
    QCOMPARE(t.flow.computerInterval(), std::chrono::milliseconds(500));
    t.botSpeed = 2000;
    t.seats.release(2);
    t.flow.seatLeft(2);
    QCOMPARE(t.flow.computerInterval(), std::chrono::milliseconds(2000));
    QCOMPARE(t.botSpeedReads, 2);
}

void TestRoundFlow::timeScaleExtremes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("clock");    // the round clock's second, in milliseconds
    QTest::addColumn<int>("computer"); // the slow computer player's tick
    QTest::newRow("real time") << 1.0 << 1000 << 2000;
    QTest::newRow("fastest") << 0.001 << 1 << 2;
    QTest::newRow("faster than fastest") << 1e-300 << 1 << 2;
    QTest::newRow("slowest") << 100.0 << 100000 << 200000;
    // Once 2,000 ms came out as 1,705,032,704 ms here.
    QTest::newRow("three million") << 3e6 << 100000 << 200000;
    QTest::newRow("1e300") << 1e300 << 100000 << 200000;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1000 << 2000;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1000 << 2000;
    QTest::newRow("zero") << 0.0 << 1000 << 2000;
    QTest::newRow("negative") << -2.0 << 1000 << 2000;
}

void TestRoundFlow::timeScaleExtremes()
{
    QFETCH(double, scale);
    QFETCH(int, clock);
    QFETCH(int, computer);
    Table t({1, 2}, 1, scale);
    t.botSpeed = 2000;
    t.flow.startGame({"You", 5, {}});
    QCOMPARE(t.flow.clockInterval(), std::chrono::milliseconds(clock));
    QCOMPARE(t.flow.computerInterval(), std::chrono::milliseconds(computer));
}

void TestRoundFlow::seededGameIsReproducible_data()
{
    QTest::addColumn<bool>("askSkill");
    QTest::newRow("no skill setting") << false;
    // Asking for the skill at each move must not disturb Klot's draws.
    QTest::newRow("Classic skill") << true;
}

void TestRoundFlow::seededGameIsReproducible()
{
    QFETCH(bool, askSkill);
    Table t({1}, 2024);
    if (askSkill)
        t.flow.setBotSkillSource([] { return BotSkill::Classic; });
    t.flow.startGame({"You", 5, {}});
    QList<int> deck;
    for (int p = 1; p <= 26; ++p)
        deck.append(t.flow.deckAt(p));
    // Klot's first moves, in order.
    QList<int> klot;
    for (int i = 0; i < 8; ++i) {
        const Grid before = t.seats[2].board;
        t.flow.onComputerTick();
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                if (t.seats[2].board.at(r, c) != before.at(r, c))
                    klot.append(cellCode(r, c));
    }
    QCOMPARE(deck, (QList<int>{51, 25, 19, 4,  38, 32, 23, 42, 44, 43, 26, 39, 50,
                               16, 24, 21, 11, 35, 6,  9,  31, 28, 30, 22, 3,  47}));
    QCOMPARE(klot, (QList<int>{41, 21, 22, 13, 31, 32, 24, 45}));
}

QTEST_GUILESS_MAIN(TestRoundFlow)
#include "test_roundflow.moc"
