/*
 * Starts each built program as a child process through run(), with the display variables removed,
 * and checks its exit code and what it prints. Data-driven rows pair a program with one argument
 * and either the exact output expected or words it must contain. The manual check pulls every
 * option and QUINTARA_ variable out of --help and looks for each one in the roff source of the
 * page. Rows and tests for the game and the lobby exist only when their executable macros are
 * defined. The game's argument parsing is also called directly, and its record export runs against
 * a record file written into a temporary data folder.
 */
#include "net/message.h"

#ifdef QUINTARA_GAME_EXE
#include "app/commandline.h"
#include "records/recordfile.h"
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// What the installed programs answer on their command lines: the version that the login and the
// About window use, and a usage text naming every option, both without a display.
class TestPrograms : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void hostRefusesAnUnknownOption();
    void manualNamesWhatHelpNames_data();
    void manualNamesWhatHelpNames();
#ifdef QUINTARA_GAME_EXE
    void onlyASoleArgumentAsks_data();
    void onlyASoleArgumentAsks();
    void exportsRecordsWithoutADisplay();
#endif
};

namespace {

// Result of one child run. When the process does not finish normally within the wait, exitCode
// stays -1 and both texts stay empty, so a timeout or crash fails every exit-code check.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs with no display of any kind, so an answer that needs one fails.
Run run(const QString& program, const QStringList& arguments, const QString& dataFolder = {})
{
    // Starts from the test's own environment, so everything except the display variables and the
    // data folder passes through unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!dataFolder.isEmpty())
        environment.insert(QStringLiteral("QUINTARA_DATA"), dataFolder);
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM all unset, an answer that tried to open a
    // window would fail instead of passing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // Gives up after 60 seconds. A hung or crashed child is killed and waited for before the
    // default Run is returned, so no process outlives the test.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    // Both streams are read only after the process has exited, and are decoded with the local
    // 8-bit encoding.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The version text from the protocol header, which every --version answer must carry after the
// program's name.
const QString version = QString::fromLatin1(quintara::net::kVersionText.toByteArray());

} // namespace

// A version answer is the whole output; a usage text holds every listed word.
void TestPrograms::answers_data()
{
    // An empty wholeOutput means the output is not compared as a whole, and only the listed words
    // are looked for.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("wholeOutput");
    QTest::addColumn<QStringList>("words");

    const QString host = QStringLiteral(QUINTARA_HOST_EXE);
    // For a version text V, the host's exact answer is "quintara-host V" followed by a newline and
    // nothing more.
    const QString hostVersion = "quintara-host " + version + "\n";
    // Also holds the values slow, normal, fast, classic and expert, so the help must spell out the
    // choices of both bot options and not only the option names.
    const QStringList hostOptions{"--port",  "--bot-speed",  "slow",       "normal",
                                  "fast",    "--bot-skill",  "classic",    "expert",
                                  "--quiet", "--time-scale", "--seed",     "--version",
                                  "--help",  "--public",     "--directory"};
    QTest::newRow("host --version") << host << "--version" << hostVersion << QStringList{};
    QTest::newRow("host -v") << host << "-v" << hostVersion << QStringList{};
    QTest::newRow("host --help") << host << "--help" << QString() << hostOptions;
    QTest::newRow("host -h") << host << "-h" << QString() << hostOptions;
    const QString directory = QStringLiteral(QUINTARA_DIRECTORY_EXE);
    QTest::newRow("directory --version") << directory << "--version"
                                         << "quintara-directory " + version + "\n"
                                         << QStringList{};
    QTest::newRow("directory --help") << directory << "--help" << QString()
                                      << QStringList{"--listen", "--quiet", "--version", "--help"};
#ifdef QUINTARA_GAME_EXE
    const QString game = QStringLiteral(QUINTARA_GAME_EXE);
    const QString gameVersion = "quintara " + version + "\n";
    // The game's help must show its usage line, a sample invocation with a name, host and mode,
    // and each environment variable listed here.
    const QStringList gameHelp{"Usage: quintara", "NAME HOST true", "--version",
                               "QUINTARA_PORT",   "QUINTARA_GUARD", "QUINTARA_TIME_SCALE",
                               "QUINTARA_SEED",   "QUINTARA_DATA",  "QUINTARA_LOBBY"};
    QTest::newRow("game --version") << game << "--version" << gameVersion << QStringList{};
    QTest::newRow("game -v") << game << "-v" << gameVersion << QStringList{};
    QTest::newRow("game --help") << game << "--help" << QString() << gameHelp;
    QTest::newRow("game -h") << game << "-h" << QString() << gameHelp;
#endif
#ifdef QUINTARA_LOBBY_EXE
    const QString lobby = QStringLiteral(QUINTARA_LOBBY_EXE);
    const QString lobbyVersion = "quintara-lobby " + version + "\n";
    const QStringList lobbyOptions{"--list", "--probe", "--directory", "--version", "--help"};
    QTest::newRow("lobby --version") << lobby << "--version" << lobbyVersion << QStringList{};
    QTest::newRow("lobby --help") << lobby << "--help" << QString() << lobbyOptions;
#endif
}

// Each row runs its program with a single argument. Exit code 0 is required every time, followed
// by an exact comparison when wholeOutput is set and a containment check for each word, with the
// whole output printed on a failure.
void TestPrograms::answers()
{
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QString, wholeOutput);
    QFETCH(QStringList, words);
    const Run result = run(program, {argument});
    QCOMPARE(result.exitCode, 0);
    if (!wholeOutput.isEmpty())
        QCOMPARE(result.out, wholeOutput);
    for (const QString& word : words)
        QVERIFY2(result.out.contains(word), qPrintable(word + " missing from:\n" + result.out));
}

void TestPrograms::hostRefusesAnUnknownOption()
{
    // A misspelled option must give a positive exit code, name the unknown word on stderr and
    // print nothing on stdout.
    const Run result = run(QStringLiteral(QUINTARA_HOST_EXE), {QStringLiteral("--prot=7772")});
    QVERIFY(result.exitCode > 0);
    QVERIFY2(result.err.contains(QLatin1String("prot")), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

// Every option and environment variable that a program's --help names is on its manual page
// too, so a new option cannot be left out of the page.
void TestPrograms::manualNamesWhatHelpNames_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    // Pages are read from their .6.in sources in the dist folder.
    const QString dist = QStringLiteral(QUINTARA_DIST_DIR) + QLatin1Char('/');
    QTest::newRow("quintara-host")
        << QStringLiteral(QUINTARA_HOST_EXE) << dist + "quintara-host.6.in";
    QTest::newRow("quintara-directory")
        << QStringLiteral(QUINTARA_DIRECTORY_EXE) << dist + "quintara-directory.6.in";
#ifdef QUINTARA_GAME_EXE
    QTest::newRow("quintara") << QStringLiteral(QUINTARA_GAME_EXE) << dist + "quintara.6.in";
#endif
#ifdef QUINTARA_LOBBY_EXE
    QTest::newRow("quintara-lobby")
        << QStringLiteral(QUINTARA_LOBBY_EXE) << dist + "quintara-lobby.6.in";
#endif
}

void TestPrograms::manualNamesWhatHelpNames()
{
    QFETCH(QString, program);
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    const Run result = run(program, {QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);

    // Matches a double-dash option or a QUINTARA_ name only where no word character or hyphen
    // comes before it, so a piece of a longer word such as the tail of a-b--c is not picked up;
    // from "--port N or QUINTARA_PORT" it takes --port and QUINTARA_PORT.
    static const QRegularExpression named(
        QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|QUINTARA_[A-Z_]+)"));
    QStringList names;
    for (const QRegularExpressionMatch& m : named.globalMatch(result.out))
        names.append(m.captured(1));
    names.removeAll(QStringLiteral("--help-all")); // Qt's own, for its options
    // With an empty list the loop below would pass without checking anything, so a help text
    // naming nothing fails here instead.
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        // The page source writes each hyphen as \-, so --port is searched for as \-\-port.
        QString inRoff = name;
        inRoff.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        QVERIFY2(manual.contains(inRoff), qPrintable(name + " is not on " + page));
    }
}

#ifdef QUINTARA_GAME_EXE
// A lobby hands over a player's name, which may look like an option: with a host and a mode
// after it, it is a name.
void TestPrograms::onlyASoleArgumentAsks_data()
{
    using quintara::app::InfoRequest;
    // The rows show the rule: only a single argument is taken as a request, and only in lower
    // case. With three arguments, -v or --help is a name coming before a host and a mode, and with
    // two arguments nothing is asked.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<InfoRequest>("request");
    QTest::newRow("none") << QStringList{} << InfoRequest::None;
    QTest::newRow("--help") << QStringList{"--help"} << InfoRequest::Help;
    QTest::newRow("-v") << QStringList{"-v"} << InfoRequest::Version;
    QTest::newRow("name -v hosting") << QStringList{"-v", "127.0.0.1", "true"} << InfoRequest::None;
    QTest::newRow("name --help joining")
        << QStringList{"--help", "example.org", "join"} << InfoRequest::None;
    QTest::newRow("two words") << QStringList{"--version", "x"} << InfoRequest::None;
    QTest::newRow("a plain name") << QStringList{"Ann"} << InfoRequest::None;
    QTest::newRow("case matters") << QStringList{"--VERSION"} << InfoRequest::None;
}

void TestPrograms::onlyASoleArgumentAsks()
{
    QFETCH(QStringList, arguments);
    QFETCH(quintara::app::InfoRequest, request);
    // No row holds --export-records, so none of them may be read as an export request either.
    QCOMPARE(quintara::app::infoRequest(arguments), request);
    QCOMPARE(quintara::app::exportRequest(arguments), std::nullopt);
}

// The rounds of the data folder's record go into a CSV file, with no display, and the program
// says how many.
void TestPrograms::exportsRecordsWithoutADisplay()
{
    using namespace quintara;
    // The record file lives in the inner scope, so it is destroyed before the game runs on the
    // same folder.
    QTemporaryDir data;
    {
        records::RecordFile file(
            QDir(data.path()).filePath(QStringLiteral("Quintararounds.sqlite")));
        QVERIFY(file.open());
        for (int round = 1; round <= 3; ++round) {
            records::RoundRecord r;
            // Rounds 1 to 3 are played at 12:01, 12:02 and 12:03 UTC, so the third round's line,
            // lines[3], carries the time 12:03:00.000Z.
            r.playedAt = QDateTime(QDate(2026, 12, 17), QTime(12, round), Qt::UTC);
            r.gameStarted = r.playedAt;
            r.form = records::kSoloForm.toString();
            r.roundNumber = round;
            // The name starts with a minus and holds a comma and quotes. The export must prefix it
            // with an apostrophe, quote it and double the inner quotes, giving "'-Ann, ""A""" as
            // checked below.
            r.player = QStringLiteral("-Ann, \"A\"");
            r.seats = {{1, r.player, 10 * round, 10 * round, true}};
            QVERIFY(file.addRound(r));
        }
    }
    const QString csv = QDir(data.path()).filePath(QStringLiteral("rounds.csv"));
    const QStringList arguments{QStringLiteral("--export-records"), csv};
    // The parser returns the path that follows --export-records.
    QCOMPARE(app::exportRequest(arguments), csv);
    const Run result = run(QStringLiteral(QUINTARA_GAME_EXE), arguments, data.path());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("3 rounds written to %1.\n").arg(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 5); // header, three rounds, and nothing after the last line's end
    QVERIFY(lines[0].startsWith("round_id,played_at_utc,"));
    QVERIFY2(lines[1].contains(",\"'-Ann, \"\"A\"\"\","), lines[1].constData());
    QVERIFY(lines[3].contains(",2026-12-17T12:03:00.000Z,"));

    // A file inside a folder that does not exist cannot be written. The expected result is exit
    // code 1 and a stderr message that starts with the program's name.
    const Run refused =
        run(QStringLiteral(QUINTARA_GAME_EXE),
            {QStringLiteral("--export-records"), data.filePath(QStringLiteral("no/folder.csv"))},
            data.path());
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(
        refused.err.startsWith(QStringLiteral("quintara: The rounds could not be written to ")),
        qPrintable(refused.err));
}
#endif

// Uses a GUI-less main, so the test process itself needs no display either.
QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
