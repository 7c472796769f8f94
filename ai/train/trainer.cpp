#include "ai/train/trainer.h"

#include "ai/classic.h"
#include "ai/linekey.h"
#include "ai/search.h"
#include "rules/grid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <random>
#include <unordered_map>
#include <vector>

namespace quintara::ai::train {

namespace {

// Draws are made from the generator's raw output only: the standard distributions differ
// between libraries, and a run must give the same values everywhere.
int below(std::mt19937& rng, int n)
{
    const std::uint64_t span = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % span;
    std::uint64_t draw;
    do
        draw = rng();
    while (draw >= limit);
    return static_cast<int>(draw % span);
}

double unitDraw(std::mt19937& rng)
{
    return static_cast<double>(rng()) / 4294967296.0;
}

std::vector<int> deal(std::mt19937& rng, int cards)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)],
                  deck[static_cast<std::size_t>(below(rng, i + 1))]);
    deck.resize(static_cast<std::size_t>(cards));
    return deck;
}

int classicSquare(const Position& p, int card, std::mt19937& rng)
{
    Grid board;
    for (int s = 0; s < kSquares; ++s)
        board.set(s / kGridSize + 1, s % kGridSize + 1, p.cells[static_cast<std::size_t>(s)]);
    const int cell = classicMove(
        board, card, [&rng](int low, int high) { return low + below(rng, high - low + 1); });
    return (cellRow(cell) - 1) * kGridSize + cellColumn(cell) - 1;
}

int pick(const std::array<float, kSquares>& worth)
{
    int best = -1;
    for (int s = 0; s < kSquares; ++s)
        if (std::isfinite(worth[s]) && (best < 0 || worth[s] > worth[best]))
            best = s;
    return best;
}

int randomLegal(const Position& p, std::mt19937& rng)
{
    int legal[kSquares];
    int n = 0;
    for (int s = 0; s < kSquares; ++s)
        if (p.canTake(s))
            legal[n++] = s;
    return legal[below(rng, n)];
}

struct Sum
{
    double total = 0;
    double count = 0;
};

using Sums = std::unordered_map<std::uint32_t, Sum>;

// Moves the values of a position's open lines so their sum comes closer to the target.
void tdUpdate(ValueTable& table, const Position& p, float delta)
{
    const Stage stage = p.stage();
    for (int l = 0; l < kLines; ++l) {
        const LinePattern lp = linePattern(lineOf(p.cells, l), p.unseen);
        if (lp.cards == 5 && !stage.replacementDue())
            continue;
        const std::uint32_t key = fineKey(lp, stage);
        float v = 0;
        if (!table.find(key, v))
            v = table.value(lp, stage);
        table.set(key, v + delta);
    }
}

float afterWorth(const ValueTable& table, const Position& p)
{
    return p.cardsToCome() == 0 ? static_cast<float>(finalPoints(p)) : positionWorth(table, p);
}

struct Game
{
    const ValueTable& table;
    double epsilon = 0;
    bool lookahead = false;
    bool classic = false;
    Sums* sums = nullptr;          // Monte Carlo: every open line's key and its final points
    ValueTable* learner = nullptr; // temporal differences: values moved after every placement
    double alpha = 0;
    int replacedAt = 0; // the card (1..26) that replaced, 0 for none
};

// One round from the dealt cards; returns its points.
int play(Game& g, const std::vector<int>& cards, bool replacement, std::mt19937& rng)
{
    Position before;
    float beforeWorth = 0;
    Position p;
    p.replacementDue = replacement;
    struct Seen
    {
        std::uint32_t fine, coarse;
        int line;
    };
    std::vector<Seen> seen;
    if (g.sums)
        seen.reserve(260);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int card = cards[i];
        p.unseen.remove(card);
        int square;
        if (g.epsilon > 0 && unitDraw(rng) < g.epsilon) {
            square = randomLegal(p, rng);
        } else if (g.classic && !(p.empties == 0 && p.replacementDue)) {
            // Klot's own replacement wastes the option; the last card's best replacement is
            // exact, so the values of holding it come out right.
            square = classicSquare(p, card, rng);
        } else {
            square = pick(g.lookahead ? lookaheadWorths(g.table, p, card)
                                      : greedyWorths(g.table, p, card));
        }
        if (p.cells[static_cast<std::size_t>(square)] != 0)
            g.replacedAt = static_cast<int>(i) + 1;
        p.place(square, card);
        if (g.learner) {
            const float now = afterWorth(*g.learner, p);
            if (i > 0)
                tdUpdate(*g.learner, before, static_cast<float>(g.alpha) * (now - beforeWorth));
            before = p;
            // Again, not `now`: the update may have moved values this position uses too.
            beforeWorth = afterWorth(*g.learner, p);
        }
        if (!g.sums || p.cardsToCome() == 0)
            continue;
        const Stage stage = p.stage();
        for (int l = 0; l < kLines; ++l) {
            const LinePattern lp = linePattern(lineOf(p.cells, l), p.unseen);
            if (lp.cards == 5 && !p.replacementDue)
                continue;
            seen.push_back({fineKey(lp, stage), coarseKey(lp, stage), l});
        }
    }
    if (g.sums) {
        std::array<int, kLines> points;
        for (int l = 0; l < kLines; ++l)
            points[static_cast<std::size_t>(l)] = linePoints(lineOf(p.cells, l));
        for (const Seen& s : seen) {
            const double v = points[static_cast<std::size_t>(s.line)];
            Sum& f = (*g.sums)[s.fine];
            f.total += v;
            ++f.count;
            Sum& c = (*g.sums)[s.coarse];
            c.total += v;
            ++c.count;
        }
    }
    return finalPoints(p);
}

// The averages as values; the keys are taken in sorted order so the table never depends on
// how the map happens to hold them.
ValueTable averages(const Sums& sums, const Step& o, const Log& log)
{
    std::vector<std::uint32_t> keys;
    keys.reserve(sums.size());
    for (const auto& entry : sums)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    ValueTable table;
    for (const std::uint32_t key : keys)
        if (isCoarseKey(key)) {
            const Sum& s = sums.at(key);
            table.set(key, static_cast<float>(s.total / s.count));
        }
    long kept = 0;
    for (const std::uint32_t key : keys) {
        const Sum& s = sums.at(key);
        if (isCoarseKey(key) || s.count < o.minCount)
            continue;
        float coarse = 0;
        table.find(coarseOf(key), coarse);
        table.set(key, static_cast<float>((s.total + o.prior * coarse) / (s.count + o.prior)));
        ++kept;
    }
    char line[160];
    std::snprintf(line, sizeof line, "  %zu patterns seen, %ld fine ones kept, table %zu",
                  sums.size(), kept, table.size());
    log(line);
    return table;
}

void evaluate(const ValueTable& table, const Step& o, const std::string& label, const Log& log)
{
    for (const int cards : {25, 26}) {
        if (o.form != 0 && o.form != cards)
            continue;
        for (const bool look : {false, true}) {
            const long n = look ? o.evalLookahead : o.evalGames;
            if (n <= 0)
                continue;
            std::mt19937 rng(12345);
            double sum = 0, sq = 0;
            std::array<long, 27> when{};
            const auto t0 = std::chrono::steady_clock::now();
            for (long i = 0; i < n; ++i) {
                Game g{table};
                g.lookahead = look;
                const int s = play(g, deal(rng, cards), cards == 26, rng);
                ++when[static_cast<std::size_t>(g.replacedAt)];
                sum += s;
                sq += double(s) * s;
            }
            const double secs =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const double mean = sum / static_cast<double>(n);
            const double sd = std::sqrt(std::max(0.0, sq / static_cast<double>(n) - mean * mean));
            char line[200];
            std::snprintf(line, sizeof line, "%s %d-card %s: %.2f +- %.2f over %ld (%.1f us/game)",
                          label.c_str(), cards, look ? "lookahead" : "greedy", mean,
                          1.96 * sd / std::sqrt(double(n)), n, secs * 1e6 / static_cast<double>(n));
            log(line);
            if (cards == 26 && !look) {
                std::string replaced = "  replaced with card:";
                for (int i = 1; i <= 26; ++i)
                    replaced += " " + std::to_string(when[static_cast<std::size_t>(i)]);
                log(replaced);
            }
        }
    }
}

std::vector<std::pair<std::uint32_t, std::int16_t>> entries(const ValueTable& table)
{
    std::vector<std::pair<std::uint32_t, std::int16_t>> out;
    out.reserve(table.size());
    table.forEach([&](std::uint32_t key, float v) {
        out.push_back({key, static_cast<std::int16_t>(std::lround(v * 100))});
    });
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

ValueTable runStep(const Step& o, const ValueTable& start, const Log& log)
{
    if (start.size() > 0)
        evaluate(start, o, "start", log);
    ValueTable table = start;
    std::mt19937 rng(o.seed);
    double epsilon = o.epsilon;
    Sums sums;
    for (int it = 0; it < o.iterations; ++it) {
        const auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < o.games; ++i) {
            const bool replacement = o.form == 0 ? (i & 1) != 0 : o.form == 26;
            const auto cards = deal(rng, replacement ? 26 : 25);
            Game g{table};
            g.epsilon = epsilon;
            g.lookahead = o.lookahead;
            if (o.td > 0) {
                g.learner = &table;
                g.alpha = o.td;
            } else {
                g.sums = &sums;
                g.classic = it < o.classicIterations;
            }
            play(g, cards, replacement, rng);
        }
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        char line[160];
        std::snprintf(line, sizeof line, "iteration %d: %ld games in %.0f s, epsilon %.3f", it + 1,
                      o.games, secs, epsilon);
        log(line);
        if (o.td <= 0) {
            ValueTable learned = averages(sums, o, log);
            // Training one form leaves the other form's values as they were.
            if (o.form != 0) {
                table = start;
                learned.forEach([&](std::uint32_t key, float v) { table.set(key, v); });
            } else {
                table = std::move(learned);
            }
        }
        if (it + 1 == o.iterations || o.evalEvery)
            evaluate(table, o, "iteration " + std::to_string(it + 1), log);
        epsilon /= 2;
    }
    return table;
}

void writeSource(const ValueTable& table, std::ostream& out)
{
    out << "// Written by ai/train/retrain-expert.sh: the expert's learned line values, one per\n"
           "// line: a pattern's key and its worth in hundredths of a point. Do not edit; train\n"
           "// again.\n\n"
           "#include \"ai/tables/values.h\"\n\n"
           "namespace quintara::ai {\n\nnamespace {\n\n"
           "// clang-format off\n"
           "constexpr LearnedValue kValues[] = {\n";
    char line[40];
    for (const auto& [key, v] : entries(table)) {
        std::snprintf(line, sizeof line, "    {0x%08x, %d},\n", key, v);
        out << line;
    }
    out << "};\n// clang-format on\n\n} // namespace\n\n"
           "std::span<const LearnedValue> learnedValues()\n{\n    return kValues;\n}\n\n"
           "} // namespace quintara::ai\n";
}

void writeBinary(const ValueTable& table, std::ostream& out)
{
    for (const auto& [key, v] : entries(table)) {
        const unsigned char bytes[6] = {
            static_cast<unsigned char>(key),       static_cast<unsigned char>(key >> 8),
            static_cast<unsigned char>(key >> 16), static_cast<unsigned char>(key >> 24),
            static_cast<unsigned char>(v),         static_cast<unsigned char>(v >> 8)};
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
}

ValueTable readBinary(std::istream& in)
{
    std::vector<LearnedValue> values;
    unsigned char b[6];
    while (in.read(reinterpret_cast<char*>(b), sizeof b))
        values.push_back({static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16) |
                              static_cast<std::uint32_t>(b[3]) << 24,
                          static_cast<std::int16_t>(b[4] | b[5] << 8)});
    return ValueTable(values);
}

} // namespace quintara::ai::train
