// The dedicated host as a separate process: it announces its port, plays, stops cleanly on a
// signal and fails clearly when it cannot listen.

#include "net/protocol.h"
#include "testclient.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <csignal>

using namespace quintara;
using namespace quintara::test;
namespace cmd = quintara::net::cmd;

class TestHostProcess : public QObject
{
    Q_OBJECT

private slots:
    void playsAndStopsOnSignal_data();
    void playsAndStopsOnSignal();
    void logTellsTheStory_data();
    void logTellsTheStory();
    void portInUseIsAnError();
    void badOptionsAreErrors_data();
    void badOptionsAreErrors();

private:
    // Starts the host and reads the port from its one line; 0 on failure.
    quint16 start(QProcess& host, const QStringList& arguments);
};

quint16 TestHostProcess::start(QProcess& host, const QStringList& arguments)
{
    host.start(QStringLiteral(QUINTARA_HOST_EXE), arguments);
    if (!host.waitForStarted(10000))
        return 0;
    if (!waitUntil([&] { return host.canReadLine() || host.state() == QProcess::NotRunning; }))
        return 0;
    const QString line = QString::fromLocal8Bit(host.readLine()).trimmed();
    const auto match = QRegularExpression("^quintara-host listening on port (\\d+)$").match(line);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

void TestHostProcess::playsAndStopsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QString>("timeScale");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("classic") << QStringLiteral("0.02");
    QTest::newRow("SIGINT") << int(SIGINT) << QStringLiteral("classic") << QStringLiteral("0.02");
    // The expert thinks for real time whatever the clock's pace; a round long enough for it to
    // fill most of its grid even in a sanitizer build, so the round has a winner instead of a
    // tie at nothing, which would be played again and again.
    QTest::newRow("SIGTERM, expert")
        << int(SIGTERM) << QStringLiteral("expert") << QStringLiteral("0.1");
}

void TestHostProcess::playsAndStopsOnSignal()
{
    QFETCH(int, signal);
    QFETCH(QString, skill);
    QFETCH(QString, timeScale);
    QProcess host;
    const quint16 port = start(host, {"--port", "0", "--bot-speed", "fast", "--bot-skill", skill,
                                      "--time-scale", timeScale, "--seed", "1"});
    QVERIFY(port != 0);
    {
        TestClient you;
        QVERIFY(you.join(port, "You"));
        QCOMPARE(you.seat(), 1); // the first connection holds the hosting player's rights
        you.send(cmd::startgame, {"You", 1}, net::Closing::Plus);
        QVERIFY(you.next(cmd::acard));
        // Klot plays seat 2 at the fast pace; nobody places for seat 1, so the clock ends it.
        QVERIFY(you.next(cmd::timeup));
        QVERIFY(you.next(cmd::thebestround));
        QVERIFY(you.next(cmd::winner));
    }
    ::kill(static_cast<pid_t>(host.processId()), signal);
    QVERIFY(host.waitForFinished(10000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

void TestHostProcess::logTellsTheStory_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("told") << false;
    QTest::newRow("--quiet") << true;
}

void TestHostProcess::logTellsTheStory()
{
    QFETCH(bool, quiet);
    QProcess host;
    QStringList arguments{"--port",       "0",    "--bot-speed", "fast",
                          "--time-scale", "0.02", "--seed",      "1"};
    if (quiet)
        arguments << "--quiet";
    const quint16 port = start(host, arguments);
    QVERIFY(port != 0);
    {
        TestClient ann;
        QVERIFY(ann.join(port, "Ann"));
        TestClient bob;
        // A name that would start a line of its own and steer a terminal: the table knows it
        // without what does so.
        QVERIFY(bob.connectTo(port));
        bob.login("Bob\x1b[2J\nX");
        QCOMPARE(bob.next(cmd::newplayerinfo).value_or(QByteArray()),
                 QByteArray("CMD_newplayerinfo+2+Bob[2J X"));
        {
            // Another script, and a character that would turn the rest of the line around.
            TestClient cy;
            QVERIFY(cy.connectTo(port));
            cy.login(QStringLiteral("\u0141ukasz \u674E\u202E").toUtf8());
            QCOMPARE(cy.next(cmd::newplayerinfo).value_or(QByteArray()),
                     QStringLiteral("CMD_newplayerinfo+3+\u0141ukasz \u674E").toUtf8());
        }
        QVERIFY(ann.next(cmd::playerdisconnected));
        ann.send(cmd::startgame, {"Ann", 1}, net::Closing::Plus);
        QVERIFY(ann.next(cmd::acard));
        ann.send(cmd::kickhim, {1, 2}, net::Closing::Plus);
        QVERIFY(bob.waitForClosed());
        QVERIFY(ann.next(cmd::winner));
    }
    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    QVERIFY(host.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(host.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (quiet) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    const QRegularExpression stamp("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$");
    QStringList told;
    for (const QString& line : lines) {
        const auto m = stamp.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        told << m.captured(1);
    }
    const QStringList expected{
        "seat 1 (Ann) joined from 127.0.0.1",
        "seat 1 (Ann) now holds the hosting rights",
        "seat 2 (Bob[2J X) joined from 127.0.0.1",
        QStringLiteral("seat 3 (\u0141ukasz \u674E) joined from 127.0.0.1"),
        QStringLiteral("seat 3 (\u0141ukasz \u674E) left"),
        "game started by Ann: 1 round",
        "seat 2 (Bob[2J X) removed by seat 1",
        "seat 2 (Bob[2J X) left",
    };
    QCOMPARE(told.mid(0, expected.size()), expected);
    // Klot took seat 2 over; nobody placed for seat 1.
    const QRegularExpression round(
        "^round 1 of 1 over: seat 1 Ann 0 \\(total 0\\), seat 2 Klot (\\d+) \\(total \\1\\)$");
    QVERIFY2(round.match(told.value(expected.size())).hasMatch(),
             qPrintable(told.value(expected.size())));
    QCOMPARE(told.mid(told.size() - 2), (QStringList{"Klot won the game", "seat 1 (Ann) left"}));
}

void TestHostProcess::portInUseIsAnError()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    QProcess host;
    QCOMPARE(start(host, {"--port", QString::number(taken.serverPort())}), quint16(0));
    QVERIFY(waitUntil([&] { return host.state() == QProcess::NotRunning; }));
    QCOMPARE(host.exitCode(), 1);
    QVERIFY(host.readAllStandardError().contains("Listen - Error Binding Socket"));
}

void TestHostProcess::badOptionsAreErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says"); // the error line, when it matters
    QTest::newRow("bot speed") << QStringList{"--port", "0", "--bot-speed", "ludicrous"} << "";
    QTest::newRow("bot skill") << QStringList{"--port", "0", "--bot-skill", "genius"} << "";
    QTest::newRow("port") << QStringList{"--port", "70000"} << "";
    const QString scale =
        "quintara-host: --time-scale must be a number from 0.001 to 100, not '%1'";
    for (const char* refused : {"0", "-1", "0.0005", "100.5", "3e6", "1e300", "inf", "nan", "x"})
        QTest::addRow("time scale %s", refused)
            << QStringList{"--port", "0", "--time-scale", refused} << scale.arg(refused);
}

void TestHostProcess::badOptionsAreErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QProcess host;
    host.start(QStringLiteral(QUINTARA_HOST_EXE), arguments);
    QVERIFY(host.waitForFinished(10000));
    QCOMPARE(host.exitCode(), 1);
    QVERIFY(host.readAllStandardOutput().isEmpty());
    const QString error = QString::fromLocal8Bit(host.readAllStandardError()).trimmed();
    QVERIFY(!error.isEmpty());
    if (!says.isEmpty())
        QCOMPARE(error, says);
}

QTEST_GUILESS_MAIN(TestHostProcess)
#include "test_hostprocess.moc"
