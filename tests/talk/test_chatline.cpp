/*
 * Checks the chat-line text rules with Qt Test. A raw "seat+text" line is split into a lead-in and
 * a body, formatted into styled pieces of words, smilies and links, and compared through a
 * one-string rendering. Further tables pin down which words count as addresses and which of them
 * open a web URL. Others pin down how spoken lines and status lines get their lead-in, and how
 * LinkTable hands out and reuses numbered link slots. Each data function feeds rows to the test of
 * the same name, which fetches the columns by the names the data function declared.
 */
#include "talk/chatline.h"
#include "talk/linktable.h"

#include <QTest>

using namespace quintara::talk;

class TestChatLine : public QObject
{
    Q_OBJECT

private slots:
    void formatsLines_data();
    void formatsLines();
    void linesWithoutStyle_data();
    void linesWithoutStyle();
    void addressMatchesAnyCase_data();
    void addressMatchesAnyCase();
    void opensOnlyWebAddresses_data();
    void opensOnlyWebAddresses();
    void spokenLinesLeadIn_data();
    void spokenLinesLeadIn();
    void statusLinesHaveNoLeadIn_data();
    void statusLinesHaveNoLeadIn();
    void linkSlotsRunZeroThenOneToHundred();
    void reusedSlotForgetsTheOldLink();
    void clearingForgetsEveryLink();
};

namespace {

// The pieces as one text: the lead-in in [], smilies as {n}, links in <>.
QString render(const ChatLine& line)
{
    // An empty lead-in still renders as "[ ]" in the rows below, because the formatter puts a
    // single blank in its place.
    QString out = QLatin1Char('[') + line.leadIn + QLatin1Char(']');
    for (const ChatPiece& piece : line.pieces) {
        switch (piece.kind) {
        case ChatPiece::Kind::Words:
            out += piece.text;
            break;
        case ChatPiece::Kind::Smiley:
            // Smilies print by their index, not by the code typed. The rows expect ":)#12" as {2}
            // and ":)#27" as {17}, and an unreadable or out-of-range code as {0}.
            out += QStringLiteral("{%1}").arg(piece.smiley);
            break;
        case ChatPiece::Kind::Link:
            out += QLatin1Char('<') + piece.text + QLatin1Char('>');
            break;
        }
    }
    return out;
}

} // namespace

void TestChatLine::formatsLines_data()
{
    // "seat+line": the seat's style, and the line led in up to its first colon.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("pieces");

    // Each row's style is the seat plus five for seats 1 to 9 (seat 2 gives 7, seat 9 gives 14),
    // and 0 for the status seat 0. A words piece ends in a blank, so "hello" renders as "hello ".
    QTest::newRow("chat with lead-in") << "2+Ann chats: hello" << 7 << "[Ann chats: ]hello ";
    QTest::newRow("status line, empty lead-in")
        << "0+You are Connected." << 0 << "[ ]You are Connected. ";
    QTest::newRow("action without colon") << "9+Eve waves" << 14 << "[ ]Eve waves ";
    // The smiley code is the two characters after ":)#": in "12b" it reads 12 and leaves "b". A
    // blank piece of words goes in before the smiley.
    QTest::newRow("smiley inside a word") << "3+Bob chats: a:)#12b" << 8 << "[Bob chats: ]a {2}b ";
    QTest::newRow("smiley code 99 gives the first")
        << "1+Al chats: x:)#99y" << 6 << "[Al chats: ]x {0}y ";
    // With fewer than two characters after the mark, the smiley still appears as {0}, and the
    // leftover character is dropped along with any trailing word.
    QTest::newRow("smiley mark at the very end")
        << "1+Al chats: bye:)#" << 6 << "[Al chats: ]bye {0}";
    QTest::newRow("smiley with one character left")
        << "1+Al chats: bye:)#2" << 6 << "[Al chats: ]bye {0}";
    QTest::newRow("smiley code not digits") << "1+Al chats: :)#ab!" << 6 << "[Al chats: ] {0}! ";
    QTest::newRow("last smiley code") << "1+Al chats: :)#27" << 6 << "[Al chats: ] {17}";
    QTest::newRow("two smilies") << "1+Al chats: :)#10:)#11" << 6 << "[Al chats: ] {0} {1}";
    // With no "chats:" style speaker, the first colon still ends the lead-in. That splits the ":)"
    // so that no smiley forms.
    QTest::newRow("a bare line's first colon starts the body") << "1+a:)#12b" << 6 << "[a: ])#12b ";
    QTest::newRow("web word in the middle")
        << "4+one www.example.com three" << 9 << "[ ]one <www.example.com >three ";
    QTest::newRow("web word in capitals")
        << "4+one WWW.EXAMPLE.COM three" << 9 << "[ ]one <WWW.EXAMPLE.COM >three ";
    QTest::newRow("http word") << "4+Di chats: go http://x.org" << 9
                               << "[Di chats: ]go <http://x.org >";
    QTest::newRow("https word like an http one")
        << "4+Di chats: go https://x.org now" << 9 << "[Di chats: ]go <https://x.org >now ";
    // The lead-in is copied as text whole; only the body after the first colon is scanned for
    // links and smilies.
    QTest::newRow("lead-in is never a link or a smiley")
        << "5+www.x.com:)#12: hi" << 10 << "[www.x.com: ])#12: hi ";
    QTest::newRow("runs of blanks stay") << "6+a  b" << 11 << "[ ]a  b ";
    QTest::newRow("markup stays text") << "6+<b>x</b>" << 11 << "[ ]<b>x</b> ";
}

void TestChatLine::formatsLines()
{
    QFETCH(QString, line);
    QFETCH(int, style);
    QFETCH(QString, pieces);
    // Splits the row the way the window does: the digits before the first '+' are the seat, and
    // the rest goes to splitLeadIn, whose two parts go on to the formatter.
    const qsizetype plus = line.indexOf(QLatin1Char('+'));
    const LeadIn split = splitLeadIn(line.mid(plus + 1));
    const auto formatted = formatChatLine(line.left(plus).toInt(), split.leadIn, split.body);
    QVERIFY(formatted);
    QCOMPARE(formatted->style, style);
    QCOMPARE(render(*formatted), pieces);
}

void TestChatLine::linesWithoutStyle_data()
{
    QTest::addColumn<int>("seat");
    // Seats outside the style range produce no line at all from either formatter.
    QTest::newRow("seat beyond the styles") << 10;
    QTest::newRow("negative seat") << -1;
}

void TestChatLine::linesWithoutStyle()
{
    QFETCH(int, seat);
    QVERIFY(!formatChatLine(seat, QString(), QStringLiteral("hello")));
    QVERIFY(!formatSpokenLine(seat, quintara::net::TalkKind::Chat, QStringLiteral("Ann"),
                              QStringLiteral("hello")));
}

void TestChatLine::addressMatchesAnyCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("url");
    // Matching ignores case and finds the marker anywhere in the word, so brackets around it still
    // count.
    QTest::newRow("www") << "www.a.b" << true;
    QTest::newRow("WWW") << "WwW.a.b" << true;
    QTest::newRow("http inside") << "(HTTP://a)" << true;
    QTest::newRow("https") << "https://a.b" << true;
    QTest::newRow("HTTPS inside") << "(HTTPS://a)" << true;
    QTest::newRow("plain word") << "hello" << false;
}

void TestChatLine::addressMatchesAnyCase()
{
    QFETCH(QString, word);
    QFETCH(bool, url);
    QCOMPARE(looksLikeAddress(word), url);
}

void TestChatLine::opensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("opens"); // empty: opens nothing

    QTest::newRow("www gets http") << "www.example.com "
                                   << "http://www.example.com";
    QTest::newRow("capitals") << "WWW.EXAMPLE.COM "
                              << "http://www.example.com";
    QTest::newRow("http with path") << "http://x.org/a?b=1  "
                                    << "http://x.org/a?b=1";
    QTest::newRow("https with www") << "https://www.x.org "
                                    << "https://www.x.org";
    // A word that looksLikeAddress accepts can still open nothing: any other scheme, or an address
    // that does not start the word, gives no URL.
    QTest::newRow("javascript") << "javascript:alert('www.') "
                                << "";
    QTest::newRow("local file") << "file:///etc/www.conf "
                                << "";
    QTest::newRow("other scheme holding http") << "smb://http://x "
                                               << "";
    QTest::newRow("address inside a word") << "see:http://x.org "
                                           << "";
    QTest::newRow("program path") << "C:\\www.exe "
                                  << "";
}

void TestChatLine::opensOnlyWebAddresses()
{
    QFETCH(QString, word);
    QFETCH(QString, opens);
    const auto url = webAddress(word);
    if (opens.isEmpty()) {
        // The message prints the URL when one came back, so a failing row shows what would have
        // opened.
        QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
        return;
    }
    QVERIFY(url);
    QCOMPARE(url->toString(), opens);
}

void TestChatLine::spokenLinesLeadIn_data()
{
    QTest::addColumn<bool>("action");
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("chat") << false << "Ann"
                          << "hello"
                          << "[Ann chats: ]hello ";
    // The name the table knows is the lead-in whole, whatever it holds.
    QTest::newRow("name with a colon") << false << "A:B www.x.org"
                                       << "hi :)#12"
                                       << "[A:B www.x.org chats: ]hi  {2}";
    // An action has no lead-in of its own, so the speaker goes into the body after a blank
    // lead-in. If the action text holds a colon, the speaker and the text up to that colon become
    // the lead-in instead.
    QTest::newRow("action without colon") << true << "Eve"
                                          << "waves"
                                          << "[ ]Eve waves ";
    QTest::newRow("phrase as an action") << true << "Eve"
                                         << "says: Way To Go!"
                                         << "[Eve says: ]Way To Go! ";
    // With no speaker name, the text's own first colon decides the lead-in, as it does for a raw
    // line.
    QTest::newRow("speaker not known") << false << ""
                                       << "Ann chats: hi"
                                       << "[Ann chats: ]hi ";
}

void TestChatLine::spokenLinesLeadIn()
{
    QFETCH(bool, action);
    QFETCH(QString, speaker);
    QFETCH(QString, text);
    QFETCH(QString, pieces);
    const auto kind = action ? quintara::net::TalkKind::Action : quintara::net::TalkKind::Chat;
    // Seat 4 fixes the expected style at 9 for every row.
    const auto formatted = formatSpokenLine(4, kind, speaker, text);
    QVERIFY(formatted);
    QCOMPARE(formatted->style, 9);
    QCOMPARE(render(*formatted), pieces);
}

void TestChatLine::statusLinesHaveNoLeadIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pieces");
    // The colons in "[::1]:7772" and "0:45" would cut a lead-in if status text were split like a
    // spoken line.
    QTest::newRow("address in brackets") << "Cannot connect to [::1] port 7772."
                                         << "[ ]Cannot connect to [::1] port 7772. ";
    QTest::newRow("address with a port and a time") << "Cannot connect to [::1]:7772 at 0:45."
                                                    << "[ ]Cannot connect to [::1]:7772 at 0:45. ";
    QTest::newRow("link after a colon") << "Read this: https://x.org/a"
                                        << "[ ]Read this: <https://x.org/a >";
}

void TestChatLine::statusLinesHaveNoLeadIn()
{
    // A window's own line is never cut at a colon as if a speaker's name came before it.
    QFETCH(QString, text);
    QFETCH(QString, pieces);
    const auto formatted = formatChatLine(0, QString(), text);
    QVERIFY(formatted);
    QCOMPARE(formatted->style, 0);
    QCOMPARE(render(*formatted), pieces);
}

void TestChatLine::linkSlotsRunZeroThenOneToHundred()
{
    // A fresh table reports -1 as its last link, and the first store takes slot 0.
    LinkTable table;
    QCOMPARE(table.lastLink(), -1);
    QCOMPARE(table.store(QStringLiteral("a")).slot, 0);
    // After slot 100 the counter wraps back to 1, not 0, so slot 0 keeps the first link stored
    // since the last clear.
    for (int slot = 1; slot <= 100; ++slot)
        QCOMPARE(table.store(QStringLiteral("b")).slot, slot);
    QCOMPARE(table.store(QStringLiteral("c")).slot, 1);
    QCOMPARE(table.lastLink(), 1);
}

void TestChatLine::reusedSlotForgetsTheOldLink()
{
    LinkTable table;
    table.store(QStringLiteral("first"));
    // The second link lands in slot 1. The 99 stores after it fill slots 2 to 100, so the next
    // store wraps into slot 1 again.
    const LinkTable::Link old = table.store(QStringLiteral("www.old.org "));
    for (int i = 0; i < 99; ++i)
        table.store(QStringLiteral("x"));
    const LinkTable::Link reused = table.store(QStringLiteral("www.new.org "));
    QCOMPARE(reused.slot, old.slot);
    // The old handle still names slot 1 but no longer resolves, because a later store now holds
    // that slot. Two handles for the same slot are told apart by their second value.
    QVERIFY(!table.address(old));
    QCOMPARE(table.address(reused).value(), QStringLiteral("www.new.org "));
    QCOMPARE(table.address({0, 1}).value(), QStringLiteral("first"));
    // Slot numbers at kSlots or below 0 resolve to nothing.
    QVERIFY(!table.address({LinkTable::kSlots, 1}));
    QVERIFY(!table.address({-1, 1}));
}

void TestChatLine::clearingForgetsEveryLink()
{
    LinkTable table;
    const LinkTable::Link before = table.store(QStringLiteral("www.a.org"));
    // clear() resets the counter. Handles taken before it stay dead even after a new link lands in
    // the same slot 0.
    table.clear();
    QCOMPARE(table.lastLink(), -1);
    QVERIFY(!table.address(before));
    const LinkTable::Link after = table.store(QStringLiteral("www.b.org"));
    QCOMPARE(after.slot, 0);
    QVERIFY(!table.address(before));
    QCOMPARE(table.address(after).value(), QStringLiteral("www.b.org"));
}

QTEST_GUILESS_MAIN(TestChatLine)
#include "test_chatline.moc"
