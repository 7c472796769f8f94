#include "client/boardstate.h"

#include <QTest>

using namespace quintara;
using namespace quintara::client;

class TestBoardState : public QObject
{
    Q_OBJECT

private slots:
    void barStep_data();
    void barStep();
    void clockText_data();
    void clockText();
    void clockStepColoursAndTicks_data();
    void clockStepColoursAndTicks();
    void clockRunsOutAndStays();
    void click_data();
    void click();
};

void TestBoardState::barStep_data()
{
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("step");
    QTest::newRow("120 s") << 120 << 1;
    QTest::newRow("60 s") << 60 << 2;
    QTest::newRow("168 s") << 168 << 1;
    QTest::newRow("169 s") << 169 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -30 << 0;
}

void TestBoardState::barStep()
{
    QFETCH(int, timeLimit);
    QFETCH(int, step);
    QCOMPARE(barStepFor(timeLimit), step);
}

void TestBoardState::clockText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("65") << 65 << "Time: 1:05";
    QTest::newRow("59") << 59 << "Time: 0:59";
    QTest::newRow("120") << 120 << "Time: 2:00";
    QTest::newRow("0") << 0 << "Time: 0:00";
}

void TestBoardState::clockText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(quintara::client::clockText(seconds), text);
}

void TestBoardState::clockStepColoursAndTicks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("bar");
    QTest::newRow("to 66") << 67 << false << false << 66;
    QTest::newRow("to 20") << 21 << false << true << 20;
    QTest::newRow("to 19") << 20 << true << false << 19;
    QTest::newRow("to 15") << 16 << true << true << 15;
    QTest::newRow("to 11") << 12 << true << false << 11;
    QTest::newRow("to 10") << 11 << true << true << 10;
    QTest::newRow("to 1") << 2 << true << true << 1;
    QTest::newRow("bar capped") << 400 << false << false << kBarMaxWidth;
}

void TestBoardState::clockStepColoursAndTicks()
{
    QFETCH(int, before);
    QFETCH(bool, red);
    QFETCH(bool, tick);
    QFETCH(int, bar);
    const ClockStep step = clockStep(before, 1);
    QCOMPARE(step.timeLeft, before - 1);
    QCOMPARE(step.red, red);
    QCOMPARE(step.tick, tick);
    QCOMPARE(step.barWidth, bar);
    QVERIFY(!step.ranOut);
}

void TestBoardState::clockRunsOutAndStays()
{
    for (int before : {1, 0, -3, std::numeric_limits<int>::min()}) {
        const ClockStep step = clockStep(before, 1);
        QVERIFY(step.ranOut);
        QCOMPARE(step.timeLeft, 0);
        QCOMPARE(step.text, QStringLiteral("Time: 0:00"));
        QCOMPARE(step.barWidth, 0);
        QVERIFY(!step.tick);
    }
    const ClockStep huge = clockStep(std::numeric_limits<int>::max(), 168);
    QCOMPARE(huge.barWidth, kBarMaxWidth);
}

void TestBoardState::click_data()
{
    QTest::addColumn<int>("currentPlayer");
    QTest::addColumn<int>("waitingCard");
    QTest::addColumn<bool>("replacementDue");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("outcome");
    QTest::newRow("placing, empty square") << 1 << 30 << true << false << int(ClickOutcome::Send);
    QTest::newRow("placing, filled, replacement left")
        << 1 << 30 << true << true << int(ClickOutcome::Send);
    QTest::newRow("filled, replacement used")
        << 1 << 30 << false << true << int(ClickOutcome::Invalid);
    QTest::newRow("no card yet") << 1 << 0 << true << false << int(ClickOutcome::Ignore);
    QTest::newRow("awaiting the host") << 0 << 30 << true << false << int(ClickOutcome::Ignore);
    QTest::newRow("another seat's turn") << 2 << 30 << false << true << int(ClickOutcome::Ignore);
}

void TestBoardState::click()
{
    QFETCH(int, currentPlayer);
    QFETCH(int, waitingCard);
    QFETCH(bool, replacementDue);
    QFETCH(bool, filled);
    QFETCH(int, outcome);
    ClientState client;
    client.ownSeat = 1;
    client.currentPlayer = currentPlayer;
    BoardState board;
    board.waitingCard = waitingCard;
    board.replacementDue = replacementDue;
    if (filled)
        board.board.set(3, 4, 12);
    QCOMPARE(int(clickOutcome(client, board, 3, 4)), outcome);
    QCOMPARE(int(clickOutcome(client, board, 6, 4)), int(ClickOutcome::Ignore));
}

QTEST_GUILESS_MAIN(TestBoardState)
#include "test_boardstate.moc"
