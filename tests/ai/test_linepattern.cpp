#include "ai/linekey.h"
#include "ai/unseen.h"
#include "rules/cards.h"

#include <QTest>

using namespace quintara;
using namespace quintara::ai;

Q_DECLARE_METATYPE(quintara::ai::LineCards)

namespace {

// Card code from rank 2..14 (ace 14) and suit letter c, d, h, s.
constexpr int card(int rank, char suit)
{
    const int s = suit == 'c' ? 0 : suit == 'd' ? 1 : suit == 'h' ? 2 : 3;
    return cardOf(rank - 2, s);
}

} // namespace

// How a partial line is summed up decides everything the expert learns, so the odd corners of
// poker (the ace low and high, flushes that run out of cards, pairs that cannot improve) are
// pinned here.
class TestLinePattern : public QObject
{
    Q_OBJECT

private slots:
    void cardCodes();
    void patterns_data();
    void patterns();
    void fullLineIsItsHand();
    void keysKeepStagesApart();
};

void TestLinePattern::cardCodes()
{
    QCOMPARE(card(2, 'c'), 1);
    QCOMPARE(card(14, 'c'), 13);
    QCOMPARE(card(13, 'd'), 25);
    QCOMPARE(card(14, 's'), 52);
    QCOMPARE(rankOf(13), 12);
    QCOMPARE(suitOf(27), 2);
}

void TestLinePattern::patterns_data()
{
    QTest::addColumn<LineCards>("line");
    QTest::addColumn<QList<int>>("alsoSeen"); // besides the line's own cards
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("flush");
    QTest::addColumn<int>("straight");
    QTest::addColumn<int>("straightFlush");
    QTest::addColumn<int>("outs");

    // Shapes: 0 {1}, 1 {1,1}, 2 {2}, 3 {1,1,1}, 4 {2,1}, 5 {3}, 6 {1,1,1,1}, 7 {2,1,1}, 8 {2,2},
    // 9 {3,1}, 10 {4}.
    QTest::newRow("empty line") << LineCards{} << QList<int>{} << 0 << 0 << 0 << 0 << 0;
    // Four hearts five to eight: the four or the nine of any suit makes the straight, the four
    // or nine of hearts the straight flush, nine hearts are left for the flush.
    QTest::newRow("open-ended straight flush draw")
        << LineCards{card(5, 'h'), 0, card(6, 'h'), card(7, 'h'), card(8, 'h')} << QList<int>{} << 6
        << 10 << 8 << 2 << 12;
    QTest::newRow("a seen card closes one end")
        << LineCards{card(5, 'h'), card(6, 'h'), card(7, 'h'), card(8, 'h'), 0}
        << QList<int>{card(9, 'h'), card(9, 'c')} << 6 << 9 << 6 << 1 << 12;
    // Ace low: only five to ace is open, and the five of hearts is gone.
    QTest::newRow("wheel draw") << LineCards{card(14, 'h'), card(2, 'h'), card(3, 'h'),
                                             card(4, 'h'), 0}
                                << QList<int>{card(5, 'h')} << 6 << 9 << 3 << 0 << 12;
    // Ace high: ten to ace is the one straight left, and the royal flush is alive.
    QTest::newRow("royal draw") << LineCards{card(14, 's'), card(13, 's'), card(12, 's'), 0, 0}
                                << QList<int>{} << 3 << 11 << 1 << 4 + 1 << 9;
    QTest::newRow("no straight around the corner")
        << LineCards{card(12, 'c'), card(13, 'd'), card(14, 'h'), card(2, 's'), 0} << QList<int>{}
        << 6 << 0 << 0 << 0 << 12;
    // Five spades left for a line that needs two more: alive; then three gone: dead.
    QTest::newRow("flush alive on few cards")
        << LineCards{card(2, 's'), card(9, 's'), card(13, 's'), 0, 0}
        << QList<int>{card(3, 's'), card(4, 's'), card(5, 's'), card(6, 's'), card(7, 's')} << 3
        << 1 + 5 << 0 << 0 << 9;
    QTest::newRow("flush dead") << LineCards{card(2, 's'), card(9, 's'), card(13, 's'), 0, 0}
                                << QList<int>{card(3, 's'),  card(4, 's'),  card(5, 's'),
                                              card(6, 's'),  card(7, 's'),  card(8, 's'),
                                              card(10, 's'), card(11, 's'), card(12, 's')}
                                << 3 << 0 << 0 << 0 << 9;
    // Pairs: the unseen cards of the pair's rank, and of the other ranks held once.
    QTest::newRow("pair") << LineCards{0, card(9, 'c'), 0, card(9, 'd'), 0} << QList<int>{} << 2
                          << 0 << 0 << 0 << 2;
    QTest::newRow("pair and a king") << LineCards{card(9, 'c'), card(9, 'd'), card(13, 's'), 0, 0}
                                     << QList<int>{card(13, 'h')} << 4 << 0 << 0 << 0 << 2 * 4 + 2;
    QTest::newRow("two pairs, one of them dead")
        << LineCards{card(9, 'c'), card(9, 'd'), card(4, 's'), card(4, 'h'), 0}
        << QList<int>{card(9, 'h'), card(9, 's'), card(4, 'c')} << 8 << 0 << 0 << 0 << 0 * 3 + 1;
    QTest::newRow("trips and a single")
        << LineCards{card(7, 'c'), card(7, 'd'), card(7, 's'), card(3, 'h'), 0} << QList<int>{} << 9
        << 0 << 0 << 0 << 1 * 4 + 3;
    QTest::newRow("four of a kind")
        << LineCards{card(7, 'c'), card(7, 'd'), card(7, 's'), card(7, 'h'), 0} << QList<int>{}
        << 10 << 0 << 0 << 0 << 0;
}

void TestLinePattern::patterns()
{
    QFETCH(LineCards, line);
    QFETCH(QList<int>, alsoSeen);
    Unseen unseen = Unseen::fullDeck();
    for (int c : line)
        unseen.remove(c);
    for (int c : alsoSeen)
        unseen.remove(c);
    const LinePattern p = linePattern(line, unseen);
    QTEST(p.shape, "shape");
    QTEST(p.flush, "flush");
    QTEST(p.straight, "straight");
    QTEST(p.straightFlush, "straightFlush");
    QTEST(p.outs, "outs");
}

void TestLinePattern::fullLineIsItsHand()
{
    const LineCards royal{card(10, 'd'), card(11, 'd'), card(12, 'd'), card(13, 'd'),
                          card(14, 'd')};
    QCOMPARE(linePattern(royal, Unseen::fullDeck()).cards, 5);
    QCOMPARE(linePattern(royal, Unseen::fullDeck()).shape, int(RoyalFlush));
    QCOMPARE(linePoints(royal), 100);
}

void TestLinePattern::keysKeepStagesApart()
{
    LinePattern p;
    p.cards = 3;
    p.shape = 3;
    p.flush = 7;
    p.straight = 2;
    p.outs = 9;
    // The same pattern at other stages, and its coarse stand-in, are other keys.
    const std::uint32_t key = fineKey(p, {10, Stage::ReplacementDue});
    QVERIFY(key != fineKey(p, {10, Stage::NoReplacement}));
    QVERIFY(key != fineKey(p, {10, Stage::ReplacementUsed}));
    QVERIFY(key != fineKey(p, {11, Stage::ReplacementDue}));
    QVERIFY(!isCoarseKey(key));
    QCOMPARE(coarseOf(key), coarseKey(p, {10, Stage::ReplacementDue}));
    QVERIFY(isCoarseKey(coarseOf(key)));
    // The coarse key forgets the counts but not whether a flush or straight is alive.
    LinePattern dead = p;
    dead.flush = 0;
    QVERIFY(coarseKey(dead, {10, Stage::ReplacementDue}) != coarseOf(key));
    dead = p;
    dead.flush = 3;
    dead.outs = 1;
    QCOMPARE(coarseKey(dead, {10, Stage::ReplacementDue}), coarseOf(key));

    // The stage follows from the count of unseen cards: 25 - empties on the grid, one more
    // thrown away once a 26-card round's replacement is used.
    QCOMPARE(Stage::of(20, true, 47).phase, int(Stage::ReplacementDue));
    QCOMPARE(Stage::of(20, false, 47).phase, int(Stage::NoReplacement));
    QCOMPARE(Stage::of(20, false, 46).phase, int(Stage::ReplacementUsed));
}

QTEST_GUILESS_MAIN(TestLinePattern)
#include "test_linepattern.moc"
