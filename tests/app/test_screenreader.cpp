#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "windowprobe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

using namespace quintara;
using namespace quintara::test;

namespace {

QAccessibleInterface* reader(QWidget& window, const QString& name)
{
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(element<QWidget>(window, name));
    if (!face)
        qFatal("%s has nothing to say", qPrintable(name));
    return face;
}

} // namespace

// What a screen reader hears of the table: each square, the waiting card, the clock, the
// round, the seats, the status line, and the buttons it can press.
class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void squaresFollowTheGame();
    void readerPressesSquaresAndButtons();
    void smallLabelsStayReadable();

private:
    app::MainWindow& window() { return program_->mainWindow(); }
    void feed(const QByteArray& m) { window().game().session().dispatcher().dispatch(m); }

    app::Program* program_ = nullptr;
};

void TestScreenReader::init()
{
    client::ClientOptions options;
    options.port = 0;
    program_ = new app::Program(options, {"Ann"}); // one argument: stays unconnected
    program_->start();
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_newplayerinfo+3+Cat");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_nextplayer+1+2+");
    feed("CMD_acard+1+37+");
    feed("CMD_placecard+1+23+25+37+5+t+1+");
    feed("CMD_endround+1+12+40+3+7+31+");
}

void TestScreenReader::cleanup()
{
    delete program_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestScreenReader::namesAndDescriptions_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    const int text = QAccessible::StaticText;
    const QString square = QStringLiteral("Places the waiting card here");
    QTest::newRow("filled square")
        << "image_card23"
        << "row 2, column 3: queen of hearts" << square << int(QAccessible::Button);
    QTest::newRow("empty square") << "image_card11"
                                  << "row 1, column 1: empty" << square << int(QAccessible::Button);
    QTest::newRow("corner square")
        << "image_card55"
        << "row 5, column 5: empty" << square << int(QAccessible::Button);
    QTest::newRow("waiting card") << "image_topcard"
                                  << "Waiting card: no card"
                                  << "The card to place next" << int(QAccessible::Graphic);
    QTest::newRow("clock") << "label_timer"
                           << "Time: 0:00"
                           << "Time left in the round" << text;
    QTest::newRow("round") << "label_roundnum"
                           << "Round: 2 of 5"
                           << "Round" << text;
    QTest::newRow("cards left") << "label_cardcount"
                                << "Cards Left: 25"
                                << "Cards still to come in this round" << text;
    QTest::newRow("status") << "label_status"
                            << "Round is Over"
                            << "Status" << text;
    QTest::newRow("seat 1") << "label_playername1"
                            << "Ann"
                            << "Player in seat 1" << text;
    QTest::newRow("score 1") << "label_score1"
                             << "40"
                             << "Game total of seat 1" << text;
    QTest::newRow("round points 1") << "label_bonus1"
                                    << "+12"
                                    << "Points of seat 1 in the last round" << text;
    QTest::newRow("seat 3") << "label_playername3"
                            << "Cat"
                            << "Player in seat 3" << text;
    QTest::newRow("score 3") << "label_score3"
                             << "31"
                             << "Game total of seat 3" << text;
    QTest::newRow("replacement")
        << "image_replace"
        << "Replacement available"
        << "Replacement available: one card of this round may still go onto a square that "
           "already holds a card, and the card there leaves the grid."
        << int(QAccessible::Graphic);
    QTest::newRow("start") << "button_start"
                           << "Start Game"
                           << "" << int(QAccessible::Button);
    QTest::newRow("row points") << "label_line2"
                                << ""
                                << "Points of row 2" << text;
    QTest::newRow("column points") << "label_line8"
                                   << ""
                                   << "Points of column 3" << text;
}

void TestScreenReader::namesAndDescriptions()
{
    QFETCH(QString, element);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    QAccessibleInterface* face = reader(window(), element);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(int(face->role()), role);
}

// The names change with the cards: a waiting card, a new round's empty grid.
void TestScreenReader::squaresFollowTheGame()
{
    feed("CMD_nextplayer+1+3+");
    QCOMPARE(reader(window(), "image_card23")->text(QAccessible::Name),
             QStringLiteral("row 2, column 3: empty"));
    feed("CMD_acard+1+52+");
    QCOMPARE(reader(window(), "image_topcard")->text(QAccessible::Name),
             QStringLiteral("Waiting card: ace of spades"));
    feed("CMD_placecard+1+45+25+52+1+t+1+");
    QCOMPARE(reader(window(), "image_card45")->text(QAccessible::Name),
             QStringLiteral("row 4, column 5: ace of spades"));
    QCOMPARE(reader(window(), "image_topcard")->text(QAccessible::Name),
             QStringLiteral("Waiting card: two of clubs"));
    QCOMPARE(reader(window(), "label_status")->text(QAccessible::Name),
             QStringLiteral("Your Turn."));

    feed("CMD_thebestround+3+20+c+11+14+c+12+0+s+1+20");
    QCOMPARE(reader(program_->bestRoundWindow(), "image_best11")->text(QAccessible::Name),
             QStringLiteral("row 1, column 1: two of diamonds"));
    QCOMPARE(reader(program_->bestRoundWindow(), "image_best12")->text(QAccessible::Name),
             QStringLiteral("row 1, column 2: empty"));
    QCOMPARE(reader(program_->bestRoundWindow(), "Image26")->text(QAccessible::Name),
             QStringLiteral("Done"));
}

// A screen reader's press on a square is a click on it; on START GAME it opens the options.
void TestScreenReader::readerPressesSquaresAndButtons()
{
    feed("CMD_nextplayer+1+3+");
    feed("CMD_acard+1+52+");
    QSignalSpy placed(&window().game().board(), &client::BoardView::placementRequested);
    QAccessibleActionInterface* square = reader(window(), "image_card34")->actionInterface();
    QVERIFY(square);
    QVERIFY(square->actionNames().contains(QAccessibleActionInterface::pressAction()));
    square->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first().first().toInt(), 34);

    QAccessibleActionInterface* picture = reader(window(), "image_topcard")->actionInterface();
    QVERIFY(!picture ||
            !picture->actionNames().contains(QAccessibleActionInterface::pressAction()));

    element<QWidget>(window(), "button_start")->show();
    reader(window(), "button_start")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(program_->optionsDialog().isVisible());
}

// Every text on the table and in the best-round window has figures at least nine pixels high.
void TestScreenReader::smallLabelsStayReadable()
{
    for (QWidget* window :
         {static_cast<QWidget*>(&window()), static_cast<QWidget*>(&program_->bestRoundWindow())}) {
        const auto labels = window->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            const int height =
                QFontMetrics(label->font()).tightBoundingRect(QStringLiteral("80")).height();
            QVERIFY2(
                height >= 9,
                qPrintable(QStringLiteral("%1: %2 pixels").arg(label->objectName()).arg(height)));
        }
    }
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
