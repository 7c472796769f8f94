/*
 * Drives a whole app::Program through its main window under Qt Test. The program is started with a
 * single argument and port 0, so it never connects. init builds and starts a fresh program before
 * every test, and cleanup deletes it along with any message boxes left behind. Tests find actions
 * and child widgets by object name, using helpers such as menuItem, element, openBox, click and
 * textOf. feed() plays the server's side by handing raw '+'-separated command strings straight to
 * the client session's dispatcher, so game events happen without a socket.
 */
#include "app/instanceguard.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/scaledpanel.h"
#include "host/gameserver.h"
#include "windowprobe.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

using namespace quintara;
using namespace quintara::test;

// The main window's frame: menus, size, place, the best-round window's place, closing, and the
// guard that keeps one game per user.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and cleanup after it, so no test sees menu,
    // sound or window state left by another.
    void init();
    void cleanup();
    // Supplies one row per action for menuTable, which runs once for each row.
    void menuTable_data();
    void menuTable();
    void menusInOrder();
    void menusHaveMnemonics();
    void windowsInOrder();
    void neverSmallerThanTheBoard();
    void resetScreenLocation();
    void botSpeedIsOneOfThree();
    void botSkillReachesTheHost();
    void startGameWhileUnconnected();
    void bestRoundReopensWhereLeft();
    void exitEndsTheProgram();
    void roundsOnlyByTheArrows();
    void playSoundsOffSilencesGameSounds();
    void secondStartRaisesTheFirst();
    void damagedTallyIsToldInFrontOfTheWindow();

private:
    // Bypasses the network entirely. The string goes to the dispatcher exactly as a server line
    // would, e.g. "CMD_timeup+", so a test can order events as it likes.
    void feed(const QByteArray& m)
    {
        program_->mainWindow().game().session().dispatcher().dispatch(m);
    }
    // Owned here and replaced by init for every test. damagedTallyIsToldInFrontOfTheWindow deletes
    // and rebuilds it itself, and sets it to null between steps so a later delete never frees it
    // twice.
    app::Program* program_ = nullptr;
};

void TestMainWindow::init()
{
    client::ClientOptions options;
    // Port 0, together with the single name argument below, keeps the program from joining any
    // server during the tests.
    options.port = 0;
    program_ = new app::Program(options, {"Ann"}); // one argument: stays unconnected
    program_->start();
}

void TestMainWindow::cleanup()
{
    // The program is deleted first. Top-level message boxes found afterwards are still alive, so
    // they are deleted here; otherwise the visible-box count in startGameWhileUnconnected could
    // see one from an earlier test.
    delete program_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

// The expected defaults apply to an unconnected program, which is why Start Game and Reconnect
// expect to be disabled. Numbered suffixes tell apart actions that share a caption, such as
// Classic1 (turn sound) and Classic2 (bot skill), or GreenBack1 and GreenFelt1.
void TestMainWindow::menuTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    // The row's tag is the action's object name, so a failing row names the action it was
    // checking.
    auto row = [](const char* n, const char* cap, const char* sc, bool able, bool on, bool en) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(cap)
                         << QString::fromLatin1(sc) << able << on << en;
    };
    row("StartGame1", "Start Game", "Ctrl+N", false, false, false);
    row("Reconnect1", "Reconnect", "", false, false, false);
    row("JoinTable1", "Join a Table...", "", false, false, true);
    row("HostTable1", "Host a Table...", "", false, false, true);
    row("PlaySolo1", "Play Solo", "", false, false, true);
    row("DailyDeal1", "Play the Day's Deal", "", false, false, true);
    row("Exit1", "Exit", "Ctrl+Q", false, false, true);
    row("PlayWithOthers1", "Play with Others...", "", false, false, true);
    row("PlaySounds1", "Play Sounds", "", true, true, true);
    row("PlayerPhraseSounds1", "Play Chatter Sounds", "", true, false, true);
    row("Classic1", "Classic", "", true, true, true);
    row("New1", "New", "", true, false, true);
    row("Slow1", "Slow", "", true, false, true);
    row("Normal1", "Normal", "", true, true, true);
    row("Fast1", "Fast", "", true, false, true);
    row("Classic2", "Classic", "", true, true, true);
    row("Expert1", "Expert", "", true, false, true);
    row("FourColorDeck1", "Four-Colour Deck", "", true, false, true);
    row("BlueBack1", "Blue", "", true, true, true);
    row("RedBack1", "Red", "", true, false, true);
    row("GreenBack1", "Green", "", true, false, true);
    row("NormalTable1", "Normal", "", true, true, true);
    row("DarkTable1", "Dark", "", true, false, true);
    row("HighContrast1", "High Contrast", "", true, false, true);
    row("GreenFelt1", "Green", "", true, true, true);
    row("BlueFelt1", "Blue", "", true, false, true);
    row("RedFelt1", "Red", "", true, false, true);
    row("TextColor1", "Text Colour", "", false, false, true);
    row("N8", "8", "", true, false, true);
    row("N10", "10", "", true, false, true);
    row("N12", "12", "", true, false, true);
    row("N14", "14", "", true, false, true);
    row("ScrollChatOff2", "Scroll Chat Off", "Ctrl+S", true, false, true);
    row("ClearMainChat1", "Clear Main Chat", "", false, false, true);
    row("SpeakChat1", "Speak Chat Lines", "", true, true, true);
    row("ResetScreenLocation1", "Reset Screen Location", "", false, false, true);
    row("JustWatch1", "Just Watch", "", true, false, true);
    row("ViewTally1", "View Tally", "", false, false, true);
    row("SpyList1", "Spy List", "", false, false, true);
    row("PrhaseList1", "Phrase List", "", false, false, true);
    row("BestRound1", "Best Round", "Ctrl+B", false, false, true);
    row("GoToGrid1", "Go to Grid", "Ctrl+G", false, false, true);
    row("GoToChat1", "Go to Chat", "Ctrl+T", false, false, true);
    row("SayTableState1", "Say Table State", "F2", false, false, true);
    row("SayLastChat1", "Say Last Chat Line", "F3", false, false, true);
    row("Help2", "Contents", "F1", false, false, true);
    row("About1", "About", "", false, false, true);
}

void TestMainWindow::menuTable()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QAction* a = menuItem(program_->mainWindow(), name);
    // Removing '&' compares the visible caption without its mnemonic marker. An action with no
    // shortcut gives an empty string from toString(), which matches the "" in the table.
    QCOMPARE(a->text().remove(QLatin1Char('&')), caption);
    QCOMPARE(a->shortcut().toString(), shortcut);
    QCOMPARE(a->isCheckable(), checkable);
    QCOMPARE(a->isChecked(), checked);
    QCOMPARE(a->isEnabled(), enabled);
}

// Separators are written as "-" so their positions are checked as well. Submenus such as Bot Speed
// appear only by their titles; their items are covered by menuTable.
void TestMainWindow::menusInOrder()
{
    QStringList top;
    for (QAction* a : program_->mainWindow().menuBar()->actions())
        top.append(a->text().remove(QLatin1Char('&')));
    QCOMPARE(top, (QStringList{"File", "Options", "View", "Help"}));
    QStringList file;
    for (QAction* a : program_->mainWindow().menuBar()->actions().at(0)->menu()->actions())
        file.append(a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    QCOMPARE(file, (QStringList{"Start Game", "-", "Reconnect", "Join a Table...",
                                "Host a Table...", "Play Solo", "Play the Day's Deal", "-",
                                "Play with Others...", "-", "Exit"}));
    QStringList options;
    for (QAction* a : program_->mainWindow().menuBar()->actions().at(1)->menu()->actions())
        options.append(a->isSeparator() ? QStringLiteral("-") : a->text().remove(QLatin1Char('&')));
    QCOMPARE(options,
             (QStringList{"Play Sounds", "Play Chatter Sounds", "Turn Sound", "Bot Speed",
                          "Bot Skill", "-", "Cards", "Table", "-", "Text Colour", "Text Size",
                          "Scroll Chat Off", "Clear Main Chat", "Speak Chat Lines",
                          "Reset Screen Location", "-", "Just Watch", "-", "Language"}));
}

namespace {

// Each item of `menu` (and of its submenus) has one mnemonic, different from its neighbours'.
void checkMnemonics(const QList<QAction*>& actions, const QString& where, QStringList& faults)
{
    // Holds the letters already used at this level only. Each recursive call starts empty, so a
    // submenu may reuse a letter that its parent menu already uses.
    QString letters;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString text = a->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Three cases count as a fault: no '&' at all, '&' as the last character, or a second '&'.
        // That means an escaped "&&" is reported too. For "E&xit", amp is 1 and no second '&'
        // follows, so it passes with 'x'.
        if (amp < 0 || amp + 1 >= text.size() || text.indexOf(QLatin1Char('&'), amp + 1) >= 0) {
            faults << where + QStringLiteral(": ") + text;
            continue;
        }
        // Letters are lowered so that "&File" and "&find" count as the same key, matching how
        // Alt+letter ignores case.
        const QChar letter = text.at(amp + 1).toLower();
        if (letters.contains(letter))
            faults << where + QStringLiteral(": ") + text + QStringLiteral(" repeats ") + letter;
        // The letter is added even after a repeat is reported. That changes nothing, because the
        // string only answers contains().
        letters += letter;
        // Only items that passed the check above are descended into. The path keeps the raw text,
        // ampersand included, e.g. "bar/&Options".
        if (a->menu())
            checkMnemonics(a->menu()->actions(), where + QLatin1Char('/') + text, faults);
    }
}

} // namespace

// Alt and a letter reach every menu, and the letters in a menu reach every item.
void TestMainWindow::menusHaveMnemonics()
{
    QStringList faults;
    // At the bar level the actions are the menus themselves, so the menu titles are checked first
    // and each submenu is then walked.
    checkMnemonics(program_->mainWindow().menuBar()->actions(), QStringLiteral("bar"), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestMainWindow::windowsInOrder()
{
    QStringList titles;
    // Entries that are not widgets are identified by object name. The comparison below also fixes
    // the order in which windows() lists them.
    for (QObject* o : program_->windows()) {
        auto* w = qobject_cast<QWidget*>(o);
        titles.append(w ? w->windowTitle() : o->objectName());
    }
    // Only the main window names the game; the others say what they are.
    QCOMPARE(titles, (QStringList{"Quintara", "About Quintara", "Spy List", "Help", "Game Start",
                                  "Phrase Buttons", "Quintara Lobby", "Tally List", "Server",
                                  "Best Round"}));
}

void TestMainWindow::neverSmallerThanTheBoard()
{
    app::MainWindow& w = program_->mainWindow();
    // About 640 by 460 is small enough, the table scaled down to fit.
    w.setBounds(QRect(3, 3, 640, 460));
    QApplication::processEvents();
    QCOMPARE(w.bounds(), QRect(3, 3, 640, 460));
    auto* panel = static_cast<client::ScaledPanel*>(w.boardPanel());
    QVERIFY(panel->scale() < 0.85);
    QVERIFY(QRect(QPoint(0, 0), w.centralWidget()->size()).contains(panel->geometry()));
    // Smaller than that the table would be too small to read: the window stops.
    w.resize(300, 200);
    QApplication::processEvents();
    QCOMPARE(panel->scale(), client::ScaledPanel::kSmallestScale);
    QVERIFY(w.centralWidget()->width() >= qRound(775 * client::ScaledPanel::kSmallestScale) + 4);
    QVERIFY(w.centralWidget()->height() >= qRound(537 * client::ScaledPanel::kSmallestScale) + 4);
    // Refusing to shrink must not enlarge the window past the size it had before the resize.
    QVERIFY(w.bounds().width() <= 640 && w.bounds().height() <= 460);
    // Growing is still allowed, so the minimum only stops shrinking and does not pin the size.
    w.resize(1000, 800);
    QApplication::processEvents();
    QCOMPARE(w.width(), 1000);
}

void TestMainWindow::resetScreenLocation()
{
    app::MainWindow& w = program_->mainWindow();
    // Both windows are moved away from their defaults first, so the reset is seen to move the
    // best-round window as well as the main window.
    program_->bestRoundWindow().setPlace(300, 400);
    w.setBounds(QRect(100, 120, 900, 700));
    menuItem(w, "ResetScreenLocation1")->trigger();
    QCOMPARE(w.bounds(),
             QRect(3, 3, app::MainWindow::kDefaultWidth, app::MainWindow::kDefaultHeight));
    QCOMPARE(program_->bestRoundWindow().bestTop(), 63);
    QCOMPARE(program_->bestRoundWindow().bestLeft(), 45);
}

void TestMainWindow::botSpeedIsOneOfThree()
{
    app::MainWindow& w = program_->mainWindow();
    // Normal is 1000. Slow doubles it to 2000 and Fast halves it to 500, and only the chosen speed
    // item stays checked.
    QCOMPARE(w.botSpeed(), 1000);
    menuItem(w, "Slow1")->trigger();
    QCOMPARE(w.botSpeed(), 2000);
    QVERIFY(menuItem(w, "Slow1")->isChecked());
    QVERIFY(!menuItem(w, "Normal1")->isChecked());
    menuItem(w, "Fast1")->trigger();
    QCOMPARE(w.botSpeed(), 500);
    QVERIFY(menuItem(w, "Fast1")->isChecked());
    QVERIFY(!menuItem(w, "Slow1")->isChecked());
}

void TestMainWindow::botSkillReachesTheHost()
{
    app::MainWindow& w = program_->mainWindow();
    QCOMPARE(w.botSkill(), 0);
    // Skill 0 on the window corresponds to Classic on the host, and 1 to Expert. Triggering a menu
    // item changes both.
    QCOMPARE(program_->server().botSkill(), host::BotSkill::Classic);
    menuItem(w, "Expert1")->trigger();
    QCOMPARE(w.botSkill(), 1);
    QVERIFY(menuItem(w, "Expert1")->isChecked());
    QVERIFY(!menuItem(w, "Classic2")->isChecked());
    QCOMPARE(program_->server().botSkill(), host::BotSkill::Expert);
    menuItem(w, "Classic2")->trigger();
    QCOMPARE(program_->server().botSkill(), host::BotSkill::Classic);
    // A stored value other than 1 means Classic.
    w.setBotSkill(1);
    w.setBotSkill(7);
    QCOMPARE(w.botSkill(), 0);
    QVERIFY(menuItem(w, "Classic2")->isChecked());
}

void TestMainWindow::startGameWhileUnconnected()
{
    program_->mainWindow().game().onStartClicked();
    QVERIFY(openBox(QStringLiteral("You are not connected")));
    // The error box appears in place of the options dialog, not on top of it.
    QVERIFY(!program_->optionsDialog().isVisible());
    // A second error does not stack another box.
    program_->mainWindow().game().onStartClicked();
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxes += qobject_cast<QMessageBox*>(w) && w->isVisible();
    QCOMPARE(boxes, 1);
}

void TestMainWindow::bestRoundReopensWhereLeft()
{
    client::BestRoundWindow& best = program_->bestRoundWindow();
    // Logging in, the player's own entry and a started game come before the best-round message,
    // which then opens the window.
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_thebestround+1+12+c+11+3+s+1+12");
    QVERIFY(best.isVisible());
    // Its first place would cover the player's grid: it opens clear of it instead.
    const QRect grid = program_->mainWindow().game().board().gridOnScreen();
    QVERIFY(!grid.isEmpty());
    // Being off the grid is what matters; the default spot is only checked as one the window
    // avoided here.
    QVERIFY(best.pos() != QPoint(45, 63));
    QVERIFY(!best.frameGeometry().intersects(grid));
    const QPoint beside(grid.right() + 12, 40);
    best.move(beside); // the player drags it away, still clear of the grid
    // The move is handled through the event loop, and only after that do bestTop and bestLeft
    // follow the new position.
    QApplication::processEvents();
    QCOMPARE(best.bestTop(), beside.y());
    QCOMPARE(best.bestLeft(), beside.x());
    // The next player's turn hides the window. The second best-round message then shows whether it
    // reopens at the dragged position, with the new score.
    feed("CMD_nextplayer+1+2+");
    QVERIFY(!best.isVisible());
    feed("CMD_thebestround+1+20+c+11+4+s+1+20");
    QVERIFY(best.isVisible());
    QCOMPARE(best.pos(), beside);
    QCOMPARE(textOf(best, "label_pname"), QStringLiteral("Ann scored: 20"));
    // Clicking this image closes the window.
    click(best, "Image26");
    QVERIFY(!best.isVisible());
}

void TestMainWindow::exitEndsTheProgram()
{
    QSignalSpy finished(program_, &app::Program::finished);
    menuItem(program_->mainWindow(), "Exit1")->trigger();
    // Exit emits finished exactly once and hides the window. Afterwards the remembered bounds
    // equal the current ones, so the window's place is stored on exit.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!program_->mainWindow().isVisible());
    QCOMPARE(program_->mainWindow().rememberedBounds(), program_->mainWindow().bounds());
}

void TestMainWindow::roundsOnlyByTheArrows()
{
    client::GameOptionsDialog& dialog = program_->optionsDialog();
    auto* edit = element<QLineEdit>(dialog, "edit_playtoscore");
    QVERIFY(edit->isReadOnly());
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("UpDown1")));
    auto* up = element<QWidget>(dialog, "UpDown_up");
    auto* down = element<QWidget>(dialog, "UpDown_down");
    dialog.show();
    // Eight clicks up are enough to reach the upper limit of 10, where the up arrow turns
    // disabled. Twelve clicks down then reach the lower limit of 1.
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("10"));
    QVERIFY(!up->isEnabled());
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    // Typing into the read-only edit changes nothing, and setRounds(42) is clamped to 10, so the
    // arrows stay the only way to change the rounds.
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(edit->text(), QStringLiteral("1"));
    dialog.setRounds(42);
    QCOMPARE(edit->text(), QStringLiteral("10"));
}

void TestMainWindow::playSoundsOffSilencesGameSounds()
{
    RecordedSounds sounds;
    // The recorder replaces the real sound output, so each sound's name can be checked.
    program_->mainWindow().context().setSounds(&sounds);
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    // Only the player's own arrival plays a sound; the login message alone plays none.
    QCOMPARE(sounds.played, QStringList{QStringLiteral("entered")});
    menuItem(program_->mainWindow(), "PlaySounds1")->trigger();
    QVERIFY(!menuItem(program_->mainWindow(), "PlaySounds1")->isChecked());
    feed("CMD_newplayerinfo+3+Cat");
    feed("CMD_timeup+");
    // With sounds off, both another player's arrival and the time-up add nothing to the recording.
    QCOMPARE(sounds.played.size(), 1);
    menuItem(program_->mainWindow(), "PlaySounds1")->trigger();
    feed("CMD_timeup+");
    QCOMPARE(sounds.played.last(), QStringLiteral("timeup"));
    // Cleared before the local recorder goes out of scope, so the context holds no pointer to it
    // during cleanup.
    program_->mainWindow().context().setSounds(nullptr);
}

void TestMainWindow::secondStartRaisesTheFirst()
{
    // A fresh UUID keeps this guard apart from a running copy of the game and from other test
    // runs.
    const QString name =
        QStringLiteral("quintara-test-") + QUuid::createUuid().toString(QUuid::Id128);
    app::InstanceGuard first(name);
    QVERIFY(!first.anotherInstanceRunning(true));
    QSignalSpy raised(&first, &app::InstanceGuard::raiseRequested);
    app::InstanceGuard second(name);
    QVERIFY(second.anotherInstanceRunning(true));
    // The first guard learns of the second start asynchronously, so QTRY waits for the signal
    // instead of checking at once.
    QTRY_COMPARE(raised.size(), 1);
    // A guard with a different name finds no other instance, so the check depends on the name.
    app::InstanceGuard other(name + QStringLiteral("-other"));
    QVERIFY(!other.anotherInstanceRunning(true));
}

// The tally is read before the main window is shown; what went wrong is told once the window
// stands, in a box that belongs to it, rather than in one buried behind it.
void TestMainWindow::damagedTallyIsToldInFrontOfTheWindow()
{
    // The program from init was built with the real data location. It is replaced by one that
    // reads from a temporary directory.
    delete program_;
    program_ = nullptr;
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("QUINTARA_DATA");
    qputenv("QUINTARA_DATA", data.path().toLocal8Bit());
    {
        QFile damaged(data.filePath(QStringLiteral("Quintaratally.tld")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Any content that is not a tally will do; only the failure to read it matters here.
        damaged.write("not a tally at all");
    }
    client::ClientOptions options;
    options.port = 0;
    program_ = new app::Program(options, {"Ann"});
    // The environment is restored before start, so the file checks below show that the tally
    // location was fixed when the program was built.
    qputenv("QUINTARA_DATA", oldData);
    // Returns the first top-level box whose text starts with the tally message, or null if there
    // is none.
    auto told = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->text().startsWith(QStringLiteral("Your tally file could not be read")))
                return box;
        }
        return static_cast<QMessageBox*>(nullptr);
    };
    QVERIFY(told());
    // The box already exists after construction but stays hidden until the program starts and its
    // main window stands.
    QVERIFY(!told()->isVisible());
    program_->start();
    QTRY_VERIFY(told()->isVisible());
    QCOMPARE(told()->parentWidget(), &program_->mainWindow());
    // The box names the path the damaged file was moved to, which begins with the tally's name
    // plus ".damaged-".
    QVERIFY(told()->text().contains(data.filePath(QStringLiteral("Quintaratally.tld.damaged-"))));
    // The tally goes on being saved where it was read, whatever the environment says by now.
    delete program_;
    program_ = nullptr;
    // Deleting the program writes the tally again inside the temporary directory, not at the
    // restored location.
    QVERIFY(QFile::exists(data.filePath(QStringLiteral("Quintaratally.tld"))));
}

// Builds the QApplication and runs every private slot. The moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
