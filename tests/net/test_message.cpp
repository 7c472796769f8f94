#include "net/clientmessages.h"
#include "net/message.h"
#include "net/version.h"

#include <QTest>

using namespace quintara::net;

class TestMessage : public QObject
{
    Q_OBJECT

private slots:
    void building_data();
    void building();
    void reading_data();
    void reading();
    void decimal_data();
    void decimal();
    void acceptance_data();
    void acceptance();
    void clientMessagesAreReadOnce();
};

void TestMessage::building_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("full, no fields, closing plus")
        << buildMessage("CMD_full", {}, Closing::Plus) << QByteArray("CMD_full+\xFF");
    QTest::newRow("placecard with closing plus")
        << buildMessage("CMD_placecard", {2, 34}, Closing::Plus)
        << QByteArray("CMD_placecard+2+34+\xFF");
    QTest::newRow("chat text keeps its plus")
        << buildMessage("CMD_chat", {3, "Ann chats: 2+2=4|clBlack"}, Closing::None)
        << QByteArray("CMD_chat+3+Ann chats: 2+2=4|clBlack\xFF");
    QTest::newRow("startgame relay with empty fourth field")
        << buildMessage("CMD_startgame", {"You", 5, 120, ""}, Closing::Plus)
        << QByteArray("CMD_startgame+You+5+120++\xFF");
    QTest::newRow("negative clock")
        << buildMessage("CMD_loadstats", {7, 5, 2, 120, -3}, Closing::None)
        << QByteArray("CMD_loadstats+7+5+2+120+-3\xFF");
}

void TestMessage::building()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

void TestMessage::reading_data()
{
    // A message (without terminator), read as: name, then numbers until a non-number, then the
    // whole rest. An empty name means the message is ignored.
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("stoppedAtBadNumber");
    QTest::addColumn<QByteArray>("rest");

    QTest::newRow("placecard") << QByteArray("CMD_placecard+2+34+") << QByteArray("CMD_placecard")
                               << QList<int>{2, 34} << false << QByteArray();
    QTest::newRow("chat with plus")
        << QByteArray("CMD_chat+3+a+b=c|clRed") << QByteArray("CMD_chat") << QList<int>{3} << true
        << QByteArray("b=c|clRed");
    QTest::newRow("empty message")
        << QByteArray() << QByteArray() << QList<int>{} << false << QByteArray();
    QTest::newRow("no plus at all")
        << QByteArray("CMD_full") << QByteArray() << QList<int>{} << false << QByteArray();
    QTest::newRow("leading plus, no name")
        << QByteArray("+1+2") << QByteArray() << QList<int>{} << false << QByteArray();
    QTest::newRow("non-numeric seat")
        << QByteArray("CMD_placecard+x2+34+") << QByteArray("CMD_placecard") << QList<int>{} << true
        << QByteArray("34+");
    QTest::newRow("name only with plus")
        << QByteArray("CMD_tie+") << QByteArray("CMD_tie") << QList<int>{} << false << QByteArray();
    QTest::newRow("empty field between") << QByteArray("CMD_x+1++2") << QByteArray("CMD_x")
                                         << QList<int>{1} << true << QByteArray("2");
}

void TestMessage::reading()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, name);
    QFETCH(QList<int>, numbers);
    const auto split = splitMessage(message);
    if (name.isEmpty()) {
        QVERIFY(!split);
        return;
    }
    QVERIFY(split);
    QCOMPARE(split->name, name);
    FieldReader reader(split->remainder);
    QList<int> read;
    bool stopped = false;
    while (!reader.atEnd()) {
        const auto n = reader.number();
        if (!n) {
            stopped = true;
            break;
        }
        read.append(*n);
    }
    QCOMPARE(read, numbers);
    QFETCH(bool, stoppedAtBadNumber);
    QCOMPARE(stopped, stoppedAtBadNumber);
    QFETCH(QByteArray, rest);
    QCOMPARE(reader.rest(), rest);
}

void TestMessage::decimal_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("leading zero") << QByteArray("07") << true << 7;
    QTest::newRow("negative") << QByteArray("-4") << true << -4;
    QTest::newRow("int max") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("int min") << QByteArray("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
    QTest::newRow("very long") << QByteArray("99999999999999999999") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("minus only") << QByteArray("-") << false << 0;
    QTest::newRow("blank") << QByteArray(" 5") << false << 0;
    QTest::newRow("plus sign") << QByteArray("+5") << false << 0;
    QTest::newRow("hex") << QByteArray("$1F") << false << 0;
    QTest::newRow("trailing letter") << QByteArray("5a") << false << 0;
}

void TestMessage::decimal()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    const auto n = parseDecimal(text);
    QCOMPARE(n.has_value(), ok);
    QFETCH(int, value);
    if (ok)
        QCOMPARE(*n, value);
}

void TestMessage::acceptance_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("own placement") << QByteArray("CMD_placecard+3+55+") << 3 << true;
    QTest::newRow("spoofed placement") << QByteArray("CMD_placecard+2+11+") << 3 << false;
    QTest::newRow("placement on cell 66") << QByteArray("CMD_placecard+3+66+") << 3 << false;
    QTest::newRow("placement on cell 10") << QByteArray("CMD_placecard+3+10+") << 3 << false;
    QTest::newRow("placement by seat 7") << QByteArray("CMD_placecard+7+11+") << 7 << false;
    QTest::newRow("placement without cell") << QByteArray("CMD_placecard+3+") << 3 << false;
    QTest::newRow("non-numeric seat") << QByteArray("CMD_chat+x+hi|clBlack") << 1 << false;
    QTest::newRow("own chat") << QByteArray("CMD_chat+4+hi+there|clBlack") << 4 << true;
    QTest::newRow("spoofed chat") << QByteArray("CMD_chat+1+hi|clBlack") << 4 << false;
    QTest::newRow("own action") << QByteArray("CMD_action+8+waves|clBlack") << 8 << true;
    QTest::newRow("spoofed sound") << QByteArray("CMD_playasound+2+wave3+") << 5 << false;
    QTest::newRow("own sound") << QByteArray("CMD_playasound+5+wave3+") << 5 << true;
    QTest::newRow("own login") << QByteArray("CMD_logininfo+2+" QUINTARA_VERSION_TEXT "+A+B") << 2
                               << true;
    QTest::newRow("spoofed login")
        << QByteArray("CMD_logininfo+1+" QUINTARA_VERSION_TEXT "+A") << 2 << false;
    QTest::newRow("passcard") << QByteArray("CMD_passcard+2+anything") << 2 << true;
    QTest::newRow("kick from seat 1") << QByteArray("CMD_kickhim+1+4+") << 1 << true;
    // Whether the sender holds the hosting rights is the host's to check; the reader only
    // checks that a seat speaks for itself.
    QTest::newRow("kick from seat 2") << QByteArray("CMD_kickhim+2+4+") << 2 << true;
    QTest::newRow("kick claiming seat 1 from seat 2")
        << QByteArray("CMD_kickhim+1+4+") << 2 << false;
    QTest::newRow("kick seat 10") << QByteArray("CMD_kickhim+1+10+") << 1 << false;
    QTest::newRow("kick spectator 9") << QByteArray("CMD_kickhim+1+9+") << 1 << true;
    QTest::newRow("start from seat 1") << QByteArray("CMD_startgame+You+5+") << 1 << true;
    QTest::newRow("start from seat 3") << QByteArray("CMD_startgame+Bob+5+") << 3 << true;
    QTest::newRow("own just-watch") << QByteArray("CMD_justwatch+3+1") << 3 << true;
    QTest::newRow("just-watch by seat 1 for seat 3")
        << QByteArray("CMD_justwatch+3+1") << 1 << true;
    QTest::newRow("just-watch by seat 3 for seat 1")
        << QByteArray("CMD_justwatch+1+1") << 3 << true;
    QTest::newRow("just-watch for spectator seat") << QByteArray("CMD_justwatch+7+1") << 7 << false;
    QTest::newRow("reclaim with a secret")
        << QByteArray("CMD_reclaimseat+0123456789abcdef0123456789abcdef") << 5 << true;
    QTest::newRow("reclaim, secret in capitals")
        << QByteArray("CMD_reclaimseat+0123456789ABCDEF0123456789ABCDEF") << 5 << false;
    QTest::newRow("reclaim, secret one short")
        << QByteArray("CMD_reclaimseat+0123456789abcdef0123456789abcde") << 5 << false;
    QTest::newRow("reclaim, secret one long")
        << QByteArray("CMD_reclaimseat+0123456789abcdef0123456789abcdef0") << 5 << false;
    QTest::newRow("reclaim, a field after the secret")
        << QByteArray("CMD_reclaimseat+0123456789abcdef0123456789abcdef+1") << 5 << false;
    QTest::newRow("reclaim without secret") << QByteArray("CMD_reclaimseat+") << 5 << false;
    QTest::newRow("unknown name") << QByteArray("CMD_invalid+1+") << 1 << false;
    QTest::newRow("case differs") << QByteArray("cmd_chat+1+hi") << 1 << false;
    QTest::newRow("no plus") << QByteArray("CMD_chat") << 1 << false;
}

void TestMessage::acceptance()
{
    QFETCH(QByteArray, message);
    QFETCH(int, seat);
    QFETCH(bool, accepted);
    QCOMPARE(readClientMessage(message, seat).has_value(), accepted);
}

// What the host acts on is what the checks saw: the fields come typed out of the same reading.
void TestMessage::clientMessagesAreReadOnce()
{
    const auto login = readClientMessage("CMD_logininfo+2+1.9+Ann+Lee", 2);
    QVERIFY(login && std::holds_alternative<LoginInfo>(*login));
    QCOMPARE(std::get<LoginInfo>(*login).version, QStringLiteral("1.9"));
    QCOMPARE(std::get<LoginInfo>(*login).name, QStringLiteral("Ann+Lee"));

    const auto chat = readClientMessage("CMD_chat+4+2+2=4|clBlack", 4);
    QVERIFY(chat && std::holds_alternative<ChatLine>(*chat));
    QCOMPARE(std::get<ChatLine>(*chat).text, QStringLiteral("2+2=4"));
    QCOMPARE(std::get<ChatLine>(*chat).colourText,
             std::optional<QString>(QStringLiteral("clBlack")));
    const auto action = readClientMessage("CMD_action+4+waves|clRed", 4);
    QVERIFY(action && std::holds_alternative<ActionLine>(*action));

    const auto sound = readClientMessage("CMD_playasound+5+wave3+", 5);
    QCOMPARE(std::get<PlayASound>(*sound).sound, QStringLiteral("wave3"));

    const auto place = readClientMessage("CMD_placecard+3+45+", 3);
    QCOMPARE(std::get<PlaceCard>(*place).seat, 3);
    QCOMPARE(std::get<PlaceCard>(*place).cell, 45);

    const auto watch = readClientMessage("CMD_justwatch+4+1", 1);
    QCOMPARE(std::get<JustWatch>(*watch).seat, 4);
    QCOMPARE(std::get<JustWatch>(*watch).watching, true);
    QCOMPARE(std::get<JustWatch>(*watch).asking, 1);
    // The code is compared whole.
    QVERIFY(!readClientMessage("CMD_justwatch+4+1+", 1));
    QVERIFY(!readClientMessage("CMD_justwatch+4+3", 1));

    const auto kick = readClientMessage("CMD_kickhim+1+8+", 1);
    QCOMPARE(std::get<KickHim>(*kick).seat, 8);

    const auto start = readClientMessage("CMD_startgame+Ann+7+", 1);
    QCOMPARE(std::get<StartGame>(*start).starter, QStringLiteral("Ann"));
    QCOMPARE(std::get<StartGame>(*start).rounds, std::optional<int>(7));
    QCOMPARE(std::get<StartGame>(*start).asking, 1);
    // Rounds that are not a number are the host's to decide, not a reason to drop the start.
    const auto odd = readClientMessage("CMD_startgame+Ann+lots+", 1);
    QVERIFY(odd);
    QVERIFY(!std::get<StartGame>(*odd).rounds);

    // The message is read against its own connection's seat only.
    QVERIFY(!readClientMessage("CMD_chat+4+hi", 0));
    QVERIFY(!readClientMessage("CMD_chat+10+hi", 10));
}

QTEST_APPLESS_MAIN(TestMessage)
#include "test_message.moc"
