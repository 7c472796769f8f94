#pragma once

// A player's 5 by 5 grid, its ten scored lines and the scoring of a finished grid.
// Rows and columns are 1-based as everywhere in the game; row 1 is the top row.

#include <array>

namespace quintara {

inline constexpr int kGridSize = 5;
inline constexpr int kLineCount = 10; // lines 1..5 are the rows, 6..10 the columns
inline constexpr int kCardsPerRound = 26;

constexpr bool isGridIndex(int i)
{
    return i >= 1 && i <= kGridSize;
}

// Cell code: row digit then column digit, 11..55.
constexpr int cellCode(int row, int column)
{
    return row * 10 + column;
}
constexpr int cellRow(int cell)
{
    return cell / 10;
}
constexpr int cellColumn(int cell)
{
    return cell % 10;
}
constexpr bool isCellCode(int cell)
{
    return cell >= 0 && isGridIndex(cellRow(cell)) && isGridIndex(cellColumn(cell));
}

constexpr bool isLineNumber(int line)
{
    return line >= 1 && line <= kLineCount;
}

class Grid
{
public:
    // Callers check their indexes (isGridIndex); out-of-range access is a programming error.
    int at(int row, int column) const { return cells_[index(row, column)]; }
    void set(int row, int column, int card) { cells_[index(row, column)] = card; }
    void clear() { cells_.fill(0); }

    bool isFull() const;
    bool isEmpty() const;

    // The five cards of line 1..10 in line order: a row from left to right, a column from top
    // to bottom.
    std::array<int, 5> line(int line) const;

    bool operator==(const Grid&) const = default;

private:
    static constexpr int index(int row, int column) { return (row - 1) * kGridSize + (column - 1); }
    std::array<int, std::size_t{kGridSize} * kGridSize> cells_{};
};

// A grid is finished once the replacement is used and every square holds a card: 26 cards
// reach each grid and one of them must land on a filled square.
bool isGridFinished(const Grid& grid, bool replacementDue);

struct LineScores
{
    std::array<int, kLineCount> lines{}; // points of lines 1..10 at index 0..9
    int roundScore = 0;

    int lineAt(int line) const { return lines[static_cast<unsigned>(line - 1)]; }
};

// Scores a finished grid: each line as a poker hand, summed into the round score.
LineScores scoreGrid(const Grid& grid);

} // namespace quintara
