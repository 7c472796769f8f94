// The expert at the table: what it is told, when its placements land, and that a seeded round
// replays move for move.

#include "ai/expert.h"
#include "host/expertthinker.h"
#include "host/outbox.h"
#include "host/random.h"
#include "host/roundflow.h"
#include "host/seattable.h"
#include "rules/cards.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <array>

using namespace quintara;
using namespace quintara::host;

namespace {

// The round flow with seat 1 taken and seat 2 left to the computer; the clock is driven by
// hand, the expert's answers arrive through the event loop. The computer's own tick is an hour
// away, so a slow build waiting for an answer never sees it fire by itself.
struct Table
{
    explicit Table(quint32 seed = 1)
        : random(seed), outbox(seats, [](int, const QByteArray&) {}),
          flow(seats, outbox, random, 1.0, [] { return 3'600'000; })
    {
        seats.assignSeat();
        seats[1].name = "You";
        flow.setBotSkillSource([this] {
            ++skillReads;
            return skill;
        });
    }

    std::array<int, 53> deck() const
    {
        std::array<int, 53> d{};
        for (int p = 1; p <= 52; ++p)
            d[static_cast<std::size_t>(p)] = flow.deckAt(p);
        return d;
    }
    int placed() const { return seats[2].deckPosition - 1; }
    // One tick, then the placement it leads to; the cell it went to.
    int nextMove()
    {
        const int before = placed();
        const ExpertQuestion q = questionFor(2, seats[2], deck());
        flow.onComputerTick();
        if (!QTest::qWaitFor([&] { return placed() > before; }, 30000))
            return 0;
        for (int r = 1; r <= kGridSize; ++r)
            for (int c = 1; c <= kGridSize; ++c)
                if (seats[2].board.at(r, c) == q.card)
                    return cellCode(r, c);
        return 0;
    }

    SeatTable seats;
    RandomSource random;
    Outbox outbox;
    RoundFlow flow;
    BotSkill skill = BotSkill::Expert;
    int skillReads = 0;
};

} // namespace

class TestExpertPlay : public QObject
{
    Q_OBJECT

private slots:
    void questionHoldsOnlyWhatWasDealt_data();
    void questionHoldsOnlyWhatWasDealt();
    void slowSearchLeavesTheHostThreadFree();
    void placedOnceTickAndAnswerAreIn();
    void skillIsReadAtEachMove();
    void staleAnswerIsDropped();
    void seededRoundReplaysMoveForMove();
};

void TestExpertPlay::questionHoldsOnlyWhatWasDealt_data()
{
    QTest::addColumn<int>("deckPosition");
    QTest::newRow("first card") << 1;
    QTest::newRow("seventh card") << 7;
    QTest::newRow("last card") << 26;
}

// Two decks that agree on the cards dealt so far and differ in the rest ask the same question:
// the expert cannot learn what comes next.
void TestExpertPlay::questionHoldsOnlyWhatWasDealt()
{
    QFETCH(int, deckPosition);
    std::array<int, 53> deck{};
    for (int p = 1; p <= 52; ++p)
        deck[static_cast<std::size_t>(p)] = (p * 23) % 52 + 1;
    std::array<int, 53> other = deck;
    std::reverse(other.begin() + deckPosition + 1, other.end());
    QVERIFY(other != deck);

    SeatRecord seat;
    seat.deckPosition = deckPosition;
    seat.replacementDue = false;
    for (int p = 1; p < deckPosition && p <= 25; ++p)
        seat.board.set((p - 1) / 5 + 1, (p - 1) % 5 + 1, deck[static_cast<std::size_t>(p)]);

    const ExpertQuestion a = questionFor(2, seat, deck);
    const ExpertQuestion b = questionFor(2, seat, other);
    QCOMPARE(a.card, deck[static_cast<std::size_t>(deckPosition)]);
    QCOMPARE(a.seen, std::vector<int>(deck.begin() + 1, deck.begin() + deckPosition + 1));
    QVERIFY(!a.replacementDue);
    QCOMPARE(b.card, a.card);
    QCOMPARE(b.seen, a.seen);
    QCOMPARE(b.seed, a.seed);
    QVERIFY(b.board == a.board);
    QCOMPARE(questionFor(3, seat, deck).seen, a.seen);
}

// However long a search takes, the host's thread (the window's, in a solo game) goes on
// handling events, and the answer comes back on it.
void TestExpertPlay::slowSearchLeavesTheHostThreadFree()
{
    QSemaphore finish;
    QThread* searchThread = nullptr;
    ExpertThinker thinker(nullptr, [&](const ExpertQuestion& q) {
        searchThread = QThread::currentThread();
        // Bounded, so a search run within ask() fails the test instead of hanging it.
        finish.tryAcquire(1, 30000);
        return q.card == 5 ? 33 : 0;
    });
    const auto unblock = qScopeGuard([&] { finish.release(); });
    QThread* answerThread = nullptr;
    connect(&thinker, &ExpertThinker::answered, this,
            [&] { answerThread = QThread::currentThread(); });
    QSignalSpy answers(&thinker, &ExpertThinker::answered);

    ExpertQuestion question;
    question.card = 5;
    thinker.ask(2, 7, question);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 30000);
    QCOMPARE(answers.count(), 0);

    finish.release();
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 30000);
    QCOMPARE(answers.at(0).at(0).toInt(), 2);
    QCOMPARE(answers.at(0).at(1).toULongLong(), 7u);
    QCOMPARE(answers.at(0).at(2).toInt(), 33);
    QVERIFY(searchThread != nullptr);
    QVERIFY(searchThread != QThread::currentThread());
    QCOMPARE(answerThread, QThread::currentThread());
}

void TestExpertPlay::placedOnceTickAndAnswerAreIn()
{
    Table t;
    t.flow.startGame({"You", 5, {}});
    const ExpertQuestion first = questionFor(2, t.seats[2], t.deck());
    t.flow.onComputerTick();
    // The answer comes through the event loop, never within the tick.
    QCOMPARE(t.placed(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(t.placed(), 1, 30000);
    const int cell = ai::expertMove(first.board, first.card, true, first.seen, first.seed);
    QCOMPARE(t.seats[2].board.at(cellRow(cell), cellColumn(cell)), first.card);

    // The next card is thought about at once; its answer waits for the tick.
    QTRY_VERIFY_WITH_TIMEOUT(t.flow.expertAnswerWaiting(2), 30000);
    QCOMPARE(t.placed(), 1);
    t.flow.onComputerTick();
    QCOMPARE(t.placed(), 2);
}

void TestExpertPlay::skillIsReadAtEachMove()
{
    Table t;
    t.flow.startGame({"You", 5, {}});
    QVERIFY(t.nextMove() != 0);
    const int reads = t.skillReads;
    // Klot's rules place within the tick; the expert never does.
    t.skill = BotSkill::Classic;
    t.flow.onComputerTick();
    QCOMPARE(t.placed(), 2);
    QCOMPARE(t.skillReads, reads + 1);
    t.skill = BotSkill::Expert;
    t.flow.onComputerTick();
    QCOMPARE(t.placed(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(t.placed(), 3, 30000);
}

// An answer for a round that is gone must not land in the next one.
void TestExpertPlay::staleAnswerIsDropped()
{
    Table t;
    t.flow.startGame({"You", 5, {}});
    auto* thinker = t.flow.findChild<ExpertThinker*>();
    QVERIFY(thinker);
    QSignalSpy answers(thinker, &ExpertThinker::answered);
    t.flow.onComputerTick();
    t.flow.startGame({"You", 5, {}}); // a new game deals a new round before the answer is in
    QVERIFY(answers.wait(30000));
    QCOMPARE(t.placed(), 0);
    QVERIFY(t.seats[2].board.isEmpty());
    QVERIFY(t.nextMove() != 0);
    QCOMPARE(t.placed(), 1);
}

void TestExpertPlay::seededRoundReplaysMoveForMove()
{
    QList<int> moves[2];
    for (QList<int>& played : moves) {
        Table t(2024);
        t.flow.startGame({"You", 1, {}});
        int replacements = 0;
        while (!t.seats[2].done) {
            const Grid before = t.seats[2].board;
            const int cell = t.nextMove();
            QVERIFY(isCellCode(cell));
            played.append(cell);
            replacements += before.at(cellRow(cell), cellColumn(cell)) != kNoCard ? 1 : 0;
            QVERIFY(played.size() <= kCardsPerRound);
        }
        QCOMPARE(played.size(), kCardsPerRound);
        QCOMPARE(replacements, 1);
        QVERIFY(isGridFinished(t.seats[2].board, 0));
    }
    QCOMPARE(moves[1], moves[0]);
}

QTEST_GUILESS_MAIN(TestExpertPlay)
#include "test_expertplay.moc"
