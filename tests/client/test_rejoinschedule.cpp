/*
 * Checks the pauses between rejoin attempts. nextPause() doubles from 500 ms up to a 10 s cap and
 * shortens the last pause so the pauses add up exactly to the keep time, then answers empty.
 * reset() starts over, and attempts() counts the pauses handed out.
 */
#include "client/rejoinschedule.h"

#include <QTest>

using namespace quintara::client;
using namespace std::chrono_literals;

class TestRejoinSchedule : public QObject
{
    Q_OBJECT

private slots:
    void pausesGrowThenStayAtTheLongest();
    void lastPauseEndsOnTheKeepTime();
    void resetStartsShortAgain();
};

namespace {

// Drains the schedule; stopping past 1000 pauses keeps a schedule that never ends from hanging the
// test.
std::vector<std::chrono::milliseconds> allPauses(RejoinSchedule& schedule)
{
    std::vector<std::chrono::milliseconds> pauses;
    while (const auto pause = schedule.nextPause()) {
        pauses.push_back(*pause);
        if (pauses.size() > 1000)
            break;
    }
    return pauses;
}

} // namespace

void TestRejoinSchedule::pausesGrowThenStayAtTheLongest()
{
    RejoinSchedule schedule;
    const auto pauses = allPauses(schedule);
    QVERIFY(pauses.size() >= 7);
    const std::vector<std::chrono::milliseconds> first{500ms,  1000ms,  2000ms, 4000ms,
                                                       8000ms, 10000ms, 10000ms};
    QVERIFY(std::equal(first.begin(), first.end(), pauses.begin()));
    std::chrono::milliseconds total{0};
    for (const auto pause : pauses)
        total += pause;
    // Every attempt falls within the seat's keep time, and the last one on its end.
    QCOMPARE(total.count(), RejoinSchedule::kKeepTime.count());
    QCOMPARE(schedule.attempts(), static_cast<int>(pauses.size()));
    QVERIFY(!schedule.nextPause());
}

void TestRejoinSchedule::lastPauseEndsOnTheKeepTime()
{
    // With 3000 ms, the pauses go 500 then 1000, and the next would be 2000. That would bring the
    // sum to 3500, so it is cut to 1500 and the sum is exactly 3000.
    RejoinSchedule schedule(3000ms);
    const auto pauses = allPauses(schedule);
    QCOMPARE(pauses, (std::vector<std::chrono::milliseconds>{500ms, 1000ms, 1500ms}));
}

void TestRejoinSchedule::resetStartsShortAgain()
{
    RejoinSchedule schedule;
    QCOMPARE(*schedule.nextPause(), 500ms);
    QCOMPARE(*schedule.nextPause(), 1000ms);
    schedule.reset();
    QCOMPARE(schedule.attempts(), 0);
    QCOMPARE(*schedule.nextPause(), 500ms);
    // A schedule given up on says so every time it is asked.
    RejoinSchedule none(0ms);
    QVERIFY(!none.nextPause());
    QVERIFY(!none.nextPause());
}

QTEST_GUILESS_MAIN(TestRejoinSchedule)
#include "test_rejoinschedule.moc"
