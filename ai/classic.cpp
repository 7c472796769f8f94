/*
 * Chooses a square for a card by trying a fixed ladder of rules and returning the first cell any
 * rule finds. Every scan runs row by row from row 1, column 1. Rules 1, 3 and 4 aim at the row
 * given by the card's suit number, and rule 2 aims at the last row. Only rules 5 and 9 consult the
 * draw.
 */
#include "ai/classic.h"

#include "rules/cards.h"

#include <optional>

namespace quintara::ai {

namespace {

bool isEmpty(const Grid& board, int row, int column)
{
    return board.at(row, column) == kNoCard;
}

// Rules 1 and 2: the first square in scan order with the card's rank whose column has
// an empty square on the target row. Empty squares count as aces (see rankOf()).
std::optional<int> besideEqualRank(const Grid& board, int rank, int targetRow)
{
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            if (rankOf(board.at(r, c)) == rank && isEmpty(board, targetRow, c))
                return cellCode(targetRow, c);
    return std::nullopt;
}

// Counts the occupied squares in a column. Rules 3 and 4 look for a count of 0 and a count of 1.
int cardsInColumn(const Grid& board, int column)
{
    int n = 0;
    for (int r = 1; r <= kGridSize; ++r)
        n += isEmpty(board, r, column) ? 0 : 1;
    return n;
}

std::optional<int> firstColumnWith(const Grid& board, int cards, int suitRow)
{
    for (int c = 1; c <= kGridSize; ++c)
        if (cardsInColumn(board, c) == cards && isEmpty(board, suitRow, c))
            return cellCode(suitRow, c);
    return std::nullopt;
}

} // namespace

int classicMove(const Grid& board, int card, const UniformDraw& uniform)
{
    const int q = suitNumber(card);
    const int k = rankOf(card);

    if (auto cell = besideEqualRank(board, k, q)) // 1
        return *cell;
    if (auto cell = besideEqualRank(board, k, kGridSize)) // 2
        return *cell;
    if (auto cell = firstColumnWith(board, 0, q)) // 3
        return *cell;
    if (auto cell = firstColumnWith(board, 1, q)) // 4
        return *cell;
    // Fifteen random columns are tried on the suit's row. A column may repeat, so a row that still
    // has a gap can be missed, and the card then falls through to rule 6.
    for (int tries = 0; tries < 15; ++tries) { // 5
        const int c = uniform(1, kGridSize);
        if (isEmpty(board, q, c))
            return cellCode(q, c);
    }
    for (int c = 1; c <= kGridSize; ++c) // 6
        if (isEmpty(board, kGridSize, c))
            return cellCode(kGridSize, c);
    for (int r = 1; r <= kGridSize; ++r) // 7
        for (int c = 1; c <= kGridSize; ++c)
            if (isEmpty(board, r, c))
                return cellCode(r, c);
    // Reached only when rule 7 found no empty square. The card then goes to the last row of the
    // first column that holds a card of its rank.
    for (int r = 1; r <= kGridSize; ++r) // 8: full grid, the replacement
        for (int c = 1; c <= kGridSize; ++c)
            if (rankOf(board.at(r, c)) == k)
                return cellCode(kGridSize, c);
    const int r = uniform(1, kGridSize); // 9: row first
    const int c = uniform(1, kGridSize);
    return cellCode(r, c);
}

} // namespace quintara::ai
