#include "net/message.h"
#include "net/wirecodec.h"

#include <QTest>

using namespace quintara::net;

namespace {

QByteArray framed(QByteArrayView text)
{
    return text.toByteArray() + kTerminator;
}

QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

} // namespace

// The text a connection speaks, agreed per connection: what each end sends and reads before,
// during and after the agreement, and what a peer that never agrees gets.
class TestWireCodec : public QObject
{
    Q_OBJECT

private slots:
    void bothEndsAgreeInThreeSteps();
    void latin1PeerGetsLatin1_data();
    void latin1PeerGetsLatin1();
    void latin1PeerIsReadRight();
    void malformedUtf8IsReplaced();
    void announcementsAreIdempotent();
};

void TestWireCodec::bothEndsAgreeInThreeSteps()
{
    WireCodec host;
    WireCodec window;
    const QByteArray name = utf8("CMD_newplayerinfo+3+Zo\xC3\xAB \xE6\x9D\x8E");

    const QByteArray offer = host.offer();
    QCOMPARE(offer, framed("CMD_utf8+"));
    // Until the window has answered, the host writes Latin-1.
    QVERIFY(!host.writesUtf8() && !host.readsUtf8());
    QCOMPARE(host.toWire(framed(name)), framed("CMD_newplayerinfo+3+Zo\xEB ?"));

    // The window sees the offer: it answers and writes UTF-8 from then on, but still reads
    // Latin-1, since the host has not switched yet.
    WireCodec::Arrival seen = window.receive("CMD_utf8+");
    QVERIFY(!seen.message);
    QCOMPARE(seen.answer, framed("CMD_utf8+"));
    QVERIFY(window.writesUtf8() && !window.readsUtf8());
    QCOMPARE(window.toWire(framed(name)), framed(name));
    QCOMPARE(window.receive("CMD_newplayerinfo+3+Zo\xEB ?").message,
             utf8("CMD_newplayerinfo+3+Zo\xC3\xAB ?"));

    // The host sees the answer: it reads UTF-8 at once and answers with its own switch.
    seen = host.receive("CMD_utf8+");
    QVERIFY(!seen.message);
    QCOMPARE(seen.answer, framed("CMD_utf8+"));
    QVERIFY(host.writesUtf8() && host.readsUtf8());
    QCOMPARE(host.receive(name).message, name);
    QCOMPARE(host.toWire(framed(name)), framed(name));

    seen = window.receive("CMD_utf8+");
    QVERIFY(!seen.message && seen.answer.isEmpty());
    QVERIFY(window.writesUtf8() && window.readsUtf8());
    QCOMPARE(window.receive(name).message, name);
}

void TestWireCodec::latin1PeerGetsLatin1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("latin1");

    QTest::newRow("every script") << QStringLiteral("Zoë – 日本語 é 😀 שלום")
                                  << QByteArray("Zo\xEB ? ??? \xE9 ? ????");
    QTest::newRow("Polish and Chinese") << QStringLiteral("Łukasz 李") << QByteArray("?ukasz ?");
    QTest::newRow("accent typed apart") << QStringLiteral("Rene\u0301") << QByteArray("Ren\xE9");
    QTest::newRow("y with diaeresis would be the terminator")
        << QStringLiteral("\u00FF") << QByteArray("?");
    QTest::newRow("plain") << QStringLiteral("Ann 2+2=4|clBlack")
                           << QByteArray("Ann 2+2=4|clBlack");
}

void TestWireCodec::latin1PeerGetsLatin1()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, latin1);
    WireCodec host;
    host.offer(); // never answered
    const QByteArray out =
        host.toWire(framed("CMD_chat+2+" + wireText(text)) + framed("CMD_timeup+"));
    QCOMPARE(out, framed("CMD_chat+2+" + latin1) + framed("CMD_timeup+"));
}

void TestWireCodec::latin1PeerIsReadRight()
{
    WireCodec host;
    host.offer();
    const auto read = host.receive("CMD_logininfo+3+2.0.1+Zo\xEB J\xFCrgen \xA9");
    QVERIFY(read.message);
    QCOMPARE(peerText(*read.message), QStringLiteral("CMD_logininfo+3+2.0.1+Zoë Jürgen ©"));
    QVERIFY(!host.readsUtf8() && !host.writesUtf8());
}

void TestWireCodec::malformedUtf8IsReplaced()
{
    // Cut in the middle of a character, an overlong form, a lone continuation byte.
    const QByteArray bad("Zo\xC3 \xC0\xAF \x80");
    const QString text = peerText(bad);
    QVERIFY(text.startsWith(QStringLiteral("Zo")));
    QVERIFY(text.contains(QChar::ReplacementCharacter));
    const QByteArray again = wireText(text);
    QVERIFY(!again.contains(kTerminator));
    QCOMPARE(peerText(again), text);
    QVERIFY(!utf8ToLatin1(bad).contains(kTerminator));
    QCOMPARE(wireText(QStringView(u"a\0b", 3).toString()), QByteArray("a?b"));
}

void TestWireCodec::announcementsAreIdempotent()
{
    WireCodec window;
    QCOMPARE(window.receive("CMD_utf8+").answer, framed("CMD_utf8+"));
    QVERIFY(window.receive("CMD_utf8+").answer.isEmpty());
    QVERIFY(window.receive("CMD_utf8+").answer.isEmpty());
    QVERIFY(window.writesUtf8() && window.readsUtf8());
    // Only the exact announcement counts; anything longer is an ordinary (unknown) message.
    QCOMPARE(window.receive("CMD_utf8+x").message, QByteArray("CMD_utf8+x"));
}

QTEST_GUILESS_MAIN(TestWireCodec)
#include "test_wirecodec.moc"
