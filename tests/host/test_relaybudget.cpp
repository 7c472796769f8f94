// The per-seat relay budget on a clock the test steps by hand.

#include "host/relaybudget.h"

#include <QTest>

using namespace quintara::host;
using std::chrono::milliseconds;
using Verdict = RelayBudget::Verdict;

namespace {

struct ManualClock
{
    std::shared_ptr<milliseconds> now = std::make_shared<milliseconds>(1'000'000);
    RelayBudget::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    void advance(milliseconds by) const { *now += by; }
};

} // namespace

class TestRelayBudget : public QObject
{
    Q_OBJECT

private slots:
    void paces_data();
    void paces();
    void toldOnceEveryTenSecondsThenCutOff();
    void aPauseEndsTheFlood();
    void seatsHaveBudgetsOfTheirOwn();
};

void TestRelayBudget::paces_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("relayed");
    // People.
    QTest::newRow("typing fast: a line every 0.4 s for a minute") << 150 << 400 << 120 << 150;
    QTest::newRow("a phrase button every 2 s") << 40 << 2000 << 60 << 40;
    QTest::newRow("20 chatter sounds clicked in a row") << 20 << 0 << 28 << 20;
    QTest::newRow("20 chatter sounds in 2 s") << 20 << 100 << 28 << 20;
    QTest::newRow("right at the rate for a minute") << 300 << 200 << 100 << 300;
    QTest::newRow("one pasted page") << 1 << 0 << 60'000 << 1;
    // Scripts.
    QTest::newRow("100 lines at once") << 100 << 0 << 50 << 20;
    QTest::newRow("4 KB lines at once: the bytes run out first") << 10 << 0 << 4096 << 5;
    QTest::newRow("two pasted pages at once") << 2 << 0 << 60'000 << 1;
    // 20 from the burst plus 5 a second for the 9.9 s after the first.
    QTest::newRow("10 lines a second for 10 s") << 100 << 100 << 50 << 69;
}

void TestRelayBudget::paces()
{
    QFETCH(int, count);
    QFETCH(int, intervalMs);
    QFETCH(int, bytes);
    QFETCH(int, relayed);
    ManualClock t;
    RelayBudget budget({}, t.clock());
    int passed = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            t.advance(milliseconds(intervalMs));
        const Verdict v = budget.charge(3, bytes);
        passed += v == Verdict::Relay ? 1 : 0;
        QVERIFY(v != Verdict::CutOff);
    }
    QCOMPARE(passed, relayed);
}

void TestRelayBudget::toldOnceEveryTenSecondsThenCutOff()
{
    ManualClock t;
    RelayBudget budget({}, t.clock());
    const milliseconds start = *t.now;
    QList<milliseconds> told;
    milliseconds cutAt{-1};
    // 20 lines a second for 40 s.
    for (int i = 0; i < 800 && cutAt.count() < 0; ++i, t.advance(milliseconds(50))) {
        switch (budget.charge(2, 40)) {
        case Verdict::DropAndTell:
            told.append(*t.now - start);
            break;
        case Verdict::CutOff:
            cutAt = *t.now - start;
            break;
        default:
            break;
        }
    }
    // The burst of 20 lasts a little over a second at 20 a second less 5 a second refilled.
    QCOMPARE(told.size(), 3);
    const milliseconds first = told[0];
    QVERIFY(first >= milliseconds(1000) && first <= milliseconds(1500));
    QCOMPARE(told[1], first + milliseconds(10'000));
    QCOMPARE(told[2], first + milliseconds(20'000));
    QCOMPARE(cutAt, first + milliseconds(30'000));
}

void TestRelayBudget::aPauseEndsTheFlood()
{
    ManualClock t;
    RelayBudget budget({}, t.clock());
    // Three floods of 20 s with 5 s of quiet between them: more than 30 s over budget in all,
    // but never 30 s without a pause.
    for (int flood = 0; flood < 3; ++flood) {
        for (int i = 0; i < 400; ++i, t.advance(milliseconds(50)))
            QVERIFY(budget.charge(4, 40) != Verdict::CutOff);
        t.advance(milliseconds(5000));
    }
    // Quiet for a while: the full burst is back.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(budget.charge(4, 40), Verdict::Relay);
}

void TestRelayBudget::seatsHaveBudgetsOfTheirOwn()
{
    ManualClock t;
    RelayBudget budget({}, t.clock());
    for (int i = 0; i < 20; ++i)
        QCOMPARE(budget.charge(5, 10), Verdict::Relay);
    QCOMPARE(budget.charge(5, 10), Verdict::DropAndTell);
    QCOMPARE(budget.charge(5, 10), Verdict::Drop);
    QCOMPARE(budget.charge(6, 10), Verdict::Relay); // another seat is not held back
    // The seat's player leaves; the next one starts with a full budget and is told again.
    budget.forget(5);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(budget.charge(5, 10), Verdict::Relay);
    QCOMPARE(budget.charge(5, 10), Verdict::DropAndTell);
    // Seat numbers from outside the table are refused, never used as an index.
    QCOMPARE(budget.charge(0, 10), Verdict::Drop);
    QCOMPARE(budget.charge(10, 10), Verdict::Drop);
    budget.forget(-1);
}

QTEST_GUILESS_MAIN(TestRelayBudget)
#include "test_relaybudget.moc"
