// The datagrams that find tables: a query of fixed size, an answer that always fits in it, and
// readers that take nothing out of range.

#include "net/discovery.h"
#include "net/version.h"

#include <QTest>

using namespace quintara::net;

Q_DECLARE_METATYPE(TableStatus)

namespace {

QByteArray query(QByteArrayView head, qsizetype size = kQuerySize)
{
    QByteArray q = head.toByteArray();
    q.resize(size, '\0');
    return q;
}

TableStatus sampleStatus()
{
    TableStatus s;
    s.nonce = 4000000000u;
    s.tableId = 77;
    s.port = 7773;
    s.players = 4;
    s.spectators = 1;
    s.round = 2;
    s.rounds = 5;
    s.version = QStringLiteral(QUINTARA_VERSION_TEXT);
    s.hostName = QStringLiteral("Ann");
    return s;
}

const QByteArray kAnswerHead = "QUINTARA-TABLE+1+";

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void queryRoundTrip_data();
    void queryRoundTrip();
    void malformedQueries_data();
    void malformedQueries();
    void statusRoundTrip_data();
    void statusRoundTrip();
    void answerAlwaysFitsInQuery();
    void malformedAnswers_data();
    void malformedAnswers();
    void peerNamesCleaned_data();
    void peerNamesCleaned();
};

void TestDiscovery::queryRoundTrip_data()
{
    QTest::addColumn<quint32>("nonce");
    QTest::newRow("zero") << 0u;
    QTest::newRow("small") << 12345u;
    QTest::newRow("largest") << 0xFFFFFFFFu;
}

void TestDiscovery::queryRoundTrip()
{
    QFETCH(quint32, nonce);
    const QByteArray datagram = writeTableQuery({nonce});
    QCOMPARE(datagram.size(), kQuerySize);
    QVERIFY(datagram.startsWith("QUINTARA-QUERY+1+"));
    const auto read = readTableQuery(datagram);
    QVERIFY(read);
    QCOMPARE(read->nonce, nonce);
}

void TestDiscovery::malformedQueries_data()
{
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray good = writeTableQuery({42});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte short") << good.first(kQuerySize - 1);
    QTest::newRow("one byte long") << good + '\0';
    QTest::newRow("unpadded") << QByteArray("QUINTARA-QUERY+1+42+");
    QTest::newRow("other tag") << query("QUINTARA-QUERX+1+42+");
    QTest::newRow("other version") << query("QUINTARA-QUERY+2+42+");
    QTest::newRow("no nonce") << query("QUINTARA-QUERY+1++");
    QTest::newRow("nonce not closed") << query("QUINTARA-QUERY+1+42");
    QTest::newRow("negative nonce") << query("QUINTARA-QUERY+1+-1+");
    QTest::newRow("nonce past 32 bits") << query("QUINTARA-QUERY+1+4294967296+");
    QTest::newRow("nonce with blank") << query("QUINTARA-QUERY+1+ 42+");
    QTest::newRow("nonce with leading zero") << query("QUINTARA-QUERY+1+042+");
    QByteArray stray = good;
    stray[kQuerySize - 1] = 'x';
    QTest::newRow("stray byte in padding") << stray;
    QTest::newRow("an answer") << query(writeTableStatus(sampleStatus()));
}

void TestDiscovery::malformedQueries()
{
    QFETCH(QByteArray, datagram);
    QVERIFY(!readTableQuery(datagram));
}

void TestDiscovery::statusRoundTrip_data()
{
    QTest::addColumn<TableStatus>("status");
    QTest::newRow("running") << sampleStatus();
    TableStatus waiting = sampleStatus();
    waiting.round = 0;
    waiting.rounds = 0;
    waiting.hostName.clear(); // nobody holds seat 1 yet
    QTest::newRow("waiting, no host") << waiting;
    TableStatus full = sampleStatus();
    full.players = 6;
    full.spectators = 3;
    full.port = 65535;
    full.round = 7; // ties add rounds past the game's five
    QTest::newRow("full, tie-break") << full;
    TableStatus plus = sampleStatus();
    plus.hostName = QStringLiteral("A+B+");
    QTest::newRow("name ending in plus") << plus;
    TableStatus wide = sampleStatus();
    wide.hostName = QStringLiteral("Zoë 🂡 Łukasz");
    QTest::newRow("name beyond Latin-1") << wide;
}

void TestDiscovery::statusRoundTrip()
{
    QFETCH(TableStatus, status);
    const auto read = readTableStatus(writeTableStatus(status));
    QVERIFY(read);
    QCOMPARE(*read, status);
}

void TestDiscovery::answerAlwaysFitsInQuery()
{
    TableStatus s = sampleStatus();
    s.nonce = s.tableId = 0xFFFFFFFFu;
    s.port = 65535;
    s.players = 1000;  // clamped to 6
    s.spectators = -5; // clamped to 0
    s.round = 1 << 30; // clamped to the largest round number
    s.rounds = 1 << 30;
    s.version = QString(40, u'9') + u'+';
    s.hostName = QString(300, u'\u20AC'); // three bytes each in UTF-8
    for (int i = 0; i < 300; ++i)
        s.hostName += QStringLiteral("🂡"); // four bytes each
    const QByteArray datagram = writeTableStatus(s);
    QVERIFY(datagram.size() <= kQuerySize);
    const auto read = readTableStatus(datagram);
    QVERIFY(read);
    QCOMPARE(read->players, kPlayerSeats);
    QCOMPARE(read->spectators, 0);
    QCOMPARE(read->round, kMaxRoundNumber);
    QCOMPARE(read->version, QString(kMaxVersionText, u'9'));
    QCOMPARE(read->hostName, QString(kMaxTableName, u'\u20AC'));
}

void TestDiscovery::malformedAnswers_data()
{
    QTest::addColumn<QByteArray>("datagram");
    // nonce, table, port, players, spectators, round, rounds, version, name
    const auto answer = [](QByteArrayView fields) { return kAnswerHead + fields.toByteArray(); };
    QVERIFY(readTableStatus(answer("1+2+7772+6+3+999+10+" QUINTARA_VERSION_TEXT "+Ann")));
    QTest::newRow("other tag") << QByteArray(
        "QUINTARA-TABLX+1+1+2+7772+1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("other version")
        << QByteArray("QUINTARA-TABLE+2+1+2+7772+1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("port 0") << answer("1+2+0+1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("port past 65535") << answer("1+2+65536+1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("seven players") << answer("1+2+7772+7+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("four spectators") << answer("1+2+7772+1+4+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("negative players") << answer("1+2+7772+-1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("round too high") << answer("1+2+7772+1+0+1000+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("rounds not a number")
        << answer("1+2+7772+1+0+0+x+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("table id past 32 bits")
        << answer("1+4294967296+7772+1+0+0+5+" QUINTARA_VERSION_TEXT "+Ann");
    QTest::newRow("empty version") << answer("1+2+7772+1+0+0+5++Ann");
    QTest::newRow("version too long") << answer("1+2+7772+1+0+0+5+12345678901234567+Ann");
    QTest::newRow("version with a blank") << answer("1+2+7772+1+0+0+5+2.0 1+Ann");
    QTest::newRow("name field missing") << answer("1+2+7772+1+0+0+5+" QUINTARA_VERSION_TEXT);
    QTest::newRow("fields missing") << answer("1+2+7772+1+0");
    QTest::newRow("longer than a query")
        << answer("1+2+7772+1+0+0+5+" QUINTARA_VERSION_TEXT "+" + QByteArray(kQuerySize, 'A'));
}

void TestDiscovery::malformedAnswers()
{
    QFETCH(QByteArray, datagram);
    QVERIFY(!readTableStatus(datagram));
}

void TestDiscovery::peerNamesCleaned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Ann") << QStringLiteral("Ann");
    QTest::newRow("blanks trimmed") << QStringLiteral("  Ann  ") << QStringLiteral("Ann");
    QTest::newRow("line breaks and tabs") << QStringLiteral("An\nn\t\r") << QStringLiteral("Ann");
    QTest::newRow("right-to-left override")
        << QStringLiteral("Ann\u202Egnp.exe") << QStringLiteral("Anngnp.exe");
    QTest::newRow("markup stays text")
        << QStringLiteral("<b>Ann</b>") << QStringLiteral("<b>Ann</b>");
    QTest::newRow("cut to the limit") << QString(100, u'x') << QString(kMaxTableName, u'x');
    QString pairs;
    for (int i = 0; i < 40; ++i)
        pairs += QStringLiteral("🂡");
    QString cut;
    for (int i = 0; i < kMaxTableName; ++i)
        cut += QStringLiteral("🂡");
    QTest::newRow("cut between characters, not inside one") << pairs << cut;
    QTest::newRow("lone surrogate shown as a replacement")
        << QString(QChar(0xD800)) + u'A' << QStringLiteral("\uFFFDA");
}

void TestDiscovery::peerNamesCleaned()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(cleanPeerName(name), shown);
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "test_discovery.moc"
