#include "client/tablewatch.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintara::client;
using namespace std::chrono_literals;

class TestTableWatch : public QObject
{
    Q_OBJECT

private slots:
    void silenceAfterTheHeartbeatIsNoticedOnce();
    void tableWithoutHeartbeatIsDueAtTheRoundsEnd();
    void nothingIsWatchedBetweenRounds();
};

namespace {

ClientOptions fast()
{
    ClientOptions options;
    options.timeScale = 0.001; // 12 s of the table's time are 12 ms here
    return options;
}

} // namespace

void TestTableWatch::silenceAfterTheHeartbeatIsNoticedOnce()
{
    const ClientOptions options = fast();
    TableWatch watch(options);
    QSignalSpy silent(&watch, &TableWatch::silenceNoticed);
    QSignalSpy answering(&watch, &TableWatch::answeringAgain);
    watch.roundRunning(120s);
    watch.clockHeard(60s);
    QVERIFY(watch.watching());
    QVERIFY(silent.wait(5000));
    QVERIFY(watch.silent());
    // Said once: nothing more is due until the table speaks.
    QVERIFY(!watch.watching());
    QCOMPARE(silent.count(), 1);

    watch.heard();
    QCOMPARE(answering.count(), 1);
    QVERIFY(!watch.silent());
    watch.clockHeard(50s);
    QVERIFY(watch.watching());
    QCOMPARE(answering.count(), 1);
    // A second silence is noticed again.
    QVERIFY(silent.wait(5000));
    QCOMPARE(silent.count(), 2);
}

void TestTableWatch::tableWithoutHeartbeatIsDueAtTheRoundsEnd()
{
    const ClientOptions options = fast();
    TableWatch watch(options);
    QSignalSpy silent(&watch, &TableWatch::silenceNoticed);
    watch.roundRunning(5s);
    // Its other messages promise nothing about the round's end.
    watch.heard();
    QVERIFY(watch.watching());
    QVERIFY(silent.wait(5000));
    QCOMPARE(silent.count(), 1);
}

void TestTableWatch::nothingIsWatchedBetweenRounds()
{
    const ClientOptions options = fast();
    TableWatch watch(options);
    watch.heard();
    QVERIFY(!watch.watching());
    watch.roundRunning(120s);
    QVERIFY(watch.watching());
    watch.roundOver();
    QVERIFY(!watch.watching());
    // The table's clock at zero ends the placing: nothing more is promised.
    watch.clockHeard(0ms);
    QVERIFY(!watch.watching());
}

QTEST_GUILESS_MAIN(TestTableWatch)
#include "test_tablewatch.moc"
