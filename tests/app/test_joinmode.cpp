#include "app/tabledialogs.h"
#include "app/tableswitcher.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "fakehost.h"
#include "net/version.h"
#include "talk/chatview.h"
#include "talk/spylistwindow.h"
#include "windowprobe.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

using namespace quintara;
using namespace quintara::test;

// A window that joins a table, against a host that says exactly what the test tells it.
class TestJoinMode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lateJoinerPlacesTheWaitingCard();
    void fullTableIsSaidAndTheWindowStays();
    void hostClosingLeavesTheWindowToReconnect();
    void spectatorSeesArrivalsAndWinner();
    void versionNotices();
    void floodingHostIsReadInStepsAndLosesNothing();

private:
    FakeHost* host_ = nullptr;
    app::Program* program_ = nullptr;
    QSignalSpy* finished_ = nullptr;
    app::MainWindow& window() { return program_->mainWindow(); }
    QString chat() { return window().chat().toPlainText(); }
};

void TestJoinMode::init()
{
    host_ = new FakeHost;
    client::ClientOptions options;
    options.port = host_->port();
    options.presencePort = 1;
    options.timeScale = 0.02;
    program_ = new app::Program(options, {"Ann", "127.0.0.1", "join"});
    finished_ = new QSignalSpy(program_, &app::Program::finished);
    program_->start();
    QVERIFY(host_->waitForPlayer());
}

void TestJoinMode::cleanup()
{
    delete finished_;
    delete program_;
    delete host_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestJoinMode::lateJoinerPlacesTheWaitingCard()
{
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    host_->send("CMD_newplayerinfo+3+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_loadstats+3+5+2+120+21+1+40+2+33+3+12+4+0+5+0+6+0");
    host_->send("CMD_loadboard+3+30+18+1+1+5+1+2+17+3+3+44+5+5+2");
    QTRY_COMPARE(textOf(window(), "label_cardcount"), QStringLiteral("Cards Left: 18"));
    QCOMPARE(textOf(window(), "label_roundnum"), QStringLiteral("Round: 2 of 5"));
    QCOMPARE(textOf(window(), "label_score1"), QStringLiteral("40"));
    QCOMPARE(textOf(window(), "label_score3"), QStringLiteral("12"));
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));
    for (auto [cell, card] : {std::pair{11, 5}, {12, 17}, {33, 44}, {55, 2}})
        QCOMPARE(
            element<client::CardImage>(window(), QStringLiteral("image_card%1").arg(cell))->card(),
            card);
    QCOMPARE(element<client::CardImage>(window(), "image_topcard")->card(), 30);

    // The clock runs on from the seconds left, red under 20.
    const client::ClientState& me = window().context().state;
    QTRY_VERIFY(me.timeLeft > 0 && me.timeLeft < 20);
    QCOMPARE(textOf(window(), "label_timer"),
             QStringLiteral("Time: 0:%1").arg(me.timeLeft, 2, 10, QLatin1Char('0')));
    QCOMPARE(element(window(), "label_timer")->palette().color(QPalette::WindowText),
             QColor(Qt::red));

    click(window(), "image_card24");
    QVERIFY(host_->waitForReceived("CMD_placecard+3+24+"));
    click(window(), "image_card25");
    host_->send("CMD_placecard+3+24+17+30+8+t+1+");
    QTRY_COMPARE(element<client::CardImage>(window(), "image_card24")->card(), 30);
    QCOMPARE(host_->received().count(QByteArray("CMD_placecard+3+25+")), 0);
    QVERIFY(window().isVisible());
}

void TestJoinMode::fullTableIsSaidAndTheWindowStays()
{
    host_->send("CMD_full+");
    // The host closes the refused connection at once.
    host_->closePlayerAfterSending();
    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table Full"));
    const QString said =
        QStringLiteral("The table at 127.0.0.1:%1 is full: six players and three spectators are "
                       "there. Try again later, or join another table, host one or play solo.")
            .arg(host_->port());
    QCOMPARE(dialog.text(), said);
    QTRY_VERIFY(chat().contains(said));
    // Said once: the close that follows the refusal adds nothing.
    QTRY_VERIFY(!window().game().session().connected());
    QCOMPARE(chat().count(QStringLiteral("is full")), 1);
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    QCOMPARE(menuItem(window(), "Reconnect1")->text(), QStringLiteral("&Try Again"));
    QVERIFY(menuItem(window(), "Reconnect1")->isEnabled());
}

void TestJoinMode::hostClosingLeavesTheWindowToReconnect()
{
    host_->send("CMD_sendlogininfo+2");
    host_->send("CMD_newplayerinfo+2+Ann");
    host_->send("CMD_existingplayers+1+Host");
    QTRY_COMPARE(textOf(window(), "label_playername2"), QStringLiteral("Ann"));
    const QString table = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    QCOMPARE(window().windowTitle(), QStringLiteral("Quintara \u2014 Ann at ") + table);
    // A round is on when the table goes.
    host_->send("CMD_startgame+Host+5+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_acard+2+30");
    QTRY_COMPARE(window().context().state.currentPlayer, 2);
    QVERIFY(window().game().board().clockRunning());
    host_->closePlayer();

    const app::ConnectionEndedDialog& dialog = program_->tables().endDialog();
    QTRY_VERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table Closed"));
    QVERIFY(chat().contains(QStringLiteral("The table at %1 has closed").arg(table)));
    QVERIFY(window().isVisible());
    QCOMPARE(finished_->size(), 0);
    QCOMPARE(window().windowTitle(),
             QStringLiteral("Quintara \u2014 Ann, disconnected from ") + table);
    // Nothing can be placed on a table that has gone, and its clock has stopped.
    QVERIFY(!window().game().board().clockRunning());
    QCOMPARE(window().context().state.currentPlayer, 0);
    QCOMPARE(textOf(window(), "label_status"), QStringLiteral("Table Closed"));
    // The board still shows how the table stood.
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("Host"));

    // Reconnect joins the same table again, as a newcomer.
    QVERIFY(menuItem(window(), "Reconnect1")->isEnabled());
    auto* retry =
        element<QPushButton>(const_cast<app::ConnectionEndedDialog&>(dialog), "button_retry");
    QCOMPARE(retry->text(), QStringLiteral("Reconnect"));
    retry->click();
    QVERIFY(host_->waitForPlayers(2));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(textOf(window(), "label_playername1"), QStringLiteral("<Waiting>"));
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    QCOMPARE(window().windowTitle(), QStringLiteral("Quintara \u2014 Ann at ") + table);
    QVERIFY(!menuItem(window(), "Reconnect1")->isEnabled());
}

void TestJoinMode::spectatorSeesArrivalsAndWinner()
{
    host_->send("CMD_sendlogininfo+7");
    host_->send("CMD_newplayerinfo+7+Ann");
    host_->send("CMD_existingplayers+1+Host");
    host_->send("CMD_existingplayers+8+Spy");
    host_->send("CMD_startgame+Host+1+120++");
    host_->send("CMD_nextplayer+1+1+");
    host_->send("CMD_winner+Host+");
    QTRY_COMPARE(textOf(window(), "label_winner1"), QStringLiteral("Host has Won the Game!"));
    QVERIFY(element<QWidget>(window(), "panel_winner")->isVisible());
    QVERIFY(!element<QWidget>(window(), "button_start")->isVisible());
    const QString log = chat();
    QStringList lines;
    for (const char* line :
         {"You are Connected.", "You are spying.", "Host is Connected.", "Spy is Connected.",
          "Spy is spying.", "Host has started a game.", "Host has Won the Game!"}) {
        QVERIFY2(log.contains(QLatin1String(line)), line);
        lines.append(QLatin1String(line));
    }
    // In the order they happened.
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype next = log.indexOf(line, at);
        QVERIFY2(next >= at, qPrintable(line));
        at = next;
    }
    QCOMPARE(program_->spyListWindow().entries(),
             (QStringList{QStringLiteral("7: Ann"), QStringLiteral("8: Spy")}));
}

void TestJoinMode::versionNotices()
{
    host_->send("CMD_wrongversion+");
    host_->send("CMD_havewrongversion+Old Timer");
    host_->send("CMD_invalid+1+");
    host_->send("CMD_nonsense+1");
    host_->send("no plus at all");
    QTRY_VERIFY(
        chat().contains(QStringLiteral("Old Timer has a different version of the game then you.")));
    QVERIFY(
        chat().contains(QStringLiteral("You have a differnt version of the game then the host.")));
    QVERIFY(window().isVisible());
}

// A host that pours out lines faster than they are shown: the window stops reading while a
// bounded backlog waits, and every line still arrives, in order.
void TestJoinMode::floodingHostIsReadInStepsAndLosesNothing()
{
    host_->send("CMD_sendlogininfo+3");
    QVERIFY(host_->waitForReceived("CMD_logininfo+3+" QUINTARA_VERSION_TEXT "+Ann"));
    const client::ClientSession& session = window().game().session();
    qsizetype mostWaiting = 0;
    connect(window().chat().document(), &QTextDocument::contentsChanged, this,
            [&] { mostWaiting = qMax(mostWaiting, session.waiting()); });
    const int lines = 3000;
    const int before = window().chat().lineCount();
    for (int i = 0; i < lines; ++i)
        host_->send("CMD_chat+2+Bob chats: line " + QByteArray::number(i) + "|clNavy");
    QTRY_COMPARE_WITH_TIMEOUT(window().chat().lineCount(), before + lines, 60000);
    QVERIFY(window().chat().document()->lastBlock().text().contains(
        QStringLiteral("line %1 ").arg(lines - 1)));
    QVERIFY(mostWaiting <= client::ClientSession::kPauseAbove + 1);
}

QTEST_MAIN(TestJoinMode)
#include "test_joinmode.moc"
