// The record of rounds at the size of years of play: how long recording one round takes, how
// large the file grows, how long the queries behind the statistics take, and how long the coach
// needs for one round.
//
//   bench_records [--rounds N] [--file PATH]

#include "ai/coach.h"
#include "records/recordfile.h"
#include "rules/cards.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace quintara;

namespace {

// A round of random play on a shuffled deck: squares in a random order, the replacement at a
// random card.
records::RoundRecord randomRound(std::mt19937& random, qint64 index, const QStringList& names)
{
    records::RoundRecord r;
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    // Rounds are ten minutes apart, and each five consecutive indices share one game start: index
    // 7 gets a game start 50 minutes after the first and round number 3.
    r.playedAt = start.addSecs(index * 600);
    r.gameStarted = start.addSecs((index / 5) * 3000);
    // Every seventh round is recorded in the table form and the rest as solo.
    r.form = index % 7 == 0 ? QStringLiteral("table") : QStringLiteral("solo");
    r.roundNumber = static_cast<int>(index % 5) + 1;
    r.roundsPerGame = 5;
    r.timeLimit = 120;
    r.player = QStringLiteral("You");
    r.ownSeat = 1;
    r.klotSkill = QStringLiteral("expert");
    r.klotSpeedMs = 1000;
    std::vector<int> deck(kCardCount);
    for (int i = 0; i < kCardCount; ++i)
        deck[static_cast<unsigned>(i)] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    // Square numbers 0..24 run row by row, so square 13 becomes row 3, column 4 below.
    std::vector<int> squares(25);
    for (int i = 0; i < 25; ++i)
        squares[static_cast<unsigned>(i)] = i;
    std::shuffle(squares.begin(), squares.end(), random);
    // Card 1..25 replaces one already placed; the others fill the squares.
    const int replaceAt = 1 + static_cast<int>(random() % 25);
    int next = 0;
    for (int i = 0; i < kCardsPerRound; ++i) {
        const int card = deck[static_cast<unsigned>(i)];
        // At i == replaceAt, next equals replaceAt and so is at least 1, so the draw picks one of
        // the squares already filled; next is not advanced, so later cards still take the unused
        // squares in shuffled order.
        const int square = i == replaceAt ? squares[random() % static_cast<unsigned>(next)]
                                          : squares[static_cast<unsigned>(next++)];
        r.deal.append(card);
        r.placements.append({card, cellCode(square / 5 + 1, square % 5 + 1), 2000 * i + 500, 0});
    }
    // The placements must be marked before the final grid is built from them, so that the grid
    // ends up holding the replacing card.
    records::markReplacements(r.placements);
    for (const records::Placement& p : std::as_const(r.placements))
        r.finalGrid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
    records::scoreFinalGrid(r);
    r.seats.append({1, r.player, r.score, r.score * r.roundNumber, true});
    // One to three other seats follow the own seat, each with 0..119 points and a name drawn from
    // the shared list, so names repeat across rounds.
    const int others = 1 + static_cast<int>(random() % 3);
    for (int s = 0; s < others; ++s) {
        const int points = static_cast<int>(random() % 120);
        r.seats.append({s + 2, names[static_cast<int>(random() % names.size())], points,
                        points * r.roundNumber, false});
    }
    return r;
}

// The vector is taken by value, so sorting leaves the caller's order intact. The index p * size is
// clamped to the last element, so p = 1.0 gives the maximum; with 1000 values, p = 0.99 picks
// index 990.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

template <typename F> double timeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 100000;
    QString path;
    const QStringList args = QCoreApplication::arguments();
    // The loop stops one before the end, so every flag it reads has a value after it, and a flag
    // left without a value is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            count = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--file"))
            path = args[i + 1];
    }
    // The temporary directory exists whether or not it is used; when no file is given, the
    // database goes inside it and is deleted with it when main returns.
    QTemporaryDir dir;
    if (path.isEmpty())
        path = dir.filePath(QStringLiteral("rounds.sqlite"));

    QStringList names;
    for (int i = 0; i < 40; ++i)
        names.append(QStringLiteral("Player %1").arg(i));
    names.append(QStringLiteral("Klot"));
    // The fixed seed makes every run record the same rounds.
    std::mt19937 random(7);
    std::vector<records::RoundRecord> sample;

    records::RecordFile file(path);
    if (!file.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(file.problem()));
        return 1;
    }
    std::vector<double> recordMs;
    recordMs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records::RoundRecord r = randomRound(random, i, names);
        recordMs.push_back(timeMs([&] { file.addRound(r); }));
        // With 100,000 rounds this keeps every 5001st round, 20 in all; the + 1 keeps the divisor
        // above zero when fewer than 20 rounds are asked for.
        if (i % (count / 20 + 1) == 0)
            sample.push_back(r);
    }
    double total = 0;
    for (double ms : recordMs)
        total += ms;
    std::printf("rounds recorded: %d\n", file.roundCount());
    std::printf("recording a round: mean %.3f ms, median %.3f ms, p99 %.3f ms, max %.3f ms\n",
                total / count, percentile(recordMs, 0.5), percentile(recordMs, 0.99),
                percentile(recordMs, 1.0));
    // The last thousand, with the file at its full size.
    std::vector<double> late(recordMs.end() - std::min<std::ptrdiff_t>(1000, count),
                             recordMs.end());
    std::printf("recording a round, last 1000: median %.3f ms, p99 %.3f ms\n",
                percentile(late, 0.5), percentile(late, 0.99));

    {
        // A second, separately named connection reads the same file. The block closes it and
        // destroys the connection and query before removeDatabase, which expects no objects still
        // using the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // Any write-ahead log is folded into the main file first, so the size read next counts
        // every recorded round.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const qint64 size = QFileInfo(path).size();
        std::printf("file size: %.1f MB (%.0f bytes per round)\n", static_cast<double>(size) / 1e6,
                    static_cast<double>(size) / count);

        // Forward-only results let the driver skip keeping the rows it has already passed.
        q.setForwardOnly(true);
        int rows = 0;
        const double overTime = timeMs([&] {
            q.exec(QStringLiteral("SELECT played_at, score FROM rounds ORDER BY played_at"));
            while (q.next())
                rows += q.value(1).toInt() >= 0 ? 1 : 0;
        });
        std::printf("points over time (%d rounds): %.1f ms\n", rows, overTime);
        std::array<int, 10> hands{};
        const double handCount = timeMs([&] {
            q.exec(QStringLiteral("SELECT hands FROM rounds WHERE finished = 1"));
            while (q.next()) {
                const QByteArray h = q.value(0).toByteArray();
                // Each byte from 0 to 9 is counted under its own value; the printout reports value
                // 1 as pairs and value 5 as flushes.
                for (char c : h)
                    if (c >= 0 && c <= 9)
                        ++hands[static_cast<unsigned>(c)];
            }
        });
        std::printf("hands made: %.1f ms (pairs %d, flushes %d)\n", handCount, hands[1], hands[5]);
        int opponents = 0;
        const double against = timeMs([&] {
            // The seats table is joined with itself: each own seat is paired with every non-own
            // seat of the same round, then grouped by opponent name to count meetings, wins and
            // losses.
            q.exec(QStringLiteral(
                "SELECT o.name, COUNT(*), SUM(m.points > o.points), SUM(m.points < o.points) "
                "FROM seats m JOIN seats o ON o.round_id = m.round_id AND o.own = 0 "
                "WHERE m.own = 1 GROUP BY o.name"));
            while (q.next())
                ++opponents;
        });
        std::printf("results against each opponent (%d): %.1f ms\n", opponents, against);
        const double lastMonth = timeMs([&] {
            q.prepare(QStringLiteral("SELECT played_at, score FROM rounds WHERE played_at >= ? "
                                     "ORDER BY played_at"));
            // The bound is compared as milliseconds since the epoch. With 100,000 rounds at
            // ten-minute steps from 2020-01-01, it falls 517 days in, at index 74,448, and so
            // selects about the last 25,552 rounds.
            q.addBindValue(QDateTime(QDate(2021, 6, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
            q.exec();
            while (q.next())
                ++rows;
        });
        std::printf("points over one period: %.1f ms\n", lastMonth);
        db.close();
    }
    QSqlDatabase::removeDatabase("bench");
    const double all = timeMs([&] { file.rounds(false); });
    std::printf("every round read whole (no seats): %.1f ms\n", all);

    std::vector<double> coachMs;
    for (const records::RoundRecord& r : sample) {
        std::vector<int> cards;
        std::vector<int> cells;
        for (const records::Placement& p : r.placements) {
            cards.push_back(p.card);
            cells.push_back(p.cell);
        }
        // The coach gets the cards and cells in the order they were placed, including the card
        // that replaced another.
        coachMs.push_back(timeMs([&] { ai::adviseRound(cards, cells); }));
    }
    std::printf("coach, one round (%zu rounds): median %.0f ms, max %.0f ms\n", coachMs.size(),
                percentile(coachMs, 0.5), percentile(coachMs, 1.0));
    return 0;
}
