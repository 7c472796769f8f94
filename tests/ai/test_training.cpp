// The committed values must come back from a training run: the same steps from the same seeds
// give the same bytes.

#include "ai/train/trainer.h"

#include <QTest>
#include <sstream>
#include <string>

using namespace quintara::ai;

namespace {

void quiet(const std::string&) {}

// A short run of every kind of step the real one uses: averages from Klot's games and then from
// the values' own, temporal differences played greedily and with the one-ply search, one form
// alone.
std::string shortRun(std::uint32_t seed)
{
    train::Step averages;
    averages.iterations = 2;
    averages.games = 120;
    averages.classicIterations = 1;
    averages.minCount = 1;
    averages.evalGames = 0;
    averages.evalLookahead = 0;
    averages.seed = seed;
    ValueTable values = train::runStep(averages, ValueTable(), quiet);

    train::Step greedy = averages;
    greedy.iterations = 1;
    greedy.classicIterations = 0;
    greedy.td = 0.001;
    greedy.epsilon = 0;
    greedy.games = 60;
    greedy.seed = seed + 1;
    values = train::runStep(greedy, values, quiet);

    train::Step lookahead = greedy;
    lookahead.lookahead = true;
    lookahead.form = 25;
    lookahead.games = 1;
    lookahead.seed = seed + 2;
    values = train::runStep(lookahead, values, quiet);

    std::ostringstream source;
    train::writeSource(values, source);
    return source.str();
}

} // namespace

class TestTraining : public QObject
{
    Q_OBJECT

private slots:
    void sameStepsSameBytes();
    void oneEntryPerLine();
    void binaryRoundTrip();
};

void TestTraining::sameStepsSameBytes()
{
    const std::string first = shortRun(7);
    QVERIFY(first.size() > 1000);
    QVERIFY(first == shortRun(7));
    // The seed is what makes the run: another one learns other values.
    QVERIFY(first != shortRun(8));
}

// Every entry on a line of its own, in key order, so that a diff of two trainings shows just
// the entries that changed.
void TestTraining::oneEntryPerLine()
{
    ValueTable table;
    table.set(0x900000u, 1.5f);
    table.set(0x800034u, -0.25f);
    table.set(0x40800034u, 12.34f);
    std::ostringstream source;
    train::writeSource(table, source);
    const std::string text = source.str();
    const auto a = text.find("    {0x00800034, -25},\n");
    const auto b = text.find("    {0x00900000, 150},\n");
    const auto c = text.find("    {0x40800034, 1234},\n");
    QVERIFY(a != std::string::npos && b != std::string::npos && c != std::string::npos);
    QVERIFY(a < b && b < c);
}

void TestTraining::binaryRoundTrip()
{
    ValueTable table;
    table.set(0x800034u, -3.07f);
    table.set(0x4000ffffu, 99.99f);
    std::stringstream bytes;
    train::writeBinary(table, bytes);
    const ValueTable back = train::readBinary(bytes);
    QCOMPARE(back.size(), std::size_t{2});
    float v = 0;
    QVERIFY(back.find(0x800034u, v));
    QCOMPARE(v, -3.07f);
    QVERIFY(back.find(0x4000ffffu, v));
    QCOMPARE(v, 99.99f);
}

QTEST_GUILESS_MAIN(TestTraining)
#include "test_training.moc"
