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
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestHostProcess::playsAndStopsOnSignal()
{
    QFETCH(int, signal);
    QProcess host;
    const quint16 port =
        start(host, {"--port", "0", "--bot-speed", "fast", "--time-scale", "0.02", "--seed", "1"});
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
    QTest::newRow("bot speed") << QStringList{"--port", "0", "--bot-speed", "ludicrous"};
    QTest::newRow("port") << QStringList{"--port", "70000"};
    QTest::newRow("time scale") << QStringList{"--port", "0", "--time-scale", "0"};
}

void TestHostProcess::badOptionsAreErrors()
{
    QFETCH(QStringList, arguments);
    QProcess host;
    host.start(QStringLiteral(QUINTARA_HOST_EXE), arguments);
    QVERIFY(host.waitForFinished(10000));
    QCOMPARE(host.exitCode(), 1);
    QVERIFY(host.readAllStandardOutput().isEmpty());
    QVERIFY(!host.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(TestHostProcess)
#include "test_hostprocess.moc"
