/*
 * Tests the computer player's placement rules, its suit-row mapping and the seeded random source
 * they draw on. Boards are built from (cell code, card) pairs by gridOf, or by fullGrid, which
 * fills every other square with unused non-ace cards. Table-driven rows give a board, a card and
 * the cell classicMove must choose. Loops over many seeds check that random choices stay within
 * the allowed squares and reach every one of them. A full-round loop checks that a square is
 * refilled only once the grid is full, and only once per round.
 */
#include "host/computerplayer.h"
#include "host/random.h"
#include "rules/cards.h"

#include <QTest>
#include <set>

using namespace quintara;
using namespace quintara::host;

using Squares = QList<QPair<int, int>>; // cell code, card

namespace {

Grid gridOf(const Squares& squares)
{
    Grid g;
    for (const auto& [cell, card] : squares)
        g.set(cellRow(cell), cellColumn(cell), card);
    return g;
}

// A full grid of distinct non-aces except where given.
Grid fullGrid(const Squares& fixed)
{
    Grid g = gridOf(fixed);
    std::set<int> used;
    for (const auto& sq : fixed)
        used.insert(sq.second);
    // next only grows, so each empty square takes the smallest card that is neither fixed
    // elsewhere nor an ace. With no fixed squares, this gives the first 25 non-ace codes in
    // row-major order.
    int next = 1;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            // Fixed squares keep their card; only empty ones are filled.
            if (g.at(r, c) != kNoCard)
                continue;
            while (used.count(next) || rankOf(next) == kAce)
                ++next;
            g.set(r, c, next);
            used.insert(next);
        }
    return g;
}

} // namespace

class TestComputerPlayer : public QObject
{
    Q_OBJECT

private slots:
    void suitRow_data();
    void suitRow();
    void rules_data();
    void rules();
    void randomColumnStaysOnSuitRow();
    void replacementWithoutEqualRankGoesAnywhere();
    void aFullRoundFillsTheGridAndReplacesOnce();
    void uniformCoversItsRangeOnly();
};

void TestComputerPlayer::suitRow_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("suit");
    // The rows expect cards 1–13 on suit row 1, 14–26 on row 2, 27–39 on row 3 and 40–52 on row 4;
    // 0 and 53 fall outside these ranges and still expect row 1.
    QTest::newRow("two of clubs") << 1 << 1;
    QTest::newRow("ace of clubs") << 13 << 1;
    QTest::newRow("two of diamonds") << 14 << 2;
    QTest::newRow("ace of diamonds") << 26 << 2;
    QTest::newRow("two of hearts") << 27 << 3;
    QTest::newRow("ace of hearts") << 39 << 3;
    QTest::newRow("two of spades") << 40 << 4;
    QTest::newRow("ace of spades") << 52 << 4;
    QTest::newRow("no card") << 0 << 1;
    QTest::newRow("beyond the deck") << 53 << 1;
}

void TestComputerPlayer::suitRow()
{
    QFETCH(int, card);
    QFETCH(int, suit);
    QCOMPARE(host::suitRow(card), suit);
}

void TestComputerPlayer::rules_data()
{
    QTest::addColumn<Squares>("board");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("cell");

    // The five of hearts, then the other fives, on an empty grid.
    QTest::newRow("rule 3: first empty column, suit row") << Squares{} << 30 << 31;
    // The rule 1 rows build on each other. Each board adds the previous row's card at its expected
    // cell, for example card 30 at 31 here.
    QTest::newRow("rule 1: five of clubs beside the five") << Squares{{31, 30}} << 4 << 11;
    QTest::newRow("rule 1: five of diamonds") << Squares{{31, 30}, {11, 4}} << 17 << 21;
    QTest::newRow("rule 1: five of spades") << Squares{{31, 30}, {11, 4}, {21, 17}} << 43 << 41;
    // Empty squares share the ace's rank class.
    QTest::newRow("rule 1: ace of spades on an empty grid") << Squares{} << 52 << 41;
    QTest::newRow("rule 1: ace passes a column whose suit square is taken")
        << Squares{{41, 40}} << 52 << 42;
    QTest::newRow("rule 2: suit square taken, row 5 below the equal rank")
        << Squares{{11, 4}, {21, 15}} << 17 << 51;
    QTest::newRow("rule 4: first column holding one card")
        << Squares{{11, 2}, {21, 16}, {12, 3}, {13, 5}, {14, 6}, {25, 20}} << 35 << 32;
    QTest::newRow("rule 6: suit row full, first empty square of row 5")
        << Squares{{11, 14}, {12, 15}, {13, 16}, {14, 17}, {15, 18}, {51, 19}} << 10 << 52;
    QTest::newRow("rule 7: suit row and row 5 full, first empty square")
        << Squares{{11, 14}, {12, 15}, {13, 16}, {14, 17}, {15, 18},
                   {51, 27}, {52, 28}, {53, 29}, {54, 30}, {55, 31}}
        << 10 << 21;
}

void TestComputerPlayer::rules()
{
    QFETCH(Squares, board);
    QFETCH(int, card);
    QFETCH(int, cell);
    // A fixed seed makes any rule that guesses give the same cell on every run.
    RandomSource random(1);
    QCOMPARE(classicMove(gridOf(board), card, random), cell);
}

void TestComputerPlayer::randomColumnStaysOnSuitRow()
{
    // Every column holds two cards, no rank matches: rule 5 guesses a column on the suit row.
    const Grid board = gridOf({{11, 2},
                               {21, 16},
                               {12, 3},
                               {22, 18},
                               {13, 5},
                               {23, 19},
                               {14, 6},
                               {24, 20},
                               {15, 7},
                               {25, 21},
                               {32, 28}});
    std::set<int> seen;
    // Each of the 200 seeds must keep the move in row 3 and off 32, which already holds card 28.
    // Together the seeds must reach exactly 31, 33, 34 and 35, the other squares of that row.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const int cell = classicMove(board, 35, random); // ten of hearts, row 3
        QCOMPARE(cellRow(cell), 3);
        QVERIFY(cell != 32);
        seen.insert(cell);
    }
    QCOMPARE(seen, (std::set<int>{31, 33, 34, 35}));
}

void TestComputerPlayer::replacementWithoutEqualRankGoesAnywhere()
{
    // Rule 8 first: the first equal rank in scan order lies in column 3.
    RandomSource random(1);
    // Card 13 sits at 23, in column 3, and 53 is row 5 of that same column.
    QCOMPARE(classicMove(fullGrid({{23, 13}, {41, 39}}), 26, random), 53);

    // Rule 9: no square of the card's rank class, so a random square; row drawn first, after
    // rule 5's fifteen vain column guesses.
    const Grid full = fullGrid({});
    std::set<int> seen;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        RandomSource r(seed);
        const int cell = classicMove(full, 52, r);
        QVERIFY(isCellCode(cell));
        // Replaying the seed and discarding fifteen draws leaves the next uniform(1, 5) equal to
        // the row that classicMove must have drawn.
        RandomSource same(seed);
        for (int i = 0; i < 15; ++i)
            same.uniform(1, 5);
        const int row = same.uniform(1, 5);
        QCOMPARE(cellRow(cell), row);
        seen.insert(cell);
    }
    // Reaching all 25 cells shows the column varies with the seed as well as the row.
    QCOMPARE(seen.size(), std::size_t(25));
}

void TestComputerPlayer::aFullRoundFillsTheGridAndReplacesOnce()
{
    RandomSource random(42);
    for (int trial = 0; trial < 50; ++trial) {
        Grid board;
        bool replacementDue = true;
        for (int card = 1; card <= 26; ++card) {
            // Since 7 and 52 share no factor, the 26 cards of a trial are distinct codes in 1..52.
            // For example, trial 0 gives card 1 the code 8.
            const int c = (card * 7 + trial * 3) % 52 + 1;
            const int cell = classicMove(board, c, random);
            QVERIFY(isCellCode(cell));
            // A move onto a taken square is the replacement. It may come only on a full grid and
            // only once per trial.
            if (board.at(cellRow(cell), cellColumn(cell)) != kNoCard) {
                QVERIFY2(board.isFull(), "replaced before the grid was full");
                QVERIFY(replacementDue);
                replacementDue = false;
            }
            board.set(cellRow(cell), cellColumn(cell), c);
        }
        // replacementDue is false here if the replacement was used.
        QVERIFY(isGridFinished(board, replacementDue));
    }
}

void TestComputerPlayer::uniformCoversItsRangeOnly()
{
    RandomSource random(3);
    std::set<int> seen;
    // 2000 draws from 1..52 must stay in range and, with seed 3, hit all 52 values.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.uniform(1, 52);
        QVERIFY(v >= 1 && v <= 52);
        seen.insert(v);
    }
    QCOMPARE(seen.size(), std::size_t(52));
    // A range of one value can only return that value.
    QCOMPARE(random.uniform(7, 7), 7);
    // The same seed gives the same sequence.
    RandomSource a(99), b(99);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(a.uniform(1, 5), b.uniform(1, 5));
}

QTEST_GUILESS_MAIN(TestComputerPlayer)
#include "test_computerplayer.moc"
