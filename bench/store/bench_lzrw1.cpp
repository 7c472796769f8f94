// LZRW1/KH throughput on 1 MiB of English-like text and 1 MiB of random bytes. Bytes per second
// always count the uncompressed text, in both directions.

#include "store/lzrw1.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <string_view>

using namespace quintara::store;

namespace {

constexpr qsizetype kSampleSize = 1 << 20;

// Words drawn with a skew towards the front of the list, so that common words repeat the way
// they do in prose; sentences start with a capital and end with a full stop.
QByteArray englishLikeText(qsizetype size)
{
    static constexpr std::array<std::string_view, 64> words{
        "the",    "of",     "and",   "to",       "a",        "in",    "is",    "it",
        "you",    "that",   "he",    "was",      "for",      "on",    "are",   "with",
        "as",     "his",    "they",  "be",       "at",       "one",   "have",  "this",
        "from",   "or",     "had",   "by",       "word",     "but",   "what",  "some",
        "we",     "can",    "out",   "other",    "were",     "all",   "there", "when",
        "up",     "use",    "your",  "how",      "said",     "each",  "she",   "which",
        "cards",  "player", "round", "table",    "straight", "flush", "pair",  "column",
        "points", "clock",  "tally", "opponent", "winner",   "seat",  "grid",  "score"};
    std::mt19937 random(20240601u); // fixed: every run measures the same text
    QByteArray text;
    text.reserve(size + 32);
    bool sentenceStart = true;
    while (text.size() < size) {
        // The smaller of two draws favours the common words.
        const auto pick = std::min(random() % words.size(), random() % words.size());
        QByteArray word(words[pick].data(), qsizetype(words[pick].size()));
        if (sentenceStart)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        text += word;
        const auto mark = random() % 16;
        sentenceStart = mark == 0;
        text += mark == 0 ? (random() % 4 == 0 ? ".\n" : ". ") : mark == 1 ? ", " : " ";
    }
    text.truncate(size);
    return text;
}

QByteArray randomBytes(qsizetype size)
{
    std::mt19937 random(7u);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

void compressBench(benchmark::State& state, const QByteArray& text)
{
    qsizetype packedSize = 0;
    for (auto _ : state) {
        const QByteArray packed = lzrw1::compress(text);
        benchmark::DoNotOptimize(packed.constData());
        packedSize = packed.size();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["ratio"] = double(packedSize) / double(text.size());
}

void decompressBench(benchmark::State& state, const QByteArray& text)
{
    const QByteArray packed = lzrw1::compress(text);
    for (auto _ : state) {
        const auto unpacked = lzrw1::decompress(packed);
        if (!unpacked.ok() || unpacked.value().size() != text.size()) {
            state.SkipWithError("round trip failed");
            break;
        }
        benchmark::DoNotOptimize(unpacked.value().constData());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_CompressText(benchmark::State& state)
{
    compressBench(state, englishLikeText(kSampleSize));
}
void BM_DecompressText(benchmark::State& state)
{
    decompressBench(state, englishLikeText(kSampleSize));
}
void BM_CompressRandom(benchmark::State& state)
{
    compressBench(state, randomBytes(kSampleSize));
}
void BM_DecompressRandom(benchmark::State& state)
{
    decompressBench(state, randomBytes(kSampleSize));
}

} // namespace

BENCHMARK(BM_CompressText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressRandom)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
