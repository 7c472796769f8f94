#pragma once

// What a line of the grid is worth depends on what it could still become. A partial line is
// summed up by its pattern: how many cards it holds, how its ranks repeat, whether a flush or a
// straight is still alive and how many unseen cards would help. Together with how many squares
// the grid still has empty and whether the replacement is still due, the pattern is the key of
// the learned value table.

#include "ai/unseen.h"

#include <array>
#include <cstdint>

namespace quintara::ai {

using LineCards = std::array<int, 5>; // card codes, 0 for an empty square

struct LinePattern
{
    int cards = 0;         // 0..5
    int shape = 0;         // how the ranks repeat (0..10); the hand category for a full line
    int flush = 0;         // 0 dead, else 1 + unseen cards of the line's suit
    int straight = 0;      // live straights, or for four cards the unseen cards that complete one
    int straightFlush = 0; // live straight flushes (0..3) + 4 when the royal one is live
    int outs = 0;          // unseen cards that pair up with the line, by shape
};

LinePattern linePattern(const LineCards& line, const Unseen& unseen);

// How far the round has come once a card is placed: the squares still empty and where the
// replacement stands. Rounds without a replacement (the 25-card form) are a phase of their own;
// the count of unseen cards tells them from a 26-card round whose replacement is used.
struct Stage
{
    enum Phase : int { NoReplacement = 0, ReplacementDue = 1, ReplacementUsed = 2 };
    int empties = 0;
    int phase = NoReplacement;

    static Stage of(int empties, bool replacementDue, int unseenCards)
    {
        // 25 - empties cards lie on the grid; a 26-card round has thrown one more away.
        const int dealt = 52 - unseenCards;
        return {empties, replacementDue                    ? ReplacementDue
                         : dealt == kSquaresDealt(empties) ? NoReplacement
                                                           : ReplacementUsed};
    }
    bool replacementDue() const { return phase == ReplacementDue; }

private:
    static constexpr int kSquaresDealt(int empties) { return 25 - empties; }
};

// The table key of a pattern at a stage of the round. The coarse key keeps only whether a flush
// and a straight are alive; it stands in for patterns that were seen too rarely to learn.
std::uint32_t fineKey(const LinePattern& p, Stage stage);
std::uint32_t coarseKey(const LinePattern& p, Stage stage);
bool isCoarseKey(std::uint32_t key);
// The coarse key that stands in for a fine one.
std::uint32_t coarseOf(std::uint32_t fineKey);

// Points of a full line.
int linePoints(const LineCards& line);

} // namespace quintara::ai
