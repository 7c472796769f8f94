// Deals the same seeded rounds to each computer player and prints the mean round score with its
// 95% confidence interval, the time per decision (median and 99th percentile) on one core, and
// each player's difference from the expert on the same deals.
//
//   bench_ai [--rounds 10000] [--players classic,expert] [--forms 26,25] [--first-seed 1]
//            [--values FILE]
//
// The 26-card form is this game: 26 cards, one of them the replacement. The 25-card form deals
// 25 cards onto empty squares only, the form other grid-poker programs are measured on.
// Decision times are the thread's CPU time, so a busy machine does not inflate them; wall-clock
// times are printed beside them. --values plays the expert with values written by quintara-ai-train
// --out instead of the committed ones, to measure a new training.

#include "ai/expert.h"
#include "ai/train/trainer.h"
#include "ai/valuetable.h"
#include "host/computerplayer.h"
#include "host/random.h"
#include "rules/cards.h"
#include "rules/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace quintara;

namespace {

double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double wallSeconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The host's own shuffle: each card in turn to a free position drawn uniformly.
std::array<int, 53> shuffled(host::RandomSource& random)
{
    std::array<int, 53> deck{};
    for (int card = 1; card <= kCardCount; ++card) {
        int p;
        do
            p = random.uniform(1, kCardCount);
        while (deck[static_cast<std::size_t>(p)] != 0);
        deck[static_cast<std::size_t>(p)] = card;
    }
    return deck;
}

struct Result
{
    std::vector<int> scores;
    std::vector<double> cpu; // seconds per decision
    std::vector<double> wall;
};

quint32 seedOf(const std::vector<int>& seen)
{
    quint32 hash = 2166136261u;
    for (int c : seen)
        hash = (hash ^ static_cast<quint32>(c)) * 16777619u;
    return hash;
}

struct Players
{
    const ai::ValueTable* values = nullptr;
};

int decide(const Players& players, const std::string& player, const Grid& board, int card,
           bool replacementDue, const std::vector<int>& seen, host::RandomSource& klot)
{
    const quint32 seed = seedOf(seen);
    if (player == "classic")
        return host::classicMove(board, card, klot);
    return players.values ? ai::expertMove(*players.values, board, card, replacementDue, seen, seed)
                          : ai::expertMove(board, card, replacementDue, seen, seed);
}

int playRound(const Players& players, const std::string& player, bool replacement,
              const std::array<int, 53>& deck, quint32 seed, Result& result)
{
    Grid board;
    bool replacementDue = replacement;
    host::RandomSource klot(seed);
    std::vector<int> seen;
    const int cards = replacement ? kCardsPerRound : kCardsPerRound - 1;
    for (int p = 1; p <= cards; ++p) {
        const int card = deck[static_cast<std::size_t>(p)];
        seen.push_back(card);
        const double c0 = threadSeconds();
        const double w0 = wallSeconds();
        const int cell = decide(players, player, board, card, replacementDue, seen, klot);
        result.cpu.push_back(threadSeconds() - c0);
        result.wall.push_back(wallSeconds() - w0);
        if (!isCellCode(cell)) {
            std::fprintf(stderr, "no square for card %d\n", card);
            return -1;
        }
        const int r = cellRow(cell);
        const int c = cellColumn(cell);
        if (board.at(r, c) != kNoCard) {
            if (!replacementDue) {
                std::fprintf(stderr, "refused placement on %d\n", cell);
                return -1;
            }
            replacementDue = false;
        }
        board.set(r, c, card);
    }
    if (!board.isFull() || replacementDue)
        return -1;
    return scoreGrid(board).roundScore;
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5));
    return v[i];
}

// Mean and the half-width of its 95% interval.
std::pair<double, double> meanOf(const std::vector<double>& v)
{
    const double n = static_cast<double>(v.size());
    double sum = 0, sq = 0;
    for (double s : v) {
        sum += s;
        sq += s * s;
    }
    const double mean = sum / n;
    const double sd = n > 1 ? std::sqrt(std::max(0.0, (sq - n * mean * mean) / (n - 1))) : 0;
    return {mean, 1.96 * sd / std::sqrt(n)};
}

void report(const std::string& player, const char* form, const Result& r)
{
    const std::vector<double> scores(r.scores.begin(), r.scores.end());
    const auto [mean, half] = meanOf(scores);
    std::printf("%-8s %-8s rounds %6zu  mean %7.2f +- %5.2f (95%%)  "
                "decision cpu median %7.3f ms p99 %7.3f ms max %7.3f ms  wall median %7.3f ms "
                "p99 %7.3f ms",
                player.c_str(), form, r.scores.size(), mean, half, percentile(r.cpu, 0.5) * 1e3,
                percentile(r.cpu, 0.99) * 1e3, percentile(r.cpu, 1.0) * 1e3,
                percentile(r.wall, 0.5) * 1e3, percentile(r.wall, 0.99) * 1e3);
    std::printf("\n");
    std::fflush(stdout);
}

void reportDifference(const std::string& player, const char* form, const Result& r,
                      const Result& expert)
{
    std::vector<double> d;
    for (std::size_t i = 0; i < r.scores.size() && i < expert.scores.size(); ++i)
        d.push_back(r.scores[i] - expert.scores[i]);
    const auto [mean, half] = meanOf(d);
    std::printf("%-8s %-8s minus expert on the same %zu deals: %+7.2f +- %5.2f (95%%)\n",
                player.c_str(), form, d.size(), mean, half);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 10000;
    quint32 firstSeed = 1;
    std::string playerList = "classic,expert";
    std::string forms = "26,25";
    std::string valuesFile;
    Players players;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--players"))
            playerList = argv[i + 1];
        else if (!std::strcmp(argv[i], "--forms"))
            forms = argv[i + 1];
        else if (!std::strcmp(argv[i], "--values"))
            valuesFile = argv[i + 1];
        else if (!std::strcmp(argv[i], "--first-seed"))
            firstSeed = static_cast<quint32>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "usage: bench_ai [--rounds N] [--players classic,expert] "
                                 "[--forms 26,25] [--first-seed N] [--values FILE]\n");
            return 2;
        }
    }
    ai::ValueTable values;
    if (!valuesFile.empty()) {
        std::ifstream file(valuesFile, std::ios::binary);
        if (!file) {
            std::perror(valuesFile.c_str());
            return 2;
        }
        values = ai::train::readBinary(file);
        players.values = &values;
    }
    for (const char* form : {"26", "25"}) {
        if (forms.find(form) == std::string::npos)
            continue;
        const char* name = !std::strcmp(form, "26") ? "26-card" : "25-card";
        std::map<std::string, Result> results;
        for (const std::string player : {"classic", "expert"}) {
            if (playerList.find(player) == std::string::npos)
                continue;
            Result& result = results[player];
            result.scores.reserve(static_cast<std::size_t>(rounds));
            for (int i = 0; i < rounds; ++i) {
                const quint32 seed = firstSeed + static_cast<quint32>(i);
                host::RandomSource random(seed);
                const auto deck = shuffled(random);
                const int score =
                    playRound(players, player, !std::strcmp(form, "26"), deck, seed, result);
                if (score < 0)
                    return 1;
                result.scores.push_back(score);
            }
            report(player, name, result);
        }
        if (results.count("expert"))
            for (const auto& [player, result] : results)
                if (player != "expert")
                    reportDifference(player, name, result, results.at("expert"));
    }
    return 0;
}
