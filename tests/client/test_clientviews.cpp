#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/picturewidgets.h"
#include "client/seatsview.h"
#include "net/hostmessages.h"
#include "talk/chatcontroller.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "talk/spylistwindow.h"
#include "tests/client/recorders.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace quintara;
using namespace quintara::client;

namespace {

using Sounds = test::RecordedSounds;
using Tally = test::RecordedTally;

struct Settings : SettingsStore
{
    int loads = 0;
    void loadSettings() override { ++loads; }
};

} // namespace

// The client's handlers driven message by message, without a network: what the player sees.
class TestClientViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrivalsAndDepartures();
    void spectatorArrivesAndSeesTheWinnerByName();
    void gameEndsWithoutAWinner();
    void roundOnTheBoard();
    void clicksThatDoNothing();
    void outOfRangeMessagesChangeNothing_data();
    void outOfRangeMessagesChangeNothing();
    void zeroTimeLimitKeepsTheClockAlive();
    void peerTextIsPlain();
    void playerNamedAddtomineWinsOnlyHisOwnGame();
    void roundEndStoresANewHighestRound();
    void lateJoinerGetsBoardBack();
    void tableTalkReachesItsViews();
    void totalsLeaveWithTheirPlayers();
    void rightsHolderMayBeAnySeat_data();
    void rightsHolderMayBeAnySeat();

private:
    void feed(const QByteArray& message) { game_->session().dispatcher().dispatch(message); }
    template <typename T = QLabel> T* find(const QString& name) const
    {
        auto* w = panel_->findChild<T*>(name);
        if (!w)
            qFatal("no element %s", qPrintable(name));
        return w;
    }
    QString text(const QString& name) const { return find(name)->text(); }
    int square(int cell) const
    {
        return find<CardImage>(QStringLiteral("image_card%1").arg(cell))->card();
    }
    void seatMe(int seat, const QByteArray& name);

    ClientContext* context_ = nullptr;
    talk::ChatView* chat_ = nullptr;
    talk::SpyListWindow* spies_ = nullptr;
    QWidget* panel_ = nullptr;
    GameClient* game_ = nullptr;
    BestRoundWindow* best_ = nullptr;
    Sounds sounds_;
    Tally tally_;
    Settings settings_;
};

void TestClientViews::init()
{
    sounds_ = {};
    tally_ = {};
    settings_ = {};
    context_ = new ClientContext;
    spies_ = new talk::SpyListWindow;
    panel_ = new QWidget;
    best_ = new BestRoundWindow;
    context_->setSounds(&sounds_);
    context_->setTally(&tally_);
    context_->setSettings(&settings_);
    game_ = new GameClient(*context_, panel_);
    // The client owns the table talk; its chat shows what the player reads.
    chat_ = &game_->chat().view();
    game_->attach(nullptr, best_, spies_);
}

void TestClientViews::cleanup()
{
    delete panel_;
    delete best_;
    delete spies_;
    delete context_;
}

void TestClientViews::seatMe(int seat, const QByteArray& name)
{
    feed("CMD_sendlogininfo+" + QByteArray::number(seat));
    feed("CMD_newplayerinfo+" + QByteArray::number(seat) + "+" + name);
}

void TestClientViews::arrivalsAndDepartures()
{
    seatMe(3, "Cat");
    QCOMPARE(context_->state.ownSeat, 3);
    QVERIFY(context_->state.loggedIn);
    QCOMPARE(settings_.loads, 1);
    feed("CMD_existingplayers+1+Ann");
    feed("CMD_existingplayers+2+Bob");
    feed("CMD_existingplayers+8+Spy");
    QCOMPARE(text("label_playername1"), QStringLiteral("Ann"));
    QCOMPARE(text("label_playername3"), QStringLiteral("Cat"));
    QCOMPARE(text("label_playername4"), QStringLiteral("<Waiting>"));
    QCOMPARE(spies_->entries(), QStringList{QStringLiteral("8: Spy")});
    const QString log = chat_->toPlainText();
    for (const char* line : {"You are Connected.", "Ann is Connected.", "Bob is Connected.",
                             "Spy is Connected.", "Spy is spying."})
        QVERIFY2(log.contains(QLatin1String(line)), line);
    QCOMPARE(sounds_.played.count(QStringLiteral("entered")), 4);

    feed("CMD_playerdisconnected+2+Whoever");
    feed("CMD_playerdisconnected+1+Ann");
    feed("CMD_playerdisconnected+8+Spy");
    feed("CMD_playerdisconnected+9+Nobody");
    QCOMPARE(text("label_playername2"), QStringLiteral("Klot"));
    QCOMPARE(text("label_playername1"), QStringLiteral("<Waiting>"));
    const QString after = chat_->toPlainText();
    QVERIFY(after.contains(QStringLiteral("Bob disconnected.")));
    QVERIFY(after.contains(QStringLiteral("Ann disconnected.")));
    QVERIFY(after.contains(QStringLiteral("Spy has left.")));
    QVERIFY(!after.contains(QStringLiteral("Nobody")));
    QVERIFY(spies_->entries().isEmpty());
    // Klot leaving is no news.
    feed("CMD_playerdisconnected+2+Klot");
    QCOMPARE(chat_->toPlainText().count(QStringLiteral("disconnected.")), 2);
}

void TestClientViews::spectatorArrivesAndSeesTheWinnerByName()
{
    seatMe(7, "Eve");
    feed("CMD_existingplayers+1+You");
    QVERIFY(chat_->toPlainText().contains(QStringLiteral("You are spying.")));
    QCOMPARE(spies_->entries(), QStringList{QStringLiteral("7: Eve")});
    feed("CMD_startgame+You+5+120++");
    feed("CMD_nextplayer+1+1+");
    QCOMPARE(text("label_status"), QStringLiteral("You's turn."));
    feed("CMD_winner+You+");
    QCOMPARE(text("label_winner1"), QStringLiteral("You has Won the Game!"));
    QCOMPARE(text("label_winner2"), QStringLiteral("You has Won the Game!"));
    QVERIFY(tally_.games.isEmpty());
}

void TestClientViews::gameEndsWithoutAWinner()
{
    seatMe(1, "You");
    feed("CMD_existingplayers+2+Bob");
    feed("CMD_startgame+You+1+120++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+14+");
    feed("CMD_timeup+");
    feed("CMD_endround+1+0+0+2+0+0+3+0+0+4+0+0+5+0+0+6+0+0");
    QVERIFY(game_->gameRunning());
    feed("CMD_nowinner+");
    feed(net::writeTableNotice(QStringLiteral("Nobody placed a card in round 1, so the game ends "
                                              "without a winner."))
             .chopped(1));
    QVERIFY(!game_->gameRunning());
    QCOMPARE(text("label_status"), QStringLiteral("Game Over!"));
    QCOMPARE(text("label_winner1"), QStringLiteral("Nobody has Won the Game."));
    const QString chat = chat_->toPlainText();
    QVERIFY(chat.contains(QStringLiteral("Nobody has Won the Game.")));
    QVERIFY(chat.contains(QStringLiteral("so the game ends without a winner.")));
    // Neither won nor lost: the tally does not count it.
    QVERIFY(tally_.games.isEmpty());
    QVERIFY(!sounds_.played.contains(QStringLiteral("winner")));
    // A new game starts as after any other.
    feed("CMD_startgame+You+1+120++");
    QVERIFY(game_->gameRunning());
    QVERIFY(!find<QWidget>(QStringLiteral("label_winner1"))->isVisibleTo(panel_));
}

void TestClientViews::roundOnTheBoard()
{
    seatMe(1, "You");
    feed("CMD_startgame+You+5+120++");
    QCOMPARE(text("label_playername2"), QStringLiteral("Klot"));
    QVERIFY(chat_->toPlainText().contains(QStringLiteral("You have started a game.")));
    feed("CMD_nextplayer+1+1+");
    QCOMPARE(text("label_roundnum"), QStringLiteral("Round: 1 of 5"));
    QCOMPARE(text("label_cardcount"), QStringLiteral("Cards Left: 26"));
    QCOMPARE(text("label_status"), QStringLiteral("Your Turn."));
    QVERIFY(find<QWidget>(QStringLiteral("image_replace"))->isVisibleTo(panel_));
    QCOMPARE(sounds_.played.last(), QStringLiteral("turn"));
    QVERIFY(game_->board().clockRunning());

    feed("CMD_acard+1+14+");
    QCOMPARE(find<CardImage>(QStringLiteral("image_topcard"))->card(), 14);
    QSignalSpy asks(&game_->board(), &BoardView::placementRequested);
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card23")), Qt::LeftButton);
    QCOMPARE(asks.size(), 1);
    QCOMPARE(asks[0][0].toInt(), 23);
    feed("CMD_placecard+1+23+25+14+40+t+1+");
    QCOMPARE(square(23), 14);
    QCOMPARE(find<CardImage>(QStringLiteral("image_topcard"))->card(), 40);
    QCOMPARE(text("label_cardcount"), QStringLiteral("Cards Left: 25"));
    QCOMPARE(sounds_.played.last(), QStringLiteral("placecard"));

    // The replacement onto the same square.
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card23")), Qt::LeftButton);
    QCOMPARE(asks.size(), 2);
    feed("CMD_placecard+1+23+24+40+41+t+0+");
    QCOMPARE(square(23), 40);
    QCOMPARE(sounds_.played.last(), QStringLiteral("replace"));
    QVERIFY(!find<QWidget>(QStringLiteral("image_replace"))->isVisibleTo(panel_));
    // Now a filled square is refused here, with a sound.
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card23")), Qt::LeftButton);
    QCOMPARE(asks.size(), 2);
    QCOMPARE(sounds_.played.last(), QStringLiteral("invalid"));

    feed("CMD_myscore+1+27+27+1+2+2+0+3+0+4+0+5+0+6+25+7+0+8+0+9+0+10+0");
    QCOMPARE(text("label_line1"), QStringLiteral("2"));
    QCOMPARE(text("label_line6"), QStringLiteral("25"));
    QCOMPARE(text("label_thisturn"), QStringLiteral("27"));
    QCOMPARE(text("label_score1"), QStringLiteral("27"));
    QCOMPARE(text("label_bonus1"), QStringLiteral("+27"));
    feed("CMD_myscore+2+99+99+1+50");
    QCOMPARE(text("label_line1"), QStringLiteral("2"));

    feed("CMD_timeup+");
    QCOMPARE(text("label_status"), QStringLiteral("Time is Up"));
    QCOMPARE(find<CardImage>(QStringLiteral("image_topcard"))->card(), 0);
    QVERIFY(!game_->board().clockRunning());
    QCOMPARE(sounds_.played.last(), QStringLiteral("timeup"));

    feed("CMD_endround+1+27+27+2+0+12+3+0+0+4+0+0+5+0+0+6+0+0");
    QCOMPARE(text("label_status"), QStringLiteral("Round is Over"));
    QCOMPARE(text("label_score2"), QStringLiteral("12"));
    QCOMPARE(text("label_bonus2"), QString());
    QCOMPARE(sounds_.played.last(), QStringLiteral("roundover"));
    feed("CMD_thebestround+2+30+c+11+52+c+12+0+s+1+30+s+10+0");
    QVERIFY(best_->isVisible());
    QCOMPARE(best_->findChild<QLabel*>(QStringLiteral("label_pname"))->text(),
             QStringLiteral("Klot scored: 30"));
    QCOMPARE(best_->findChild<CardImage*>(QStringLiteral("image_best11"))->card(), 52);
    QCOMPARE(best_->findChild<CardImage*>(QStringLiteral("image_best12"))->card(), 0);
    QCOMPARE(best_->findChild<QLabel*>(QStringLiteral("label_best1"))->text(),
             QStringLiteral("30"));

    feed("CMD_tie+");
    QCOMPARE(text("label_status"), QStringLiteral("Due to a tie, the game will continue."));
    feed("CMD_nextplayer+1+6+");
    QVERIFY(!best_->isVisible());
    QCOMPARE(text("label_roundnum"), QStringLiteral("Round: 6 of 5"));
    QCOMPARE(square(23), CardImage::kNoPicture);
    QCOMPARE(text("label_line1"), QString());
    QCOMPARE(text("label_bonus1"), QString());
}

void TestClientViews::clicksThatDoNothing()
{
    seatMe(1, "You");
    feed("CMD_startgame+You+5+120++");
    feed("CMD_nextplayer+1+1+");
    QSignalSpy asks(&game_->board(), &BoardView::placementRequested);
    auto* square = find<QWidget>(QStringLiteral("image_card11"));
    QTest::mouseClick(square, Qt::LeftButton); // no card to place yet
    QCOMPARE(asks.size(), 0);
    feed("CMD_acard+1+5+");
    QTest::mouseClick(square, Qt::LeftButton);
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card12")), Qt::LeftButton); // too fast
    QCOMPARE(asks.size(), 1);
    feed("CMD_placecard+1+11+0+5+9+f+0+");
    QCOMPARE(find<CardImage>(QStringLiteral("image_topcard"))->card(), 0);
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card12")), Qt::LeftButton); // grid done
    QCOMPARE(asks.size(), 1);
    QVERIFY(!sounds_.played.contains(QStringLiteral("invalid")));
}

void TestClientViews::outOfRangeMessagesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("loadboard row 9") << QByteArray("CMD_loadboard+1+7+20+1+1+3+9+1+5");
    QTest::newRow("loadboard card 60") << QByteArray("CMD_loadboard+1+7+20+1+1+60");
    QTest::newRow("thebestround square 66") << QByteArray("CMD_thebestround+1+30+c+11+5+c+66+5");
    QTest::newRow("thebestround line 12") << QByteArray("CMD_thebestround+1+30+s+12+5");
    QTest::newRow("myscore line 11") << QByteArray("CMD_myscore+1+40+40+1+2+11+5");
    QTest::newRow("endround seat 7") << QByteArray("CMD_endround+1+5+50+7+5+50");
    QTest::newRow("loadstats seat 0") << QByteArray("CMD_loadstats+1+5+2+120+50+1+77+0+3");
    QTest::newRow("newplayerinfo seat 12") << QByteArray("CMD_newplayerinfo+12+Zed");
    QTest::newRow("newplayerinfo seat -1") << QByteArray("CMD_newplayerinfo+-1+Zed");
    QTest::newRow("playerdisconnected seat 0") << QByteArray("CMD_playerdisconnected+0+You");
    QTest::newRow("placecard cell 70") << QByteArray("CMD_placecard+1+70+25+14+33+t+1+");
    QTest::newRow("nextplayer seat 9") << QByteArray("CMD_nextplayer+9+2+");
}

void TestClientViews::outOfRangeMessagesChangeNothing()
{
    QFETCH(QByteArray, message);
    seatMe(1, "You");
    feed("CMD_startgame+You+5+120++");
    const QString before = chat_->toPlainText();
    const QString roundBefore = text("label_roundnum");
    const int soundsBefore = sounds_.played.size();
    feed(message);
    for (int cell : {11, 12, 13})
        QCOMPARE(square(cell), CardImage::kNoPicture);
    for (int line = 1; line <= 10; ++line)
        QCOMPARE(text(QStringLiteral("label_line%1").arg(line)), QString());
    for (int seat = 1; seat <= 6; ++seat)
        QCOMPARE(text(QStringLiteral("label_score%1").arg(seat)), QStringLiteral("0"));
    QCOMPARE(text("label_playername1"), QStringLiteral("You"));
    QCOMPARE(text("label_roundnum"), roundBefore);
    QVERIFY(!best_->isVisible());
    QCOMPARE(chat_->toPlainText(), before);
    QCOMPARE(sounds_.played.size(), soundsBefore);
    QVERIFY(spies_->entries().isEmpty());
}

void TestClientViews::zeroTimeLimitKeepsTheClockAlive()
{
    seatMe(1, "You");
    feed("CMD_startgame+You+5+0++");
    QCOMPARE(game_->board().state().barStep, 0);
    feed("CMD_loadstats+1+5+1+-10+30+1+0");
    QCOMPARE(game_->board().state().barStep, 0);
    QVERIFY(game_->board().clockRunning());
    feed("CMD_nextplayer+1+1+");
    QTRY_COMPARE_WITH_TIMEOUT(text("label_timer"), QStringLiteral("Time: 0:00"), 3000);
    QCOMPARE(find<QWidget>(QStringLiteral("image_timer"))->width(), 0);
}

void TestClientViews::peerTextIsPlain()
{
    seatMe(1, "You");
    feed("CMD_existingplayers+2+<b>Bob</b>");
    feed("CMD_startgame+You+5+120++");
    feed("CMD_nextplayer+2+1+");
    for (QLabel* label : panel_->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(text("label_status"), QStringLiteral("<b>Bob</b>'s turn."));
    feed("CMD_thebestround+2+30+s+1+30");
    auto* pname = best_->findChild<QLabel*>(QStringLiteral("label_pname"));
    QCOMPARE(pname->textFormat(), Qt::PlainText);
    QCOMPARE(pname->text(), QStringLiteral("<b>Bob</b> scored: 30"));
    for (QLabel* label : best_->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    feed("CMD_winner+<i>x</i>+");
    QCOMPARE(text("label_winner1"), QStringLiteral("<i>x</i> has Won the Game!"));
}

void TestClientViews::playerNamedAddtomineWinsOnlyHisOwnGame()
{
    seatMe(1, "You");
    feed("CMD_existingplayers+3+addtomine");
    feed("CMD_startgame+You+1+120++");
    feed("CMD_winner+addtomine+");
    QCOMPARE(text("label_winner1"), QStringLiteral("addtomine has Won the Game!"));
    QCOMPARE(tally_.games.size(), 1);
    QCOMPARE(tally_.games[0].first, false);
    QCOMPARE(tally_.games[0].second, QStringLiteral("addtomine"));
    QCOMPARE(sounds_.played.last(), QStringLiteral("winner"));
    feed("CMD_winner+You+");
    QCOMPARE(text("label_winner1"), QStringLiteral("You have Won the Game!"));
    QCOMPARE(tally_.games.size(), 2);
    QCOMPARE(tally_.games[1].first, true);
}

void TestClientViews::roundEndStoresANewHighestRound()
{
    seatMe(2, "Bob");
    tally_.highest = QStringLiteral("not a number");
    feed("CMD_endround+1+40+40+2+12+12");
    QCOMPARE(tally_.highest, QStringLiteral("12"));
    feed("CMD_endround+1+40+80+2+12+24");
    QCOMPARE(tally_.highest, QStringLiteral("12"));
    feed("CMD_endround+1+40+120+2+30+54");
    QCOMPARE(tally_.highest, QStringLiteral("30"));
}

void TestClientViews::lateJoinerGetsBoardBack()
{
    seatMe(1, "You");
    feed("CMD_loadstats+1+5+3+120+66+1+40+2+38+3+0+4+0+5+0+6+0");
    QCOMPARE(text("label_roundnum"), QStringLiteral("Round: 3 of 5"));
    QCOMPARE(text("label_score1"), QStringLiteral("40"));
    QCOMPARE(text("label_score2"), QStringLiteral("38"));
    QCOMPARE(text("label_cardcount"), QStringLiteral("Cards Left: 0"));
    QVERIFY(game_->board().clockRunning());
    feed("CMD_loadboard+1+33+20+1+1+5+1+2+17+2+4+52");
    QCOMPARE(square(11), 5);
    QCOMPARE(square(12), 17);
    QCOMPARE(square(24), 52);
    QCOMPARE(find<CardImage>(QStringLiteral("image_topcard"))->card(), 33);
    QCOMPARE(text("label_cardcount"), QStringLiteral("Cards Left: 20"));
    QSignalSpy asks(&game_->board(), &BoardView::placementRequested);
    QTest::mouseClick(find<QWidget>(QStringLiteral("image_card55")), Qt::LeftButton);
    QCOMPARE(asks.size(), 1);
    QCOMPARE(asks[0][0].toInt(), 55);
    // A seat that is not ours is not our board.
    feed("CMD_loadboard+2+9+20+3+3+9");
    QCOMPARE(square(33), CardImage::kNoPicture);
}

void TestClientViews::tableTalkReachesItsViews()
{
    seatMe(1, "You");
    feed("CMD_existingplayers+3+Cat");
    // A chat line: the speaker's name leads in, the seat's lines take the speaker's colour.
    feed("CMD_chat+3+Cat chats: hi there|clNavy");
    QVERIFY(chat_->toPlainText().contains(QStringLiteral("Cat chats: hi there")));
    QCOMPARE(chat_->styleColour(talk::ChatView::styleForSeat(3)), QColor(0, 0, 128));

    // Chatter plays while its switch is on, whatever the game sounds' switch says; with it off
    // the chat says who played which.
    context_->playSounds = false;
    game_->phrases().setChatterSounds(true);
    feed("CMD_playasound+3+wave14+");
    QCOMPARE(sounds_.played.count(QStringLiteral("wave14")), 1);
    QVERIFY(!chat_->toPlainText().contains(QStringLiteral("<Chatter Sound>")));
    game_->phrases().setChatterSounds(false);
    feed("CMD_playasound+3+wave14+");
    QCOMPARE(sounds_.played.count(QStringLiteral("wave14")), 1);
    QVERIFY(chat_->toPlainText().contains(QStringLiteral("Cat: <Chatter Sound> Honk")));

    // Just-watch shows the seat's eyes and says so; a spectator seat has neither; a game start
    // ends it without a word.
    auto* eyes = find<QWidget>(QStringLiteral("image_eyes3"));
    feed("CMD_justwatching+3+1");
    QVERIFY(eyes->isVisibleTo(panel_));
    QVERIFY(chat_->toPlainText().contains(QStringLiteral("Cat is just watching")));
    feed("CMD_justwatching+8+1");
    QCOMPARE(chat_->toPlainText().count(QStringLiteral("is just watching")), 1);
    feed("CMD_startgame+You+5+120++");
    QVERIFY(!eyes->isVisibleTo(panel_));
    QCOMPARE(chat_->toPlainText().count(QStringLiteral("is just watching")), 1);
}

void TestClientViews::totalsLeaveWithTheirPlayers()
{
    seatMe(1, "You");
    feed("CMD_existingplayers+3+Gus");
    feed("CMD_existingplayers+4+Ivy");
    feed("CMD_endround+1+10+10+2+20+20+3+64+64+4+7+7+5+0+0+6+0+0");
    QCOMPARE(text("label_score3"), QStringLiteral("64"));
    feed("CMD_playerdisconnected+3+Gus");
    QCOMPARE(text("label_score3"), QStringLiteral("0"));
    QCOMPARE(text("label_playername3"), QStringLiteral("<Waiting>"));
    // A table that still counts the seat's old total does not hand it to the next person.
    feed("CMD_endround+1+10+20+2+20+40+3+64+64+4+7+14+5+0+0+6+0+0");
    feed("CMD_newplayerinfo+3+Hal");
    QCOMPARE(text("label_score3"), QStringLiteral("0"));
    QCOMPARE(text("label_score2"), QStringLiteral("40"));
    // Away and back is the same person: the total stays, as does one's own on a re-announcement.
    feed("CMD_playeraway+4+120+");
    feed("CMD_playerback+4+Ivy");
    feed("CMD_newplayerinfo+1+You");
    QCOMPARE(text("label_score4"), QStringLiteral("14"));
    QCOMPARE(text("label_score1"), QStringLiteral("20"));
}

void TestClientViews::rightsHolderMayBeAnySeat_data()
{
    QTest::addColumn<int>("ownSeat");
    QTest::addColumn<QByteArray>("told");
    QTest::addColumn<int>("holder"); // as the window keeps it; 0 for the table's default
    QTest::addColumn<bool>("mine");
    // At a dedicated table with no player present, a spectator holds them.
    QTest::newRow("this spectator") << 7 << QByteArray("CMD_tablehost+7+Eve") << 7 << true;
    QTest::newRow("another spectator") << 4 << QByteArray("CMD_tablehost+9+Spy") << 9 << false;
    QTest::newRow("a player") << 7 << QByteArray("CMD_tablehost+4+Dan") << 4 << false;
    QTest::newRow("this player") << 4 << QByteArray("CMD_tablehost+4+Eve") << 4 << true;
    QTest::newRow("seat 0 is nobody") << 7 << QByteArray("CMD_tablehost+0+Eve") << 0 << false;
    QTest::newRow("seat 10 is no seat") << 7 << QByteArray("CMD_tablehost+10+Eve") << 0 << false;
    QTest::newRow("not a number") << 7 << QByteArray("CMD_tablehost+x+Eve") << 0 << false;
}

void TestClientViews::rightsHolderMayBeAnySeat()
{
    QFETCH(int, ownSeat);
    QFETCH(QByteArray, told);
    QFETCH(int, holder);
    QFETCH(bool, mine);
    seatMe(ownSeat, "Eve");
    feed(told);
    QCOMPARE(context_->state.rightsSeat, holder);
    QCOMPARE(context_->state.hostingRights(), mine);
    QCOMPARE(chat_->toPlainText().contains(QStringLiteral("You hold the hosting rights")), mine);
}

QTEST_MAIN(TestClientViews)
#include "test_clientviews.moc"
