#include "rules/grid.h"

#include "rules/cards.h"

#include <algorithm>

namespace quintara {

bool Grid::isFull() const
{
    return std::none_of(cells_.begin(), cells_.end(), [](int c) { return c == kNoCard; });
}

bool Grid::isEmpty() const
{
    return std::all_of(cells_.begin(), cells_.end(), [](int c) { return c == kNoCard; });
}

std::array<int, 5> Grid::line(int line) const
{
    std::array<int, 5> cards{};
    for (int k = 1; k <= kGridSize; ++k)
        cards[static_cast<unsigned>(k - 1)] =
            line <= kGridSize ? at(line, k) : at(k, line - kGridSize);
    return cards;
}

bool isGridFinished(const Grid& grid, bool replacementDue)
{
    return !replacementDue && grid.isFull();
}

LineScores scoreGrid(const Grid& grid)
{
    LineScores score;
    for (int line = 1; line <= kLineCount; ++line) {
        const auto c = grid.line(line);
        const int points = handPoints(classifyHand(c[0], c[1], c[2], c[3], c[4]));
        score.lines[static_cast<unsigned>(line - 1)] = points;
        score.roundScore += points;
    }
    return score;
}

} // namespace quintara
