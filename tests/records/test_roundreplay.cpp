/*
 * Builds RoundReplay objects from sample round records, some altered to break the rules, and
 * checks that each replay keeps only the placements up to the first one it rejects. It also checks
 * that a replay rebuilds the grid after any step and gives the coach card and cell lists of
 * matching length. The last test writes rounds through RecordFile, then overwrites one stored row
 * on a second, separately named SQLite connection. It closes and removes that connection before
 * checking that summaries() returns the other rounds with their fields intact.
 */
#include "records/recordfile.h"
#include "records/roundreplay.h"
#include "roundsamples.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace quintara;
using records::RoundRecord;
using records::RoundReplay;

// A recorded round replayed card by card, what the coach's answers come to, and the rounds in
// brief that the lists and statistics read.
class TestRoundReplay : public QObject
{
    Q_OBJECT

private slots:
    void replayKeepsWhatFollowsTheRules_data();
    void replayKeepsWhatFollowsTheRules();
    void replayShowsEachMoment();
    void costliestChoices();
    void summariesOfEveryRound();
};

// Each row names an alteration of sample round 1, the number of steps the replay should keep, and
// the step that holds the replacement, or -1 when no replacement survives.
void TestRoundReplay::replayKeepsWhatFollowsTheRules_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("replacementAt");

    QTest::newRow("as played") << QString() << 26 << 25;
    // Card 9 repeats card 2, so the replay stops before step 9, keeping 9 steps and never reaching
    // the replacement at step 25.
    QTest::newRow("a card seen twice") << QStringLiteral("twice") << 9 << -1;
    // A 27th placement, a second replacement onto square 12, is dropped, and the 26 steps as
    // played remain.
    QTest::newRow("a second replacement") << QStringLiteral("second") << 26 << 25;
    QTest::newRow("a replacement early") << QStringLiteral("early") << 4 << 3;
    // Fourteen more cards placed after the finished round are all dropped.
    QTest::newRow("cards after the round") << QStringLiteral("longer") << 26 << 25;
    QTest::newRow("nothing placed") << QStringLiteral("none") << 0 << -1;
}

void TestRoundReplay::replayKeepsWhatFollowsTheRules()
{
    QFETCH(QString, change);
    QFETCH(int, steps);
    QFETCH(int, replacementAt);

    // Sample round 1 has 26 placements: 25 that fill the squares and, at step 25, a replacement.
    RoundRecord round = test::sampleRound(1);
    if (change == QLatin1String("twice"))
        round.placements[9].card = round.placements[2].card;
    else if (change == QLatin1String("second"))
        round.placements.append({40, 12, 99000, 0});
    else if (change == QLatin1String("early")) {
        // The fourth card on square 11 takes the replacement; the card meant for 11 later finds
        // the square full and ends the replay.
        round.placements[3].cell = 11;
        round.placements[4].cell = 11;
    } else if (change == QLatin1String("longer"))
        for (int card = 27; card <= 40; ++card)
            round.placements.append({card, 55, 99000, 0});
    else if (change == QLatin1String("none"))
        round.placements.clear();

    const RoundReplay replay(round);
    QCOMPARE(replay.stepCount(), steps);
    // cards() and cells() hold one entry for each kept step and no more.
    QCOMPARE(replay.cards().size(), std::size_t(steps));
    QCOMPARE(replay.cells().size(), std::size_t(steps));
    for (int step = 0; step < steps; ++step) {
        QCOMPARE(replay.placement(step).card, round.placements[step].card);
        // Only the step at replacementAt reports a replaced card; with -1, no step does.
        QCOMPARE(replay.placement(step).replaced != 0, step == replacementAt);
        // The replacement counts as still due up to and including the step that uses it, and at
        // every step when none was kept.
        QCOMPARE(replay.replacementDueAt(step), replacementAt < 0 || step <= replacementAt);
    }
    // The coach is told exactly what the replay keeps, so its answers line up with the steps.
    const auto advice = ai::adviseRound(replay.cards(), replay.cells());
    QCOMPARE(advice.size(), std::size_t(steps));
}

void TestRoundReplay::replayShowsEachMoment()
{
    const RoundRecord round = test::sampleRound(2);
    const RoundReplay replay(round);
    // gridAfter(n) applies the first n placements and clamps n: 0 and -3 give an empty grid, while
    // stepCount and 99 both give the final grid.
    QVERIFY(replay.gridAfter(0).isEmpty());
    QCOMPARE(replay.gridAfter(replay.stepCount()), round.finalGrid);
    QCOMPARE(replay.gridAfter(99), round.finalGrid);
    QVERIFY(replay.gridAfter(-3).isEmpty());
    // After five steps, the fifth card (index 4) sits on square 15, read as row 1, column 5, while
    // square 21 is still empty.
    const Grid five = replay.gridAfter(5);
    QCOMPARE(five.at(1, 5), round.placements[4].card);
    QCOMPARE(five.at(2, 1), 0);
    // The replacement: square 11 holds the first card until the last one takes it.
    QCOMPARE(replay.gridAfter(25).at(1, 1), round.placements[0].card);
    QCOMPARE(replay.gridAfter(26).at(1, 1), round.placements[25].card);
    // placement(25).replaced records the card it pushed off square 11, which is placement 0's
    // card.
    QCOMPARE(replay.placement(25).replaced, round.placements[0].card);
}

void TestRoundReplay::costliestChoices()
{
    std::vector<ai::Advice> advice(6);
    const float costs[] = {0, 2.5f, 0.001f, 7, 2.5f, 1};
    for (std::size_t i = 0; i < advice.size(); ++i)
        advice[i].cost = costs[i];
    // Costs are 0, 2.5, 0.001, 7, 2.5, 1. Without a limit the call returns three indices: cost 7
    // at index 3, then the two 2.5s in index order, 1 before 4.
    QCOMPARE(records::costliestChoices(advice), (std::vector<int>{3, 1, 4}));
    // A limit of five still yields only four indices, because index 0 (cost 0) and index 2 (cost
    // 0.001) are never listed.
    QCOMPARE(records::costliestChoices(advice, 5), (std::vector<int>{3, 1, 4, 5}));
    QCOMPARE(records::costliestChoices(advice, 0), std::vector<int>{});
    // Over the first three entries alone, only index 1 qualifies.
    QCOMPARE(records::costliestChoices(std::span(advice).first(3)), (std::vector<int>{1}));
}

void TestRoundReplay::summariesOfEveryRound()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    // The second round gains an extra seat whose name starts with '=', and the third round is
    // marked as a daily round with a hint used.
    QList<RoundRecord> written{test::sampleRound(1), test::sampleRound(2), test::sampleRound(3)};
    written[1].seats.append({5, QStringLiteral("=Bea"), 12, 30, false});
    written[2].dailyDate = QStringLiteral("2026-12-17");
    written[2].form = records::kDailyForm.toString();
    written[2].hintUsed = true;
    records::RecordFile file(path);
    QVERIFY(file.open());
    // The loop binds each round by reference, so whatever addRound writes into a round is what the
    // checks below compare against.
    for (RoundRecord& r : written)
        QVERIFY(file.addRound(r));
    {
        // Someone else's hand on the file: a line's hand no game can make.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "tamper");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE rounds SET hands = ? WHERE id = ?"));
        q.addBindValue(QByteArray(10, '\x2a'));
        q.addBindValue(written[0].id);
        QVERIFY(q.exec());
        db.close();
    }
    // removeDatabase runs only after the QSqlDatabase handle has left scope with the block, as Qt
    // requires for a connection to be removed while nothing still uses it.
    QSqlDatabase::removeDatabase("tamper");

    const QList<records::RoundSummary> brief = file.summaries();
    // The round with the rewritten hands is left out. The other two come back in the order they
    // were written, which the loop relies on when it pairs brief[i] with written[i + 1].
    QCOMPARE(brief.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const RoundRecord& r = written[i + 1];
        const records::RoundSummary& s = brief[i];
        QCOMPARE(s.id, r.id);
        QCOMPARE(s.playedAt(), r.playedAt);
        QCOMPARE(s.form, r.form);
        QCOMPARE(s.dailyDate, r.dailyDate);
        QCOMPARE(s.score, r.score);
        QCOMPARE(s.finished, r.finished);
        QCOMPARE(s.hintUsed, r.hintUsed);
        for (int line = 0; line < kLineCount; ++line)
            QCOMPARE(int(s.hands[line]), r.hands[line]);
        QStringList names;
        for (const auto& o : s.opponents)
            names.append(o.name + QLatin1Char(':') + QString::number(o.points));
        // Opponent names come back verbatim, including the leading '='. Only the second round has
        // the extra seat.
        QCOMPARE(names.join(QLatin1Char(' ')),
                 i == 0 ? QStringLiteral("Klot:40 =Bea:12") : QStringLiteral("Klot:40"));
    }
}

QTEST_GUILESS_MAIN(TestRoundReplay)
#include "test_roundreplay.moc"
