// Learns the expert's line values by self-play and writes them out. Run by hand, never in CI.
//
// Two ways to learn. Monte Carlo (the default): each iteration plays games with the values
// learned so far (greedy, with some exploration) and sets each pattern's value to the average
// points its lines ended with; patterns seen rarely lean on the coarse pattern's average. That
// judges every line on its own, so two lines waiting for the same cards both count on them.
// Temporal differences (--td step): after every placement the open lines' values move so that
// their sum comes closer to the worth of the grid after the next placement, and at the end to
// the points scored. The values then learn what a line is worth beside the others, which is
// what the search adds up; and played with the one-ply search (--lookahead 1), what it is worth
// to the expert as it really plays. --form 25 or 26 trains one form and keeps the other's values
// (the forms have keys of their own: the stage says whether the round has a replacement).
//
// The committed table: a Monte Carlo table first (--klot 1 --iterations 4 --games 300000, then
// further runs whose settings were not recorded; it is the table of commit c294f88, which
// --builtin 1 loads in a build of that commit), then:
//
//   train --builtin 1 --form 26 --td 0.001 --epsilon 0 --iterations 4 --games 1000000 --out a
//   train --in a --form 26 --td 0.0003 --epsilon 0 --iterations 1 --games 1000000 --out b
//   train --in b --form 25 --td 0.001 --epsilon 0 --iterations 3 --games 1000000 --out c
//   train --in c --form 25 --td 0.0003 --epsilon 0 --iterations 1 --games 1000000 --out d
//   train --in d --form 25 --td 0.0003 --lookahead 1 --epsilon 0 --iterations 1 --games 100000
//         --out e
//   train --in e --form 26 --td 0.001 --lookahead 1 --epsilon 0 --iterations 1 --games 40000
//         --seed 3 --out f
//   train --in f --iterations 0 --source ai/tables/values.cpp
//
// Greedy TD runs a million games in about 70 s of one core; the one-ply runs take about 8 min
// (25 cards) and 11 min (26 cards).

#include "ai/linekey.h"
#include "ai/search.h"
#include "ai/tables/values.h"
#include "ai/valuetable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace quintara::ai;

namespace {

struct Options
{
    int iterations = 4;
    long games = 100000;
    double epsilon = 0.1; // first iteration; halves each iteration
    double prior = 20;    // weight of the coarse mean in a fine pattern's value
    int minCount = 3;     // fine patterns seen fewer times are left out
    long evalGames = 2000;
    long evalLookahead = 300;
    bool evalEvery = false; // evaluate after every iteration, not only the last
    bool lookahead = false; // play the training games with the one-ply search
    int holdIterations = 0; // iterations that keep the replacement for the full grid
    int klotIterations = 0; // iterations played by Klot's rules
    double keep = 0;        // weight of the previous iterations' averages
    int form = 0;           // 25 or 26 to train on one form only, 0 for half of each
    double td = 0;          // step size of temporal-difference learning, 0 for Monte Carlo
    bool builtin = false;   // start from the committed table
    std::uint32_t seed = 1;
    std::string in;
    std::string out;
    std::string source; // also write the table as C++ source here
};

struct Sum
{
    double total = 0;
    double count = 0;
};

using Sums = std::unordered_map<std::uint32_t, Sum>;

std::vector<int> deal(std::mt19937& rng, int cards)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i + 1;
    for (int i = 51; i > 0; --i) {
        const int j = static_cast<int>(rng() % static_cast<unsigned>(i + 1));
        std::swap(deck[i], deck[j]);
    }
    deck.resize(cards);
    return deck;
}

// Klot's placing rules, as a sensible first policy: rows 1..4 collect one suit each, the
// columns collect equal ranks, row 5 takes the rest; the replacement comes with the full grid.
int klotSquare(const Position& p, int card, std::mt19937& rng)
{
    auto at = [&](int r, int c) { return p.cells[(r - 1) * 5 + (c - 1)]; };
    auto sq = [](int r, int c) { return (r - 1) * 5 + (c - 1); };
    const int q = (card - 1) / 13 + 1;
    const int k = card % 13;
    for (int target : {q, 5})
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                if (at(r, c) % 13 == k && at(target, c) == 0)
                    return sq(target, c);
    for (int cards = 0; cards <= 1; ++cards)
        for (int c = 1; c <= 5; ++c) {
            int n = 0;
            for (int r = 1; r <= 5; ++r)
                n += at(r, c) != 0;
            if (n == cards && at(q, c) == 0)
                return sq(q, c);
        }
    for (int t = 0; t < 15; ++t) {
        const int c = static_cast<int>(rng() % 5) + 1;
        if (at(q, c) == 0)
            return sq(q, c);
    }
    for (int c = 1; c <= 5; ++c)
        if (at(5, c) == 0)
            return sq(5, c);
    for (int s = 0; s < kSquares; ++s)
        if (p.cells[s] == 0)
            return s;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (at(r, c) % 13 == k)
                return sq(5, c);
    return static_cast<int>(rng() % 25);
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
    return legal[rng() % static_cast<unsigned>(n)];
}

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

// One round; records the keys of every line that may still change, after every placement.
// With a learner, the values move towards the next position's worth after every placement.
int play(const ValueTable& table, const std::vector<int>& cards, bool replacement, double epsilon,
         bool lookahead, std::mt19937& rng, Sums* sums, int* replacedAt = nullptr,
         bool hold = false, bool klot = false, ValueTable* learner = nullptr, double alpha = 0)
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
    seen.reserve(260);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int card = cards[i];
        p.unseen.remove(card);
        int square;
        if (epsilon > 0 && std::uniform_real_distribution<double>(0, 1)(rng) < epsilon) {
            square = randomLegal(p, rng);
            while (hold && p.empties > 0 && p.cells[square] != 0)
                square = randomLegal(p, rng);
        } else if (klot && !(p.empties == 0 && p.replacementDue)) {
            // Klot's own replacement wastes the option; the last card's best replacement is
            // exact, so the values of holding it come out right.
            square = klotSquare(p, card, rng);
        } else {
            auto worth = lookahead ? lookaheadWorths(table, p, card) : greedyWorths(table, p, card);
            if (hold && p.empties > 0)
                for (int s = 0; s < kSquares; ++s)
                    if (p.cells[s] != 0)
                        worth[s] = -INFINITY;
            square = pick(worth);
        }
        if (p.cells[square] != 0 && replacedAt)
            *replacedAt = static_cast<int>(i) + 1;
        p.place(square, card);
        if (learner) {
            const float now = afterWorth(*learner, p);
            if (i > 0)
                tdUpdate(*learner, before, static_cast<float>(alpha) * (now - beforeWorth));
            before = p;
            // Again, not `now`: the update may have moved values this position uses too.
            beforeWorth = afterWorth(*learner, p);
        }
        if (!sums || p.cardsToCome() == 0)
            continue;
        const Stage stage = p.stage();
        for (int l = 0; l < kLines; ++l) {
            const LinePattern lp = linePattern(lineOf(p.cells, l), p.unseen);
            if (lp.cards == 5 && !p.replacementDue)
                continue;
            seen.push_back({fineKey(lp, stage), coarseKey(lp, stage), l});
        }
    }
    if (sums) {
        std::array<int, kLines> points;
        for (int l = 0; l < kLines; ++l)
            points[l] = linePoints(lineOf(p.cells, l));
        for (const Seen& s : seen) {
            Sum& f = (*sums)[s.fine];
            f.total += points[s.line];
            ++f.count;
            Sum& c = (*sums)[s.coarse];
            c.total += points[s.line];
            ++c.count;
        }
    }
    return finalPoints(p);
}

ValueTable finish(const Sums& sums, const Options& o)
{
    ValueTable table;
    for (const auto& [key, s] : sums)
        if (isCoarseKey(key))
            table.set(key, static_cast<float>(s.total / s.count));
    long kept = 0;
    for (const auto& [key, s] : sums) {
        if (isCoarseKey(key) || s.count < o.minCount)
            continue;
        float coarse = 0;
        table.find(coarseOf(key), coarse);
        table.set(key, static_cast<float>((s.total + o.prior * coarse) / (s.count + o.prior)));
        ++kept;
    }
    std::fprintf(stderr, "  %zu patterns seen, %ld fine ones kept, table %zu\n", sums.size(), kept,
                 table.size());
    return table;
}

void evaluate(const ValueTable& table, const Options& o, const char* label)
{
    for (int form = 0; form < 3; ++form) {
        if ((o.form == 25 && form != 0) || (o.form == 26 && form == 0))
            continue;
        const bool hold = form == 2;
        for (int look = 0; look < 2; ++look) {
            std::mt19937 rng(12345);
            double sum = 0, sq = 0;
            std::array<int, 27> when{};
            const long n = look ? o.evalLookahead : o.evalGames;
            if (n <= 0)
                continue;
            const auto t0 = std::chrono::steady_clock::now();
            for (long g = 0; g < n; ++g) {
                const auto cards = deal(rng, form ? 26 : 25);
                int at = 0;
                const int s = play(table, cards, form >= 1, 0, look, rng, nullptr, &at, hold);
                ++when[at];
                sum += s;
                sq += double(s) * s;
            }
            const double secs =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const double mean = sum / n;
            const double sd = std::sqrt(std::max(0.0, sq / n - mean * mean));
            std::fprintf(stderr, "%s %s %s: %.2f +- %.2f over %ld (%.1f us/game)\n", label,
                         form == 0 ? "25-card"
                         : hold    ? "26-card held"
                                   : "26-card",
                         look ? "lookahead" : "greedy", mean, 1.96 * sd / std::sqrt(double(n)), n,
                         secs * 1e6 / n);
            if (form == 1 && !look) {
                std::fprintf(stderr, "  replaced with card:");
                for (int i = 1; i <= 26; ++i)
                    std::fprintf(stderr, " %d", when[i]);
                std::fprintf(stderr, "\n");
            }
        }
    }
}

void save(const ValueTable& table, const std::string& path)
{
    std::vector<std::pair<std::uint32_t, std::int16_t>> entries;
    table.forEach([&](std::uint32_t key, float v) {
        entries.push_back({key, static_cast<std::int16_t>(std::lround(v * 100))});
    });
    std::sort(entries.begin(), entries.end());
    std::ofstream out(path, std::ios::binary);
    for (const auto& [key, v] : entries) {
        out.write(reinterpret_cast<const char*>(&key), 4);
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// The table as C++ source for ai/tables/values.cpp.
void emit(const ValueTable& table, const std::string& path)
{
    std::vector<std::pair<std::uint32_t, std::int16_t>> entries;
    table.forEach([&](std::uint32_t key, float v) {
        entries.push_back({key, static_cast<std::int16_t>(std::lround(v * 100))});
    });
    std::sort(entries.begin(), entries.end());
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        return;
    }
    std::fprintf(f,
                 "// Written by quintara-ai-train (ai/train/train.cpp): the learned line values.\n"
                 "// Do not edit; train again.\n\n"
                 "#include \"ai/tables/values.h\"\n\n"
                 "namespace quintara::ai {\n\nnamespace {\n\n"
                 "constexpr std::uint32_t kKeys[] = {\n");
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::fprintf(f, "0x%x,%s", entries[i].first, i % 10 == 9 ? "\n" : "");
    std::fprintf(f, "\n};\n\nconstexpr std::int16_t kValues[] = {\n");
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::fprintf(f, "%d,%s", entries[i].second, i % 16 == 15 ? "\n" : "");
    std::fprintf(
        f, "\n};\n\n} // namespace\n\n"
           "std::span<const std::uint32_t> learnedValueKeys()\n{\n    return kKeys;\n}\n\n"
           "std::span<const std::int16_t> learnedValueHundredths()\n{\n    return kValues;\n}\n\n"
           "} // namespace quintara::ai\n");
    std::fclose(f);
}

ValueTable load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint32_t> keys;
    std::vector<std::int16_t> values;
    std::uint32_t key;
    std::int16_t v;
    while (in.read(reinterpret_cast<char*>(&key), 4) && in.read(reinterpret_cast<char*>(&v), 2)) {
        keys.push_back(key);
        values.push_back(v);
    }
    return ValueTable(keys, values);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--iterations")
            o.iterations = std::atoi(v);
        else if (a == "--games")
            o.games = std::atol(v);
        else if (a == "--epsilon")
            o.epsilon = std::atof(v);
        else if (a == "--prior")
            o.prior = std::atof(v);
        else if (a == "--min-count")
            o.minCount = std::atoi(v);
        else if (a == "--eval")
            o.evalGames = std::atol(v);
        else if (a == "--eval-every")
            o.evalEvery = std::atoi(v) != 0;
        else if (a == "--eval-lookahead")
            o.evalLookahead = std::atol(v);
        else if (a == "--klot")
            o.klotIterations = std::atoi(v);
        else if (a == "--hold")
            o.holdIterations = std::atoi(v);
        else if (a == "--keep")
            o.keep = std::atof(v);
        else if (a == "--lookahead")
            o.lookahead = std::atoi(v) != 0;
        else if (a == "--form")
            o.form = std::atoi(v);
        else if (a == "--td")
            o.td = std::atof(v);
        else if (a == "--builtin")
            o.builtin = std::atoi(v) != 0;
        else if (a == "--seed")
            o.seed = static_cast<std::uint32_t>(std::atol(v));
        else if (a == "--in")
            o.in = v;
        else if (a == "--out")
            o.out = v;
        else if (a == "--source")
            o.source = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    ValueTable table = o.builtin      ? ValueTable(learnedValueKeys(), learnedValueHundredths())
                       : o.in.empty() ? ValueTable()
                                      : load(o.in);
    if (!o.in.empty() || o.builtin)
        evaluate(table, o, "start");
    const ValueTable start = table;
    if (o.iterations == 0 && !o.source.empty())
        emit(table, o.source);
    std::mt19937 rng(o.seed);
    double epsilon = o.epsilon;
    Sums sums;
    for (int it = 0; it < o.iterations; ++it) {
        for (auto& [key, s] : sums) {
            s.total *= o.keep;
            s.count *= o.keep;
        }
        const bool hold = it < o.holdIterations;
        const auto t0 = std::chrono::steady_clock::now();
        for (long g = 0; g < o.games; ++g) {
            const bool replacement = o.form == 0 ? (g & 1) != 0 : o.form == 26;
            const auto cards = deal(rng, replacement ? 26 : 25);
            if (o.td > 0)
                play(table, cards, replacement, epsilon, o.lookahead, rng, nullptr, nullptr, hold,
                     false, &table, o.td);
            else
                play(table, cards, replacement, epsilon, o.lookahead, rng, &sums, nullptr, hold,
                     it < o.klotIterations);
        }
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "iteration %d: %ld games in %.0f s, epsilon %.3f\n", it + 1, o.games,
                     secs, epsilon);
        if (o.td <= 0) {
            ValueTable learned = finish(sums, o);
            // Training one form leaves the other form's values as they were.
            if (o.form != 0) {
                table = start;
                learned.forEach([&](std::uint32_t key, float v) { table.set(key, v); });
            } else {
                table = std::move(learned);
            }
        }
        if (it + 1 == o.iterations || o.evalEvery)
            evaluate(table, o, ("iteration " + std::to_string(it + 1)).c_str());
        if (!o.out.empty())
            save(table, o.out);
        if (!o.source.empty())
            emit(table, o.source);
        epsilon /= 2;
    }
    return 0;
}
