// Plays the expert on seeded deals of the game (26 cards, one of them the replacement) and
// writes how often its lines make each hand, for the statistics window to set beside the
// player's own:
//
//   quintara-ai-handrates [--rounds 2000] [--out ai/tables/handrates.cpp]
//
// The deals are the day's-deal shuffle of the texts "hand-rates-1", "hand-rates-2", ..., so the
// same count writes the same file on any machine. About a third of a second of one core per
// round; run it with `nice` on a shared machine.

#include "ai/expert.h"
#include "rules/cards.h"
#include "rules/dailydeal.h"
#include "rules/grid.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace quintara;

int main(int argc, char** argv)
{
    int rounds = 2000;
    std::string out = "ai/tables/handrates.cpp";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (rounds < 1) {
        std::fprintf(stderr, "usage: quintara-ai-handrates [--rounds N] [--out FILE]\n");
        return 2;
    }
    std::array<long, RoyalFlush + 1> lines{};
    long points = 0;
    for (int r = 1; r <= rounds; ++r) {
        const auto deck = dailyDeck("hand-rates-" + std::to_string(r));
        Grid grid;
        bool replacementDue = true;
        for (int i = 0; i < kCardsPerRound; ++i) {
            const int card = deck[static_cast<std::size_t>(i)];
            const int cell = ai::expertMove(grid, card, replacementDue,
                                            std::span(deck).first(static_cast<std::size_t>(i) + 1),
                                            static_cast<std::uint32_t>(r * 131 + i));
            if (!isCellCode(cell))
                break;
            if (grid.at(cellRow(cell), cellColumn(cell)) != 0)
                replacementDue = false;
            grid.set(cellRow(cell), cellColumn(cell), card);
        }
        for (int line = 1; line <= kLineCount; ++line) {
            const auto c = grid.line(line);
            ++lines[static_cast<std::size_t>(classifyHand(c[0], c[1], c[2], c[3], c[4]))];
        }
        points += scoreGrid(grid).roundScore;
        if (r % 100 == 0)
            std::fprintf(stderr, "%d rounds, mean %.2f points\n", r,
                         static_cast<double>(points) / r);
    }
    std::ofstream file(out);
    file << "// Written by quintara-ai-handrates --rounds " << rounds
         << ": how often the expert's lines make each\n"
            "// hand on seeded deals of the game. Do not edit; run it again.\n\n"
            "#include \"ai/tables/handrates.h\"\n\n"
            "namespace quintara::ai {\n\n"
            "const HandRates kExpertHandRates = {\n    "
         << rounds << ",\n    " << points << ",\n    {";
    for (std::size_t h = 0; h < lines.size(); ++h)
        file << (h ? ", " : "") << lines[h];
    file << "},\n};\n\n} // namespace quintara::ai\n";
    return file ? 0 : 1;
}
