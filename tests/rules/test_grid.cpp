/*
 * Checks the board rules: which two-digit codes name squares, how the ten lines read across rows
 * and down columns, and when a grid counts as finished. It also checks how a full grid scores line
 * by line and how the daily deck follows from a date string. gridOf fills a Grid square by square
 * from a 5×5 array, so scoring cases can be written as literal tables.
 */
#include "rules/cards.h"
#include "rules/dailydeal.h"
#include "rules/grid.h"

#include <QTest>
#include <algorithm>

using namespace quintara;

namespace {

// Rows written top to bottom; 0 is an empty square.
Grid gridOf(const std::array<std::array<int, 5>, 5>& rows)
{
    Grid g;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            g.set(r, c, rows[static_cast<unsigned>(r - 1)][static_cast<unsigned>(c - 1)]);
    return g;
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void cellCodes_data();
    void cellCodes();
    void lines();
    void finished_data();
    void finished();
    void scoring_data();
    void scoring();
    void dailyDeal();
    void dailyDealIsPinned();
};

void TestGrid::cellCodes_data()
{
    // A square's code is row × 10 + column, with both digits from 1 to 5. So 11, 35 and 55 pass,
    // while 10, 16, 66, single digits, negatives and three-digit codes fail.
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("valid");
    QTest::newRow("11") << 11 << true;
    QTest::newRow("55") << 55 << true;
    QTest::newRow("35") << 35 << true;
    QTest::newRow("10") << 10 << false;
    QTest::newRow("16") << 16 << false;
    QTest::newRow("66") << 66 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-11") << -11 << false;
    QTest::newRow("111") << 111 << false;
}

void TestGrid::cellCodes()
{
    QFETCH(int, cell);
    QFETCH(bool, valid);
    QCOMPARE(isCellCode(cell), valid);
}

void TestGrid::lines()
{
    Grid g;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            g.set(r, c, cellCode(r, c));
    QCOMPARE(g.line(1), (std::array<int, 5>{11, 12, 13, 14, 15}));
    QCOMPARE(g.line(5), (std::array<int, 5>{51, 52, 53, 54, 55}));
    QCOMPARE(g.line(6), (std::array<int, 5>{11, 21, 31, 41, 51}));
    QCOMPARE(g.line(10), (std::array<int, 5>{15, 25, 35, 45, 55}));
}

void TestGrid::finished_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("replacementDue");
    QTest::addColumn<bool>("done");
    // A round is finished only when all 25 squares hold a card and the replacement is no longer
    // due.
    QTest::newRow("25 squares, replacement still open") << true << true << false;
    QTest::newRow("25 squares, replacement used") << true << false << true;
    QTest::newRow("24 squares, replacement used") << false << false << false;
}

void TestGrid::finished()
{
    Grid g;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            g.set(r, c, (r - 1) * 5 + c);
    QFETCH(bool, full);
    if (!full)
        g.set(3, 3, kNoCard);
    QFETCH(bool, replacementDue);
    QFETCH(bool, done);
    QCOMPARE(isGridFinished(g, replacementDue), done);
}

using Rows = std::array<std::array<int, 5>, 5>;
using Lines = std::array<int, 10>;

void TestGrid::scoring_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("total");

    // Row 1 a royal flush in spades; the other cards were picked so that nothing else scores.
    QTest::newRow("royal flush in row 1 only") << Rows{{{48, 49, 50, 51, 52},
                                                        {40, 15, 45, 39, 34},
                                                        {18, 8, 10, 30, 27},
                                                        {25, 26, 43, 16, 46},
                                                        {2, 20, 9, 23, 31}}}
                                               << Lines{100, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 100;

    // Each row holds exactly one pair and scores 2, while the expected columns score nothing.
    QTest::newRow("five paired rows") << Rows{{{24, 35, 8, 22, 49},
                                               {42, 21, 43, 12, 16},
                                               {15, 14, 13, 52, 17},
                                               {23, 36, 28, 7, 38},
                                               {4, 18, 27, 31, 11}}}
                                      << Lines{2, 2, 2, 2, 2, 0, 0, 0, 0, 0} << 10;

    // Suit rows and rank columns, as the computer player aims for.
    QTest::newRow("flush rows, four-of-a-kind columns")
        << Rows{{{1, 2, 3, 4, 6},
                 {14, 15, 16, 17, 19},
                 {27, 28, 29, 30, 32},
                 {40, 41, 42, 43, 45},
                 {13, 26, 39, 52, 12}}}
        << Lines{20, 20, 20, 20, 50, 50, 50, 50, 50, 50} << 380;

    // Row 1 is ten to ace of clubs (100), rows 2 to 4 are flushes (20 each) and row 5 runs two to
    // six of clubs (75). Columns 1 to 4 each hold four of one rank (50 each) and column 5 scores
    // 10, so the total is 100 + 60 + 75 + 200 + 10 = 445.
    QTest::newRow("royal, straight flush, straight")
        << Rows{{{9, 10, 11, 12, 13},
                 {22, 23, 24, 25, 14},
                 {35, 36, 37, 38, 27},
                 {48, 49, 50, 51, 40},
                 {1, 2, 3, 4, 5}}}
        << Lines{100, 20, 20, 20, 75, 50, 50, 50, 50, 10} << 445;
}

void TestGrid::scoring()
{
    QFETCH(Rows, rows);
    QFETCH(Lines, lines);
    // scoreGrid returns each line's points, rows then columns, and a roundScore that is their sum
    // in every case here.
    const LineScores score = scoreGrid(gridOf(rows));
    QCOMPARE(score.lines, lines);
    QFETCH(int, total);
    QCOMPARE(score.roundScore, total);
}

// The day's deck: a whole deck, the same for the same date every time, another the next day.
void TestGrid::dailyDeal()
{
    // dailyDeck depends only on the date string it is given.
    const auto today = dailyDeck("2026-12-17");
    QVERIFY(today == dailyDeck("2026-12-17"));
    auto sorted = today;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the deck must be exactly 1 to kCardCount, with every card once and none missing.
    for (int i = 0; i < kCardCount; ++i)
        QCOMPARE(sorted[static_cast<unsigned>(i)], i + 1);
    // Neighbouring days, the same day a year later and the same text with a trailing space all
    // give different decks, so the deck follows the exact string.
    for (const char* other : {"2026-12-18", "2026-12-16", "2027-12-17", "2026-12-17 "})
        QVERIFY2(dailyDeck(other) != today, other);
    // The cards of a round differ between two days, not only their order past the deal.
    const auto tomorrow = dailyDeck("2026-12-18");
    QVERIFY(!std::equal(today.begin(), today.begin() + kCardsPerRound, tomorrow.begin()));
}

// Every machine of this version deals these cards on this day; a change here changes every
// player's daily deal and their comparisons with earlier days.
void TestGrid::dailyDealIsPinned()
{
    const auto deck = dailyDeck("2026-12-17");
    const std::array<int, kCardsPerRound> golden{20, 5,  19, 42, 15, 32, 9, 21, 7,
                                                 3,  18, 24, 12, 37, 28, 6, 46, 26,
                                                 41, 43, 38, 16, 14, 2,  8, 11};
    // The first kCardsPerRound cards and the seed are checked separately, so a failure shows
    // whether the seed or the shuffle made from it has moved.
    QVERIFY(std::equal(golden.begin(), golden.end(), deck.begin()));
    QCOMPARE(dailySeed("2026-12-17"), 0xD9EC9668E747E0ACull);
}

QTEST_APPLESS_MAIN(TestGrid)
#include "test_grid.moc"
