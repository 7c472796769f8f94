/*
 * Tests the record of rounds end to end: rounds written through RecordFile read back field by
 * field, an older file built from an SQL fixture is migrated on open, and damaged, unusable and
 * newer files are reported without stopping play. A separately run writer is killed at random to
 * show that at most one round is lost. The file also checks CSV quoting, the export built from a
 * record file, and the summary of daily deals. Each test works in its own QTemporaryDir, and
 * runScript builds fixture files through a named SQLite connection that it removes again before
 * RecordFile opens the same path.
 */
#include "records/csvexport.h"
#include "records/dailysummary.h"
#include "records/recordfile.h"
#include "roundsamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace quintara;
using records::RecordFile;
using records::RoundRecord;

// The record of rounds: what goes in comes back, older files are brought up to date, and a file
// that cannot serve says so without taking the game down.
class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void roundsComeBackAsWritten();
    void olderSchemaIsMigrated();
    void damagedFileIsKeptAside();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void newerFileIsLeftAlone();
    void killedWriterLosesAtMostOneRound();
    void csvFields_data();
    void csvFields();
    void csvExportOfAFixture();
    void dailyDeals();

private:
    static void runScript(const QString& path, const QString& scriptFile);
};

namespace {

// Compares every stored field except the id, which callers check themselves. Placements and seats
// are compared element by element so a failure names the field, while the grid and the hands are
// compared whole. A failed check returns from this helper only, and QTest still marks the calling
// test as failed.
void compareRounds(const RoundRecord& got, const RoundRecord& want)
{
    QCOMPARE(got.playedAt, want.playedAt);
    QCOMPARE(got.gameStarted, want.gameStarted);
    QCOMPARE(got.form, want.form);
    QCOMPARE(got.roundNumber, want.roundNumber);
    QCOMPARE(got.roundsPerGame, want.roundsPerGame);
    QCOMPARE(got.timeLimit, want.timeLimit);
    QCOMPARE(got.player, want.player);
    QCOMPARE(got.ownSeat, want.ownSeat);
    QCOMPARE(got.klotSkill, want.klotSkill);
    QCOMPARE(got.klotSpeedMs, want.klotSpeedMs);
    QCOMPARE(got.dailyDate, want.dailyDate);
    QCOMPARE(got.hintUsed, want.hintUsed);
    QCOMPARE(got.deal, want.deal);
    QCOMPARE(got.placements.size(), want.placements.size());
    for (qsizetype i = 0; i < got.placements.size(); ++i) {
        QCOMPARE(got.placements[i].card, want.placements[i].card);
        QCOMPARE(got.placements[i].cell, want.placements[i].cell);
        QCOMPARE(got.placements[i].atMs, want.placements[i].atMs);
        QCOMPARE(got.placements[i].replaced, want.placements[i].replaced);
    }
    QVERIFY(got.finalGrid == want.finalGrid);
    QCOMPARE(got.finished, want.finished);
    QVERIFY(got.hands == want.hands);
    QCOMPARE(got.score, want.score);
    QCOMPARE(got.seats.size(), want.seats.size());
    for (qsizetype i = 0; i < got.seats.size(); ++i) {
        QCOMPARE(got.seats[i].seat, want.seats[i].seat);
        QCOMPARE(got.seats[i].name, want.seats[i].name);
        QCOMPARE(got.seats[i].points, want.seats[i].points);
        QCOMPARE(got.seats[i].total, want.seats[i].total);
        QCOMPARE(got.seats[i].own, want.seats[i].own);
    }
}

} // namespace

// Runs an SQL script against the file at path, one statement per piece that ends in a semicolon
// and a newline. Whole lines starting with -- are dropped first, and a piece left empty is
// skipped, so a script must not hold a semicolon followed by a newline inside a string literal.
void TestRecordFile::runScript(const QString& path, const QString& scriptFile)
{
    QFile script(scriptFile);
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    {
        // The connection gets its own name so it leaves any default connection alone. db and query
        // live in this block so both are gone before removeDatabase, which Qt otherwise warns
        // about as a connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (QString statement : text.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            QStringList lines = statement.split(QLatin1Char('\n'));
            lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("--")); });
            statement = lines.join(QLatin1Char('\n')).trimmed();
            if (!statement.isEmpty())
                QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// Three rounds cover the odd cases: a name with a comma, quotes and a newline; a daily round with
// its date and a hint used; and an unfinished round with no skill, zero speed, one placement fewer
// and an extra seat whose name holds a quote and a semicolon.
void TestRecordFile::roundsComeBackAsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    QList<RoundRecord> written{test::sampleRound(1, QStringLiteral("Zoë, \"the quick\"\nline")),
                               test::sampleRound(2), test::sampleRound(3)};
    written[1].form = records::kDailyForm.toString();
    written[1].dailyDate = QStringLiteral("2026-12-17");
    written[1].hintUsed = true;
    written[2].klotSkill.clear();
    written[2].klotSpeedMs = 0;
    written[2].finished = false;
    written[2].placements.removeLast();
    written[2].seats.append({4, QStringLiteral("O'Brien; DROP TABLE rounds"), 7, 8, false});
    QVERIFY(written[0].finished);
    QCOMPARE(written[0].placements.last().replaced, 1);
    {
        // The block closes the file before it is opened again, so what is read comes back from
        // disk.
        RecordFile file(path);
        QVERIFY2(file.open(), qPrintable(file.problem()));
        QCOMPARE(file.fileVersion(), RecordFile::kSchemaVersion);
        for (RoundRecord& r : written) {
            QVERIFY2(file.addRound(r), qPrintable(file.problem()));
            // addRound takes the round by reference and fills in its new id.
            QVERIFY(r.id > 0);
        }
    }
    RecordFile again(path);
    QVERIFY(again.open());
    QVERIFY(again.problem().isEmpty());
    QCOMPARE(again.roundCount(), 3);
    const QList<RoundRecord> read = again.rounds();
    QCOMPARE(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read[i].id, written[i].id);
        compareRounds(read[i], written[i]);
    }
    const auto one = again.round(written[1].id);
    QVERIFY(one);
    compareRounds(*one, written[1]);
    QVERIFY(!again.round(written[2].id + 1));
    // opponents() lists the names of the seats not marked own, in seat order: seat 2, then seat 4.
    QCOMPARE(read[2].opponents(),
             (QStringList{QStringLiteral("Klot"), QStringLiteral("O'Brien; DROP TABLE rounds")}));
}

void TestRecordFile::olderSchemaIsMigrated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    runScript(path, QStringLiteral(QUINTARA_RECORD_FIXTURES "/rounds-v1.sql"));
    RecordFile file(path);
    QVERIFY2(file.open(), qPrintable(file.problem()));
    QCOMPARE(file.fileVersion(), RecordFile::kSchemaVersion);
    const QList<RoundRecord> read = file.rounds();
    QCOMPARE(read.size(), 1);
    const RoundRecord& r = read.first();
    QCOMPARE(r.id, 7);
    QCOMPARE(r.player, QStringLiteral("Ann, \"the first\""));
    QCOMPARE(r.playedAt, QDateTime(QDate(2026, 6, 17), QTime(10, 0), Qt::UTC));
    QCOMPARE(r.roundNumber, 3);
    QCOMPARE(r.klotSkill, QStringLiteral("classic"));
    QCOMPARE(r.deal.size(), 26);
    QCOMPARE(r.placements.size(), 26);
    QCOMPARE(r.placements.last().replaced, 1);
    QCOMPARE(r.placements.last().atMs, 39000);
    QCOMPARE(r.finalGrid.at(1, 1), 26);
    QCOMPARE(r.hands[0], 1);
    QCOMPARE(r.seats.size(), 2);
    QCOMPARE(r.seats[1].total, 44);
    // What the older schema did not hold comes back empty.
    QVERIFY(r.dailyDate.isEmpty());
    QVERIFY(!r.hintUsed);
    // And the migrated file takes new rounds with all of it.
    RoundRecord next = test::sampleRound(4);
    next.dailyDate = QStringLiteral("2026-06-18");
    QVERIFY(file.addRound(next));
    // The day's date written after migration comes back, so the column that the older schema
    // lacked now exists.
    QCOMPARE(file.rounds().last().dailyDate, QStringLiteral("2026-06-18"));
}

void TestRecordFile::damagedFileIsKeptAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    // Fills 8192 bytes with a fixed pattern, so the copy kept aside can be compared byte for byte.
    QByteArray junk(8192, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>(i * 7 + 3);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    RecordFile file(path);
    // open() still succeeds: the damaged bytes are kept at keptAside(), a new file is started at
    // path, and problem() names the copy in native separators.
    QVERIFY(file.open());
    QVERIFY2(file.problem().startsWith(QStringLiteral(
                 "Your record of rounds could not be read, so a new one is started.")),
             qPrintable(file.problem()));
    QVERIFY(!file.keptAside().isEmpty());
    QVERIFY(file.problem().contains(QDir::toNativeSeparators(file.keptAside())));
    QFile aside(file.keptAside());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), junk);
    RoundRecord r = test::sampleRound(1);
    QVERIFY(file.addRound(r));
    QCOMPARE(file.roundCount(), 1);
}

void TestRecordFile::unusableFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    // Covers two ways the path cannot hold a file: a folder already sits at it, or the folder it
    // should be in is an ordinary file.
    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("its folder is a file") << "parent";
}

void TestRecordFile::unusableFileIsReported()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rounds.sqlite")));
    } else {
        // Opening for writing creates an empty file named data, which closes when the else block
        // ends; the path below it can then never be made.
        QFile blocker(dir.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        path = dir.filePath(QStringLiteral("data/rounds.sqlite"));
    }
    RecordFile file(path);
    // open() fails and leaves the file closed; afterwards addRound refuses and rounds() is empty,
    // matching the message that play goes on.
    QVERIFY(!file.open());
    QVERIFY(!file.isOpen());
    QVERIFY2(file.problem().startsWith(QStringLiteral("Your rounds cannot be recorded in ")),
             qPrintable(file.problem()));
    QVERIFY(file.problem().contains(QStringLiteral("The game plays on")));
    RoundRecord r = test::sampleRound(1);
    QVERIFY(!file.addRound(r));
    QVERIFY(file.rounds().isEmpty());
}

void TestRecordFile::newerFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    {
        RecordFile file(path);
        QVERIFY(file.open());
        RoundRecord r = test::sampleRound(1);
        QVERIFY(file.addRound(r));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Sets SQLite's user_version to 99 through a separate connection; RecordFile refuses that
        // version as newer than its own, yet fileVersion() still reports the 99 it found.
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    RecordFile file(path);
    QVERIFY(!file.open());
    QVERIFY2(file.problem().contains(QStringLiteral("A newer version of Quintara wrote it")),
             qPrintable(file.problem()));
    QCOMPARE(file.fileVersion(), 99);
}

void TestRecordFile::killedWriterLosesAtMostOneRound()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    // Seeded afresh from the global generator, so each run kills the writer at different moments.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int before = 0;
    // Twelve times, the writer program is started on the same file, killed, and the file is
    // checked; rounds pile up across passes.
    for (int kill = 0; kill < 12; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(QUINTARA_RECORD_WRITER_EXE), {path});
        QVERIFY(writer.waitForStarted(30000));
        // Waiting for output means at least one round was reported before the kill, so last is
        // above zero; the pause that follows is 0 to 29 ms.
        QVERIFY(writer.waitForReadyRead(60000));
        // Somewhere in the middle of the rounds that follow.
        QTest::qSleep(static_cast<int>(random.bounded(30)));
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> told = writer.readAllStandardOutput().split('\n');
        // The writer prints 1, 2, 3 and so on after each round is in, so the last number printed
        // is how many rounds this pass committed.
        int last = 0;
        for (const QByteArray& line : told)
            if (!line.isEmpty())
                last = line.toInt();
        QVERIFY(last > 0);

        RecordFile file(path);
        QVERIFY2(file.open(), qPrintable(file.problem()));
        QVERIFY(file.keptAside().isEmpty());
        // For example, 40 rounds before and 7 told allow 47 or 48 rounds now.
        const QList<RoundRecord> rounds = file.rounds();
        // Every round it said was in is there, and one more at most (written, killed before
        // it could say so); each of them whole.
        QVERIFY2(rounds.size() >= before + last && rounds.size() <= before + last + 1,
                 qPrintable(QStringLiteral("%1 rounds, %2 before, %3 told")
                                .arg(rounds.size())
                                .arg(before)
                                .arg(last)));
        for (const RoundRecord& r : rounds) {
            QCOMPARE(r.placements.size(), kCardsPerRound);
            QCOMPARE(r.deal.size(), kCardsPerRound);
            QCOMPARE(r.seats.size(), 2);
            QVERIFY(r.finished);
        }
        // The baseline is the count found, not the count told, so an unreported round from this
        // pass is not expected again in the next pass.
        before = static_cast<int>(rounds.size());
    }
}

// Fields holding a comma, a quote, CR or LF are quoted, with inner quotes doubled. Fields starting
// with =, +, -, @ or a tab get a leading apostrophe, and an = later in the field changes nothing.
void TestRecordFile::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Ann"
                           << "Ann";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "Ann, Bob"
                           << "\"Ann, Bob\"";
    QTest::newRow("quotes") << "the \"best\""
                            << "\"the \"\"best\"\"\"";
    QTest::newRow("line break") << "one\ntwo"
                                << "\"one\ntwo\"";
    QTest::newRow("carriage return") << "one\rtwo"
                                     << "\"one\rtwo\"";
    QTest::newRow("formula") << "=HYPERLINK(\"http://x\")"
                             << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    QTest::newRow("plus") << "+1"
                          << "'+1";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    QTest::newRow("inside is fine") << "a=b"
                                    << "a=b";
    QTest::newRow("unicode") << "Zoë 東京"
                             << "Zoë 東京";
}

void TestRecordFile::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(records::csvField(text), field);
}

namespace {

// A reader of CSV as spreadsheets read it: quoted fields may hold commas, quotes (doubled) and
// line breaks; records end in CR LF.
QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Works as a small state machine. Inside quotes, a doubled quote yields one quote and a single
    // quote ends the quoting. Outside quotes, a comma ends the field and CR LF ends the record,
    // while a lone CR or LF is kept as text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text not ending in CR LF leaves a last record open, which is added here; text ending in CR
    // LF, or empty text, adds nothing more.
    if (!field.isEmpty() || !row.isEmpty())
        rows.append(row << field);
    return rows;
}

} // namespace

// Exports the version 1 fixture plus one round added after migration. That round's names include
// formula-like text, a comma, quotes and a newline, and it has a third seat.
void TestRecordFile::csvExportOfAFixture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    runScript(path, QStringLiteral(QUINTARA_RECORD_FIXTURES "/rounds-v1.sql"));
    {
        RecordFile file(path);
        QVERIFY(file.open());
        RoundRecord r = test::sampleRound(2, QStringLiteral("=cmd|' /C calc'!A0"));
        r.seats[1].name = QStringLiteral("Bo, \"the\"\nsecond");
        r.seats.append({3, QStringLiteral("@Cy"), 5, 9, false});
        r.dailyDate = QStringLiteral("2026-12-17");
        QVERIFY(file.addRound(r));
    }
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    QString problem;
    QCOMPARE(records::exportRecords(path, csv, &problem), 2);
    QFile out(csv);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes));
    QCOMPARE(rows.size(), 3);
    const QStringList header = rows[0];
    QCOMPARE(header, records::csvHeader());
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), header.size());
    const auto cell = [&](int row, const QString& name) { return rows[row][header.indexOf(name)]; };
    // The fixture's round, from the older schema.
    QCOMPARE(cell(1, "round_id"), QStringLiteral("7"));
    QCOMPARE(cell(1, "played_at_utc"), QStringLiteral("2026-06-17T10:00:00.000Z"));
    QCOMPARE(cell(1, "player"), QStringLiteral("Ann, \"the first\""));
    QCOMPARE(cell(1, "form"), QStringLiteral("solo"));
    QCOMPARE(cell(1, "klot_skill"), QStringLiteral("classic"));
    QCOMPARE(cell(1, "klot_speed_ms"), QStringLiteral("1000"));
    QCOMPARE(cell(1, "opponents"), QStringLiteral("Klot"));
    QCOMPARE(cell(1, "opponent_totals"), QStringLiteral("44"));
    QCOMPARE(cell(1, "row1"), QStringLiteral("2"));
    QCOMPARE(cell(1, "hands").section(QStringLiteral("; "), 0, 0), QStringLiteral("pair"));
    QCOMPARE(cell(1, "deal").section(QLatin1Char(' '), 0, 2), QStringLiteral("2C 3C 4C"));
    QCOMPARE(cell(1, "final_grid").section(QLatin1Char(' '), 0, 0), QStringLiteral("AD"));
    QCOMPARE(cell(1, "placements").section(QLatin1Char(' '), -1), QStringLiteral("AD>11@39.000"));
    // The names that would be formulas stay text; the rest come back as they were.
    QCOMPARE(cell(2, "player"), QStringLiteral("'=cmd|' /C calc'!A0"));
    // Opponents share one field with one name per line; the comma, quotes and newline survive the
    // quoting, and @Cy, which is not at the start of the field, gets no apostrophe.
    QCOMPARE(cell(2, "opponents"), QStringLiteral("Bo, \"the\"\nsecond\n@Cy"));
    QCOMPARE(cell(2, "daily_date"), QStringLiteral("2026-12-17"));
    // These are the points of the seats that are not the player's, joined by spaces: 40 from seat
    // 2 and 5 from seat 3.
    QCOMPARE(cell(2, "opponent_points"), QStringLiteral("40 5"));
    QCOMPARE(cell(2, "finished"), QStringLiteral("yes"));
    // The round's points equal the sum of its five row values and five column values.
    const int points = cell(2, "points").toInt();
    int lines = 0;
    for (int line = 1; line <= 5; ++line)
        lines += cell(2, QStringLiteral("row%1").arg(line)).toInt() +
                 cell(2, QStringLiteral("column%1").arg(line)).toInt();
    QCOMPARE(lines, points);

    // Nothing recorded yet: the header alone, and no record file made for it.
    const QString none = dir.filePath(QStringLiteral("none.sqlite"));
    // A record file that does not exist gives 0 rounds and a header-only CSV, and the export does
    // not create the file.
    QCOMPARE(records::exportRecords(none, csv, &problem), 0);
    QVERIFY(!QFileInfo::exists(none));
    QFile empty(csv);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(parseCsv(QString::fromUtf8(empty.readAll())),
             QList<QStringList>{records::csvHeader()});

    // A file that cannot be written is said, and nothing is left behind.
    QCOMPARE(
        records::exportRecords(path, dir.filePath(QStringLiteral("no/such/folder.csv")), &problem),
        -1);
    QVERIFY2(problem.startsWith(QStringLiteral("The rounds could not be written to ")),
             qPrintable(problem));
}

// The days of the day's deal as the file keeps them, and what the player is told of them.
void TestRecordFile::dailyDeals()
{
    QTemporaryDir dir;
    RecordFile file(dir.filePath(QStringLiteral("rounds.sqlite")));
    QVERIFY(file.open());
    // Adds a daily round for date with the given score and returns its new id, or 0 if addRound
    // fails.
    const auto add = [&file](const QString& date, int score) {
        RoundRecord r = test::sampleRound(1);
        r.form = records::kDailyForm.toString();
        r.dailyDate = date;
        r.score = score;
        return file.addRound(r) ? r.id : qint64{0};
    };
    RoundRecord plain = test::sampleRound(1);
    QVERIFY(file.addRound(plain));
    add(QStringLiteral("2026-12-10"), 140);
    add(QStringLiteral("2026-12-15"), 90);
    add(QStringLiteral("2026-12-16"), 60);
    add(QStringLiteral("2026-12-16"), 75);
    const QList<RoundRecord> daily = file.dailyRounds();
    QCOMPARE(daily.size(), 4);

    // Before today's deal: two days in a row up to yesterday.
    records::DailySummary before = records::summarizeDaily(daily, QStringLiteral("2026-12-17"));
    QCOMPARE(before.daysPlayed, 3);
    QCOMPARE(before.streak, 2);
    QCOMPARE(before.best.value_or(-1), 140);
    QCOMPARE(before.bestDate, QStringLiteral("2026-12-10"));
    QVERIFY(!before.earlierToday);

    // Passing the id of today's round marks it as the current one: today joins the run of 15, 16
    // and 17, and with no other round today, earlierToday stays empty.
    const qint64 first = add(QStringLiteral("2026-12-17"), 100);
    records::DailySummary after =
        records::summarizeDaily(file.dailyRounds(), QStringLiteral("2026-12-17"), first);
    QCOMPARE(after.daysPlayed, 4);
    QCOMPARE(after.streak, 3);
    QVERIFY(!after.earlierToday);
    const qint64 again = add(QStringLiteral("2026-12-17"), 80);
    after = records::summarizeDaily(file.dailyRounds(), QStringLiteral("2026-12-17"), again);
    QCOMPARE(after.daysPlayed, 4);
    // The current id leaves out the second round, so earlierToday holds the 100 of the first.
    QCOMPARE(after.earlierToday.value_or(-1), 100);
    // A day missed ends the run.
    QCOMPARE(records::summarizeDaily(file.dailyRounds(), QStringLiteral("2026-12-19")).streak, 0);
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_recordfile.moc"
