#include "app/quitquestion.h"
#include "client/announcer.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/focuskeeper.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/gridkeys.h"
#include "rules/grid.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace quintara;
using namespace quintara::test;

Q_DECLARE_METATYPE(quintara::client::StartPlan::Mode)

namespace {

const QString kTableGameQuestion = QStringLiteral("A game is in progress. Quit and leave it?");

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A key as the player presses it: to whatever has the keyboard focus, else to the window.
// Without a window manager nothing gives the main window back its activation when a window
// shown over it (the best round of each round) goes away; that is done here in its stead.
void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    if (!QApplication::activeWindow()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("chat"))
                w->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow());
    }
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Presses Tab until the focus is on `name`; false when it goes round without getting there.
bool tabTo(const QString& name, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < 40 && focusName() != name; ++i)
        press(Qt::Key_Tab, modifiers);
    return focusName() == name;
}

bool gridHasFocus()
{
    return focusName().startsWith(QLatin1String("image_card"));
}

} // namespace

// The table played without a mouse: Tab round the table, a focus frame moved by the arrow keys
// over the grid, Enter or Space placing as a click does, and the chat entry keeping its keys.
class TestTableKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabGoesRoundTheTable();
    void arrowsMoveTheFocusFrame();
    void enterAndSpacePlaceLikeAClick_data();
    void enterAndSpacePlaceLikeAClick();
    void chatEntryKeepsItsKeys();
    void wholeSoloGameByKeys();
    void playTakesTheFocus_data();
    void playTakesTheFocus();
    void focusReturnsWherePlayWas();
    void typingKeepsTheChat();
    void lettersOnTheGridGoToTheChat();
    void shortcuts();
    void quitAsksDuringAGame();
    void quitQuestionSaysWhatEnds_data();
    void quitQuestionSaysWhatEnds();
    void everyStopShowsItsFocus();

private:
    void startProgram(const QStringList& arguments, double timeScale = 1.0);
    app::MainWindow& window() { return program_->mainWindow(); }
    void feed(const QByteArray& m) { window().game().session().dispatcher().dispatch(m); }
    // Ann in seat 1 of an unconnected window, a round started with `card` waiting.
    void seatAndDeal(int card);

    app::Program* program_ = nullptr;
    RecordedSounds sounds_;
};

void TestTableKeys::init()
{
    sounds_ = {};
}

void TestTableKeys::startProgram(const QStringList& arguments, double timeScale)
{
    client::ClientOptions options;
    options.port = 0;
    options.timeScale = timeScale;
    options.hostSeed = 5;
    options.presencePort = 1; // nothing listens there
    program_ = new app::Program(options, arguments);
    window().context().setSounds(&sounds_);
    program_->start();
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void TestTableKeys::cleanup()
{
    if (program_)
        window().context().setSounds(nullptr);
    delete program_;
    program_ = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestTableKeys::seatAndDeal(int card)
{
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+" + QByteArray::number(card) + "+");
}

// From the chat entry, where typing starts, one Tab reaches the grid; then START GAME for the
// hosting player, the ten phrase and sound buttons and the chat's parts, and back to the entry;
// Shift+Tab goes the other way.
void TestTableKeys::tabGoesRoundTheTable()
{
    startProgram({});
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window(), "label_playername1"), QStringLiteral("You"), 10000);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QStringList expected{"image_card11", "button_start"};
    for (int n = 1; n <= 10; ++n)
        expected << QStringLiteral("b_phrase%1").arg(n);
    expected << "button_smilies"
             << "mainchat"
             << "mychat";
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, expected);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("mainchat"));

    // Once the game runs START GAME is gone, and Tab goes from the grid to the phrases.
    element<QWidget>(window(), "button_start")->hide();
    QVERIFY(tabTo(QStringLiteral("image_card11")));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("b_phrase1"));
}

void TestTableKeys::arrowsMoveTheFocusFrame()
{
    startProgram({"Ann"});
    QVERIFY(tabTo(QStringLiteral("image_card11")));
    auto* square11 = element<QWidget>(window(), "image_card11");
    const QImage framed = square11->grab().toImage();

    const struct
    {
        int key;
        const char* square;
    } moves[] = {{Qt::Key_Right, "image_card12"}, {Qt::Key_Right, "image_card13"},
                 {Qt::Key_Down, "image_card23"},  {Qt::Key_End, "image_card25"},
                 {Qt::Key_Right, "image_card25"}, {Qt::Key_Home, "image_card21"},
                 {Qt::Key_Left, "image_card21"},  {Qt::Key_Up, "image_card11"},
                 {Qt::Key_Up, "image_card11"}};
    for (const auto& move : moves) {
        press(move.key);
        QCOMPARE(focusName(), QLatin1String(move.square));
    }
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("image_card51"));
    QCOMPARE(window().game().board().keys().row(), 5);
    QCOMPARE(window().game().board().keys().column(), 1);

    // The frame is drawn on the square that has the focus, and only there.
    const QImage plain = square11->grab().toImage();
    QVERIFY(framed != plain);
    QVERIFY(element<QWidget>(window(), "image_card51")->grab().toImage() != plain);

    // Tab leaves the grid and comes back to the square last visited.
    press(Qt::Key_Tab);
    QVERIFY(!gridHasFocus());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("image_card51"));
}

void TestTableKeys::enterAndSpacePlaceLikeAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestTableKeys::enterAndSpacePlaceLikeAClick()
{
    QFETCH(int, key);
    startProgram({"Ann"});
    QSignalSpy placed(&window().game().board(), &client::BoardView::placementRequested);
    QVERIFY(tabTo(QStringLiteral("image_card11")));

    // No card waiting yet: nothing.
    press(key);
    QCOMPARE(placed.size(), 0);

    seatAndDeal(5);
    press(Qt::Key_Right);
    press(key);
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first().first().toInt(), 12);
    // Until the host answers, a second press asks for nothing.
    press(key);
    QCOMPARE(placed.size(), 1);

    // The answer uses the replacement; a filled square then only sounds "invalid".
    feed("CMD_placecard+1+12+25+5+9+t+0+");
    press(key);
    QCOMPARE(placed.size(), 1);
    QCOMPARE(sounds_.played.last(), QStringLiteral("invalid"));
    press(Qt::Key_Down);
    press(key);
    QCOMPARE(placed.size(), 2);
    QCOMPARE(placed.last().first().toInt(), 22);
}

// Arrows, Home, End and Enter belong to the entry while it has the focus.
void TestTableKeys::chatEntryKeepsItsKeys()
{
    startProgram({"Ann"});
    seatAndDeal(5);
    QSignalSpy placed(&window().game().board(), &client::BoardView::placementRequested);
    auto* entry = element<QLineEdit>(window(), "mychat");
    // The round took the focus to the grid; Ctrl+T goes back to the chat line.
    press(Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QTest::keyClicks(entry, QStringLiteral("hello"));
    QCOMPARE(entry->text(), QStringLiteral("hello"));
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    QCOMPARE(entry->cursorPosition(), 3);
    press(Qt::Key_Home);
    QCOMPARE(entry->cursorPosition(), 0);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QCOMPARE(entry->text(), QStringLiteral(" hello"));
    press(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QCOMPARE(placed.size(), 0);
    QCOMPARE(window().game().board().keys().row(), 1);
    QCOMPARE(window().game().board().keys().column(), 1);
}

// A whole solo game against Klot, started and played with key presses only, at fast clocks.
void TestTableKeys::wholeSoloGameByKeys()
{
    startProgram({}, 0.05);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window(), "label_playername1"), QStringLiteral("You"), 10000);

    // START GAME, then the dialog's own START GAME, which has its focus; Down and Up pick three
    // rounds.
    QVERIFY(tabTo(QStringLiteral("button_start")));
    press(Qt::Key_Return);
    client::GameOptionsDialog& dialog = program_->optionsDialog();
    QTRY_VERIFY(dialog.isVisible());
    // A dialog counts as active while its parent is (qWaitForWindowActive would not wait).
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(focusName(), QStringLiteral("button_start"));
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Down);
    QCOMPARE(dialog.rounds(), 1);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(dialog.rounds(), 3);
    QCOMPARE(focusName(), QStringLiteral("button_start"));
    press(Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    // The window manager's part: the main window is active again once the dialog is gone.
    window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window());

    auto* winnerPanel = element<QWidget>(window(), "panel_winner");
    client::BoardView& board = window().game().board();
    const client::ClientState& me = window().context().state;
    int placements = 0;
    int rounds = 0;
    QString shownRound;
    QElapsedTimer clock;
    clock.start();
    while (!winnerPanel->isVisible()) {
        QVERIFY2(clock.elapsed() < 180000, "the game did not end");
        QTest::qWait(1);
        if (me.currentPlayer != me.ownSeat || board.state().waitingCard == 0)
            continue;
        if (!gridHasFocus())
            QVERIFY(tabTo(QStringLiteral("image_card%1")
                              .arg(cellCode(board.keys().row(), board.keys().column())),
                          Qt::ShiftModifier));
        if (textOf(window(), "label_roundnum") != shownRound) {
            shownRound = textOf(window(), "label_roundnum");
            ++rounds;
        }
        // Squares in reading order; the fifth card replaces the first one.
        int target = 0;
        const int cardsLeft =
            textOf(window(), "label_cardcount").section(QLatin1Char(' '), 2).toInt();
        if (cardsLeft == kCardsPerRound - 4) {
            target = cellCode(1, 1);
        } else {
            for (int r = 1; r <= kGridSize && !target; ++r)
                for (int c = 1; c <= kGridSize && !target; ++c)
                    if (board.state().board.at(r, c) == 0)
                        target = cellCode(r, c);
        }
        QVERIFY(target);
        while (board.keys().row() < cellRow(target))
            press(Qt::Key_Down);
        while (board.keys().row() > cellRow(target))
            press(Qt::Key_Up);
        while (board.keys().column() < cellColumn(target))
            press(Qt::Key_Right);
        while (board.keys().column() > cellColumn(target))
            press(Qt::Key_Left);
        QCOMPARE(focusName(), QStringLiteral("image_card%1").arg(target));
        press(placements % 2 ? Qt::Key_Space : Qt::Key_Return);
        ++placements;
        QCOMPARE(me.currentPlayer, 0);
    }
    QVERIFY(textOf(window(), "label_roundnum").endsWith(QLatin1String(" of 3")));
    QVERIFY(rounds >= 3);
    QCOMPARE(placements, rounds * kCardsPerRound);
    QCOMPARE(textOf(window(), "label_status"), QStringLiteral("Game Over!"));
    QCOMPARE(sounds_.played.count(QStringLiteral("replace")), rounds);
    QVERIFY(!sounds_.played.contains(QStringLiteral("invalid")));
}

void TestTableKeys::playTakesTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("START GAME") << "button_start";
    QTest::newRow("a phrase button") << "b_phrase1";
    QTest::newRow("the chatter sounds") << "b_phrase10";
    QTest::newRow("the chat") << "mainchat";
    QTest::newRow("the empty chat line") << "mychat";
}

// A game's start takes the focus off START GAME before it goes, never onto a phrase button, and
// the round's first card brings it to the grid.
void TestTableKeys::playTakesTheFocus()
{
    QFETCH(QString, from);
    startProgram({"Ann"});
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    element<QWidget>(window(), "button_start")->show();
    element<QWidget>(window(), from)->setFocus();
    QCOMPARE(focusName(), from);
    feed("CMD_startgame+Ann+5+120++");
    QVERIFY2(from == QLatin1String("mychat") || gridHasFocus(), qPrintable(focusName()));
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+5+");
    QCOMPARE(focusName(), QStringLiteral("image_card11"));
}

// The next round starts where the player last was; a square already taken (a board brought
// back after a reconnection) gives way to the first empty one.
void TestTableKeys::focusReturnsWherePlayWas()
{
    startProgram({"Ann"});
    seatAndDeal(5);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    QCOMPARE(focusName(), QStringLiteral("image_card22"));
    element<QWidget>(window(), "b_phrase3")->setFocus();
    feed("CMD_nextplayer+1+2+");
    feed("CMD_acard+1+7+");
    QCOMPARE(focusName(), QStringLiteral("image_card22"));

    element<QWidget>(window(), "mainchat")->setFocus();
    feed("CMD_loadboard+1+7+20+1+1+3+2+2+4+");
    window().game().focus().focusGrid();
    QCOMPARE(focusName(), QStringLiteral("image_card12"));
}

// A line half typed keeps the focus in the chat when a round starts.
void TestTableKeys::typingKeepsTheChat()
{
    startProgram({"Ann"});
    auto* entry = element<QLineEdit>(window(), "mychat");
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QTest::keyClicks(entry, QStringLiteral("hel"));
    seatAndDeal(5);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QCOMPARE(entry->text(), QStringLiteral("hel"));
}

void TestTableKeys::lettersOnTheGridGoToTheChat()
{
    startProgram({"Ann"});
    seatAndDeal(5);
    QVERIFY(gridHasFocus());
    press(Qt::Key_H);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    press(Qt::Key_I);
    QCOMPARE(element<QLineEdit>(window(), "mychat")->text(), QStringLiteral("hi"));
}

// The window's own keys: to the grid and the chat, the best round, the table's state and the
// last chat line spoken, and a new game for the hosting player.
void TestTableKeys::shortcuts()
{
    startProgram({"Ann"});
    seatAndDeal(5);
    client::Announcer& announcer = window().game().announcer();
    announcer.setChatGap(std::chrono::milliseconds(1));
    QSignalSpy said(&announcer, &client::Announcer::said);
    QTRY_VERIFY(!announcer.hasPending());
    said.clear();

    press(Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    press(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("image_card11"));

    press(Qt::Key_F2);
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.last().first().toString(),
             QStringLiteral("Round 1 of 5, 2:00 left. Six of clubs to place, 26 cards left, "
                            "replacement available. Ann 0, Klot 0."));

    // The table's own status lines are in the chat too.
    press(Qt::Key_F3);
    QCOMPARE(said.last().first().toString(), QStringLiteral("You have started a game."));
    feed("CMD_chat+3+Cat chats: well played :)#12|clBlack");
    press(Qt::Key_F3);
    QCOMPARE(said.last().first().toString(), QStringLiteral("Cat chats: well played smiley"));

    // No round scored yet: the best round says so; once there is one, it opens with the keys.
    said.clear();
    press(Qt::Key_B, Qt::ControlModifier);
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.last().first().toString(), QStringLiteral("No round has been scored yet."));
    feed("CMD_thebestround+1+20+c+11+14+s+1+20");
    client::BestRoundWindow& best = program_->bestRoundWindow();
    QVERIFY(best.isVisible());
    QVERIFY(QApplication::activeWindow() != &best);
    press(Qt::Key_B, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), &best);
    QTest::keyClick(&best, Qt::Key_Escape);
    QVERIFY(!best.isVisible());

    // Ctrl+N is Start Game, which seat 1 holds as the hosting player.
    window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window());
    QVERIFY(menuItem(window(), "StartGame1")->isEnabled());
    press(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(program_->optionsDialog().isVisible());
}

// Quitting in the middle of a game asks first, and Enter keeps playing; outside a game the
// window closes at once.
void TestTableKeys::quitAsksDuringAGame()
{
    startProgram({"Ann"});
    seatAndDeal(5);
    QSignalSpy closed(&window(), &app::MainWindow::closed);
    press(Qt::Key_Q, Qt::ControlModifier);
    QMessageBox* box = openBox(kTableGameQuestion);
    QVERIFY(box);
    QVERIFY(window().isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!openBox(kTableGameQuestion));
    QVERIFY(window().isVisible());
    QCOMPARE(closed.size(), 0);

    window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window());
    press(Qt::Key_Q, Qt::ControlModifier);
    box = openBox(kTableGameQuestion);
    QVERIFY(box);
    QTest::mouseClick(box->findChild<QPushButton*>("button_quit"), Qt::LeftButton);
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!window().isVisible());
}

// One question for every way of closing, in words that say what quitting ends, and none when
// nothing does. The question's title and text, and the quit button's caption (empty: no question).
void TestTableKeys::quitQuestionSaysWhatEnds_data()
{
    using Mode = client::StartPlan::Mode;
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("atTable");
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quit");

    const QString solo =
        QStringLiteral("Your game against Klot is still running. Quit and leave it?");
    const QString hosted =
        QStringLiteral("A game is running at your table. Closing the window ends it for everyone "
                       "there. Close it anyway?");
    QTest::newRow("solo, game running")
        << Mode::Solo << true << true << "Quit Quintara?" << solo << "Quit";
    QTest::newRow("solo, no game") << Mode::Solo << true << false << ""
                                   << ""
                                   << "";
    QTest::newRow("own table, game running")
        << Mode::Host << true << true << "Close Your Table?" << hosted << "Close It";
    QTest::newRow("own table, no game") << Mode::Host << true << false << ""
                                        << ""
                                        << "";
    QTest::newRow("own table closed under a game")
        << Mode::Host << false << true << "Quit Quintara?" << kTableGameQuestion << "Quit";
    QTest::newRow("another's table, game running")
        << Mode::Join << true << true << "Quit Quintara?" << kTableGameQuestion << "Quit";
    QTest::newRow("another's table, no game") << Mode::Join << true << false << ""
                                              << ""
                                              << "";
    QTest::newRow("seated by hand, game running")
        << Mode::Unconnected << false << true << "Quit Quintara?" << kTableGameQuestion << "Quit";
}

void TestTableKeys::quitQuestionSaysWhatEnds()
{
    QFETCH(client::StartPlan::Mode, mode);
    QFETCH(bool, atTable);
    QFETCH(bool, gameRunning);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, quit);

    QWidget window;
    app::QuitQuestion question(&window, [&] { return app::quitStake(mode, atTable, gameRunning); });
    QCOMPARE(question.mayClose(), quit.isEmpty());
    QCOMPARE(bool(question.box()), !quit.isEmpty());
    if (!question.box())
        return;
    QMessageBox* box = question.box();
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->findChild<QPushButton*>("button_quit")->text().remove(u'&'), quit);
    // Enter and Escape keep playing.
    QCOMPARE(box->defaultButton(), box->findChild<QPushButton*>("button_stay"));
    QCOMPARE(box->escapeButton(), box->findChild<QPushButton*>("button_stay"));
}

// Every stop of the Tab order looks different while it has the keyboard focus.
void TestTableKeys::everyStopShowsItsFocus()
{
    startProgram({"Ann"});
    element<QWidget>(window(), "button_start")->show();
    QStringList faults;
    QStringList seen;
    for (int i = 0; i < 20; ++i) {
        QWidget* stop = QApplication::focusWidget();
        if (seen.contains(stop->objectName()))
            break;
        seen << stop->objectName();
        // The chat's frame shows its focus around it.
        QWidget* shown =
            stop->objectName() == QLatin1String("mainchat") ? stop->parentWidget() : stop;
        const QImage focused = shown->grab().toImage();
        press(Qt::Key_Tab);
        if (shown->grab().toImage() == focused)
            faults << stop->objectName();
    }
    QVERIFY(seen.size() >= 15);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTableKeys)
#include "test_tablekeys.moc"
