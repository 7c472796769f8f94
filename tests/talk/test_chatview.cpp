#include "talk/chatview.h"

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
    void linesWithoutSeatAreNotShown_data();
    void linesWithoutSeatAreNotShown();
};

namespace {
const QColor kStatus(0, 98, 0);

QTextCharFormat formatAt(const ChatView& view, int block, int offset)
{
    QTextCursor c(view.document()->findBlockByNumber(block));
    c.setPosition(c.block().position() + offset + 1);
    return c.charFormat();
}
} // namespace

void TestChatView::statusLineIsPlainBoldStatusColour()
{
    ChatView view;
    view.addlinetochat(QStringLiteral("0+You are Connected."), kStatus);
    QCOMPARE(view.toPlainText().trimmed(), QStringLiteral("You are Connected."));
    const QTextCharFormat f = formatAt(view, 0, 2);
    QCOMPARE(f.foreground().color(), kStatus);
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
}

void TestChatView::peerMarkupStaysText()
{
    ChatView view;
    view.addlinetochat(QStringLiteral("0+<b>Eve</b><img src=x> is Connected."), kStatus);
    QVERIFY(view.toPlainText().contains(QStringLiteral("<b>Eve</b><img src=x> is Connected.")));
    QVERIFY(!view.toHtml().contains(QStringLiteral("<img")));
}

void TestChatView::seatStyleFollowsLatestColour()
{
    ChatView view;
    view.addlinetochat(QStringLiteral("2+Ann chats: hello"), Qt::red);
    view.addlinetochat(QStringLiteral("3+Bob chats: hi"), Qt::black);
    view.addlinetochat(QStringLiteral("2+Ann chats: again"), QColor(0, 0, 128));
    QCOMPARE(view.document()->blockCount(), 3);
    QVERIFY(view.document()->findBlockByNumber(0).text().startsWith(QStringLiteral("Ann chats: ")));
    QCOMPARE(formatAt(view, 0, 0).foreground().color(), QColor(0, 0, 128));
    QCOMPARE(formatAt(view, 0, 12).foreground().color(), QColor(0, 0, 128));
    QCOMPARE(formatAt(view, 1, 0).foreground().color(), QColor(Qt::black));
    QCOMPARE(view.styleColour(ChatView::styleForSeat(2)), QColor(0, 0, 128));
}

void TestChatView::linesWithoutSeatAreNotShown_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("no plus") << "You are Connected.";
    QTest::newRow("seat not a number") << "x+hello";
    QTest::newRow("seat beyond the styles") << "10+hello";
    QTest::newRow("negative seat") << "-1+hello";
}

void TestChatView::linesWithoutSeatAreNotShown()
{
    QFETCH(QString, line);
    ChatView view;
    view.addlinetochat(line, Qt::black);
    QVERIFY(view.document()->isEmpty());
}

QTEST_MAIN(TestChatView)
#include "test_chatview.moc"
