#include "net/hostaddress.h"

#include <QTest>

using namespace quintara::net;

// Every form of a table's address a player may type or a lobby may pass, read by the one
// function the command line, the lobby and the join dialog share.
class TestHostAddress : public QObject
{
    Q_OBJECT

private slots:
    void readsTypedAddresses_data();
    void readsTypedAddresses();
    void writesWhatItReads_data();
    void writesWhatItReads();
};

void TestHostAddress::readsTypedAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host"); // empty: refused
    QTest::addColumn<std::optional<quint16>>("port");
    const std::optional<quint16> none;
    const auto port = [](int p) { return std::optional<quint16>(static_cast<quint16>(p)); };

    QTest::newRow("name") << "tables.example"
                          << "tables.example" << none;
    QTest::newRow("name and port, blanks round") << " tables.example:7775 "
                                                 << "tables.example" << port(7775);
    QTest::newRow("single-label name") << "localhost"
                                       << "localhost" << none;
    QTest::newRow("name ending in a dot") << "tables.example.:7772"
                                          << "tables.example." << port(7772);
    QTest::newRow("international name") << "bücher.example:7773"
                                        << "bücher.example" << port(7773);
    QTest::newRow("IPv4") << "192.0.2.7"
                          << "192.0.2.7" << none;
    QTest::newRow("IPv4 and port") << "192.0.2.7:7773"
                                   << "192.0.2.7" << port(7773);
    QTest::newRow("highest port") << "192.0.2.7:65535"
                                  << "192.0.2.7" << port(65535);
    QTest::newRow("bare IPv6 loopback") << "::1"
                                        << "::1" << none;
    QTest::newRow("bare IPv6 whose last group looks like a port") << "2001:db8::1:7772"
                                                                  << "2001:db8::1:7772" << none;
    QTest::newRow("IPv6 in brackets") << "[::1]"
                                      << "::1" << none;
    QTest::newRow("IPv6 in brackets with port") << "[::1]:7774"
                                                << "::1" << port(7774);
    QTest::newRow("full IPv6 with port") << "[2001:db8:0:0:0:0:0:7]:7772"
                                         << "2001:db8:0:0:0:0:0:7" << port(7772);
    QTest::newRow("IPv6 with scope") << "[fe80::1%eth0]"
                                     << "fe80::1%eth0" << none;
    QTest::newRow("IPv6 with scope and port") << "[fe80::1%eth0]:7773"
                                              << "fe80::1%eth0" << port(7773);
    QTest::newRow("IPv4-mapped IPv6") << "[::ffff:192.0.2.7]:7772"
                                      << "::ffff:192.0.2.7" << port(7772);

    QTest::newRow("empty") << "  "
                           << "" << none;
    QTest::newRow("port 0") << "192.0.2.7:0"
                            << "" << none;
    QTest::newRow("port too high") << "192.0.2.7:65536"
                                   << "" << none;
    QTest::newRow("port far too long") << "192.0.2.7:000007772"
                                       << "" << none;
    QTest::newRow("port with a sign") << "192.0.2.7:+7772"
                                      << "" << none;
    QTest::newRow("port with a blank") << "192.0.2.7: 7772"
                                       << "" << none;
    QTest::newRow("port not a number") << "host:77x"
                                       << "" << none;
    QTest::newRow("empty port") << "host:"
                                << "" << none;
    QTest::newRow("empty port after brackets") << "[::1]:"
                                               << "" << none;
    QTest::newRow("only a port") << ":7772"
                                 << "" << none;
    QTest::newRow("blank in name") << "my host"
                                   << "" << none;
    QTest::newRow("shell text") << "host;rm -rf"
                                << "" << none;
    QTest::newRow("a web address") << "http://tables.example/"
                                   << "" << none;
    QTest::newRow("label starting with a hyphen") << "-tables.example"
                                                  << "" << none;
    QTest::newRow("IPv6 without brackets and port") << "fe80::1::7772x"
                                                    << "" << none;
    QTest::newRow("brackets round IPv4") << "[192.0.2.7]:7772"
                                         << "" << none;
    QTest::newRow("brackets round a name") << "[tables.example]"
                                           << "" << none;
    QTest::newRow("brackets not closed") << "[::1:7772"
                                         << "" << none;
    QTest::newRow("text after the brackets") << "[::1]7772"
                                             << "" << none;
}

void TestHostAddress::readsTypedAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(std::optional<quint16>, port);
    QString error;
    const auto typed = parseHostAndPort(text, &error);
    if (host.isEmpty()) {
        QVERIFY2(!typed, qPrintable(typed ? typed->host : QString()));
        // Every refusal tells the player what to do about it.
        QVERIFY2(error.contains(QLatin1String("Check the address")) ||
                     error.startsWith(QLatin1String("Type the table's address")),
                 qPrintable(error));
        return;
    }
    QVERIFY2(typed, qPrintable(error));
    QCOMPARE(typed->host, host);
    QCOMPARE(typed->port, port);
}

void TestHostAddress::writesWhatItReads_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("text");
    QTest::newRow("IPv4") << "192.0.2.7"
                          << "192.0.2.7:7772";
    QTest::newRow("name") << "tables.example"
                          << "tables.example:7772";
    QTest::newRow("IPv6 gets brackets") << "::1"
                                        << "[::1]:7772";
    QTest::newRow("IPv6 with scope") << "fe80::1%eth0"
                                     << "[fe80::1%eth0]:7772";
}

void TestHostAddress::writesWhatItReads()
{
    QFETCH(QString, host);
    QFETCH(QString, text);
    QCOMPARE(hostPortText(host, 7772), text);
    const auto back = parseHostAndPort(text);
    QVERIFY(back);
    QCOMPARE(*back, (HostAndPort{host, quint16(7772)}));
}

QTEST_MAIN(TestHostAddress)
#include "test_hostaddress.moc"
