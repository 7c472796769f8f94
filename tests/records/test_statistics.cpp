/*
 * Feeds hand-built RoundSummary lists to computeStatistics and its helpers, then checks the
 * figures behind the statistics window. A fixed kNow and whole days before it place each round
 * inside or outside a period, so every expected count can be traced by hand. Filtering, best
 * rounds, the points series with its ten-round average, per-opponent results, thinning for a chart
 * and the CSV export are all checked against these same hand-built rounds.
 */
#include "records/statistics.h"

#include <QTest>

using namespace quintara;
using records::Period;
using records::RoundSummary;
using records::StatisticsFilter;

namespace {

// Milliseconds in a day, to match the millisecond timestamps in playedAtMs.
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
// 2026-12-17 12:00 UTC.
constexpr qint64 kNow = 1797508800000;

// Builds a summary played daysAgo whole days before kNow. Every round gets the same ten line
// hands, so hand totals scale with the number of finished rounds counted.
RoundSummary round(qint64 id, qint64 daysAgo, int score, const QString& form,
                   QList<RoundSummary::Opponent> opponents, bool finished = true)
{
    RoundSummary r;
    r.id = id;
    r.playedAtMs = kNow - daysAgo * kDay;
    r.form = form;
    r.score = score;
    r.finished = finished;
    r.opponents = std::move(opponents);
    // A pair in each row, a flush in the first column; the rest nothing.
    for (int line = 0; line < 5; ++line)
        r.hands[static_cast<std::size_t>(line)] = Pair;
    r.hands[5] = Flush;
    return r;
}

// Ids 1 to 5 run from 400 days ago to 1 day ago. Round 3 is unfinished, 'bea' and 'Bea' are two
// different opponents, and rounds 4 and 5 tie on 90 points.
QList<RoundSummary> sample()
{
    const QString solo = records::kSoloForm.toString();
    const QString table = records::kTableForm.toString();
    return {
        round(1, 400, 30, solo, {{QStringLiteral("Klot"), 40}}),
        round(2, 100, 60, table, {{QStringLiteral("bea"), 60}, {QStringLiteral("Cy"), 10}}),
        round(3, 20, 0, solo, {{QStringLiteral("Klot"), 50}}, false),
        round(4, 3, 90, solo, {{QStringLiteral("Klot"), 20}}),
        round(5, 1, 90, table, {{QStringLiteral("Bea"), 95}}),
    };
}

} // namespace

// What the statistics window shows, from the rounds in brief: filters, averages, hands,
// opponents, the best rounds and the CSV of it all.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void filters_data();
    void filters();
    void pointsAndTheirAverage();
    void resultsAgainstEachOpponent();
    void thinnedForAChart();
    void csvOfWhatIsShown();
};

void TestStatistics::filters_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QList<qint64>>("best");

    // All five rounds count, four of them finished. bestRounds lists finished rounds by score, so
    // round 3 is absent and the 90-point tie shows round 4 before round 5.
    QTest::newRow("everything") << int(Period::All) << QString() << QString() << 5 << 4
                                << QList<qint64>{4, 5, 2, 1};
    // The week takes rounds 4 and 5, at three days and one day old, but not round 3 at 20 days.
    QTest::newRow("last week") << int(Period::Week) << QString() << QString() << 2 << 2
                               << QList<qint64>{4, 5};
    // The month adds round 3, which counts as a round but not as finished.
    QTest::newRow("last month") << int(Period::Month) << QString() << QString() << 3 << 2
                                << QList<qint64>{4, 5};
    // The year adds round 2 at 100 days but not round 1 at 400 days.
    QTest::newRow("last year") << int(Period::Year) << QString() << QString() << 4 << 3
                               << QList<qint64>{4, 5, 2};
    // Klot sat in rounds 1, 3 and 4, and round 3 is unfinished.
    QTest::newRow("against Klot") << int(Period::All) << QStringLiteral("Klot") << QString() << 3
                                  << 2 << QList<qint64>{4, 1};
    // Names are told apart by case, as the table tells players apart.
    QTest::newRow("against bea") << int(Period::All) << QStringLiteral("bea") << QString() << 1 << 1
                                 << QList<qint64>{2};
    // The form filter matches the stored form string, here rounds 2 and 5.
    QTest::newRow("at tables") << int(Period::All) << QString() << records::kTableForm.toString()
                               << 2 << 2 << QList<qint64>{5, 2};
    // A name nobody played gives zeros and an empty best list.
    QTest::newRow("nobody") << int(Period::All) << QStringLiteral("Dee") << QString() << 0 << 0
                            << QList<qint64>{};
}

void TestStatistics::filters()
{
    QFETCH(int, period);
    QFETCH(QString, opponent);
    QFETCH(QString, form);
    QFETCH(int, rounds);
    QFETCH(int, finished);
    QFETCH(QList<qint64>, best);

    const StatisticsFilter filter{static_cast<Period>(period), opponent, form};
    // The last argument caps bestRounds (passing 3 gives three ids in the next test); no row here
    // has more than four finished rounds.
    const records::Statistics s = records::computeStatistics(sample(), filter, kNow, 6);
    QCOMPARE(s.rounds, rounds);
    QCOMPARE(s.finished, finished);
    QCOMPARE(s.bestRounds, best);
    // points has one entry per finished round, and hand totals count only finished rounds: each
    // adds 5 pairs, 1 flush and 4 lines of Nothing from its untouched hands.
    QCOMPARE(static_cast<int>(s.points.size()), finished);
    QCOMPARE(s.hands[Pair], 5L * finished);
    QCOMPARE(s.hands[Flush], 1L * finished);
    QCOMPARE(s.hands[Nothing], 4L * finished);
}

void TestStatistics::pointsAndTheirAverage()
{
    QList<RoundSummary> rounds;
    // Ids 1 to 25 run from 30 days ago to 6 days ago with score 4 × index; index 12 (id 13, 48
    // points) is left unfinished.
    for (int i = 0; i < 25; ++i)
        rounds.append(round(i + 1, 30 - i, i * 4, records::kSoloForm.toString(), {}, i != 12));
    const records::Statistics s = records::computeStatistics(rounds, {}, kNow, 3);
    QCOMPARE(s.finished, 24);
    QCOMPARE(s.best, 96);
    // Capped at three, the best rounds are the last three ids, with 96, 92 and 88 points.
    QCOMPARE(s.bestRounds, (QList<qint64>{25, 24, 23}));
    // Finished rounds only, oldest first; the average over the last ten of them.
    QCOMPARE(s.points.front().points, 0);
    QCOMPARE(s.points.front().average, 0.0);
    // Until ten rounds exist, the average runs over the rounds so far: (0 + 4) / 2 = 2, and over
    // the first ten, 0 to 36, it is 18.
    QCOMPARE(s.points[1].average, 2.0);
    QCOMPARE(s.points[9].average, 18.0);
    // Rounds 3..13 without the unfinished 12: 12, 16, ..., 44, 52.
    QCOMPARE(s.points[12].points, 52);
    QCOMPARE(s.points[12].average, (12 + 16 + 20 + 24 + 28 + 32 + 36 + 40 + 44 + 52) / 10.0);
    // The last ten finished rounds score 60 to 96.
    QCOMPARE(s.points.back().average, (60 + 64 + 68 + 72 + 76 + 80 + 84 + 88 + 92 + 96) / 10.0);
    double sum = 0;
    for (const records::PointsAt& p : s.points)
        sum += p.points;
    // mean is the plain average of the points of all 24 finished rounds.
    QCOMPARE(s.mean, sum / 24);
}

void TestStatistics::resultsAgainstEachOpponent()
{
    const records::Statistics s = records::computeStatistics(sample(), {}, kNow);
    // There are four opponents, because 'bea' and 'Bea' count separately.
    QCOMPARE(s.opponents.size(), 4);
    const records::OpponentResults& klot = s.opponents[0];
    QCOMPARE(klot.name, QStringLiteral("Klot"));
    // 30-40 lost, 0-50 (unfinished) lost, 90-20 won.
    QCOMPARE(klot.rounds, 3);
    QCOMPARE(klot.won, 1);
    QCOMPARE(klot.lost, 2);
    QCOMPARE(klot.tied, 0);
    QCOMPARE(klot.ownPoints, 120);
    QCOMPARE(klot.theirPoints, 110);
    QCOMPARE(s.opponents[1].name, QStringLiteral("bea"));
    // 'bea' tied 60 to 60 in round 2.
    QCOMPARE(s.opponents[1].tied, 1);
    // opponentNames sorts without regard to case, puts 'Bea' before 'bea' and keeps both
    // spellings.
    QCOMPARE(records::opponentNames(sample()),
             (QStringList{QStringLiteral("Bea"), QStringLiteral("bea"), QStringLiteral("Cy"),
                          QStringLiteral("Klot")}));
}

void TestStatistics::thinnedForAChart()
{
    std::vector<records::PointsAt> points;
    for (int i = 0; i < 1000; ++i)
        points.push_back({i * 1000LL, i % 2 == 0 ? 10 : 20, 15});
    // Under the limit nothing is thinned. With false, each point's own value is used, so index 3
    // gives 20.
    QCOMPARE(records::thinnedPoints(points, false, 2000).size(), 1000);
    QCOMPARE(records::thinnedPoints(points, false, 2000)[3], QPointF(3000, 20));
    const QList<QPointF> thin = records::thinnedPoints(points, false, 100);
    // Thinned to 100, each output stands for ten inputs, and five 10s with five 20s come out as 15
    // every time.
    QCOMPARE(thin.size(), 100);
    for (const QPointF& p : thin)
        QCOMPARE(p.y(), 15.0);
    // The first bucket spans x 0 to 9000 and comes out at x 4000, not at its mean x of 4500.
    QCOMPARE(thin.first().x(), 4000.0);
    QVERIFY(std::is_sorted(thin.begin(), thin.end(),
                           [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    // With true, the series is still cut to the limit of 7.
    QCOMPARE(records::thinnedPoints(points, true, 7).size(), 7);
    // An empty input or a zero limit gives an empty list.
    QVERIFY(records::thinnedPoints({}, false, 10).isEmpty());
    QVERIFY(records::thinnedPoints(points, false, 0).isEmpty());
}

void TestStatistics::csvOfWhatIsShown()
{
    QList<RoundSummary> rounds = sample();
    // Round 2's first opponent is renamed to text starting with '=', which a spreadsheet would
    // read as a formula.
    rounds[1].opponents[0].name = QStringLiteral("=cmd|' /C calc'!A0");
    const records::Statistics s = records::computeStatistics(rounds, {}, kNow);
    // Expert shares per hand kind, written as the last column of the hands table; only Pair is
    // nonzero.
    std::array<double, records::kHandKinds> expert{};
    expert[Pair] = 0.5;
    const QString text = QString::fromUtf8(records::statisticsCsv(s, expert));
    // The points, hands and opponents tables are separated by one blank line, that is, CRLF twice.
    const QStringList tables = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(tables.size(), 3);
    const QStringList points = tables[0].split(QStringLiteral("\r\n"));
    // The points table has a header plus the four finished rounds, oldest first. Round 1's first
    // average is its own 30 points, written to two decimals, with the time in UTC and a Z suffix.
    QCOMPARE(points.size(), 1 + 4);
    QCOMPARE(points[0], QStringLiteral("played_at_utc,points,moving_average_10"));
    QCOMPARE(points[1], QStringLiteral("2025-11-12T12:00:00Z,30,30.00"));
    const QStringList hands = tables[1].split(QStringLiteral("\r\n"));
    // The hands table has a header plus one row for each of the ten hand kinds.
    QCOMPARE(hands.size(), 1 + 10);
    // Pair: 4 finished rounds × 5 = 20 of 40 lines, a share of 0.5, followed by the expert share.
    // Flush: 4 of 40 = 0.1 against an expert share of 0.
    QCOMPARE(hands[2], QStringLiteral("pair,20,0.50000,0.50000"));
    QCOMPARE(hands[6], QStringLiteral("flush,4,0.10000,0.00000"));
    // A name that would be a formula stays text.
    QVERIFY(tables[2].contains(QStringLiteral("\r\n'=cmd|' /C calc'!A0,1,0,0,1,60.00,60.00")));
    // The last table ends with a CRLF as well.
    QVERIFY(tables[2].endsWith(QStringLiteral("\r\n")));
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
