/*
 * Runs a solo game to its end after changing the bot speed, the chat text size, the sound switch
 * and the rounds count. It then destroys that program and builds another on the same data folder
 * to check that the tally, the followed player and those settings come back. The first program
 * lives in an inner block, so it is gone before the second is built. Both programs find the folder
 * through the QUINTARA_DATA variable, which is set before either exists.
 */
#include "client/gameoptionsdialog.h"
#include "client/tallywindow.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace quintara;
using namespace quintara::test;

// What a player finds after a restart: a solo game played to its end, the window closed, the
// program started again.
class TestRestart : public QObject
{
    Q_OBJECT

private slots:
    void tallyAndSettingsComeBack();
};

namespace {

// Both programs get identical options, so anything that differs after the restart can only come
// from the data folder.
client::ClientOptions fastSolo()
{
    client::ClientOptions options;
    options.port = 0;
    options.timeScale = 0.01;
    options.hostSeed = 5;
    options.presencePort = 1; // nothing listens there
    return options;
}

bool seated(app::MainWindow& window)
{
    // qWaitFor returns false after 20 seconds without "You" in seat 1, so callers fail under
    // QVERIFY instead of hanging.
    return QTest::qWaitFor([&] { return textOf(window, "label_playername1") == "You"; }, 20000);
}

} // namespace

void TestRestart::tallyAndSettingsComeBack()
{
    QTemporaryDir data;
    // Set before any program is built, so both programs use this folder.
    qputenv("QUINTARA_DATA", data.path().toLocal8Bit());
    QString highest;
    {
        // The block's end destroys this program before the second one is made.
        app::Program program(fastSolo(), {});
        app::MainWindow& window = program.mainWindow();
        program.start();
        QVERIFY(seated(window));
        menuItem(window, "Fast1")->trigger();
        menuItem(window, "N12")->trigger();
        menuItem(window, "PlaySounds1")->trigger();

        // A one-round game; the player places nothing and Klot wins it.
        click(window, "button_start");
        // The rounds are set in the dialog before its own start button is pressed, so the game
        // lasts one round.
        program.optionsDialog().setRounds(1);
        click(program.optionsDialog(), "button_start");
        QTRY_COMPARE_WITH_TIMEOUT(textOf(window, "label_playername2"), QStringLiteral("Klot"),
                                  20000);
        // Klot is followed from the tally window while the game runs.
        menuItem(window, "ViewTally1")->trigger();
        client::TallyWindow& tally = program.tallyWindow();
        QVERIFY(tally.isVisible());
        auto* followList = element<QListWidget>(tally, "checklist");
        // The list holds exactly one entry, Klot, and checking it is what the second program must
        // find again.
        QCOMPARE(followList->count(), 1);
        followList->item(0)->setCheckState(Qt::Checked);

        // The whole round may take up to a minute, even at the shortened time scale.
        QTRY_VERIFY_WITH_TIMEOUT(element<QWidget>(window, "panel_winner")->isVisible(), 60000);
        QCOMPARE(textOf(window, "label_winner1"), QStringLiteral("Klot has Won the Game!"));
        QCOMPARE(textOf(tally, "mylabel_1"), QStringLiteral("1"));
        QCOMPARE(textOf(tally, "mylabel_2"), QStringLiteral("0"));
        // The highest score is kept as shown rather than compared with a fixed number, and it must
        // match after the restart.
        highest = textOf(tally, "mylabel_3");
        menuItem(window, "Exit1")->trigger();
    }

    app::Program program(fastSolo(), {});
    app::MainWindow& window = program.mainWindow();
    client::TallyWindow& tally = program.tallyWindow();
    // The tally is there from the start; the settings once the host seats the player.
    QCOMPARE(textOf(tally, "mylabel_1"), QStringLiteral("1"));
    QCOMPARE(textOf(tally, "mylabel_3"), highest);
    program.start();
    QVERIFY(seated(window));
    QVERIFY(menuItem(window, "Fast1")->isChecked());
    // A Fast speed reads back as 500, the same value the settings file stores for Fast1.
    QCOMPARE(window.botSpeed(), 500);
    QVERIFY(menuItem(window, "N12")->isChecked());
    QCOMPARE(window.chat().pointSize(), 12);
    QVERIFY(!menuItem(window, "PlaySounds1")->isChecked());
    QCOMPARE(program.optionsDialog().rounds(), 1);

    auto* followed = element<QListWidget>(tally, "listbox_tally");
    QCOMPARE(followed->count(), 1);
    QCOMPARE(followed->item(0)->text(), QStringLiteral("Klot"));
    QCOMPARE(followed->item(0)->checkState(), Qt::Checked);
    followed->setCurrentRow(0);
    QCOMPARE(textOf(tally, "label_hisnametop"), QStringLiteral("Klot's Tally"));
    QCOMPARE(textOf(tally, "label_1") + textOf(tally, "label_2"), QStringLiteral("11"));
    QCOMPARE(textOf(tally, "label_5") + textOf(tally, "label_6"), QStringLiteral("00"));
}

QTEST_MAIN(TestRestart)
#include "test_restart.moc"
