#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/gridkeys.h"
#include "rules/grid.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>

using namespace quintara;
using namespace quintara::test;

namespace {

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

// From the chat entry, where typing starts, Tab visits the chat's parts, the grid once, START
// GAME for the hosting player, and the ten phrase and sound buttons, then comes back; Shift+Tab
// goes the other way.
void TestTableKeys::tabGoesRoundTheTable()
{
    startProgram({});
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window(), "label_playername1"), QStringLiteral("You"), 10000);
    QCOMPARE(focusName(), QStringLiteral("mychat"));
    QStringList expected{"button_smilies", "mainchat", "image_card11", "button_start"};
    for (int n = 1; n <= 10; ++n)
        expected << QStringLiteral("b_phrase%1").arg(n);
    expected << "mychat";
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, expected);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("b_phrase10"));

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

QTEST_MAIN(TestTableKeys)
#include "test_tablekeys.moc"
