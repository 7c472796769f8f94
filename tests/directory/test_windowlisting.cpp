// The hosting window's choice to list its table publicly: offered only at a table other
// machines can reach, listed while chosen, taken off the list (with a goodbye) when unchosen or
// when the window leaves the table, and never listed unless chosen.

#include "app/program.h"
#include "directory/directoryserver.h"
#include "host/gameserver.h"

#include <QTest>

using namespace quintara;

class TestWindowListing : public QObject
{
    Q_OBJECT

private slots:
    void listedOnlyWhileChosen();
    void privateTableNeverListed();
};

void TestWindowListing::listedOnlyWhileChosen()
{
    directory::DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    QObject owner;
    host::HostOptions options;
    options.port = 0;
    app::HostStarter starter(options, &owner);
    std::optional<bool> offered;
    QStringList reports;
    starter.onListening = [&offered](bool reachable) { offered = reachable; };
    starter.onReport = [&reports](const QString& line) { reports.append(line); };
    const QString where = QStringLiteral("127.0.0.1:%1").arg(directory.port());

    // Chosen before the table opens: listed as soon as it does.
    starter.setPublic(true, QStringLiteral("Ann's table"), where);
    QVERIFY(starter.listen(net::Reach::Everyone, 0, nullptr));
    QCOMPARE(offered, std::optional<bool>(true));
    const quint16 port = starter.port();
    QTRY_VERIFY_WITH_TIMEOUT(directory.registry().isListed(QHostAddress::LocalHost, port), 20000);
    QTRY_VERIFY(!reports.isEmpty());
    QVERIFY(reports.last().startsWith(QStringLiteral("listed in the directory")));

    // Unchosen: off the list at once.
    starter.setPublic(false, QStringLiteral("Ann's table"), where);
    QTRY_COMPARE(directory.registry().size(), 0);

    // Chosen again, then the window leaves the table: the goodbye still goes out.
    starter.setPublic(true, QStringLiteral("Ann's table"), where);
    QTRY_VERIFY_WITH_TIMEOUT(directory.registry().isListed(QHostAddress::LocalHost, port), 20000);
    starter.stop();
    QTRY_COMPARE(directory.registry().size(), 0);
}

void TestWindowListing::privateTableNeverListed()
{
    directory::DirectoryServer directory;
    QVERIFY(directory.listen(QHostAddress::Any, 0));
    QObject owner;
    host::HostOptions options;
    options.port = 0;
    options.timeScale = 0.01; // a renewal every 0.3 s, if there were any
    app::HostStarter starter(options, &owner);
    std::optional<bool> offered;
    starter.onListening = [&offered](bool reachable) { offered = reachable; };
    // A solo game's table: this machine alone can reach it, so it is not offered, and even a
    // choice made anyway lists nothing.
    QVERIFY(starter.listen(net::Reach::ThisMachine, 0, nullptr));
    QCOMPARE(offered, std::optional<bool>(false));
    starter.setPublic(true, QStringLiteral("Solo"),
                      QStringLiteral("127.0.0.1:%1").arg(directory.port()));
    QTest::qWait(1000);
    QCOMPARE(directory.connections(), 0);
    QCOMPARE(directory.registry().size(), 0);
}

QTEST_MAIN(TestWindowListing)
#include "test_windowlisting.moc"
