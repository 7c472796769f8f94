/*
 * Exercises the tally of games against followed opponents: counting a game into its cells,
 * following and removing rows, the column-major text form with its bounds, and the compressed file
 * that holds it on disk. Each test builds a Tally by following names or by reading text, drives it
 * through countGame, startSession, reset or removeRow, and then reads the cells back as
 * comma-joined figures. The file tests write raw or lzrw1-compressed bytes into a temporary
 * directory. They check the loader's error text, how openTallyFile moves a damaged file aside, and
 * that a failed save leaves the old file and no stray entries. Each _data table feeds the test
 * function of the same name, which QFETCHes its columns.
 */
#include "store/lzrw1.h"
#include "store/tally.h"
#include "store/tallyfile.h"
#include "tests/store/writefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quintara::store;
using namespace quintara::test;

// Lets WriteFault values sit in a QTest data column, which needs a registered metatype.
Q_DECLARE_METATYPE(quintara::test::WriteFault)

namespace {

// Cells 1..8 of a row, comma-separated.
QString figures(const Tally& t, int row)
{
    // Column 0 is skipped because it holds "0" in row 0 and the name in opponent rows, so the
    // result is only the eight counters, such as "1,0,0,1,1,0,0,1".
    QStringList cells;
    for (int c = 1; c < Tally::kColumns; ++c)
        cells.append(t.cell(c, row));
    return cells.join(u',');
}

// Follows each name in order, so the first name becomes row 1. The bool that follow returns is
// ignored, so a refused name simply does not appear.
Tally following(const QStringList& names)
{
    Tally t;
    for (const QString& n : names)
        t.follow(n);
    return t;
}

// Any load error ends the whole test run through qFatal, not only the current test, so this is
// used only where the load must succeed.
const Tally& loaded(const std::variant<Tally, QString>& result)
{
    if (const QString* e = std::get_if<QString>(&result))
        qFatal("not loaded: %s", qPrintable(*e));
    return std::get<Tally>(result);
}

// Gives the load's error text, or "(loaded)" on success, so that a QCOMPARE against an expected
// error shows a readable mismatch.
QString failure(const std::variant<Tally, QString>& result)
{
    const QString* e = std::get_if<QString>(&result);
    return e ? *e : QStringLiteral("(loaded)");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure, just like a failed open.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array, so comparisons treat it like an empty
    // file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tally text of `rows` rows whose every line after the counts is empty: the bomb that costs
// nothing on disk and, read by its claim, gigabytes in memory.
QByteArray emptyLines(int rows, qsizetype lines)
{
    // The text is column count 9, then the claimed row count, then `lines` bare line feeds. For
    // example, emptyLines(3, 27) is 3 rows of 9 empty cells.
    return "9\r\n" + QByteArray::number(rows) + "\r\n" + QByteArray(lines, '\n');
}

// The text of a tally that follows `count` opponents named 1, 2, ...
QByteArray followingCount(int count)
{
    // Builds the column-major layout: column count, row count count + 1, then column 0 with "0"
    // for the own row and the names 1..count, then eight columns of count + 1 zeros each. For
    // count 2 that is "9", "3", "0", "1", "2" and then 24 zeros.
    QByteArray text = "9\r\n" + QByteArray::number(count + 1) + "\r\n0\r\n";
    for (int n = 1; n <= count; ++n)
        text += QByteArray::number(n) + "\r\n";
    for (int c = 1; c < Tally::kColumns; ++c)
        text += QByteArray("0\r\n").repeated(count + 1);
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows for X.
class TestTally : public QObject
{
    Q_OBJECT

private slots:
    void freshTally();
    void countGame_data();
    void countGame();
    void countingStopsAtABadCell_data();
    void countingStopsAtABadCell();
    void followingAndRemoving();
    void followingStopsWhereTheFileWould();
    void resetAndNewSession();
    void textForm();
    void namesLatin1CannotHold();
    void readingText_data();
    void readingText();
    void fileRoundTrip();
    void brokenFiles_data();
    void brokenFiles();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
};

void TestTally::freshTally()
{
    const Tally t;
    // A fresh tally holds only row 0, the own figures, with every counter at 0.
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(figures(t, 0), QStringLiteral("0,0,0,0,0,0,0,0"));
    QCOMPARE(t.cell(0, 0), QStringLiteral("0"));
    QVERIFY(t.names().isEmpty());
}

void TestTally::countGame_data()
{
    // followed lists the names followed before the game, seated the opponents at the table,
    // localWon whether you won, and winner the winning name. own is row 0's games,wins, and rows
    // holds each followed row's eight figures in follow order: cells 1-4 are the totals for games,
    // his wins, your wins and wins by someone else, and cells 5-8 are the same for the session.
    QTest::addColumn<QStringList>("followed");
    QTest::addColumn<QStringList>("seated");
    QTest::addColumn<bool>("localWon");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("nobody followed, you win") << QStringList{} << QStringList{"Bob"} << true << "Me"
                                              << "1,1" << QStringList{};
    QTest::newRow("nobody followed, he wins")
        << QStringList{} << QStringList{"Bob"} << false << "Bob"
        << "1,0" << QStringList{};
    // Bob beats Ann and you, so Bob's row counts the game and his win in both halves (cells 1, 2,
    // 5, 6). Ann's row counts the game and a win by someone else (cells 1, 4, 5, 8).
    QTest::newRow("followed opponent wins")
        << QStringList{"Bob", "Ann"} << QStringList{"Ann", "Bob"} << false << "Bob"
        << "1,0" << QStringList{"1,1,0,0,1,1,0,0", "1,0,0,1,1,0,0,1"};
    QTest::newRow("you win against both")
        << QStringList{"Bob", "Ann"} << QStringList{"Bob", "Ann"} << true << "Me"
        << "1,1" << QStringList{"1,0,1,0,1,0,1,0", "1,0,1,0,1,0,1,0"};
    QTest::newRow("a third player wins")
        << QStringList{"Bob"} << QStringList{"Bob", "Cyd"} << false << "Cyd"
        << "1,0" << QStringList{"1,0,0,1,1,0,0,1"};
    // Bob is followed but not at the table, so his row stays all zero while Ann's row counts her
    // win.
    QTest::newRow("followed but no longer seated")
        << QStringList{"Bob", "Ann"} << QStringList{"Ann"} << false << "Ann"
        << "1,0" << QStringList{"0,0,0,0,0,0,0,0", "1,1,0,0,1,1,0,0"};
    // Seats are matched to rows ignoring case, so "bob" counts on Bob's row. The win is not
    // credited to him, though: it lands in cell 4 as someone else's.
    QTest::newRow("seat name in other case counts, its win does not")
        << QStringList{"Bob"} << QStringList{"bob"} << false << "bob"
        << "1,0" << QStringList{"1,0,0,1,1,0,0,1"};
    QTest::newRow("a player named addtomine wins for himself")
        << QStringList{"addtomine"} << QStringList{"addtomine"} << false << "addtomine"
        << "1,0" << QStringList{"1,1,0,0,1,1,0,0"};
    // localWon, not the winner's name, decides that the win is yours, even when an opponent shares
    // that name.
    QTest::newRow("your win, an opponent with your name")
        << QStringList{"Me"} << QStringList{"Me"} << true << "Me"
        << "1,1" << QStringList{"1,0,1,0,1,0,1,0"};
}

void TestTally::countGame()
{
    QFETCH(QStringList, followed);
    QFETCH(QStringList, seated);
    QFETCH(bool, localWon);
    QFETCH(QString, winner);
    QFETCH(QString, own);
    QFETCH(QStringList, rows);

    Tally t = following(followed);
    // The highest-round cell is set beforehand so the test can show that counting a game leaves it
    // unchanged.
    t.setOwn(Tally::kHighestRoundColumn, QStringLiteral("77"));
    // countGame returns an empty optional on success, so the negation asserts that no error was
    // reported.
    QVERIFY(!t.countGame(seated, localWon, winner));
    QCOMPARE(t.cell(1, 0) + u',' + t.cell(2, 0), own);
    QCOMPARE(t.cell(Tally::kHighestRoundColumn, 0), QStringLiteral("77"));
    QCOMPARE(t.rowCount(), 1 + rows.size());
    // Each row r is compared against rows[r - 1], which keeps follow order.
    for (int r = 1; r < t.rowCount(); ++r)
        QCOMPARE(figures(t, r), rows[r - 1]);
}

void TestTally::countingStopsAtABadCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("bob");

    // Each row plants a bad value in one cell before a game you win against Bob. own and bob are
    // the figures left when counting stops; an empty own games cell fails at once, leaving ",0".
    QTest::newRow("empty own games cell") << 1 << 0 << ""
                                          << "'' is not a valid integer value"
                                          << ",0"
                                          << "0,0,0,0,0,0,0,0";
    // Own games goes from 0 to 1, then the wins cell fails, so row 0 is left as "1,many" and Bob's
    // row is never reached.
    QTest::newRow("text in own wins") << 2 << 0 << "many"
                                      << "'many' is not a valid integer value"
                                      << "1,many"
                                      << "0,0,0,0,0,0,0,0";
    // Bob's total games (cell 1) is counted, then his session games (cell 5) fails, so your win in
    // cell 3 is never added. Counting keeps whatever it changed before the fault.
    QTest::newRow("text in his session games") << 5 << 1 << "x"
                                               << "'x' is not a valid integer value"
                                               << "1,1"
                                               << "1,0,0,0,x,0,0,0";
    // Empty cells of an opponent's row are zero before the row is counted.
    QTest::newRow("empty cell of his is no fault") << 3 << 1 << ""
                                                   << ""
                                                   << "1,1"
                                                   << "1,0,1,0,1,0,1,0";
}

void TestTally::countingStopsAtABadCell()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, bad);
    QFETCH(QString, error);
    QFETCH(QString, own);
    QFETCH(QString, bob);

    Tally t = following({"Bob"});
    t.setCell(column, row, bad);
    // Bob is seated and you win. The returned optional holds the error text, and the checks below
    // show how far counting got.
    const auto e = t.countGame({"Bob"}, true, "Me");
    QCOMPARE(e.value_or(QString()), error);
    QCOMPARE(t.cell(1, 0) + u',' + t.cell(2, 0), own);
    QCOMPARE(figures(t, 1), bob);
}

void TestTally::followingAndRemoving()
{
    Tally t = following({"Ann", "Bob", "Cyd"});
    // follow refuses a name that matches an existing one ignoring case, and the names keep their
    // first spelling.
    QVERIFY(!t.follow("bob"));
    QCOMPARE(t.names(), (QStringList{"Ann", "Bob", "Cyd"}));
    // find ignores case but needs the whole name, and returns the row index: Cyd, followed third,
    // is row 3.
    QCOMPARE(t.find("CYD"), std::optional<int>(3));
    QCOMPARE(t.find("Cy"), std::nullopt);

    // Cyd wins two games, the second with only Cyd seated, which gives Cyd's row 2 games and 2
    // wins in both halves.
    QVERIFY(!t.countGame({"Ann", "Bob", "Cyd"}, false, "Cyd"));
    QVERIFY(!t.countGame({"Cyd"}, false, "Cyd"));
    // Removing Bob's row 2 moves Cyd up into row 2.
    t.removeRow(2);
    QCOMPARE(t.names(), (QStringList{"Ann", "Cyd"}));
    // The rows below keep their figures under their own names.
    QCOMPARE(figures(t, 1), QStringLiteral("1,0,0,1,1,0,0,1"));
    QCOMPARE(figures(t, 2), QStringLiteral("2,2,0,0,2,2,0,0"));
    t.removeRow(2);
    t.removeRow(1);
    QCOMPARE(t.rowCount(), 1);
    // Row 0 is never removed.
    t.removeRow(0);
    QCOMPARE(t.rowCount(), 1);
}

// The tally never grows into a file that it would refuse to read.
void TestTally::followingStopsWhereTheFileWould()
{
    // followingCount builds a tally at exactly kMaxOpponents opponents, which is kMaxOpponents + 1
    // rows.
    auto full = Tally::fromText(followingCount(Tally::kMaxOpponents));
    Tally& most = std::get<Tally>(full);
    QCOMPARE(most.rowCount(), Tally::kMaxOpponents + 1);
    // At that limit both hasRoomFor and follow refuse. Freeing one row makes room again, and the
    // result still reads back.
    QVERIFY(!most.hasRoomFor("Zed"));
    QVERIFY(!most.follow("Zed"));
    most.removeRow(1);
    QVERIFY(most.follow("Zed"));
    QVERIFY(std::holds_alternative<Tally>(Tally::fromText(most.toText())));

    Tally t;
    // A name longer than kMaxCellSize is refused outright.
    QVERIFY(!t.follow(QString(Tally::kMaxCellSize + 1, u'n')));
    // Names as long as a cell may be, until the text would pass its bound.
    int followed = 0;
    // Each name is its index padded with x to exactly kMaxCellSize, so all names differ. The loop
    // stops at the first refusal, and the checks below show the text then stays within
    // kMaxTextSize.
    while (t.follow(QString::number(followed).leftJustified(Tally::kMaxCellSize, u'x')))
        ++followed;
    QVERIFY(followed > 200);
    QVERIFY(t.toText().size() <= Tally::kMaxTextSize);
    // Counting can grow every counter to its widest and still be read back.
    for (int r = 1; r < t.rowCount(); ++r) {
        for (int c = 1; c < Tally::kColumns; ++c)
            t.setCell(c, r, QStringLiteral("-2147483648"));
    }
    QVERIFY(t.toText().size() <= Tally::kMaxTextSize);
    QVERIFY(std::holds_alternative<Tally>(Tally::fromText(t.toText())));
}

void TestTally::resetAndNewSession()
{
    Tally t = following({"Ann"});
    QVERIFY(!t.countGame({"Ann"}, true, "Me"));
    t.setOwn(Tally::kHighestRoundColumn, "120");

    // next is a copy, so calling startSession on it leaves t intact for the reset checks.
    Tally next = t;
    next.startSession();
    // startSession zeroes the session half (cells 5 to 8) and keeps the totals and the
    // highest-round cell of row 0.
    QCOMPARE(figures(next, 1), QStringLiteral("1,0,1,0,0,0,0,0"));
    QCOMPARE(next.cell(Tally::kHighestRoundColumn, 0), QStringLiteral("120"));

    // reset drops every followed row and zeroes row 0. A later game still counts on row 0, even
    // though Ann is no longer followed.
    t.reset();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(figures(t, 0), QStringLiteral("0,0,0,0,0,0,0,0"));
    QVERIFY(!t.countGame({"Ann"}, false, "Ann"));
    QCOMPARE(t.cell(1, 0), QStringLiteral("1"));
}

void TestTally::textForm()
{
    Tally t = following({"Ann", QString::fromUtf8("Zoë")});
    QVERIFY(!t.countGame({"Ann"}, true, "Me"));
    const QByteArray text = t.toText();
    // Column count 9 and row count 3 come first, then each column's cells for rows 0, 1 and 2 in
    // turn, one per CRLF line. Column 1 holds the games: 1 for you, 1 for Ann and 0 for the
    // unseated second name.
    QCOMPARE(text, QByteArray("9\r\n3\r\n"
                              "0\r\nAnn\r\nZo\xeb\r\n"
                              "1\r\n1\r\n0\r\n"
                              "1\r\n0\r\n0\r\n"
                              "0\r\n1\r\n0\r\n"
                              "0\r\n0\r\n0\r\n"
                              "0\r\n1\r\n0\r\n"
                              "0\r\n0\r\n0\r\n"
                              "0\r\n1\r\n0\r\n"
                              "0\r\n0\r\n0\r\n"));
    // Two count lines plus 9 columns of 3 cells each makes 29 line ends.
    QCOMPARE(text.count("\r\n"), 2 + 9 * 3);
    QCOMPARE(std::get<Tally>(Tally::fromText(text)), t);

    // A name with a line break would shift every cell after it; it is written on one line.
    Tally broken = following({"a\r\nb"});
    const auto back = Tally::fromText(broken.toText());
    QCOMPARE(std::get<Tally>(back).names(), QStringList{"a  b"});
}

void TestTally::namesLatin1CannotHold()
{
    // Held as the file can hold them, whichever way they were typed.
    Tally t = following(
        {QStringLiteral("Łukasz 李"), QStringLiteral("Rene\u0301"), QStringLiteral("Zoë 😀")});
    // Characters with no Latin-1 byte become '?', and the combining accent is composed into one
    // precomposed letter.
    QCOMPARE(t.names(), (QStringList{"?ukasz ?", QStringLiteral("René"), "Zo\u00eb ?"}));
    // find maps the query the same way before comparing, so a lowercase spelling still finds row
    // 1.
    QCOMPARE(t.find(QStringLiteral("łukasz 李")), 1);
    QCOMPARE(t.find(QStringLiteral("René")), 2);
    // Another name that differs only where the file has no byte shares the row.
    QCOMPARE(t.find(QStringLiteral("Żukasz 王")), 1);
    QVERIFY(!t.follow(QStringLiteral("Żukasz 王")));

    // A game with them counts on their rows, and the winner is told by the same rule.
    QVERIFY(!t.countGame({QStringLiteral("Łukasz 李"), QStringLiteral("Zoë 😀")}, false,
                         QStringLiteral("Łukasz 李")));
    // The row 1 player is seated and wins, so his row counts the game and the win. Row 3 counts a
    // game won by someone else, and row 2, not seated, is untouched.
    QCOMPARE(figures(t, 1), QStringLiteral("1,1,0,0,1,1,0,0"));
    QCOMPARE(figures(t, 3), QStringLiteral("1,0,0,1,1,0,0,1"));

    const QByteArray text = t.toText();
    QVERIFY(text.contains("\r\n?ukasz ?\r\nRen\xe9\r\nZo\xeb ?\r\n"));
    QCOMPARE(std::get<Tally>(Tally::fromText(text)), t);

    // A name whose Latin-1 bytes would read as UTF-8 reads back as itself all the same.
    Tally odd = following({QStringLiteral("\u00c3\u00a9 \u00c2\u00a9")});
    QCOMPARE(std::get<Tally>(Tally::fromText(odd.toText())), odd);

    // A tally an earlier version wrote in UTF-8 reads back held the same way, and goes on
    // counting on the same rows.
    const QByteArray earlier = "9\r\n2\r\n0\r\n\xc5\x81ukasz \xe6\x9d\x8e\r\n";
    // Only the counts and column 0 are present here. The multibyte name is mapped to the same '?'
    // form, so find matches the current spelling.
    Tally old = std::get<Tally>(Tally::fromText(earlier));
    QCOMPARE(old.names(), QStringList{"?ukasz ?"});
    QCOMPARE(old.find(QStringLiteral("Łukasz 李")), 1);
}

void TestTally::readingText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("result"); // the names and row 0's figures, or the error

    const QByteArray ownOnly = "0\r\n5\r\n2\r\n90\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    // ownOnly is row 0's column 0 cell followed by its eight counters, so this text reads with no
    // names and figures 5,2,90,0,0,0,0,0.
    QTest::newRow("own row only") << "9\r\n1\r\n" + ownOnly << "|5,2,90,0,0,0,0,0";
    // Blanks before the counts are accepted. The empty part before the bar is the empty name list.
    QTest::newRow("blanks before the counts") << "  9\r\n 1\r\n" + ownOnly << "|5,2,90,0,0,0,0,0";
    QTest::newRow("LF endings") << QByteArray(ownOnly).prepend("9\n1\n").replace("\r\n", "\n")
                                << "|5,2,90,0,0,0,0,0";
    // The text claims two rows but holds only row 0's name cell, Ann and one counter. Every cell
    // after that reads as empty rather than as a fault.
    QTest::newRow("lines missing at the end are empty")
        << QByteArray("9\r\n2\r\n0\r\nAnn\r\n4\r\n") << "Ann|4,,,,,,,";
    QTest::newRow("lines after the table are ignored") << "9\r\n1\r\n" + ownOnly + "junk\r\n"
                                                       << "|5,2,90,0,0,0,0,0";
    // Empty text fails at the column count, which is parsed from an empty line.
    QTest::newRow("empty text") << QByteArray() << "'' is not a valid integer value";
    QTest::newRow("column count not a number")
        << QByteArray("nine\r\n1\r\n0\r\n") << "'nine' is not a valid integer value";
    QTest::newRow("row count not a number")
        << QByteArray("9\r\n1x\r\n0\r\n") << "'1x' is not a valid integer value";
    QTest::newRow("ten columns") << "10\r\n1\r\n" + ownOnly
                                 << "The tally file is damaged: it has 10 columns instead of 9.";
    QTest::newRow("no rows") << QByteArray("9\r\n0\r\n")
                             << "The tally file is damaged: it has no row for your own figures.";
    QTest::newRow("negative rows")
        << QByteArray("9\r\n-3\r\n0\r\n")
        << "The tally file is damaged: it has no row for your own figures.";
    // The opponent bound is checked before the lines are counted: 2000000000 rows is 1999999999
    // opponents, rejected even though only nine table lines follow.
    QTest::newRow("two billion rows")
        << "9\r\n2000000000\r\n" + ownOnly
        << "The tally file is damaged: it claims 1999999999 opponents, more than a tally "
           "follows.";
    // kMaxOpponents + 2 rows with all their lines present still fails, because the limit applies
    // to opponents (rows minus one), here 10001.
    QTest::newRow("one opponent too many, lines enough")
        << emptyLines(Tally::kMaxOpponents + 2, 9 * (Tally::kMaxOpponents + 2))
        << "The tally file is damaged: it claims 10001 opponents, more than a tally follows.";
    // Three rows need three column-0 lines, but only "0" and "Ann" follow.
    QTest::newRow("more rows than name lines")
        << QByteArray("9\r\n3\r\n0\r\nAnn\r\n")
        << "The tally file is damaged: it claims 3 rows but holds only 2 lines.";
    // A 3 MB line is rejected by its length alone.
    QTest::newRow("a name line of megabytes")
        << "9\r\n2\r\n0\r\n" + QByteArray(3 * 1024 * 1024, 'n') + "\r\n"
        << "The tally file is damaged: a line is longer than any name.";
}

void TestTally::readingText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, result);
    const auto read = Tally::fromText(text);
    if (const Tally* t = std::get_if<Tally>(&read))
        QCOMPARE(t->names().join(u',') + u'|' + figures(*t, 0), result);
    else
        QCOMPARE(std::get<QString>(read), result);
}

void TestTally::fileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/Quintaratally.tld"));
    // Loading from a folder that does not exist yet yields a fresh Tally rather than an error.
    QCOMPARE(loaded(loadTallyFile(path)), Tally());

    Tally t = following({"Ann", "Bob"});
    QVERIFY(!t.countGame({"Ann", "Bob"}, false, "Bob"));
    QVERIFY(saveTallyFile(t, path));
    // The container holds the tally text, and nothing else is left beside it.
    const auto text = lzrw1::decompress(readFile(path));
    QVERIFY(text.ok());
    QCOMPARE(text.value(), t.toText());
    QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files),
             QStringList{QStringLiteral("Quintaratally.tld")});

    // After a restart the totals are back and the session starts at zero.
    const Tally back = loaded(loadTallyFile(path));
    QCOMPARE(back.names(), (QStringList{"Ann", "Bob"}));
    // Bob's session cells were 1,1 before saving but read back as 0, because loading starts a new
    // session while the totals and row 0 are kept.
    QCOMPARE(figures(back, 2), QStringLiteral("1,1,0,0,0,0,0,0"));
    QCOMPARE(figures(back, 0), figures(t, 0));
}

void TestTally::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // %1 is the file's path

    QTest::newRow("no valid header")
        << QByteArray("not a tally file")
        << "%1 : Lzrw1 decompression : this file has no valid header !";
    // Dropping the last byte of a valid container gives a read error that names the path.
    QTest::newRow("cut short") << lzrw1::compress(QByteArray(200, 'a')).chopped(1)
                               << "Lzrw1 : Error reading from input file : %1";
    QByteArray claimsTooMuch = lzrw1::compress("9\r\n1\r\n");
    claimsTooMuch[7] = 0x7F;
    QTest::newRow("claims two gigabytes")
        << claimsTooMuch << "The tally file is damaged: it is larger than any tally.";
    QTest::newRow("text with absurd counts")
        << lzrw1::compress("9\r\n2000000000\r\n")
        << "The tally file is damaged: it claims 1999999999 opponents, more than a tally "
           "follows.";
    // 12 KB on disk; read by its claim, twelve million rows of nine cells each.
    QTest::newRow("the tally bomb")
        << lzrw1::compress(emptyLines(12000000, 12000000))
        << "The tally file is damaged: it claims 11999999 opponents, more than a tally follows.";
}

void TestTally::brokenFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quintaratally.tld"));
    QVERIFY(writeFile(path, file));
    // error.arg(path) fills %1, so it works whether a message puts the path first or last.
    QCOMPARE(failure(loadTallyFile(path)), error.arg(path));
}

void TestTally::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("file"); // "folder": a folder in its place
    QTest::addColumn<int>("rows");        // the rows the game starts with
    QTest::addColumn<bool>("keptAside");
    QTest::addColumn<QString>("problem"); // %1 the file's path, %2 where it went

    // A sound file that follows Ann and Bob, giving three rows counting row 0.
    const QByteArray good = lzrw1::compress(following({"Ann", "Bob"}).toText());
    const QString aside = "Your tally file could not be read, so your tally starts afresh. The old "
                          "file is kept as %2.\n\nDetails: ";
    // With no file there is no problem: a fresh one-row tally, and nothing is moved.
    QTest::newRow("no file") << QByteArray() << 1 << false << "";
    QTest::newRow("a sound file") << good << 3 << false << "";
    QTest::newRow("no valid header")
        << QByteArray("not a tally file") << 1 << true
        << aside + "%1 : Lzrw1 decompression : this file has no valid header !";
    QTest::newRow("the tally bomb")
        << lzrw1::compress(emptyLines(12000000, 12000000)) << 1 << true
        << aside + "The tally file is damaged: it claims 11999999 opponents, more than a tally "
                   "follows.";
    // As many rows as a tally may hold, every line empty: memory for 10,001 rows, no more.
    QTest::newRow("the largest tally, all empty")
        << lzrw1::compress(emptyLines(Tally::kMaxOpponents + 1, 9 * (Tally::kMaxOpponents + 1)))
        << Tally::kMaxOpponents + 1 << false << "";
    // A folder at the path is not moved aside, and mayReplace is false only in this row.
    QTest::newRow("a folder in its place")
        << QByteArray("folder") << 1 << false
        << "Your tally could not be read: there is a folder named %1 where the tally file "
           "belongs. The tally starts empty and cannot be saved until that folder is moved.";
}

void TestTally::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(bool, keptAside);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quintaratally.tld"));
    // The sentinel "folder" makes a directory at the path, and an empty array writes nothing at
    // all.
    if (file == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (!file.isEmpty())
        QVERIFY(writeFile(path, file));
    // A fixed time makes the aside name predictable: the path, then ".damaged-", then the date as
    // year-month-day digits, a hyphen, and hour-minute-second digits.
    const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));
    const QString expectedAside = path + QStringLiteral(".damaged-20250102-030405");

    const TallyLoad load = openTallyFile(path, now);
    QCOMPARE(load.tally.rowCount(), rows);
    QCOMPARE(load.keptAs, keptAside ? expectedAside : QString());
    // Plain string replacement is used because it leaves the text alone when it carries neither %1
    // nor %2.
    QCOMPARE(load.problem, QString(problem).replace("%1", path).replace("%2", expectedAside));
    QCOMPARE(load.mayReplace, file != "folder");
    if (!keptAside)
        return;
    // The old bytes are all there under the new name, and nothing is at the old one.
    QCOMPARE(readFile(expectedAside), file);
    QVERIFY(!QFileInfo::exists(path));

    // The next save starts the new file; a second damaged file in the same second gets a name
    // of its own.
    QVERIFY(saveTallyFile(following({"Cyd"}), path));
    QCOMPARE(loaded(loadTallyFile(path)).names(), QStringList{"Cyd"});
    QVERIFY(writeFile(path, file));
    // The first aside name is already taken, so the second damaged file gets "-2" appended and the
    // first aside file is left untouched.
    QCOMPARE(openTallyFile(path, now).keptAs, expectedAside + QStringLiteral("-2"));
    QCOMPARE(readFile(expectedAside), file);
}

void TestTally::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<QString>("why"); // %1 is the temporary folder
    QTest::newRow("folder in place of the file")
        << WriteFault::FolderInPlace << "There is a folder of that name where the file belongs.";
    QTest::newRow("folder is a file")
        << WriteFault::FolderIsAFile << "Its folder %1/Quintaratally.tld could not be made.";
    QTest::newRow("read-only file") << WriteFault::ReadOnlyFile << "The file is read-only.";
    QTest::newRow("disk full") << WriteFault::DiskFull << "The system said: File too large.";
}

void TestTally::failedSaveKeepsOldFile()
{
    QFETCH(WriteFault, fault);
    QFETCH(QString, why);
    // canMake reports whether this fault can be set up here, and the test is skipped when it
    // cannot.
    if (!canMake(fault))
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quintaratally.tld"));
    // target is where the save goes. Only FolderIsAFile points it below the existing file, whose
    // folder would then have to be a file.
    QString target = path;
    if (fault == WriteFault::FolderInPlace)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(saveTallyFile(following({"Ann"}), path));
    // old holds the bytes from before the failed save, so the test can prove they survive it.
    const QByteArray old = readFile(path);
    if (fault == WriteFault::FolderIsAFile)
        target = path + QStringLiteral("/Quintaratally.tld");
    else if (fault == WriteFault::ReadOnlyFile)
        QVERIFY(makeReadOnly(path, false));

    // Enough names that the file is larger than the disk has room for.
    QStringList many;
    for (int n = 0; n < 100; ++n)
        many.append(QStringLiteral("Player %1").arg(n));
    QString reason;
    bool saved = true;
    {
        // The braces end the lifetime of `full` right after the save, before the old file is read
        // back and the folder is listed.
        std::optional<FullDisk> full;
        if (fault == WriteFault::DiskFull)
            full.emplace(64);
        // reason receives the explanation the save gives for failing, and is compared with `why`.
        saved = saveTallyFile(following(many), target, &reason);
    }
    QVERIFY(!saved);
    QCOMPARE(reason, QString(why).replace("%1", dir.path()));
    QCOMPARE(readFile(path), old);
    // Hidden entries are listed too, so any leftover from the failed save would make this
    // comparison fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Quintaratally.tld")});
}

// QTEST_APPLESS_MAIN runs the tests without an application object, and the moc include supplies
// the meta-object for TestTally, which is declared in this source.
QTEST_APPLESS_MAIN(TestTally)
#include "test_tally.moc"
