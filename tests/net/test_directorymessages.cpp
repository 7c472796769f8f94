// The directory's lines: every message reads back as written, fits in one bounded line, and the
// readers take nothing out of range.

#include "net/directorymessages.h"
#include "net/version.h"

#include <QTest>
#include <string>

using namespace quintara::net;

namespace {

TableRegistration sampleRegistration()
{
    TableRegistration r;
    r.key = "0123456789abcdef";
    r.port = 7773;
    r.players = 3;
    r.spectators = 1;
    r.round = 2;
    r.rounds = 5;
    r.version = QStringLiteral(QUINTARA_VERSION_TEXT);
    r.name = QStringLiteral("Ann + Bob's table");
    return r;
}

ListedTable sampleTable()
{
    ListedTable t;
    t.address = QHostAddress(QStringLiteral("2001:db8::7"));
    t.otherAddress = QHostAddress(QStringLiteral("192.0.2.7"));
    t.port = 7772;
    t.players = 6;
    t.spectators = 3;
    t.round = 10;
    t.rounds = 10;
    t.version = QStringLiteral("2.0.1");
    t.name = QStringLiteral("Zoë");
    return t;
}

} // namespace

class TestDirectoryMessages : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips();
    void longestLinesFit();
    void malformedLines_data();
    void malformedLines();
    void answersRoundTrip_data();
    void answersRoundTrip();
    void takeLineIsBounded();
    void listingKeys();
};

void TestDirectoryMessages::roundTrips()
{
    const TableRegistration r = sampleRegistration();
    QCOMPARE(readRegistration(writeRegistration(r)), r);
    const TableGoodbye goodbye{"fedcba9876543210", 7772};
    QCOMPARE(readGoodbye(writeGoodbye(goodbye)), goodbye);
    const ListRequest request{200, QStringLiteral("ann")};
    QCOMPARE(readListRequest(writeListRequest(request)), request);
    QCOMPARE(readListRequest(writeListRequest({})), ListRequest{});
    const ListedTable t = sampleTable();
    QCOMPARE(readListedTable(writeListedTable(t)), t);
    ListedTable single = t;
    single.otherAddress = QHostAddress();
    QCOMPARE(readListedTable(writeListedTable(single)), single);
    QCOMPARE(readListHead(writeListHead({12345, 100})), (ListHead{12345, 100}));
}

void TestDirectoryMessages::longestLinesFit()
{
    // Names of the longest kind in the widest characters, numbers clamped, an IPv6 address of
    // full length: still one line within the bound.
    TableRegistration r = sampleRegistration();
    const std::u32string cards(200, U'\U0001F0A1'); // four bytes each in UTF-8
    r.name = QString::fromUcs4(cards.data(), static_cast<qsizetype>(cards.size()));
    r.players = 99;
    r.version = QString(40, u'9');
    const QByteArray registration = writeRegistration(r);
    QVERIFY(registration.size() <= kMaxDirectoryLine);
    const auto read = readRegistration(registration);
    QVERIFY(read);
    QCOMPARE(read->players, 6);
    QCOMPARE(read->name.size(), 2 * kMaxTableName); // surrogate pairs

    ListedTable t = sampleTable();
    t.name = r.name;
    t.address = QHostAddress(QStringLiteral("2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"));
    t.version = r.version;
    QVERIFY(writeListedTable(t).size() <= kMaxDirectoryLine);
    QVERIFY(writeListRequest({kMaxListTotal, QString(100, QChar(0x4E00))}).size() <=
            kMaxDirectoryLine);
    // A name can never end the line early or start another.
    r.name = QStringLiteral("Ann\nQUINTARA-LIST+1+0+");
    QCOMPARE(writeRegistration(r).count('\n'), 1);
}

void TestDirectoryMessages::malformedLines_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = writeRegistration(sampleRegistration());
    QTest::newRow("good") << good; // the one line every reader below but one takes
    QTest::newRow("other version") << QByteArray(good).replace("REGISTER+1+", "REGISTER+2+");
    QTest::newRow("short key") << QByteArray(good).replace("0123456789abcdef", "0123456789abcde");
    QTest::newRow("upper-case key")
        << QByteArray(good).replace("0123456789abcdef", "0123456789ABCDEF");
    QTest::newRow("port 0") << QByteArray(good).replace("+7773+", "+0+");
    QTest::newRow("port too big") << QByteArray(good).replace("+7773+", "+65536+");
    QTest::newRow("seven players") << QByteArray(good).replace("+7773+3+", "+7773+7+");
    QTest::newRow("negative") << QByteArray(good).replace("+7773+3+", "+7773+-3+");
    QTest::newRow("leading zero") << QByteArray(good).replace("+7773+", "+07773+");
    QTest::newRow("no name field")
        << QByteArray("QUINTARA-REGISTER+1+0123456789abcdef+7773+3+1+2+5+2.0.1\n");
    QTest::newRow("two lines") << QByteArray(good).insert(20, '\n');
    QTest::newRow("too long") << QByteArray(good).insert(good.size() - 1, QByteArray(300, 'x'));
    QTest::newRow("goodbye with more")
        << QByteArray("QUINTARA-GOODBYE+1+0123456789abcdef+7772+7773+\n");
    QTest::newRow("list offset past any") << QByteArray("QUINTARA-LIST+1+1000001+\n");
    QTest::newRow("list without filter field") << QByteArray("QUINTARA-LIST+1+0\n");
    QTest::newRow("empty") << QByteArray("\n");
}

void TestDirectoryMessages::malformedLines()
{
    QFETCH(QByteArray, line);
    const bool isGood = QByteArray(QTest::currentDataTag()) == "good";
    QCOMPARE(readRegistration(line).has_value(), isGood);
    QVERIFY(!readGoodbye(line));
    QVERIFY(!readListRequest(line));
    QVERIFY(!readListHead(line));
    QVERIFY(!readRegistrationAnswer(line));
}

void TestDirectoryMessages::answersRoundTrip_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("address");
    QTest::newRow("listed") << int(Refusal::None) << QStringLiteral("198.51.100.4");
    QTest::newRow("unreachable") << int(Refusal::Unreachable) << QStringLiteral("2001:db8::1");
    QTest::newRow("too many") << int(Refusal::TooMany) << QStringLiteral("::1");
    QTest::newRow("busy") << int(Refusal::Busy) << QStringLiteral("127.0.0.1");
}

void TestDirectoryMessages::answersRoundTrip()
{
    QFETCH(int, refusal);
    QFETCH(QString, address);
    const RegistrationAnswer answer{Refusal(refusal), QHostAddress(address), 7772};
    QCOMPARE(readRegistrationAnswer(writeRegistrationAnswer(answer)), answer);
    // An IPv4 address seen through an IPv6 socket reads as itself.
    const RegistrationAnswer mapped{Refusal(refusal), QHostAddress("::ffff:192.0.2.9"), 7772};
    QCOMPARE(readRegistrationAnswer(writeRegistrationAnswer(mapped))->seenAddress,
             QHostAddress(QStringLiteral("192.0.2.9")));
    QVERIFY(!readRegistrationAnswer("QUINTARA-REFUSED+1+tired+127.0.0.1+7772+\n"));
    QVERIFY(!readRegistrationAnswer("QUINTARA-LISTED+1+224.0.0.1+7772+\n")); // multicast
    QVERIFY(!readListedTable("255.255.255.255++7772+1+0+0+0+2.0.1+x\n"));    // broadcast
    QVERIFY(!readListedTable("example.org++7772+1+0+0+0+2.0.1+x\n"));        // a name
}

void TestDirectoryMessages::takeLineIsBounded()
{
    bool tooLong = true;
    QByteArray buffer = "QUINTARA-LIST+1+0+\nrest";
    QCOMPARE(takeLine(buffer, &tooLong), QByteArray("QUINTARA-LIST+1+0+"));
    QVERIFY(!tooLong);
    QCOMPARE(buffer, QByteArray("rest"));
    QVERIFY(!takeLine(buffer, &tooLong));
    QVERIFY(!tooLong); // not yet complete
    buffer = QByteArray(kMaxDirectoryLine, 'x');
    QVERIFY(!takeLine(buffer, &tooLong));
    QVERIFY(tooLong);
    buffer = QByteArray(kMaxDirectoryLine, 'x') + '\n';
    QVERIFY(!takeLine(buffer, &tooLong));
    QVERIFY(tooLong);
}

void TestDirectoryMessages::listingKeys()
{
    const QByteArray a = newListingKey();
    QVERIFY(isListingKey(a));
    QVERIFY(a != newListingKey());
    QVERIFY(!isListingKey("0123456789abcdeg"));
}

QTEST_APPLESS_MAIN(TestDirectoryMessages)
#include "test_directorymessages.moc"
