#include "ai/coach.h"
#include "ai/expert.h"
#include "ai/search.h"
#include "ai/valuetable.h"
#include "rules/cards.h"
#include "rules/dailydeal.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace quintara;
using namespace quintara::ai;

namespace {

std::vector<int> shuffledDeck(std::uint32_t seed)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    std::mt19937 rng(seed);
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)],
                  deck[static_cast<std::size_t>(rng() % static_cast<unsigned>(i + 1))]);
    return deck;
}

// A table with an arbitrary value for every pattern that random play meets, so that a wrong
// line in a cached sum shows as a wrong worth.
ValueTable arbitraryValues()
{
    ValueTable table;
    std::mt19937 rng(5);
    for (std::uint32_t g = 0; g < 400; ++g) {
        const auto deck = shuffledDeck(g);
        Position p;
        p.replacementDue = g % 3 != 0;
        for (int i = 0; i < 26 && p.cardsToCome() > 0; ++i) {
            const int card = deck[static_cast<std::size_t>(i)];
            p.unseen.remove(card);
            int square;
            do
                square = static_cast<int>(rng() % 25);
            while (!p.canTake(square));
            p.place(square, card);
            for (int l = 0; l < kLines; ++l) {
                const LinePattern lp = linePattern(lineOf(p.cells, l), p.unseen);
                table.set(fineKey(lp, p.stage()), static_cast<float>(rng() % 1000) / 10);
                table.set(coarseKey(lp, p.stage()), static_cast<float>(rng() % 1000) / 10);
            }
        }
    }
    return table;
}

float best(const std::array<float, kSquares>& worth)
{
    return *std::max_element(worth.begin(), worth.end());
}

} // namespace

class TestExpert : public QObject
{
    Q_OBJECT

private slots:
    void lookaheadIsTheExpectation_data();
    void lookaheadIsTheExpectation();
    void secondPlyWhereMovesAreClose_data();
    void secondPlyWhereMovesAreClose();
    void wholeRounds_data();
    void wholeRounds();
    void lastCardTakesTheBestReplacement();
    void sameQuestionSameAnswer();
    void noSquareNoAnswer();
    void coachCostsNothingForTheExpertsChoice();
    void coachCostOfTheLastCardIsExact();
    void expertScoresADeal();
};

void TestExpert::lookaheadIsTheExpectation_data()
{
    QTest::addColumn<bool>("replacement");
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("replaceAt"); // 0: keep it
    QTest::newRow("first card") << true << 0 << 0;
    QTest::newRow("replacement due, mid round") << true << 12 << 0;
    QTest::newRow("replacement used, mid round") << true << 12 << 6;
    QTest::newRow("replacement due, two empty squares") << true << 23 << 0;
    QTest::newRow("replacement due, full grid") << true << 25 << 0;
    QTest::newRow("replacement used, last card") << true << 25 << 3;
    QTest::newRow("25-card form, mid round") << false << 14 << 0;
    QTest::newRow("25-card form, two empty squares") << false << 23 << 0;
}

// The position of a table row: placed cards of a seeded deal, the replacement taken at
// replaceAt, and the card to place next.
Position positionOf(bool replacement, int placed, int replaceAt, std::uint32_t seed, int& card)
{
    const auto deck = shuffledDeck(100 + seed);
    Position p;
    p.replacementDue = replacement;
    std::size_t next = 0;
    for (int square = 0; next < static_cast<std::size_t>(placed); ++next) {
        const int c = deck[next];
        p.unseen.remove(c);
        if (replaceAt != 0 && static_cast<int>(next) == replaceAt)
            p.place(0, c);
        else
            p.place(square++, c);
    }
    card = deck[next];
    p.unseen.remove(card);
    return p;
}

// The search works out line values once and reuses them across moves; the plain expectation,
// averaged over every unseen card and its best placement, must come out the same.
void TestExpert::lookaheadIsTheExpectation()
{
    QFETCH(bool, replacement);
    QFETCH(int, placed);
    QFETCH(int, replaceAt);
    static const ValueTable table = arbitraryValues();
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        int card = 0;
        const Position p = positionOf(replacement, placed, replaceAt, seed, card);
        const auto worth = lookaheadWorths(table, p, card);
        for (int m = 0; m < kSquares; ++m) {
            if (!p.canTake(m)) {
                QVERIFY(std::isinf(worth[m]) && worth[m] < 0);
                continue;
            }
            Position after = p;
            after.place(m, card);
            double expected = 0;
            if (after.cardsToCome() == 0) {
                expected = finalPoints(after);
            } else {
                int n = 0;
                for (int c = 1; c <= 52; ++c) {
                    if (!after.unseen.has(c))
                        continue;
                    Position dealt = after;
                    dealt.unseen.remove(c);
                    expected += best(greedyWorths(table, dealt, c));
                    ++n;
                }
                expected /= n;
            }
            QVERIFY2(
                std::fabs(worth[m] - expected) < 1e-3,
                qPrintable(
                    QStringLiteral("square %1: %2 against %3").arg(m).arg(worth[m]).arg(expected)));
        }
    }
}

void TestExpert::secondPlyWhereMovesAreClose_data()
{
    lookaheadIsTheExpectation_data();
}

// The second ply judges only the moves close to the best by one ply, each by the average over
// the next card of the best one-ply worth among that card's best squares by the learned values.
void TestExpert::secondPlyWhereMovesAreClose()
{
    QFETCH(bool, replacement);
    QFETCH(int, placed);
    QFETCH(int, replaceAt);
    static const ValueTable table = arbitraryValues();
    DeepSearch reach;
    reach.candidates = 3;
    reach.margin = 1000; // every row has close moves
    reach.replies = 2;
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        int card = 0;
        const Position p = positionOf(replacement, placed, replaceAt, seed, card);
        const auto shallow = lookaheadWorths(table, p, card);
        const auto deep = deepWorths(table, p, card, reach);
        if (p.cardsToCome() <= 2) {
            QCOMPARE(deep, shallow); // one ply is exact there
            continue;
        }
        // The three best by one ply; ties to the lower square.
        std::vector<int> order;
        for (int s = 0; s < kSquares; ++s)
            if (std::isfinite(shallow[s]))
                order.push_back(s);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return shallow[a] > shallow[b]; });
        order.resize(std::min<std::size_t>(order.size(), 3));
        for (int m = 0; m < kSquares; ++m) {
            if (std::find(order.begin(), order.end(), m) == order.end()) {
                QVERIFY(std::isinf(deep[m]) && deep[m] < 0);
                continue;
            }
            Position after = p;
            after.place(m, card);
            double expected = 0;
            int n = 0;
            for (int c = 1; c <= 52; ++c) {
                if (!after.unseen.has(c))
                    continue;
                Position dealt = after;
                dealt.unseen.remove(c);
                const auto greedy = greedyWorths(table, dealt, c);
                std::vector<int> replies;
                for (int s = 0; s < kSquares; ++s)
                    if (std::isfinite(greedy[s]))
                        replies.push_back(s);
                std::stable_sort(replies.begin(), replies.end(),
                                 [&](int a, int b) { return greedy[a] > greedy[b]; });
                const auto reply = lookaheadWorths(table, dealt, c);
                expected += std::max(reply[replies[0]], reply[replies[1]]);
                ++n;
            }
            expected /= n;
            QVERIFY2(
                std::fabs(deep[m] - expected) < 1e-3,
                qPrintable(
                    QStringLiteral("square %1: %2 against %3").arg(m).arg(deep[m]).arg(expected)));
        }
    }
}

void TestExpert::wholeRounds_data()
{
    QTest::addColumn<bool>("replacement");
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        QTest::addRow("26 cards, deal %u", seed) << true << seed;
        QTest::addRow("25 cards, deal %u", seed) << false << seed;
    }
}

// Given its 26 cards the expert fills the grid and replaces exactly once; without the
// replacement (the 25-card form) it only ever takes empty squares.
void TestExpert::wholeRounds()
{
    QFETCH(bool, replacement);
    QFETCH(std::uint32_t, seed);
    const auto deck = shuffledDeck(seed);
    Grid board;
    bool replacementDue = replacement;
    int replacements = 0;
    std::vector<int> seen;
    for (int i = 0; i < (replacement ? 26 : 25); ++i) {
        const int card = deck[static_cast<std::size_t>(i)];
        seen.push_back(card);
        const int cell = expertMove(board, card, replacementDue, seen, seed);
        QVERIFY(isCellCode(cell));
        const int r = cellRow(cell);
        const int c = cellColumn(cell);
        if (board.at(r, c) != kNoCard) {
            QVERIFY(replacementDue);
            replacementDue = false;
            ++replacements;
        }
        board.set(r, c, card);
    }
    QCOMPARE(replacements, replacement ? 1 : 0);
    QVERIFY(isGridFinished(board, replacementDue));
}

// With the grid full, the last card's replacement is the whole rest of the round: the expert
// must find the square that scores most.
void TestExpert::lastCardTakesTheBestReplacement()
{
    for (std::uint32_t seed = 10; seed < 16; ++seed) {
        const auto deck = shuffledDeck(seed);
        Grid board;
        std::vector<int> seen;
        for (int i = 0; i < 25; ++i) {
            board.set(i / 5 + 1, i % 5 + 1, deck[static_cast<std::size_t>(i)]);
            seen.push_back(deck[static_cast<std::size_t>(i)]);
        }
        const int card = deck[25];
        seen.push_back(card);
        int bestScore = -1;
        for (int i = 0; i < 25; ++i) {
            Grid g = board;
            g.set(i / 5 + 1, i % 5 + 1, card);
            bestScore = std::max(bestScore, scoreGrid(g).roundScore);
        }
        const int cell = expertMove(board, card, true, seen, seed);
        QVERIFY(isCellCode(cell));
        board.set(cellRow(cell), cellColumn(cell), card);
        QCOMPARE(scoreGrid(board).roundScore, bestScore);
    }
}

void TestExpert::sameQuestionSameAnswer()
{
    const auto deck = shuffledDeck(77);
    Grid board;
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        board.set(i / 5 + 1, i % 5 + 1, deck[static_cast<std::size_t>(i)]);
        seen.push_back(deck[static_cast<std::size_t>(i)]);
    }
    seen.push_back(deck[9]); // thrown away by the replacement
    const int card = deck[10];
    seen.push_back(card);
    const int answer = expertMove(board, card, false, seen, 4);
    QVERIFY(isCellCode(answer));
    QCOMPARE(board.at(cellRow(answer), cellColumn(answer)), kNoCard);
    QCOMPARE(expertMove(board, card, false, seen, 4), answer);
    // The order cards were seen in, and whether the grid's own cards are listed, tell nothing.
    std::vector<int> reversed(seen.rbegin(), seen.rend());
    QCOMPARE(expertMove(board, card, false, reversed, 4), answer);
    const std::vector<int> offGrid{deck[9], card};
    QCOMPARE(expertMove(board, card, false, offGrid, 4), answer);
}

void TestExpert::noSquareNoAnswer()
{
    const auto deck = shuffledDeck(8);
    Grid full;
    for (int i = 0; i < 25; ++i)
        full.set(i / 5 + 1, i % 5 + 1, deck[static_cast<std::size_t>(i)]);
    QCOMPARE(expertMove(full, deck[25], false, {}, 1), 0);
    QCOMPARE(expertMove(Grid{}, 0, true, {}, 1), 0);
    QCOMPARE(expertMove(Grid{}, 53, true, {}, 1), 0);
}

namespace {

// A day's 26 cards placed row by row, the last one replacing the card on square 11: a player
// who never thinks.
struct PlayedRound
{
    std::vector<int> cards;
    std::vector<int> cells;
};

PlayedRound rowByRow(const char* date)
{
    PlayedRound round;
    const auto deck = dailyDeck(date);
    for (int i = 0; i < kCardsPerRound; ++i) {
        round.cards.push_back(deck[static_cast<unsigned>(i)]);
        round.cells.push_back(i < 25 ? cellCode(i / 5 + 1, i % 5 + 1) : 11);
    }
    return round;
}

int finalPointsOf(const PlayedRound& round)
{
    Grid grid;
    for (std::size_t i = 0; i < round.cards.size(); ++i)
        grid.set(cellRow(round.cells[i]), cellColumn(round.cells[i]), round.cards[i]);
    return scoreGrid(grid).roundScore;
}

} // namespace

void TestExpert::coachCostsNothingForTheExpertsChoice()
{
    const PlayedRound round = rowByRow("2026-12-17");
    const auto advice = ai::adviseRound(round.cards, round.cells);
    QCOMPARE(advice.size(), std::size_t{kCardsPerRound});
    float total = 0;
    int costly = 0;
    for (std::size_t i = 0; i < advice.size(); ++i) {
        const ai::Advice& a = advice[i];
        QCOMPARE(a.card, round.cards[i]);
        QCOMPARE(a.played, round.cells[i]);
        QVERIFY(isCellCode(a.expert));
        QVERIFY(a.cost >= 0);
        QVERIFY(std::abs(a.cost - (a.expertWorth - a.playedWorth)) < 1e-3f);
        if (a.played == a.expert)
            QCOMPARE(a.cost, 0.0f);
        costly += a.cost > 0.5f ? 1 : 0;
        total += a.cost;
    }
    // Filling row by row throws points away, and the coach sees where.
    QVERIFY(costly > 0);
    QVERIFY(total > 5);

    // Taking the expert's square instead, at any step, costs nothing there.
    for (const std::size_t step : {std::size_t{0}, std::size_t{7}, std::size_t{19}}) {
        std::vector<int> cells(round.cells.begin(), round.cells.begin() + step + 1);
        cells[step] = advice[step].expert;
        const auto again = ai::adviseRound(std::span(round.cards).first(step + 1), cells);
        QCOMPARE(again.size(), step + 1);
        QCOMPARE(again.back().cost, 0.0f);
        QCOMPARE(again.back().expert, advice[step].expert);
    }
}

// With no card to come the expert knows the points exactly: the last card's cost is the
// difference between the grid it would have made and the player's.
void TestExpert::coachCostOfTheLastCardIsExact()
{
    PlayedRound round = rowByRow("2026-01-05");
    const auto advice = ai::adviseRound(round.cards, round.cells);
    QCOMPARE(advice.size(), std::size_t{kCardsPerRound});
    const ai::Advice& last = advice.back();
    const int played = finalPointsOf(round);
    round.cells.back() = last.expert;
    const int best = finalPointsOf(round);
    QCOMPARE(static_cast<int>(std::lround(last.playedWorth)), played);
    QCOMPARE(static_cast<int>(std::lround(last.expertWorth)), best);
    QCOMPARE(static_cast<int>(std::lround(last.cost)), best - played);
    // Every other square for the last card costs at least nothing, and a worse one costs.
    bool worseFound = false;
    for (int cell : {11, 23, 35, 52, 55}) {
        round.cells.back() = cell;
        const auto other = ai::adviseRound(round.cards, round.cells);
        QCOMPARE(static_cast<int>(std::lround(other.back().cost)), best - finalPointsOf(round));
        worseFound = worseFound || finalPointsOf(round) < best;
    }
    QVERIFY(worseFound);
}

void TestExpert::expertScoresADeal()
{
    const PlayedRound round = rowByRow("2026-12-17");
    const int score = ai::expertScore(round.cards);
    // The expert beats a player who fills the rows in order, on the same cards.
    QVERIFY2(score > finalPointsOf(round), qPrintable(QString::number(score)));
    // A round broken off early scores nothing.
    QCOMPARE(ai::expertScore(std::span(round.cards).first(20)), 0);
}

QTEST_GUILESS_MAIN(TestExpert)
#include "test_expert.moc"
