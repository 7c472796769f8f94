// quintara-ai-train: one step of learning the expert's line values by self-play. Run by hand,
// never in CI; ai/train/retrain-expert.sh holds the steps behind the committed table.
//
// Two ways to learn. Monte Carlo (the default): each iteration plays games with the values
// learned so far (greedy, with some exploration, or by Klot's rules) and sets each pattern's
// value to the average points its lines ended with; patterns seen rarely lean on the coarse
// pattern's average. That judges every line on its own, so two lines waiting for the same cards
// both count on them. Temporal differences (--td step): after every placement the open lines'
// values move so that their sum comes closer to the worth of the grid after the next placement,
// and at the end to the points scored. The values then learn what a line is worth beside the
// others, which is what the search adds up; and played with the one-ply search (--lookahead 1),
// what it is worth to the expert as it really plays. --form 25 or 26 trains one form and keeps
// the other's values (the forms have keys of their own: the stage says whether the round has a
// replacement).
//
// Greedy temporal differences run a million games in about 70 s of one core; with the one-ply
// search a 25-card game takes about 5 ms and a 26-card one about 16 ms.

#include "ai/tables/values.h"
#include "ai/train/trainer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace quintara::ai;

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: quintara-ai-train [--in FILE | --builtin 1] [--out FILE] [--source FILE]\n"
                 "    [--iterations N] [--games N] [--epsilon X] [--prior X] [--min-count N]\n"
                 "    [--klot N] [--td STEP] [--lookahead 0|1] [--form 0|25|26] [--seed N]\n"
                 "    [--eval N] [--eval-lookahead N] [--eval-every 0|1]\n");
}

} // namespace

int main(int argc, char** argv)
{
    train::Step o;
    std::string in, out, source;
    bool builtin = false;
    if (argc % 2 == 0) {
        usage();
        return 2;
    }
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
        else if (a == "--klot")
            o.classicIterations = std::atoi(v);
        else if (a == "--td")
            o.td = std::atof(v);
        else if (a == "--lookahead")
            o.lookahead = std::atoi(v) != 0;
        else if (a == "--form")
            o.form = std::atoi(v);
        else if (a == "--seed")
            o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        else if (a == "--eval")
            o.evalGames = std::atol(v);
        else if (a == "--eval-lookahead")
            o.evalLookahead = std::atol(v);
        else if (a == "--eval-every")
            o.evalEvery = std::atoi(v) != 0;
        else if (a == "--in")
            in = v;
        else if (a == "--builtin")
            builtin = std::atoi(v) != 0;
        else if (a == "--out")
            out = v;
        else if (a == "--source")
            source = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    ValueTable start;
    if (builtin) {
        start = ValueTable(learnedValues());
    } else if (!in.empty()) {
        std::ifstream file(in, std::ios::binary);
        if (!file) {
            std::perror(in.c_str());
            return 1;
        }
        start = train::readBinary(file);
    }
    const ValueTable learned =
        train::runStep(o, start, [](const std::string& line) { std::cerr << line << std::endl; });
    if (!out.empty()) {
        std::ofstream file(out, std::ios::binary);
        train::writeBinary(learned, file);
        if (!file.flush()) {
            std::perror(out.c_str());
            return 1;
        }
    }
    if (!source.empty()) {
        std::ofstream file(source, std::ios::binary);
        train::writeSource(learned, file);
        if (!file.flush()) {
            std::perror(source.c_str());
            return 1;
        }
    }
    return 0;
}
