/*
 * Runs a whole table end to end over loopback: one program hosts with Ann seated, a second joins
 * as Bob, four TestClient connections take seats 3 to 6, and a third program joins as Eve and can
 * only watch. Checks cover typed chat, "/me" lines, phrase buttons, chatter sounds under each
 * player's sound switch, the host's spy list, and what Eve's program shows once the host removes
 * her. Every step that crosses the network is waited for with a QTRY macro bounded by kWait, and
 * the steps must run in order because each one relies on the table the earlier ones built.
 */
#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/seatsview.h"
#include "host/gameserver.h"
#include "talk/chatentry.h"
#include "talk/chatview.h"
#include "talk/spylistwindow.h"
#include "testclient.h"
#include "windowprobe.h"

#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <memory>

using namespace quintara;
using namespace quintara::test;

// Real windows talking through a real host over loopback.
class TestTableTalk : public QObject
{
    Q_OBJECT

private slots:
    void playersTalkAndTheHostRemovesASpy();
};

namespace {

// Upper bound in milliseconds for each QTRY wait; the macros poll until the expected state arrives
// over the sockets or this time runs out.
constexpr int kWait = 20000;

// Options shared by every program here: the host is given port 0, and its real port is read back
// from its server once it is running; joiners get that port.
client::ClientOptions fastOptions(quint16 port)
{
    client::ClientOptions options;
    options.port = port;
    options.timeScale = 0.05;
    options.presencePort = 1; // nothing listens there
    return options;
}

// A substring match on the plain text, so markup a player typed is only found if it is shown
// literally rather than rendered.
bool chatShows(app::MainWindow& window, const QString& text)
{
    return window.chat().toPlainText().contains(text);
}

// Focus goes to the named chat entry first so the simulated keystrokes and the closing Return land
// there.
void typeAndSend(app::MainWindow& window, const QString& text)
{
    auto* entry = element<talk::ChatEntry>(window, "mychat");
    entry->setFocus();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

} // namespace

void TestTableTalk::playersTalkAndTheHostRemovesASpy()
{
    app::Program ann(fastOptions(0),
                     {QStringLiteral("Ann"), QStringLiteral("127.0.0.1"), QStringLiteral("true")});
    RecordedSounds annSounds;
    ann.mainWindow().context().setSounds(&annSounds);
    ann.start();
    // Ann's own name in seat 1 shows the host is up, which has to hold before its server port is
    // read on the next line.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(ann.mainWindow(), "label_playername1"), QStringLiteral("Ann"),
                              kWait);
    const quint16 port = ann.server().serverPort();

    app::Program bob(fastOptions(port),
                     {QStringLiteral("Bob"), QStringLiteral("127.0.0.1"), QStringLiteral("join")});
    RecordedSounds bobSounds;
    bob.mainWindow().context().setSounds(&bobSounds);
    bob.start();
    // Bob's name in seat 2 of Ann's window shows the join went through the host.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(ann.mainWindow(), "label_playername2"), QStringLiteral("Bob"),
                              kWait);
    app::MainWindow& annWindow = ann.mainWindow();
    app::MainWindow& bobWindow = bob.mainWindow();

    typeAndSend(bobWindow, QStringLiteral("hello <b>all</b> www.example.org"));
    // The tags and the address come out in Ann's plain text exactly as typed, so they reach her as
    // text and not as formatting.
    QTRY_VERIFY_WITH_TIMEOUT(
        chatShows(annWindow, QStringLiteral("Bob chats: hello <b>all</b> www.example.org")), kWait);
    typeAndSend(bobWindow, QStringLiteral("/me waves"));
    // A "/me" line is shown as an action with Bob's name, not with "chats:".
    QTRY_VERIFY_WITH_TIMEOUT(chatShows(annWindow, QStringLiteral(" Bob waves ")), kWait);
    click(bobWindow, "b_phrase6");
    // The phrase button sends a fixed line shown with "says:".
    QTRY_VERIFY_WITH_TIMEOUT(chatShows(annWindow, QStringLiteral("Bob says: Wow, WTG!")), kWait);

    // Ann plays chatter; Bob, with the switch off, reads it as a line. Both switches are on
    // once the settings are loaded at the seat.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(bobWindow, "label_playername2"), QStringLiteral("Bob"), kWait);
    QVERIFY(menuItem(annWindow, "PlayerPhraseSounds1")->isChecked());
    // Triggering the checked item turns Bob's switch off; Ann's stays on.
    menuItem(bobWindow, "PlayerPhraseSounds1")->trigger();
    QVERIFY(!menuItem(bobWindow, "PlayerPhraseSounds1")->isChecked());
    element<QMenu>(bobWindow, "popup_sounds")
        ->findChild<QAction*>(QStringLiteral("wave14"))
        ->trigger();
    // Ann's switch is on, so her recorder gets the sound.
    QTRY_VERIFY_WITH_TIMEOUT(annSounds.played.contains(QStringLiteral("wave14")), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(chatShows(bobWindow, QStringLiteral("Bob: <Chatter Sound> Honk")),
                             kWait);
    // Checked only after Bob's text line has arrived, so his recorder had the chance to play it
    // and did not.
    QVERIFY(!bobSounds.played.contains(QStringLiteral("wave14")));

    // Seats 3 to 6 fill up, so the next one in only watches.
    std::vector<std::unique_ptr<TestClient>> players;
    for (int seat = 3; seat <= 6; ++seat) {
        players.push_back(std::make_unique<TestClient>());
        // join returns false when the seat is not taken, and QVERIFY then ends the test.
        QVERIFY(players.back()->join(port, "P" + QByteArray::number(seat)));
    }
    app::Program eve(fastOptions(port),
                     {QStringLiteral("Eve"), QStringLiteral("127.0.0.1"), QStringLiteral("join")});
    eve.start();
    // With seats 1 to 6 taken, Ann's spy list holds Eve alone.
    QTRY_COMPARE_WITH_TIMEOUT(ann.spyListWindow().entries(), QStringList{QStringLiteral("7: Eve")},
                              kWait);
    QTRY_VERIFY_WITH_TIMEOUT(chatShows(eve.mainWindow(), QStringLiteral("You are spying.")), kWait);

    // Made before the removal so that any finished emission from Eve's program is counted.
    QSignalSpy eveGone(&eve, &app::Program::finished);
    auto* list = element<QListWidget>(ann.spyListWindow(), "listbox_spys");
    // The pointer is placed over the centre of the list's only entry before the remove item is
    // triggered.
    ann.spyListWindow().onPointerMoved(list->visualItemRect(list->item(0)).center());
    ann.spyListWindow().removeItem()->trigger();
    // Eve's window stays, says that her connection has ended and offers the ways on.
    QTRY_VERIFY_WITH_TIMEOUT(eve.tables().endDialog().isVisible(), kWait);
    QCOMPARE(eve.tables().endDialog().windowTitle(), QStringLiteral("Removed from the Table"));
    QVERIFY(eve.mainWindow().isVisible());
    // No finished signal: Eve's program keeps running after losing the table.
    QCOMPARE(eveGone.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ann.spyListWindow().entries().isEmpty(), kWait);
    // Checked without a wait because the spy list has already emptied by this point.
    QVERIFY(chatShows(annWindow, QStringLiteral("Eve has left.")));

    // Bob's window cannot remove anyone: its spy list item stays off.
    QVERIFY(!bob.spyListWindow().removeItem()->isEnabled());
}

QTEST_MAIN(TestTableTalk)
#include "test_tabletalk.moc"
