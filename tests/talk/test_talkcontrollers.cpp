/*
 * Tests the talk controllers against FakeTable, which supplies login state, the host flag, the own
 * seat and seat names. It also records every framed message sent, every status line and every
 * error. Chat tests type into the controller's entry and read back the framed wire bytes, or feed
 * relayed lines through readRelayedLine and inspect the view. Phrase tests step a clock held in
 * the fixture to open and close the phrase gate. Spectator tests check the kick menu, the Just
 * Watch item and the spy list by triggering actions as a user would. Some menus are children of
 * the panel widget and are found by object name.
 */
#include "faketable.h"
#include "talk/chatcontroller.h"
#include "talk/chatentry.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "talk/phraseeditor.h"
#include "talk/spectatorcontroller.h"
#include "talk/spylistwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using namespace quintara;
using test::FakeTable;
using test::framed;

class TestTalkControllers : public QObject
{
    Q_OBJECT

private slots:
    void sendingRules_data();
    void sendingRules();
    void receivedLineColour_data();
    void receivedLineColour();
    void entryLinePromptEnterSmileyPaste();
    void linksOpenOnlyWebAddresses();
    void phraseGateIsTwoSecondsOfClock();
    void phrasesPostAsActions_data();
    void phrasesPostAsActions();
    void phraseEditorDoneAndCancel();
    void chatterSoundsSent_data();
    void chatterSoundsSent();
    void chatterSoundsReceived_data();
    void chatterSoundsReceived();
    void justWatchAnnouncements_data();
    void justWatchAnnouncements();
    void kickMenuEnabledStates_data();
    void kickMenuEnabledStates();
    void justWatchForOneselfAsksByTheTick();
    void spyListRemoval();
};

namespace {

struct ChatFixture
{
    // Members are built in declaration order, so the table exists before the controller that is
    // handed a reference to it, and it outlives that controller.
    FakeTable table;
    QWidget panel;
    talk::ChatController chat{table, &panel};

    // A relayed line as the window reads it, shown.
    void receive(net::TalkKind kind, const QByteArray& data)
    {
        const auto line =
            net::readRelayedLine(kind, data, [this](int seat) { return table.seatName(seat); });
        // QVERIFY in a void helper returns from the helper only, but the failure is still recorded
        // against the calling test.
        QVERIFY(line);
        chat.showLine(*line);
    }
};

// The host's announcements as the window reads them, handed on when they read.
void receiveSound(talk::PhraseController& phrases, const QByteArray& data)
{
    // Unreadable announcements are dropped here, so those rows expect no status line.
    if (const auto sound = net::readChatterSound(data))
        phrases.showChatterSound(*sound);
}

void receiveWatching(talk::SpectatorController& spectators, const QByteArray& data)
{
    if (const auto watching = net::readJustWatching(data))
        spectators.onJustWatching(*watching);
}

} // namespace

void TestTalkControllers::sendingRules_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent"); // empty: nothing
    QTest::addColumn<QString>("left");

    // Seat 3 is the fake table's own seat. Every chat and action line carries it and the colour
    // "clBlack", and framed() appends the terminator byte.
    QTest::newRow("chat") << true << "hello" << framed("CMD_chat+3+hello|clBlack") << "";
    QTest::newRow("action") << true << "/me waves" << framed("CMD_action+3+waves|clBlack") << "";
    // Four characters are cut after "/", so without the blank the first letter of the action is
    // lost.
    QTest::newRow("action without blank drops a letter")
        << true << "/mewaves" << framed("CMD_action+3+aves|clBlack") << "";
    QTest::newRow("other slash command") << true << "/help" << QByteArray() << "";
    QTest::newRow("empty line") << true << "" << QByteArray() << "";
    QTest::newRow("plus and bar travel as typed")
        << true << "a+b|c" << framed("CMD_chat+3+a+b|c|clBlack") << "";
    // The character U+00FF is sent in UTF-8 as two bytes, so the terminator byte never appears
    // inside the text.
    QTest::newRow("the character of the terminator byte travels as UTF-8")
        << true << QString::fromLatin1("x\xFFy") << framed("CMD_chat+3+x\xC3\xBFy|clBlack") << "";
    // A NUL goes out as '?', so the message is sent whole.
    QTest::newRow("a NUL cannot cut the message")
        << true << QStringLiteral("x\0y") << framed("CMD_chat+3+x?y|clBlack") << "";
    // Before login nothing is sent and the typed text stays in the entry.
    QTest::newRow("before login the text stays") << false << "hello" << QByteArray() << "hello";
}

void TestTalkControllers::sendingRules()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QFETCH(QString, left);
    ChatFixture f;
    f.table.isLoggedIn = loggedIn;
    f.chat.entry().setText(typed);
    f.chat.sendEntry();
    QCOMPARE(f.table.sent, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    QCOMPARE(f.chat.entry().text(), left);
}

void TestTalkControllers::receivedLineColour_data()
{
    QTest::addColumn<bool>("action");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    // Style 7 is seat 2's style. The text ends at the first bar and the rest is read as the
    // colour.
    QTest::newRow("named colour") << false << QByteArray("2+Ann chats: hello|clNavy")
                                  << "Ann chats: hello " << QColor(0, 0, 128);
    // "$00FF0000" must come out as pure blue (0, 0, 255).
    QTest::newRow("hex colour") << false << QByteArray("2+Ann chats: hi|$00FF0000")
                                << "Ann chats: hi " << QColor(0, 0, 255);
    // Here the text after the first bar is "b|clNavy", which is no colour, so the line falls back
    // to red.
    QTest::newRow("typed bar: cut there, red")
        << false << QByteArray("2+Ann chats: a|b|clNavy") << "Ann chats: a " << QColor(255, 0, 0);
    QTest::newRow("no colour: red")
        << false << QByteArray("2+Ann chats: hi") << "Ann chats: hi " << QColor(255, 0, 0);
    QTest::newRow("unreadable colour: red")
        << false << QByteArray("2+Ann chats: hi|clPlaid") << "Ann chats: hi " << QColor(255, 0, 0);
    // An action line has no lead-in of its own, so the shown text starts with the lead-in blank.
    QTest::newRow("action") << true << QByteArray("2+Ann waves|clBlack") << " Ann waves "
                            << QColor(0, 0, 0);
}

void TestTalkControllers::receivedLineColour()
{
    QFETCH(bool, action);
    QFETCH(QByteArray, data);
    QFETCH(QString, shown);
    QFETCH(QColor, colour);
    ChatFixture f;
    f.receive(action ? net::TalkKind::Action : net::TalkKind::Chat, data);
    QCOMPARE(f.chat.view().document()->lastBlock().text(), shown);
    QCOMPARE(f.chat.view().styleColour(7), colour);
}

void TestTalkControllers::entryLinePromptEnterSmileyPaste()
{
    ChatFixture f;
    talk::ChatEntry& entry = f.chat.entry();
    // The entry starts out holding kPrompt, and typing replaces the prompt rather than adding to
    // it.
    QCOMPARE(entry.text(), talk::ChatEntry::kPrompt);
    QTest::keyClicks(&entry, QStringLiteral("hi"));
    QCOMPARE(entry.text(), QStringLiteral("hi"));
    // Return sends the text and empties the entry.
    QTest::keyClick(&entry, Qt::Key_Return);
    QCOMPARE(f.table.sent, QList<QByteArray>{framed("CMD_chat+3+hi|clBlack")});
    QCOMPARE(entry.text(), QString());

    entry.setText(talk::ChatEntry::kPrompt);
    // A smiley inserted over the prompt replaces it, a second smiley is appended, and the cursor
    // ends after the last one.
    f.chat.insertSmiley(10);
    QCOMPARE(entry.text(), QStringLiteral(":)#10"));
    f.chat.insertSmiley(27);
    QCOMPARE(entry.text(), QStringLiteral(":)#10:)#27"));
    QCOMPARE(entry.cursorPosition(), entry.text().size());

    entry.setText(talk::ChatEntry::kPrompt);
    entry.setCursorPosition(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    // pasteAtEnd adds the clipboard text after the prompt even with the cursor at the start, then
    // moves the cursor to the end.
    entry.pasteAtEnd();
    QCOMPARE(entry.text(), talk::ChatEntry::kPrompt + QStringLiteral("pasted"));
    QCOMPARE(entry.cursorPosition(), entry.text().size());
}

void TestTalkControllers::linksOpenOnlyWebAddresses()
{
    ChatFixture f;
    QList<QUrl> opened;
    bool works = true;
    // The opener records each URL and reports success as works says, so the test can force a
    // failure.
    f.chat.setOpener([&](const QUrl& url) {
        opened.append(url);
        return works;
    });
    talk::ChatView& view = f.chat.view();
    f.receive(net::TalkKind::Chat,
              "1+Ann chats: one www.Example.com three javascript:alert('www.')|clRed");
    QList<QUrl> anchors;
    for (auto it = view.document()->firstBlock().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isAnchor())
            anchors.append(QUrl(it.fragment().charFormat().anchorHref()));
    // Both the www word and the javascript word become anchors, yet only the first opens. Clicking
    // the second reaches no opener and shows no error.
    QCOMPARE(anchors.size(), 2);
    emit view.anchorClicked(anchors[0]);
    emit view.anchorClicked(anchors[1]);
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://www.Example.com"))});
    QVERIFY(f.table.errors.isEmpty());

    works = false;
    emit view.anchorClicked(anchors[0]);
    // When the opener reports failure, the table gets exactly one error line.
    QCOMPARE(f.table.errors, QStringList{QStringLiteral("Cannot open Webpage")});
}

namespace {

struct PhraseFixture
{
    FakeTable table;
    QWidget panel;
    talk::ChatController chat{table, &panel};
    // The controller reads time only through the lambda below, so the tests move now by hand.
    std::chrono::milliseconds now{100000};
    talk::PhraseController phrases{table, chat, table, &panel, [this] { return now; }};
};

} // namespace

void TestTalkControllers::phraseGateIsTwoSecondsOfClock()
{
    PhraseFixture f;
    f.phrases.sayPhrase(1);
    f.now += std::chrono::milliseconds(1999);
    f.phrases.sayPhrase(2); // lost, and does not hold the gate longer
    QCOMPARE(f.table.sent.size(), 1);
    f.now += std::chrono::milliseconds(1);
    // Exactly 2000 ms after the first phrase the gate opens again, because the lost phrase did not
    // restart it.
    QVERIFY(f.phrases.phraseReady());
    f.phrases.sayPhrase(1);
    QCOMPARE(f.table.sent.size(), 2);

    // Before login nothing goes out, yet the gate still closes.
    f.table.isLoggedIn = false;
    f.now += std::chrono::milliseconds(5000);
    f.phrases.sayPhrase(1);
    QCOMPARE(f.table.sent.size(), 2);
    // The gate closed even though nothing went out.
    QVERIFY(!f.phrases.phraseReady());
}

void TestTalkControllers::phrasesPostAsActions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("phrase"); // empty: the built-in one
    QTest::addColumn<QByteArray>("sent");
    // An empty phrase set here falls back to the built-in one, said as an action with "says: " in
    // front.
    QTest::newRow("built-in P6") << 6 << "" << framed("CMD_action+3+says: Wow, WTG!|clBlack");
    QTest::newRow("/me phrase") << 2 << "/me cheers" << framed("CMD_action+3+cheers|clBlack");
    // Only "/me" followed by its blank turns a phrase into a plain action; otherwise the phrase is
    // said as written.
    QTest::newRow("/me without blank is said")
        << 9 << "/mecheers" << framed("CMD_action+3+says: /mecheers|clBlack");
}

void TestTalkControllers::phrasesPostAsActions()
{
    QFETCH(int, button);
    QFETCH(QString, phrase);
    QFETCH(QByteArray, sent);
    PhraseFixture f;
    f.phrases.setPhrase(button, phrase);
    f.phrases.sayPhrase(button);
    QCOMPARE(f.table.sent, QList<QByteArray>{sent});
}

void TestTalkControllers::phraseEditorDoneAndCancel()
{
    PhraseFixture f;
    talk::PhraseEditor editor(&f.panel);
    f.phrases.setEditor(&editor);
    QSignalSpy saved(&f.phrases, &talk::PhraseController::phrasesSaved);

    f.phrases.showPhraseEditor();
    // The editor opens filled with the controller's phrases, which start out as the built-in list.
    QCOMPARE(editor.fields(), talk::builtinPhrases());
    auto* field1 = editor.findChild<QLineEdit*>(QStringLiteral("phrase1"));
    // Each field is limited to 50 characters.
    QCOMPARE(field1->maxLength(), 50);
    field1->setText(QStringLiteral("Closed without Done"));
    // Rejecting discards the edit, so the controller keeps the built-in phrases.
    editor.reject();
    QCOMPARE(f.phrases.phrases(), talk::builtinPhrases());

    f.phrases.showPhraseEditor();
    // Showing the editor again reloads its fields, so the rejected text is gone.
    QCOMPARE(field1->text(), QStringLiteral("Way To Go!"));
    field1->clear();
    // Done stores the fields, empty ones included, and emits phrasesSaved once.
    editor.onDoneClicked();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(f.phrases.phrases().first(), QString());
    f.phrases.sayPhrase(1);
    // A phrase emptied through the editor is sent empty after "says: " and does not fall back to
    // the built-in one.
    QCOMPARE(f.table.sent, QList<QByteArray>{framed("CMD_action+3+says: |clBlack")});
}

void TestTalkControllers::chatterSoundsSent_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("sent");
    // Entry n sends "waven" with the own seat; entry 0 is <Cancel> and sends nothing.
    QTest::newRow("Honk") << true << 14 << framed("CMD_playasound+3+wave14+");
    QTest::newRow("Crying") << true << 20 << framed("CMD_playasound+3+wave20+");
    QTest::newRow("<Cancel>") << true << 0 << QByteArray();
    QTest::newRow("before login") << false << 1 << QByteArray();
}

void TestTalkControllers::chatterSoundsSent()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, entry);
    QFETCH(QByteArray, sent);
    PhraseFixture f;
    f.table.isLoggedIn = loggedIn;
    // Chosen from the menu itself, twice: sounds have no gate.
    auto* menu = f.panel.findChild<QMenu*>(QStringLiteral("popup_sounds"));
    QVERIFY(menu);
    // The menu has 21 entries, with <Cancel> first.
    QCOMPARE(menu->actions().size(), 21);
    QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("Where have you been?"));
    menu->actions().at(entry)->trigger();
    menu->actions().at(entry)->trigger();
    const QList<QByteArray> twice{sent, sent};
    // Each trigger sends again, so a sent sound is expected twice.
    QCOMPARE(f.table.sent, sent.isEmpty() ? QList<QByteArray>() : twice);
}

void TestTalkControllers::chatterSoundsReceived_data()
{
    // With the switch off (the client plays chatter itself while it is on).
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");
    // Seat 3 is Cat in the fake table, and the status line gives the name, the <Chatter Sound> tag
    // and the sound's title. Seat 8 gets no line.
    QTest::newRow("seat 3") << QByteArray("3+wave14+") << "Cat: <Chatter Sound> Honk";
    QTest::newRow("seat 8") << QByteArray("8+wave14+") << "";
    // wave21 names no sound, while the sound name is matched in any case.
    QTest::newRow("no such sound") << QByteArray("3+wave21+") << "";
    QTest::newRow("sound name in capitals")
        << QByteArray("1+WAVE5+") << "Ann: <Chatter Sound> Where have you been?";
    QTest::newRow("seat not a number") << QByteArray("x+wave14+") << "";
}

void TestTalkControllers::chatterSoundsReceived()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    PhraseFixture f;
    receiveSound(f.phrases, data);
    QCOMPARE(f.table.status, line.isEmpty() ? QStringList() : QStringList{line});
}

void TestTalkControllers::justWatchAnnouncements_data()
{
    QTest::addColumn<int>("me");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ticked");
    // The second number is 1 for watching and 2 for playing again. Only an announcement about
    // one's own seat ticks the Just Watch item.
    QTest::newRow("seat 3 watches, seen by seat 1")
        << 1 << QByteArray("3+1") << "Cat is just watching" << false;
    QTest::newRow("seat 3 watches, seen by itself")
        << 3 << QByteArray("3+1") << "Cat is just watching" << true;
    QTest::newRow("seat 3 plays again")
        << 3 << QByteArray("3+2") << "Cat is now playing again" << false;
    // Seats 8 and 0 produce neither a line nor a tick.
    QTest::newRow("seat 8 changes nothing") << 8 << QByteArray("8+1") << "" << false;
    QTest::newRow("seat 0 changes nothing") << 1 << QByteArray("0+1") << "" << false;
}

void TestTalkControllers::justWatchAnnouncements()
{
    QFETCH(int, me);
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    QFETCH(bool, ticked);
    FakeTable table;
    // The table's seat decides whose announcement counts as one's own.
    table.seat = me;
    QWidget panel;
    QAction justWatch(QStringLiteral("Just Watch"));
    justWatch.setCheckable(true);
    talk::SpectatorController spectators(table, table, &panel);
    spectators.setJustWatchItem(&justWatch);
    receiveWatching(spectators, data);
    QCOMPARE(table.status, line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(justWatch.isChecked(), ticked);
}

void TestTalkControllers::kickMenuEnabledStates_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("justWatch");
    QTest::addColumn<QByteArray>("sentOnSet");
    // The columns give whether the remove item and both Just Watch items are enabled. A host may
    // set Just Watch even on a <Waiting> seat but may remove only a named one.
    QTest::newRow("host on a name") << true << "Cat" << true << true << framed("CMD_justwatch+4+1");
    QTest::newRow("host on <Waiting>")
        << true << "<Waiting>" << false << true << framed("CMD_justwatch+4+1");
    QTest::newRow("player on a name") << false << "Cat" << false << false << QByteArray();
}

void TestTalkControllers::kickMenuEnabledStates()
{
    QFETCH(bool, host);
    QFETCH(QString, label);
    QFETCH(bool, remove);
    QFETCH(bool, justWatch);
    QFETCH(QByteArray, sentOnSet);
    FakeTable table;
    table.hosting = host;
    table.seat = 1;
    QWidget panel;
    talk::SpectatorController spectators(table, table, &panel);
    QLabel name(label, &panel);
    // The label's "tag" property carries seat 4, which the menu takes as menuSeat.
    name.setProperty("tag", 4);
    spectators.addNameLabel(&name);
    spectators.showSeatMenu(&name);
    QMenu& menu = spectators.kickMenu();
    QCOMPARE(menu.actions().at(0)->isEnabled(), remove);
    QCOMPARE(menu.actions().at(1)->isEnabled(), justWatch);
    QCOMPARE(menu.actions().at(2)->isEnabled(), justWatch);
    QCOMPARE(spectators.menuSeat(), 4);

    // Items are triggered as the menu would: only enabled ones act.
    for (QAction* item : menu.actions())
        if (item->isEnabled() && item->objectName() != QStringLiteral("UnsetJustWatch1"))
            item->trigger();
    // The kick names own seat 1 and then target seat 4. UnsetJustWatch1 is skipped, so only the
    // set request follows.
    QList<QByteArray> expected;
    if (remove)
        expected.append(framed("CMD_kickhim+1+4+"));
    if (!sentOnSet.isEmpty())
        expected.append(sentOnSet);
    QCOMPARE(table.sent, expected);
}

void TestTalkControllers::justWatchForOneselfAsksByTheTick()
{
    FakeTable table;
    QWidget panel;
    QAction justWatch(QStringLiteral("Just Watch"));
    justWatch.setCheckable(true);
    talk::SpectatorController spectators(table, table, &panel);
    spectators.setJustWatchItem(&justWatch);

    // Triggering asks the host but leaves the item unticked until the host answers. Two clicks
    // therefore send the same request twice and leave the item clear.
    justWatch.trigger();
    justWatch.trigger();
    QVERIFY(!justWatch.isChecked());
    QCOMPARE(table.sent,
             (QList<QByteArray>{framed("CMD_justwatch+3+1"), framed("CMD_justwatch+3+1")}));
    // The host's announcement for seat 3 is what ticks the item.
    receiveWatching(spectators, "3+1");
    QVERIFY(justWatch.isChecked());
    // Triggering a ticked item asks to play again with "+2", and the tick stays until the host
    // answers.
    justWatch.trigger();
    QVERIFY(justWatch.isChecked());
    QCOMPARE(table.sent.last(), framed("CMD_justwatch+3+2"));
    // Starting a game clears the tick.
    spectators.gameStarted();
    QVERIFY(!justWatch.isChecked());

    table.seat = 8; // spectators cannot
    table.sent.clear();
    justWatch.trigger();
    QVERIFY(table.sent.isEmpty());
}

void TestTalkControllers::spyListRemoval()
{
    FakeTable table;
    table.hosting = true;
    table.seat = 1;
    QWidget panel;
    talk::SpectatorController spectators(table, table, &panel);
    talk::SpyListWindow spyListWindow;
    spectators.setSpyList(&spyListWindow);
    // Entries read "seat: name", so removing the second entry sends a kick for seat 8 from own
    // seat 1.
    spyListWindow.addSpectator(QStringLiteral("7: Eve"));
    spyListWindow.addSpectator(QStringLiteral("8: Fay"));
    spyListWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spyListWindow));
    auto* list = spyListWindow.findChild<QListWidget*>(QStringLiteral("listbox_spys"));
    QVERIFY(list);

    spyListWindow.setRemoveEnabled(true);
    // Pointing at the second item records its row, 1, in the list's "tag" property.
    spyListWindow.onPointerMoved(list->visualItemRect(list->item(1)).center());
    QCOMPARE(list->property("tag").toInt(), 1);
    spyListWindow.removeItem()->trigger();
    QCOMPARE(table.sent, QList<QByteArray>{framed("CMD_kickhim+1+8+")});

    // Below the last entry: nothing.
    spyListWindow.onPointerMoved(QPoint(10, list->viewport()->height() - 2));
    // -1 means no entry is pointed at, so removal sends nothing.
    QCOMPARE(spyListWindow.pointedEntry(), -1);
    spyListWindow.removeItem()->trigger();
    QCOMPARE(table.sent.size(), 1);

    // A window that does not host never asks.
    spyListWindow.setRemoveEnabled(false);
    spyListWindow.onPointerMoved(list->visualItemRect(list->item(0)).center());
    spyListWindow.removePointed();
    table.hosting = false;
    // requestRemoval checks the host flag itself, so with hosting off even a direct call sends
    // nothing.
    spectators.requestRemoval(7);
    QCOMPARE(table.sent.size(), 1);
}

QTEST_MAIN(TestTalkControllers)
#include "test_talkcontrollers.moc"
