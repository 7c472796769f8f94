/*
 * Drives a game client by feeding it scripted server messages and checks what its panel, chat,
 * summary window and best-round window show afterwards. Each test starts from a fresh context,
 * panel, client and windows built in init and destroyed in cleanup. Scripts are lists of raw
 * messages sent in order through the session's dispatcher, so a row's outcome depends only on the
 * messages in its script. The data rows build longer scripts from shared pieces: a seated player,
 * a solo round under way, three placements and a round end.
 */
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gamesummarywindow.h"
#include "client/picturewidgets.h"
#include "talk/chatcontroller.h"
#include "talk/chatview.h"
#include "talk/spylistwindow.h"
#include "tests/client/recorders.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace quintara;
using namespace quintara::client;

using Script = QList<QByteArray>;

// What the table says between the messages of a round and a game: the status line, the
// replacement marker, the cards left, the marks on squares left empty when the time ran out, and
// the summary at the end of a game.
class TestTableStates : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row, so no panel, chat or sound state carries over between rows.
    void init();
    void cleanup();
    void panelStates_data();
    void panelStates();
    void summaryAtGameOver_data();
    void summaryAtGameOver();
    void summaryCloses_data();
    void summaryCloses();
    void leavingClearsTheTable_data();
    void leavingClearsTheTable();

private:
    // Sends one raw message through the same dispatcher the session uses for messages from the
    // network.
    void feed(const QByteArray& message) { game_->session().dispatcher().dispatch(message); }
    void feed(const Script& script)
    {
        for (const QByteArray& m : script)
            feed(m);
    }
    // A missing element ends the whole run through qFatal rather than failing one check, because
    // every lookup below dereferences the result.
    template <typename T = QLabel> T* find(const QString& name) const
    {
        auto* w = panel_->findChild<T*>(name);
        if (!w)
            qFatal("no element %s", qPrintable(name));
        return w;
    }
    QString text(const QString& name) const { return find(name)->text(); }
    // Counts the squares of the 5-by-5 grid, named image_card11 to image_card55, that show the
    // time's-up mark.
    int timeUpMarks() const
    {
        int marks = 0;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                marks += find<CardImage>(QStringLiteral("image_card%1%2").arg(r).arg(c))->card() ==
                         CardImage::kTimeUpMark;
        return marks;
    }

    ClientContext* context_ = nullptr;
    // Taken from the game client in init, so the chat checks read the lines this game writes.
    talk::ChatView* chat_ = nullptr; // the game's own
    talk::SpyListWindow* spies_ = nullptr;
    QWidget* panel_ = nullptr;
    GameClient* game_ = nullptr;
    BestRoundWindow* best_ = nullptr;
    // Assigned afresh in init so each row records only its own sounds.
    test::RecordedSounds sounds_;
};

void TestTableStates::init()
{
    sounds_ = {};
    context_ = new ClientContext;
    spies_ = new talk::SpyListWindow;
    panel_ = new QWidget;
    best_ = new BestRoundWindow;
    context_->setSounds(&sounds_);
    game_ = new GameClient(*context_, panel_);
    chat_ = &game_->chat().view();
    // The first argument is left null, and the client is given the best-round window and the spy
    // list built here.
    game_->attach(nullptr, best_, spies_);
}

void TestTableStates::cleanup()
{
    delete panel_;
    delete best_;
    delete spies_;
    delete context_;
}

namespace {

// Builds the two messages that seat the local player and give it a name.
Script seated(int seat, const QByteArray& name)
{
    return {"CMD_sendlogininfo+" + QByteArray::number(seat),
            "CMD_newplayerinfo+" + QByteArray::number(seat) + "+" + name};
}

// A solo table: "You" in seat 1 hosting, Klot in seat 2, a round under way with a card waiting.
Script soloRound()
{
    // Seats "You" in seat 1 and starts a game; the panel then shows 26 cards left and the
    // replacement marker, as the "placing" row expects.
    return seated(1, "You") +
           Script{"CMD_startgame+You+5+120++", "CMD_nextplayer+1+1+", "CMD_acard+1+14+"};
}

// Three placements by seat 1, which bring the count from 26 cards left down to 23 in the rows that
// use them.
Script threePlacements()
{
    return {"CMD_placecard+1+11+25+14+15+t+1+", "CMD_placecard+1+12+24+15+16+t+1+",
            "CMD_placecard+1+13+23+16+17+t+1+"};
}

// A round end in which every figure for seats 1 and 3 to 6 is zero.
const QByteArray kRoundEnd = "CMD_endround+1+0+0+2+12+12+3+0+0+4+0+0+5+0+0+6+0+0";

} // namespace

void TestTableStates::panelStates_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("replacement");
    QTest::addColumn<QString>("cardsLeft");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("chatLine");

    // Used when Klot is the only other seat. When Ann is seated too, the status line names "the
    // others" instead.
    const QString finished = QStringLiteral("Your grid is full. Waiting for Klot.");
    QTest::newRow("before any game")
        << seated(1, "You") << "Welcome to Quintara" << false << "" << 0 << "You are Connected.";
    QTest::newRow("placing") << soloRound() << "Your Turn." << true << "Cards Left: 26" << 0
                             << "You have started a game.";
    QTest::newRow("grid finished, Klot still placing")
        << soloRound() + Script{"CMD_placecard+1+11+0+14+0+f+0+"} << finished << false
        << "Cards Left: 0" << 0 << "You have started a game.";
    QTest::newRow("grid finished among several players")
        << soloRound() + Script{"CMD_existingplayers+3+Ann", "CMD_placecard+1+11+0+14+0+f+0+"}
        << "Your grid is full. Waiting for the others." << false << "Cards Left: 0" << 0
        << "Ann is Connected.";
    // The three placed squares are filled, so time running out marks the other 22 of the 25
    // squares, and the chat explains why the grid scores nothing.
    QTest::newRow("time up with an unfinished grid")
        << soloRound() + threePlacements() + Script{"CMD_timeup+"} << "Time is Up" << false
        << "Cards Left: 23" << 22
        << "Time is up: your grid was not finished, so it scores nothing this round.";
    // Once the grid is full, no square is left to mark and the chat says only that time is up.
    QTest::newRow("time up after the grid was finished")
        << soloRound() + Script{"CMD_placecard+1+11+0+14+0+f+0+", "CMD_timeup+"} << "Time is Up"
        << false << "Cards Left: 0" << 0 << "Time is up.";
    // The round end keeps the 22 marks and the last chat line, and changes only the status.
    QTest::newRow("round over keeps the marks")
        << soloRound() + threePlacements() + Script{"CMD_timeup+", kRoundEnd} << "Round is Over"
        << false << "Cards Left: 23" << 22
        << "Time is up: your grid was not finished, so it scores nothing this round.";
    // The next round's turn and card remove all marks and reset the count to 26.
    QTest::newRow("next round clears the marks")
        << soloRound() + threePlacements() +
               Script{"CMD_timeup+", kRoundEnd, "CMD_nextplayer+1+2+", "CMD_acard+1+20+"}
        << "Your Turn." << true << "Cards Left: 26" << 0
        << "Time is up: your grid was not finished, so it scores nothing this round.";
    // Without a time-up message, ending the round marks nothing.
    QTest::newRow("round over without a time up")
        << soloRound() + threePlacements() + Script{kRoundEnd} << "Round is Over" << false
        << "Cards Left: 23" << 0 << "You have started a game.";
    // The winner message empties the cards-left label.
    QTest::newRow("game over clears the round's counters")
        << soloRound() + threePlacements() + Script{kRoundEnd, "CMD_winner+Klot+"} << "Game Over!"
        << false << "" << 0 << "Klot has Won the Game!";
    // Seat 7 belongs to a spectator here, so time running out marks nothing and the count stays at
    // 26.
    QTest::newRow("a spectator's grid is never marked")
        << seated(7, "Eve") + Script{"CMD_existingplayers+1+You", "CMD_startgame+You+5+120++",
                                     "CMD_nextplayer+1+1+", "CMD_timeup+"}
        << "Time is Up" << false << "Cards Left: 26" << 0 << "Time is up.";
}

void TestTableStates::panelStates()
{
    QFETCH(Script, script);
    QFETCH(QString, status);
    QFETCH(bool, replacement);
    QFETCH(QString, cardsLeft);
    QFETCH(int, marks);
    QFETCH(QString, chatLine);

    feed(script);
    QCOMPARE(text("label_status"), status);
    // isVisibleTo is used because the panel is never shown, so plain isVisible would always be
    // false.
    QCOMPARE(find<QWidget>(QStringLiteral("image_replace"))->isVisibleTo(panel_), replacement);
    QCOMPARE(text("label_cardcount"), cardsLeft);
    QCOMPARE(timeUpMarks(), marks);
    // Only the last chat line is compared, so earlier lines in the row may say anything.
    const QStringList lines = chat_->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.last().trimmed(), chatLine);
    // Klot is at the table as soon as this window is.
    QCOMPARE(text("label_playername2"), QStringLiteral("Klot"));
}

void TestTableStates::summaryAtGameOver_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("newGame");

    // Three rounds, with a tie message between the second and the third. Each seat's first figure
    // in an endround message shows up as that round's column and its second as the running total,
    // so You reads 30, 0, 2 and ends at 32.
    const Script twoRoundsAndATie{
        "CMD_startgame+You+2+120++",
        "CMD_nextplayer+1+1+",
        "CMD_endround+1+30+30+2+25+25+3+10+10+4+0+0+5+0+0+6+0+0",
        "CMD_nextplayer+1+2+",
        "CMD_endround+1+0+30+2+5+30+3+20+30+4+0+0+5+0+0+6+0+0",
        "CMD_tie+",
        "CMD_nextplayer+1+3+",
        "CMD_endround+1+2+32+2+0+30+3+0+30+4+0+0+5+0+0+6+0+0",
        "CMD_winner+You+",
    };
    // Klot and Ann both total 30, so both are placed 2nd, and seats with zero figures throughout
    // get no row.
    const QStringList standings{"1st|You|30|0|2|32", "2nd|Klot|25|5|0|30", "2nd|Ann|10|20|0|30"};
    QTest::newRow("the hosting player wins after a tie")
        << seated(1, "You") + Script{"CMD_existingplayers+3+Ann"} + twoRoundsAndATie
        << "You have Won the Game!" << standings << true;
    // Ann sits in seat 3, so the winner "You" is just another player's name and the text reads
    // "You has Won". A player who is not hosting gets no New Game button.
    QTest::newRow("another player reads the winner by name, without New Game")
        << seated(3, "Ann") + Script{"CMD_existingplayers+1+You"} + twoRoundsAndATie
        << "You has Won the Game!" << standings << false;
    // With one round, each row has a single round column. Ann's total of 9 puts her first even
    // though she left before the round ended.
    QTest::newRow("a player who left keeps the points")
        << seated(1, "You") + Script{"CMD_existingplayers+3+Ann",
                                     "CMD_startgame+You+1+120++",
                                     "CMD_nextplayer+1+1+",
                                     "CMD_playerdisconnected+3+Ann",
                                     "CMD_endround+1+5+5+2+2+2+3+0+9+4+0+0+5+0+0+6+0+0",
                                     "CMD_winner+Ann+"}
        << "Ann has Won the Game!" << QStringList{"1st|Ann|0|9", "2nd|You|5|5", "3rd|Klot|2|2"}
        << true;
    // Dan joins late and the earlier totals arrive by loadstats, so the first round column reads
    // "-" for everyone, while the totals keep the loaded figures.
    QTest::newRow("a late joiner has no points for the rounds it did not see")
        << seated(4, "Dan") + Script{"CMD_existingplayers+1+You",
                                     "CMD_loadstats+4+3+2+120+50+1+40+2+38",
                                     "CMD_endround+1+5+45+2+10+48+3+0+0+4+0+0+5+0+0+6+0+0",
                                     "CMD_nextplayer+1+3+",
                                     "CMD_endround+1+0+45+2+0+48+3+0+0+4+7+7+5+0+0+6+0+0",
                                     "CMD_winner+Klot+"}
        << "Klot has Won the Game!"
        << QStringList{"1st|Klot|-|10|0|48", "2nd|You|-|5|0|45", "3rd|Dan|-|0|7|7"} << false;
    // With every total at zero, both players share 1st place and the text says nobody won.
    QTest::newRow("nobody placed a card: no winner, and New Game for the hosting player")
        << seated(1, "You") + Script{"CMD_existingplayers+2+Bob", "CMD_startgame+You+1+120++",
                                     "CMD_nextplayer+1+1+",
                                     "CMD_endround+1+0+0+2+0+0+3+0+0+4+0+0+5+0+0+6+0+0",
                                     "CMD_nowinner+"}
        << "Nobody has Won the Game." << QStringList{"1st|You|0|0", "1st|Bob|0|0"} << true;
}

void TestTableStates::summaryAtGameOver()
{
    QFETCH(Script, script);
    QFETCH(QString, winner);
    QFETCH(QStringList, rows);
    QFETCH(bool, newGame);

    // The client has no summary window before game over; the first winner or nowinner message
    // creates it.
    QVERIFY(!game_->summaryWindow());
    feed(script);
    GameSummaryWindow* summary = game_->summaryWindow();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->findChild<QLabel*>(QStringLiteral("label_summarywinner"))->text(), winner);
    auto* table = summary->findChild<QTableWidget*>(QStringLiteral("table_standings"));
    QStringList shown;
    // Each row is joined with "|" so the whole table can be compared with the expected strings at
    // once.
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column)->text());
        shown.append(cells.join(QLatin1Char('|')));
    }
    QCOMPARE(shown, rows);
    // The first header is Place and the last is Total, whatever the number of round columns.
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Place"));
    QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(),
             QStringLiteral("Total"));
    QCOMPARE(
        summary->findChild<QPushButton*>(QStringLiteral("button_newgame"))->isVisibleTo(summary),
        newGame);

    // The next game closes it.
    feed("CMD_startgame+You+5+120++");
    QVERIFY(!summary->isVisible());
}

void TestTableStates::summaryCloses_data()
{
    // A key of 0 means the row clicks the named button instead of pressing a key.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("asksForANewGame");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << "" << false;
    // Return triggers the default button, New Game, so it both closes the window and emits the
    // request.
    QTest::newRow("Enter takes the default, New Game") << int(Qt::Key_Return) << "" << true;
    QTest::newRow("Close") << 0 << "button_close" << false;
    QTest::newRow("New Game") << 0 << "button_newgame" << true;
}

void TestTableStates::summaryCloses()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(bool, asksForANewGame);

    // Sets the host flag directly so that New Game is shown and can be clicked.
    context_->state.isHost = true;
    feed(soloRound() + Script{kRoundEnd, "CMD_winner+Klot+"});
    GameSummaryWindow* summary = game_->summaryWindow();
    QVERIFY(summary && summary->isVisible());
    // The spy is attached after the summary opens, so it counts only signals sent while closing
    // it.
    QSignalSpy asked(summary, &GameSummaryWindow::newGameRequested);
    if (key)
        QTest::keyClick(summary, Qt::Key(key));
    else
        summary->findChild<QPushButton*>(button)->click();
    QVERIFY(!summary->isVisible());
    QCOMPARE(asked.size(), asksForANewGame ? 1 : 0);
}

void TestTableStates::leavingClearsTheTable_data()
{
    QTest::addColumn<Script>("script");
    // Each row leaves a different part of the game on screen before leaving: time's-up marks, a
    // finished round, or an open summary.
    QTest::newRow("time up with an unfinished grid")
        << soloRound() + threePlacements() + Script{"CMD_timeup+"};
    QTest::newRow("round over with marks")
        << soloRound() + threePlacements() + Script{"CMD_timeup+", kRoundEnd};
    QTest::newRow("game over with its summary")
        << soloRound() + threePlacements() + Script{"CMD_timeup+", kRoundEnd, "CMD_winner+Klot+"};
}

// Leaving a table leaves nothing of its game behind: no time's-up marks, no status of its own,
// no summary.
void TestTableStates::leavingClearsTheTable()
{
    QFETCH(Script, script);
    feed(script);
    game_->leaveTable();
    QCOMPARE(timeUpMarks(), 0);
    // After leaving, the status line goes back to the text shown before any game.
    QCOMPARE(text("label_status"), QStringLiteral("Welcome to Quintara"));
    QVERIFY(!find<QWidget>(QStringLiteral("image_replace"))->isVisibleTo(panel_));
    // The client may keep the summary object, but it must be hidden.
    if (GameSummaryWindow* summary = game_->summaryWindow())
        QVERIFY(!summary->isVisible());
    QVERIFY(!best_->isVisible());
}

QTEST_MAIN(TestTableStates)
#include "test_tablestates.moc"
