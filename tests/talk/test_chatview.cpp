/*
 * Drives the ChatView widget along the same path the window uses. Status lines go in directly, and
 * other lines are first read as relayed chat and then added as spoken lines with their seat's
 * colour. The tests inspect the document the view builds and the colours the view reports through
 * paintedColour. For shown widgets they also inspect real pixels grabbed from the viewport,
 * because a seat's colour is repainted on earlier lines whenever a newer line changes it. Links
 * are checked through their anchors and linkTarget, then the line cap, the copied text and the
 * scroll lock.
 */
#include "talk/chatview.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using quintara::talk::ChatView;

class TestChatView : public QObject
{
    Q_OBJECT

private slots:
    void statusLineIsPlainBoldStatusColour();
    void peerMarkupStaysText();
    void seatStyleFollowsLatestColour();
    void drawsEarlierLinesInTheLatestColour();
    void linesWithoutSeatAreNotShown_data();
    void linesWithoutSeatAreNotShown();
    void linksAndSmiliesKeepTheirLooks();
    void clickOnLinkOpensItsAddress();
    void linkAfterClearOpensItsOwnAddress();
    void linkWhoseSlotWasReusedOpensNothing();
    void keepsTheLatestLinesOnly();
    void copyIsPlainTextWithoutPictures();
    void scrollOffKeepsTheView();
};

namespace {
// The colour the window passes along with its own status lines.
const QColor kStatus(0, 98, 0);

// A line as the window gets it: "0+" and its own status text, or a chat line as the host relays
// it ("seat+Name chats: text"), read as the window reads it.
void addLine(ChatView& view, const QString& line, const QColor& colour)
{
    // Lines led by "0+" are the window's own text and skip relayed-line reading. Any other line
    // that readRelayedLine refuses is dropped here and never reaches the view.
    if (line.startsWith(QStringLiteral("0+"))) {
        view.addStatusLine(line.mid(2), colour);
        return;
    }
    const auto read = quintara::net::readRelayedLine(quintara::net::TalkKind::Chat,
                                                     quintara::net::wireText(line));
    if (read)
        view.addSpokenLine({read->seat, read->kind, read->speaker, read->text, colour});
}
const QColor kNavy(0, 0, 128);
const QColor kLinkGreen(0, 128, 0);

// Every link's anchor in view order.
QList<QUrl> anchors(const ChatView& view)
{
    QList<QUrl> all;
    // Walks every block and every fragment in it, so anchors come back in document order, one per
    // link fragment.
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                all.append(QUrl(it.fragment().charFormat().anchorHref()));
    return all;
}

int positionIn(const ChatView& view, int block, int offset)
{
    return view.document()->findBlockByNumber(block).position() + offset;
}

QTextCharFormat formatAt(const ChatView& view, int block, int offset)
{
    QTextCursor c(view.document());
    // QTextCursor::charFormat gives the format of the character before the cursor. Stepping one
    // past the offset therefore reads the character at the offset itself.
    c.setPosition(positionIn(view, block, offset) + 1);
    return c.charFormat();
}

QColor paintedAt(const ChatView& view, int block, int offset)
{
    // Asks the view rather than the character format, because the drawn colour of earlier lines
    // follows their seat's latest colour.
    return view.paintedColour(positionIn(view, block, offset));
}

// Where the text from..to (on one visual line) is drawn, in viewport coordinates.
QRect textRect(const ChatView& view, int from, int to)
{
    QTextCursor c(view.document());
    c.setPosition(from);
    const QRect start = view.cursorRect(c);
    c.setPosition(to);
    // Joins the cursor rectangles at both ends and trims two pixels from each side, so that
    // neighbouring glyphs do not fall inside.
    return start.united(view.cursorRect(c)).adjusted(2, 0, -2, 0);
}

QRect wordRect(const ChatView& view, const QString& word)
{
    const int at = view.document()->toPlainText().indexOf(word);
    // A missing word yields an empty rectangle, which drawnIn scans as no pixels and so reports
    // false.
    return at < 0 ? QRect() : textRect(view, at, at + int(word.size()));
}

// Some pixel in the rectangle is drawn in the colour (glyph edges blend into the background, so
// only the strokes' inner pixels are expected to match).
bool drawnIn(const QImage& image, const QRect& rect, const QColor& colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel must lie within 23 of the wanted colour, so blended edge pixels near
            // the colour still count.
            if (qAbs(pixel.red() - colour.red()) < 24 &&
                qAbs(pixel.green() - colour.green()) < 24 &&
                qAbs(pixel.blue() - colour.blue()) < 24)
                return true;
        }
    return false;
}
} // namespace

void TestChatView::statusLineIsPlainBoldStatusColour()
{
    ChatView view;
    addLine(view, QStringLiteral("0+You are Connected."), kStatus);
    // The status line carries a leading blank from its empty lead-in, hence the trimmed
    // comparison.
    QCOMPARE(view.toPlainText().trimmed(), QStringLiteral("You are Connected."));
    // Offset 2 lies inside the text itself, past the lead-in blank.
    QCOMPARE(paintedAt(view, 0, 2), kStatus);
    QCOMPARE(formatAt(view, 0, 2).fontWeight(), int(QFont::Bold));
}

void TestChatView::peerMarkupStaysText()
{
    ChatView view;
    // Markup from a peer must come out as literal characters, and no image element may appear in
    // the HTML the document exports.
    addLine(view, QStringLiteral("0+<b>Eve</b><img src=x> is Connected."), kStatus);
    QVERIFY(view.toPlainText().contains(QStringLiteral("<b>Eve</b><img src=x> is Connected.")));
    QVERIFY(!view.toHtml().contains(QStringLiteral("<img")));
}

void TestChatView::seatStyleFollowsLatestColour()
{
    ChatView view;
    // Seat 2's first line is red and its latest line navy. The earlier seat 2 line, body included
    // at offset 12, must paint navy while seat 3 stays black.
    addLine(view, QStringLiteral("2+Ann chats: hello"), Qt::red);
    addLine(view, QStringLiteral("3+Bob chats: hi"), Qt::black);
    addLine(view, QStringLiteral("2+Ann chats: again"), QColor(0, 0, 128));
    QCOMPARE(view.document()->blockCount(), 3);
    QVERIFY(view.document()->findBlockByNumber(0).text().startsWith(QStringLiteral("Ann chats: ")));
    QCOMPARE(paintedAt(view, 0, 0), QColor(0, 0, 128));
    QCOMPARE(paintedAt(view, 0, 12), QColor(0, 0, 128));
    QCOMPARE(paintedAt(view, 1, 0), QColor(Qt::black));
    // styleForSeat maps the seat to its style, whose current colour is that of the latest seat 2
    // line.
    QCOMPARE(view.styleColour(ChatView::styleForSeat(2)), QColor(0, 0, 128));
}

void TestChatView::drawsEarlierLinesInTheLatestColour()
{
    ChatView view;
    // This test needs a shown, sized window because it grabs pixels from the viewport.
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QColor red(255, 0, 0);
    addLine(view, QStringLiteral("2+Ann chats: earliest"), red);
    // Thirty filler lines push the first line above the top of the viewport, so that word's
    // rectangle has a negative bottom.
    for (int i = 0; i < 30; ++i)
        addLine(view, QStringLiteral("3+Bob chats: filler %1").arg(i), Qt::black);
    addLine(view, QStringLiteral("2+Ann chats: recent www.ann.org :)#12 tail"), red);
    QVERIFY(wordRect(view, QStringLiteral("earliest")).bottom() < 0);
    QVERIFY(
        drawnIn(view.viewport()->grab().toImage(), wordRect(view, QStringLiteral("recent")), red));

    // A line in navy: the earlier line in sight turns navy at once, its link stays green.
    addLine(view, QStringLiteral("2+Ann chats: latest"), kNavy);
    QImage shown = view.viewport()->grab().toImage();
    for (const QString& word :
         {QStringLiteral("recent"), QStringLiteral("tail"), QStringLiteral("latest")}) {
        QVERIFY2(drawnIn(shown, wordRect(view, word), kNavy), qPrintable(word));
        QVERIFY2(!drawnIn(shown, wordRect(view, word), red), qPrintable(word));
    }
    // Links keep their own green whatever the seat's colour, and the other seat's last line stays
    // black.
    QVERIFY(drawnIn(shown, wordRect(view, QStringLiteral("www.ann.org")), kLinkGreen));
    QVERIFY(!drawnIn(shown, wordRect(view, QStringLiteral("www.ann.org")), kNavy));
    QVERIFY(drawnIn(shown, wordRect(view, QStringLiteral("filler 29")), Qt::black));

    // The line scrolled out of sight shows the new colour when scrolled back.
    view.verticalScrollBar()->setValue(0);
    shown = view.viewport()->grab().toImage();
    QVERIFY(drawnIn(shown, wordRect(view, QStringLiteral("earliest")), kNavy));
    QVERIFY(!drawnIn(shown, wordRect(view, QStringLiteral("earliest")), red));

    // A selection is drawn in the selection's colours, over the style's.
    QTextCursor selection(view.document());
    const int at = view.document()->toPlainText().indexOf(QStringLiteral("earliest"));
    selection.setPosition(at);
    selection.setPosition(at + 8, QTextCursor::KeepAnchor);
    view.setTextCursor(selection);
    shown = view.viewport()->grab().toImage();
    const QRect selected = wordRect(view, QStringLiteral("earliest"));
    QVERIFY(!drawnIn(shown, selected, kNavy));
    // Either highlight colour is accepted, since the window may or may not have focus when
    // grabbed.
    QVERIFY(
        drawnIn(shown, selected, view.palette().color(QPalette::Inactive, QPalette::Highlight)) ||
        drawnIn(shown, selected, view.palette().color(QPalette::Active, QPalette::Highlight)));
}

void TestChatView::linesWithoutSeatAreNotShown_data()
{
    QTest::addColumn<QString>("line");
    // Each row is refused either while reading or while formatting, so the document must stay
    // empty.
    QTest::newRow("no plus") << "You are Connected.";
    QTest::newRow("seat not a number") << "x+hello";
    QTest::newRow("seat beyond the styles") << "10+hello";
    QTest::newRow("negative seat") << "-1+hello";
}

void TestChatView::linesWithoutSeatAreNotShown()
{
    QFETCH(QString, line);
    ChatView view;
    addLine(view, line, Qt::black);
    QVERIFY(view.document()->isEmpty());
}

void TestChatView::linksAndSmiliesKeepTheirLooks()
{
    ChatView view;
    addLine(view, QStringLiteral("4+Dan chats: see www.x.org now :)#11"), Qt::red);
    addLine(view, QStringLiteral("4+Dan chats: again"), kNavy);
    const QTextBlock first = view.document()->firstBlock();
    int images = 0;
    // The first line must hold one smiley image and a link fragment drawn green and underlined.
    // Every other fragment is drawn in the seat's latest colour, navy.
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.charFormat().isImageFormat()) {
            ++images;
        } else if (f.text().contains(QStringLiteral("www."))) {
            QCOMPARE(view.paintedColour(f.position()), kLinkGreen);
            QVERIFY(f.charFormat().fontUnderline());
        } else {
            QCOMPARE(view.paintedColour(f.position()), kNavy);
        }
    }
    QCOMPARE(images, 1);
    // The two trailing blanks are the word blank after "now" and the blank put before the smiley.
    QCOMPARE(view.document()->firstBlock().text().remove(QChar::ObjectReplacementCharacter),
             QStringLiteral("Dan chats: see www.x.org now  "));
}

void TestChatView::clickOnLinkOpensItsAddress()
{
    ChatView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    addLine(view, QStringLiteral("3+Bob chats: www.example.com"), Qt::black);
    // The spy is attached after the line is added, so only the click's signal is counted.
    QSignalSpy opened(&view, &ChatView::openAddress);

    QTextCursor c(view.document());
    // Three characters into "www" lands inside the link, and the centre of that cursor rectangle
    // is clicked. QTRY_COMPARE waits for the signal to arrive.
    c.setPosition(view.document()->toPlainText().indexOf(QStringLiteral("www")) + 3);
    const QPoint at = view.cursorRect(c).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toUrl(), QUrl(QStringLiteral("http://www.example.com")));
}

void TestChatView::linkAfterClearOpensItsOwnAddress()
{
    ChatView view;
    addLine(view, QStringLiteral("1+A chats: www.before.org"), Qt::black);
    const QUrl old = anchors(view).first();
    // Clearing also empties the view's link table, so the next link starts again at slot 0.
    view.clearChat();
    QCOMPARE(view.links().lastLink(), -1);
    addLine(view, QStringLiteral("1+A chats: www.after.org"), Qt::black);
    QCOMPARE(view.linkTarget(anchors(view).first()), QUrl(QStringLiteral("http://www.after.org")));
    // The anchor from before the clear still names slot 0, but it resolves to nothing even though
    // slot 0 is in use again.
    QVERIFY(!view.linkTarget(old));
}

void TestChatView::linkWhoseSlotWasReusedOpensNothing()
{
    ChatView view;
    // The 102 links fill slots 0 to 100, and the last one wraps to slot 1, taking it from site1.
    for (int i = 0; i <= 101; ++i)
        addLine(view, QStringLiteral("1+A chats: www.site%1.org").arg(i), Qt::black);
    const QList<QUrl> all = anchors(view);
    QCOMPARE(all.size(), 102);
    QCOMPARE(view.linkTarget(all[0]), QUrl(QStringLiteral("http://www.site0.org")));
    QVERIFY(!view.linkTarget(all[1])); // slot 1 now holds site101
    QCOMPARE(view.linkTarget(all[101]), QUrl(QStringLiteral("http://www.site101.org")));
    QCOMPARE(view.linkTarget(all[2]), QUrl(QStringLiteral("http://www.site2.org")));
    // A slot beyond the table and a plain web address used as an anchor both give no target; only
    // the view's own slot anchors resolve.
    QVERIFY(!view.linkTarget(QUrl(QStringLiteral("chatlink:999/1"))));
    QVERIFY(!view.linkTarget(QUrl(QStringLiteral("http://www.site2.org"))));
}

void TestChatView::keepsTheLatestLinesOnly()
{
    ChatView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Seats cycle 1, 2, 3 by line number, so a line's seat can later be worked out from its
    // number.
    const auto add = [&](int i) {
        addLine(view, QStringLiteral("%1+P chats: line %2").arg(i % 3 + 1).arg(i), Qt::red);
    };
    for (int i = 0; i < ChatView::kMaxLines; ++i)
        add(i);
    QCOMPARE(view.lineCount(), ChatView::kMaxLines);
    QVERIFY(view.document()->firstBlock().text().endsWith(QStringLiteral("line 0 ")));

    // One line more takes a batch off the top; someone reading older lines keeps their place.
    view.setScrollOff(true);
    // With scroll lock on, the view is parked halfway down, and the line under pixel (10, 10) is
    // noted to compare after the trim.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const QString shownLine = view.cursorForPosition(QPoint(10, 10)).block().text();
    add(ChatView::kMaxLines);
    // One line past kMaxLines removes kTrimLines from the top. That leaves kMaxLines + 1 -
    // kTrimLines lines, and the first kept line is number kTrimLines.
    QCOMPARE(view.lineCount(), ChatView::kMaxLines - ChatView::kTrimLines + 1);
    QCOMPARE(view.document()->blockCount(), view.lineCount());
    QVERIFY(view.document()->firstBlock().text().endsWith(
        QStringLiteral("line %1 ").arg(ChatView::kTrimLines)));
    QCOMPARE(view.cursorForPosition(QPoint(10, 10)).block().text(), shownLine);

    // The seat's earlier lines still follow its colour; the others keep theirs.
    addLine(view, QStringLiteral("2+P chats: last"), kNavy);
    const int last = view.document()->blockCount() - 1;
    for (int block = 0; block < last; block += 97) {
        const QTextBlock b = view.document()->findBlockByNumber(block);
        // Word 3 of "P chats: line i" is i, and i mod 3 plus one gives back the seat used when the
        // line was added. Only every 97th block is checked.
        const int seat = b.text().section(QLatin1Char(' '), 3, 3).toInt() % 3 + 1;
        QCOMPARE(paintedAt(view, block, 3), seat == 2 ? kNavy : QColor(Qt::red));
    }
    // Offset 3 falls in "chats", inside the lead-in, which also follows the seat colour.
    QCOMPARE(paintedAt(view, last, 3), kNavy);
}

void TestChatView::copyIsPlainTextWithoutPictures()
{
    ChatView view;
    addLine(view, QStringLiteral("1+A chats: hi :)#12 there"), Qt::black);
    addLine(view, QStringLiteral("0+done"), kStatus);
    view.selectAll();
    // Copied text holds neither the smiley code nor its picture, only blanks, and the status line
    // keeps its lead-in blank after the newline.
    QCOMPARE(view.selectedPlainText(), QStringLiteral("A chats: hi   there \n done "));
}

void TestChatView::scrollOffKeepsTheView()
{
    ChatView view;
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int i = 0; i < 40; ++i)
        addLine(view, QStringLiteral("0+line %1").arg(i), kStatus);
    // Forty status lines overflow the small viewport, and by default the view follows the newest
    // line to the bottom.
    QTRY_VERIFY(view.verticalScrollBar()->maximum() > 0);
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());

    view.setScrollOff(true);
    // With scroll lock on, new lines leave the view parked at the top.
    view.verticalScrollBar()->setValue(0);
    for (int i = 0; i < 10; ++i)
        addLine(view, QStringLiteral("0+more %1").arg(i), kStatus);
    QCOMPARE(view.verticalScrollBar()->value(), 0);

    // Turning scroll lock off again makes the next line scroll the view to the bottom.
    view.setScrollOff(false);
    addLine(view, QStringLiteral("0+at last"), kStatus);
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

QTEST_MAIN(TestChatView)
#include "test_chatview.moc"
