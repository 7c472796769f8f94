#include "net/clientmessages.h"
#include "net/hostmessages.h"
#include "net/message.h"
#include "net/protocol.h"

#include <QTest>
#include <functional>

using namespace quintara::net;

// Every message of both directions is written by its writer and read back by its reader: the
// value read is the value written, the text on the wire is the one peers expect, and the name
// is the one the other end dispatches on.
class TestMessageTable : public QObject
{
    Q_OBJECT

private slots:
    void hostMessages_data();
    void hostMessages();
    void playerMessages_data();
    void playerMessages();
    void relayedLines_data();
    void relayedLines();
    void refusedSeatNews_data();
    void refusedSeatNews();
};

namespace {

// A written message's text without its terminator, and whether it had exactly one.
QByteArray unframed(const QByteArray& written)
{
    if (written.count(kTerminator) != 1 || !written.endsWith(kTerminator))
        return {};
    return written.chopped(1);
}

// True when reading the remainder gives back what was written.
using ReadsBack = std::function<bool(QByteArrayView remainder)>;

template <class Value, class Reader> ReadsBack readsBack(const Value& written, Reader reader)
{
    return [written, reader](QByteArrayView remainder) {
        const auto read = reader(remainder);
        return read && *read == written;
    };
}

ReadsBack noFields()
{
    return [](QByteArrayView remainder) { return remainder.isEmpty(); };
}

} // namespace

Q_DECLARE_METATYPE(ReadsBack)
Q_DECLARE_METATYPE(quintara::net::ClientMessage)

void TestMessageTable::hostMessages_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<ReadsBack>("reads");

    QTest::newRow("sendlogininfo")
        << writeLoginRequest(4) << QByteArray("CMD_sendlogininfo+4") << readsBack(4, readLoginSeat);
    QTest::newRow("full") << writeTableFull() << QByteArray("CMD_full+") << noFields();
    const SeatName eve{8, QStringLiteral("Eve + Co")};
    QTest::newRow("newplayerinfo")
        << writeNewPlayer(eve) << QByteArray("CMD_newplayerinfo+8+Eve + Co")
        << readsBack(eve, readSeatName);
    QTest::newRow("existingplayers")
        << writeExistingPlayer(eve) << QByteArray("CMD_existingplayers+8+Eve + Co")
        << readsBack(eve, readSeatName);
    QTest::newRow("playerdisconnected")
        << writePlayerLeft(eve) << QByteArray("CMD_playerdisconnected+8+Eve + Co")
        << readsBack(eve, readSeatName);
    QTest::newRow("havewrongversion")
        << writePeerWrongVersion(QStringLiteral("Bob")) << QByteArray("CMD_havewrongversion+Bob")
        << ReadsBack(
               [](QByteArrayView r) { return readPeerWrongVersion(r) == QStringLiteral("Bob"); });
    QTest::newRow("wrongversion") << writeWrongVersion() << QByteArray("CMD_wrongversion+")
                                  << noFields();
    const GameStats stats{3, 5, 2, 120, -3, {{1, 10}, {2, 0}, {3, 33}}};
    QTest::newRow("loadstats") << writeGameStats(stats)
                               << QByteArray("CMD_loadstats+3+5+2+120+-3+1+10+2+0+3+33")
                               << readsBack(stats, readGameStats);
    const SavedBoard board{2, 14, 20, {{1, 1, 7}, {5, 5, 52}}};
    QTest::newRow("loadboard") << writeSavedBoard(board)
                               << QByteArray("CMD_loadboard+2+14+20+1+1+7+5+5+52")
                               << readsBack(board, readSavedBoard);
    const SavedBoard empty{2, 14, 26, {}};
    QTest::newRow("loadboard, empty grid")
        << writeSavedBoard(empty) << QByteArray("CMD_loadboard+2+14+26+0+0+0")
        << readsBack(empty, readSavedBoard);
    const JustWatching watching{3, true};
    QTest::newRow("justwatching") << writeJustWatching(watching)
                                  << QByteArray("CMD_justwatching+3+1")
                                  << readsBack(watching, readJustWatching);
    const JustWatching playing{3, false};
    QTest::newRow("justwatching off")
        << writeJustWatching(playing) << QByteArray("CMD_justwatching+3+2")
        << readsBack(playing, readJustWatching);
    const ChatterSound sound{9, QStringLiteral("wave14")};
    QTest::newRow("playasound") << writeChatterSound(sound)
                                << QByteArray("CMD_playasound+9+wave14+")
                                << readsBack(sound, readChatterSound);
    const GameStart start{QStringLiteral("You"), 5, 120, {}};
    QTest::newRow("startgame") << writeGameStart(start) << QByteArray("CMD_startgame+You+5+120++")
                               << readsBack(start, readGameStart);
    const NextPlayer next{1, 6};
    QTest::newRow("nextplayer") << writeNextPlayer(next) << QByteArray("CMD_nextplayer+1+6+")
                                << readsBack(next, readNextPlayer);
    const FirstCard first{5, 52};
    QTest::newRow("acard") << writeFirstCard(first) << QByteArray("CMD_acard+5+52+")
                           << readsBack(first, readFirstCard);
    const Placement placed{1, 23, 25, 14, 33, true, 1};
    QTest::newRow("placecard") << writePlacement(placed)
                               << QByteArray("CMD_placecard+1+23+25+14+33+t+1+")
                               << readsBack(placed, readPlacement);
    const Placement finished{1, 55, 0, 9, 0, false, 0};
    QTest::newRow("placecard, grid finished")
        << writePlacement(finished) << QByteArray("CMD_placecard+1+55+0+9+0+f+0+")
        << readsBack(finished, readPlacement);
    QTest::newRow("invalid") << writeInvalid(2) << QByteArray("CMD_invalid+2+")
                             << readsBack(2, readInvalid);
    const OwnScore score{4, 90, 35, {{1, 2}, {10, 100}}};
    QTest::newRow("myscore") << writeOwnScore(score) << QByteArray("CMD_myscore+4+90+35+1+2+10+100")
                             << readsBack(score, readOwnScore);
    QTest::newRow("timeup") << writeTimeUp() << QByteArray("CMD_timeup+") << noFields();
    const std::vector<SeatResult> results{{1, 5, 10}, {6, 0, 0}};
    QTest::newRow("endround") << writeRoundResults(results)
                              << QByteArray("CMD_endround+1+5+10+6+0+0")
                              << readsBack(results, readRoundResults);
    const BestRound best{2, 30, {{11, 5}, {55, 0}}, {{10, 2}}};
    QTest::newRow("thebestround") << writeBestRound(best)
                                  << QByteArray("CMD_thebestround+2+30+c+11+5+c+55+0+s+10+2")
                                  << readsBack(best, readBestRound);
    QTest::newRow("tie") << writeTie() << QByteArray("CMD_tie+") << noFields();
    QTest::newRow("winner") << writeWinner(QStringLiteral("Klot")) << QByteArray("CMD_winner+Klot+")
                            << ReadsBack([](QByteArrayView r) {
                                   return readWinner(r) == QStringLiteral("Klot");
                               });
    const RelayedLine chat{2, TalkKind::Chat, QStringLiteral("Ann"), QStringLiteral("a + b"),
                           QStringLiteral("clNavy")};
    QTest::newRow("chat") << writeRelayedLine(chat)
                          << QByteArray("CMD_chat+2+Ann chats: a + b|clNavy")
                          << readsBack(chat, [](QByteArrayView r) {
                                 return readRelayedLine(TalkKind::Chat, r);
                             });
    const RelayedLine action{7, TalkKind::Action, QStringLiteral("Eve"), QStringLiteral("waves"),
                             QStringLiteral("$00FF0000")};
    QTest::newRow("action") << writeRelayedLine(action)
                            << QByteArray("CMD_action+7+Eve waves|$00FF0000")
                            << readsBack(action, [](QByteArrayView r) {
                                   return readRelayedLine(TalkKind::Action, r);
                               });
    const RelayedLine nameless{3, TalkKind::Chat, {}, QStringLiteral("hi"), std::nullopt};
    QTest::newRow("chat before the name is known")
        << writeRelayedLine(nameless) << QByteArray("CMD_chat+3+ chats: hi")
        << readsBack(nameless, [](QByteArrayView r) { return readRelayedLine(TalkKind::Chat, r); });
    const RelayedLine notice{
        0, TalkKind::Chat, {}, QStringLiteral("Too fast"), QStringLiteral("clGreen")};
    QTest::newRow("table notice") << writeTableNotice(QStringLiteral("Too fast"))
                                  << QByteArray("CMD_chat+0+Too fast|clGreen")
                                  << readsBack(notice, [](QByteArrayView r) {
                                         return readRelayedLine(TalkKind::Chat, r);
                                     });
    const QByteArray secret("0123456789abcdef0123456789abcdef");
    QTest::newRow("seatsecret") << writeSeatSecret(secret)
                                << QByteArray("CMD_seatsecret+0123456789abcdef0123456789abcdef")
                                << readsBack(secret, readSeatSecret);
    QTest::newRow("renamed") << writeRenamed(QStringLiteral("Lee (2)"))
                             << QByteArray("CMD_renamed+Lee (2)")
                             << readsBack(QStringLiteral("Lee (2)"), readRenamed);
    QTest::newRow("renamed, a name holding +")
        << writeRenamed(QStringLiteral("A+B (3)")) << QByteArray("CMD_renamed+A+B (3)")
        << readsBack(QStringLiteral("A+B (3)"), readRenamed);
    QTest::newRow("timeleft") << writeTimeLeft(87500) << QByteArray("CMD_timeleft+87500+")
                              << readsBack(87500, readTimeLeft);
    QTest::newRow("timeleft, none")
        << writeTimeLeft(0) << QByteArray("CMD_timeleft+0+") << readsBack(0, readTimeLeft);
    const SeatAway away{4, 120};
    QTest::newRow("playeraway") << writePlayerAway(away) << QByteArray("CMD_playeraway+4+120+")
                                << readsBack(away, readPlayerAway);
    const SeatName back{4, QStringLiteral("Dan Lee")};
    QTest::newRow("playerback") << writePlayerBack(back) << QByteArray("CMD_playerback+4+Dan Lee")
                                << readsBack(back, readSeatName);
    const SeatName holder{3, QStringLiteral("Cat")};
    QTest::newRow("tablehost") << writeTableHost(holder) << QByteArray("CMD_tablehost+3+Cat")
                               << readsBack(holder, readSeatName);
    QTest::newRow("removed") << writeRemoved() << QByteArray("CMD_removed+") << noFields();
    QTest::newRow("nowinner") << writeNoWinner() << QByteArray("CMD_nowinner+") << noFields();
}

void TestMessageTable::hostMessages()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, wire);
    QFETCH(ReadsBack, reads);
    const QByteArray text = unframed(written);
    QCOMPARE(text, wire);
    const auto split = splitMessage(text);
    QVERIFY(split);
    QVERIFY(reads(split->remainder));
}

void TestMessageTable::playerMessages_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("connectionSeat");
    QTest::addColumn<ClientMessage>("value");

    const LoginInfo login{3, QStringLiteral("2.0.1"), QStringLiteral("Cat + Dog")};
    QTest::newRow("logininfo") << writeLoginInfo(login)
                               << QByteArray("CMD_logininfo+3+2.0.1+Cat + Dog") << 3
                               << ClientMessage(login);
    const ChatLine chat{3, QStringLiteral("a+b"), QStringLiteral("clBlack")};
    QTest::newRow("chat") << writeChat(chat) << QByteArray("CMD_chat+3+a+b|clBlack") << 3
                          << ClientMessage(chat);
    const ChatLine colourless{3, QStringLiteral("hi"), std::nullopt};
    QTest::newRow("chat without colour")
        << writeChat(colourless) << QByteArray("CMD_chat+3+hi") << 3 << ClientMessage(colourless);
    const ActionLine action{8, QStringLiteral("says: Hi"), QStringLiteral("clNavy")};
    QTest::newRow("action") << writeAction(action) << QByteArray("CMD_action+8+says: Hi|clNavy")
                            << 8 << ClientMessage(action);
    const PlayASound sound{8, QStringLiteral("wave20")};
    QTest::newRow("playasound") << writePlayASound(sound) << QByteArray("CMD_playasound+8+wave20+")
                                << 8 << ClientMessage(sound);
    const PlaceCard place{6, 45};
    QTest::newRow("placecard") << writePlaceCard(place) << QByteArray("CMD_placecard+6+45+") << 6
                               << ClientMessage(place);
    const JustWatch on{4, true, 1};
    QTest::newRow("justwatch, the hosting seat for another")
        << writeJustWatch(on) << QByteArray("CMD_justwatch+4+1") << 1 << ClientMessage(on);
    const JustWatch off{4, false, 4};
    QTest::newRow("justwatch off")
        << writeJustWatch(off) << QByteArray("CMD_justwatch+4+2") << 4 << ClientMessage(off);
    const KickHim kick{1, 9};
    QTest::newRow("kickhim") << writeKickHim(kick) << QByteArray("CMD_kickhim+1+9+") << 1
                             << ClientMessage(kick);
    const StartGame start{QStringLiteral("Ann"), 7, {}, 1};
    QTest::newRow("startgame") << writeStartGame(start) << QByteArray("CMD_startgame+Ann+7+") << 1
                               << ClientMessage(start);
    const StartGame unnumbered{QStringLiteral("Ann"), std::nullopt, {}, 1};
    QTest::newRow("startgame without rounds")
        << writeStartGame(unnumbered) << QByteArray("CMD_startgame+Ann++") << 1
        << ClientMessage(unnumbered);
    const PassCard pass{2};
    const ReclaimSeat reclaim{5, QByteArray("00112233445566778899aabbccddeeff")};
    QTest::newRow("reclaimseat") << writeReclaimSeat(reclaim)
                                 << QByteArray("CMD_reclaimseat+00112233445566778899aabbccddeeff")
                                 << 5 << ClientMessage(reclaim);
    QTest::newRow("passcard") << writePassCard(pass) << QByteArray("CMD_passcard+2+") << 2
                              << ClientMessage(pass);
}

void TestMessageTable::playerMessages()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, wire);
    QFETCH(int, connectionSeat);
    QFETCH(ClientMessage, value);
    const QByteArray text = unframed(written);
    QCOMPARE(text, wire);
    const auto read = readClientMessage(text, connectionSeat);
    QVERIFY(read);
    QVERIFY(*read == value);
}

void TestMessageTable::relayedLines_data()
{
    QTest::addColumn<bool>("action");
    QTest::addColumn<QByteArray>("remainder");
    QTest::addColumn<QString>("known"); // the name the window knows for the seat
    QTest::addColumn<int>("seat");      // -1: dropped
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour"); // "-" for none

    QTest::newRow("known name with blanks")
        << true << QByteArray("2+Ann Lee waves|clRed") << "Ann Lee" << 2 << "Ann Lee"
        << "waves"
        << "clRed";
    QTest::newRow("name not yet known: first blank")
        << true << QByteArray("2+Ann Lee waves|clRed") << "" << 2 << "Ann"
        << "Lee waves"
        << "clRed";
    QTest::newRow("known name holding the joint")
        << false << QByteArray("3+X chats: Y chats: hi") << "X chats: Y" << 3 << "X chats: Y"
        << "hi"
        << "-";
    QTest::newRow("bar typed in the text")
        << false << QByteArray("2+Ann chats: a|b|clNavy") << "Ann" << 2 << "Ann"
        << "a"
        << "b|clNavy";
    QTest::newRow("no joint") << false << QByteArray("4+hello") << "" << 4 << ""
                              << "hello"
                              << "-";
    QTest::newRow("seat not a number") << false << QByteArray("x+hello") << "" << -1 << ""
                                       << ""
                                       << "-";
    QTest::newRow("seat beyond the table") << false << QByteArray("10+hello") << "" << -1 << ""
                                           << ""
                                           << "-";
    QTest::newRow("negative seat") << false << QByteArray("-1+hello") << "" << -1 << ""
                                   << ""
                                   << "-";
}

void TestMessageTable::relayedLines()
{
    QFETCH(bool, action);
    QFETCH(QByteArray, remainder);
    QFETCH(QString, known);
    QFETCH(int, seat);
    QFETCH(QString, speaker);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    const auto line = readRelayedLine(action ? TalkKind::Action : TalkKind::Chat, remainder,
                                      [&](int) { return known; });
    if (seat < 0) {
        QVERIFY(!line);
        return;
    }
    QVERIFY(line);
    QCOMPARE(line->seat, seat);
    QCOMPARE(line->speaker, speaker);
    QCOMPARE(line->text, text);
    QCOMPARE(line->colourText.value_or(QStringLiteral("-")), colour);
}

// The new seat messages drop what a window could not act on.
void TestMessageTable::refusedSeatNews_data()
{
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("secret too short") << QByteArray("CMD_seatsecret+0123456789abcdef");
    QTest::newRow("secret in capitals")
        << QByteArray("CMD_seatsecret+0123456789ABCDEF0123456789ABCDEF");
    QTest::newRow("secret not hex")
        << QByteArray("CMD_seatsecret+0123456789abcdef0123456789abcdeg");
    QTest::newRow("secret with a field after it")
        << QByteArray("CMD_seatsecret+0123456789abcdef0123456789abcdef+x");
    QTest::newRow("renamed to nothing") << QByteArray("CMD_renamed+");
    QTest::newRow("time left negative") << QByteArray("CMD_timeleft+-1+");
    QTest::newRow("time left not a number") << QByteArray("CMD_timeleft+soon+");
    QTest::newRow("away on a spectator seat") << QByteArray("CMD_playeraway+7+120+");
    QTest::newRow("away on seat 0") << QByteArray("CMD_playeraway+0+120+");
    QTest::newRow("away for negative seconds") << QByteArray("CMD_playeraway+3+-5+");
    QTest::newRow("back on seat 10") << QByteArray("CMD_playerback+10+Dan");
    QTest::newRow("table host on seat 0") << QByteArray("CMD_tablehost+0+Dan");
}

void TestMessageTable::refusedSeatNews()
{
    QFETCH(QByteArray, message);
    const auto split = splitMessage(message);
    QVERIFY(split);
    const QByteArray& name = split->name;
    const QByteArray& rest = split->remainder;
    if (name == cmd::seatsecret)
        QVERIFY(!readSeatSecret(rest));
    else if (name == cmd::renamed)
        QVERIFY(!readRenamed(rest));
    else if (name == cmd::timeleft)
        QVERIFY(!readTimeLeft(rest));
    else if (name == cmd::playeraway)
        QVERIFY(!readPlayerAway(rest));
    else
        QVERIFY(!readSeatName(rest));
}

QTEST_GUILESS_MAIN(TestMessageTable)
#include "test_messagetable.moc"
