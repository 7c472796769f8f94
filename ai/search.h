#pragma once

// The expert's look at a position: the learned worth of each line summed over the grid, one ply
// of expectation over the card that comes next, and a second ply where the best moves are close.

#include "ai/linekey.h"
#include "ai/unseen.h"
#include "rules/grid.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>

namespace quintara::ai {

class ValueTable;

inline constexpr int kSquares = 25;
inline constexpr int kLines = 10;

// A grid as the search sees it: squares 0..24 row by row, card codes, 0 for empty. The card
// being placed counts as seen: it is not among the unseen cards.
struct Position
{
    std::array<int, kSquares> cells{};
    int empties = kSquares;
    bool replacementDue = true;
    Unseen unseen = Unseen::fullDeck();

    // Cards still to come once the current one is placed.
    int cardsToCome() const { return empties + (replacementDue ? 1 : 0); }
    Stage stage() const { return Stage::of(empties, replacementDue, unseen.count()); }
    bool canTake(int square) const { return cells[square] == 0 || replacementDue; }
    // Puts the card on the square: an empty one, or a full one while the replacement is due.
    void place(int square, int card);
};

// The position a player asking about the card knows: the grid, whether the replacement is due,
// and as unseen every card neither on the grid, nor among those seen, nor the card itself.
Position positionOf(const Grid& board, int card, bool replacementDue, std::span<const int> seen);

// The square of highest worth; squares within a thousandth of a point of it are equally good,
// and the engine picks one of them.
int bestSquare(const std::array<float, 25>& worth, std::mt19937& engine);

LineCards lineOf(const std::array<int, kSquares>& cells, int line);
// Line 0..4 is the square's row, 5..9 its column.
constexpr int rowLine(int square)
{
    return square / 5;
}
constexpr int columnLine(int square)
{
    return 5 + square % 5;
}

// Worth of one line once a card is placed: exact points when the line can no longer change,
// else the learned value of its pattern.
float lineWorth(const ValueTable& table, const LineCards& line, const Unseen& unseen, Stage stage);
float positionWorth(const ValueTable& table, const Position& p);
int finalPoints(const Position& p);

// The worth after putting the card on each square (-infinity where it may not go), judged by
// the learned values alone, or by the average over the next card of the best placement of
// that card.
std::array<float, kSquares> greedyWorths(const ValueTable& table, const Position& p, int card);
// moves limits the squares looked at (bit per square); the others come out -infinity.
std::array<float, kSquares> lookaheadWorths(const ValueTable& table, const Position& p, int card,
                                            std::uint32_t moves = 0x1FFFFFFu);

// How far a second ply reaches: the moves within margin points of the best one-ply worth, at
// most candidates of them, are judged again by the average over the next card of its best
// one-ply worth, the next card trying only its replies best squares by the learned values.
struct DeepSearch
{
    int candidates = 3;
    float margin = 3.0f;
    int replies = 2;
};

// The one-ply worths; where two or more moves are close, those moves carry their two-ply worth
// and every other move is left out (-infinity), since worths of different depths do not compare.
std::array<float, kSquares> deepWorths(const ValueTable& table, const Position& p, int card,
                                       const DeepSearch& reach);

} // namespace quintara::ai
