// Real quintara-host processes made public in a directory that runs here on a clock of the
// test's own: they register, renew, expire when they vanish, say goodbye when stopped, and are
// told in plain words which port to forward when the directory cannot reach them. A table that
// was not asked to be public never comes near the directory.

#include "directory/directoryserver.h"
#include "host/discoveryresponder.h"
#include "host/publiclisting.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <csignal>

using namespace quintara;
using namespace quintara::directory;

namespace {

const QHostAddress kV4(QHostAddress::LocalHost);
const QHostAddress kV6(QHostAddress::LocalHostIPv6);

// A host process and what it printed.
class HostProcess
{
public:
    ~HostProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Starts it and returns the port from its first line; 0 on failure.
    quint16 start(const QStringList& arguments)
    {
        process_.start(QStringLiteral(QUINTARA_HOST_EXE), arguments);
        if (!process_.waitForStarted(10000))
            return 0;
        if (!QTest::qWaitFor([this] { return process_.canReadLine(); }, 20000))
            return 0;
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        const auto match = QRegularExpression("listening on port (\\d+)$").match(line);
        return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
    }
    // Everything printed since the first line.
    QString output()
    {
        printed_ += QString::fromUtf8(process_.readAllStandardOutput());
        return printed_;
    }
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    bool waitForEnd()
    {
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(20000);
    }
    int exitCode() const { return process_.exitCode(); }

private:
    QProcess process_;
    QString printed_;
};

QStringList publicArguments(const QString& name, quint16 directoryPort)
{
    return {"--port",       "0",           "--public",
            name,           "--directory", QStringLiteral("127.0.0.1:%1").arg(directoryPort),
            "--time-scale", "0.01"}; // renews every 0.3 s
}

} // namespace

class TestPublicTables : public QObject
{
    Q_OBJECT

private slots:
    void registersRenewsAndExpires();
    void goodbyeWhenStopped();
    void saysWhichPortToForward();
    void privateTablesStayPrivate();
    void bothVersionsListOnce();
};

void TestPublicTables::registersRenewsAndExpires()
{
    qint64 now = 0;
    DirectoryServer directory;
    directory.setClock([&now] { return now; });
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    HostProcess host;
    const quint16 port =
        host.start(publicArguments(QStringLiteral("Ann's table"), directory.port()));
    QVERIFY(port != 0);
    QTRY_VERIFY_WITH_TIMEOUT(directory.registry().isListed(kV4, port), 20000);
    QTRY_VERIFY(host.output().contains(
        QStringLiteral("listed in the directory 127.0.0.1:%1 at 127.0.0.1:%2")
            .arg(directory.port())
            .arg(port)));

    // Its renewals keep it listed past the first 90 s.
    now = 80'000;
    QTRY_COMPARE_WITH_TIMEOUT(directory.registry().lastRenewal(kV4, port), 80'000, 20000);
    now = 160'000;
    directory.sweep();
    QVERIFY(directory.registry().isListed(kV4, port));

    // A table that vanishes without a word is forgotten 90 s after its last renewal.
    host.signal(SIGKILL);
    QVERIFY(host.waitForEnd());
    now += 90'000;
    directory.sweep();
    QCOMPARE(directory.registry().size(), 0);
}

void TestPublicTables::goodbyeWhenStopped()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    QSignalSpy log(&directory, &DirectoryServer::logged);
    HostProcess host;
    const quint16 port = host.start(publicArguments(QStringLiteral("Bob"), directory.port()));
    QVERIFY(port != 0);
    QTRY_VERIFY_WITH_TIMEOUT(directory.registry().isListed(kV4, port), 20000);
    host.signal(SIGTERM);
    QTRY_COMPARE(directory.registry().size(), 0);
    QVERIFY(host.waitForEnd());
    QCOMPARE(host.exitCode(), 0);
    QVERIFY(log.last().at(0).toString().startsWith(QStringLiteral("goodbye from 127.0.0.1:")));
}

void TestPublicTables::saysWhichPortToForward()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    // Another program holds the table's UDP port, so no table answers the directory there,
    // as when a router forwards nothing.
    QUdpSocket taken;
    QVERIFY(taken.bind(QHostAddress::Any, 0));
    const quint16 wanted = taken.localPort();
    HostProcess host;
    QStringList arguments = publicArguments(QStringLiteral("Cleo"), directory.port());
    arguments[1] = QString::number(wanted);
    const quint16 port = host.start(arguments);
    if (port == 0)
        QSKIP("the TCP port of the same number was taken too");
    QTRY_VERIFY_WITH_TIMEOUT(
        host.output().contains(
            QStringLiteral("not listed: the directory cannot reach this table at 127.0.0.1:%1. "
                           "Forward TCP and UDP port %1 on the router")
                .arg(port)),
        20000);
    QCOMPARE(directory.registry().size(), 0);
}

void TestPublicTables::privateTablesStayPrivate()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    int connections = 0;
    QObject::connect(&directory, &DirectoryServer::logged, [&connections] { ++connections; });
    HostProcess host;
    // Pointed at the directory, but not asked to be public; its clocks run a hundred times
    // faster, so a second is three renewals' worth.
    QVERIFY(host.start({"--port", "0", "--directory",
                        QStringLiteral("127.0.0.1:%1").arg(directory.port()), "--time-scale",
                        "0.01"}) != 0);
    QTest::qWait(1000);
    QCOMPARE(directory.connections(), 0);
    QCOMPARE(directory.registry().size(), 0);
    QCOMPARE(connections, 0);
}

void TestPublicTables::bothVersionsListOnce()
{
    DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    host::DiscoveryResponder table([] {
        net::TableStatus status;
        status.version = QStringLiteral("2.0.1");
        status.players = 2;
        return status;
    });
    QVERIFY(table.start(QHostAddress::Any, 0));
    host::PublicListing listing([] {
        net::TableStatus status;
        status.players = 2;
        status.version = QStringLiteral("2.0.1");
        return status;
    });
    QSignalSpy answers(&listing, &host::PublicListing::answered);
    listing.start(QStringLiteral("Dana"), table.port(), QList<QHostAddress>{kV4, kV6},
                  directory.port());
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 20000);
    QCOMPARE(directory.registry().size(), 1);
    QVERIFY(directory.registry().isListed(kV4, table.port()));
    QVERIFY(directory.registry().isListed(kV6, table.port()));

    bool stopped = false;
    listing.stop([&stopped] { stopped = true; });
    QTRY_VERIFY(stopped);
    QTRY_COMPARE(directory.registry().size(), 0);
}

QTEST_MAIN(TestPublicTables)
#include "test_publictables.moc"
