#include "client/announcer.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "talk/phrasecontroller.h"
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

// The events a screen reader was sent, by element name.
struct ReaderEvents
{
    QList<QPair<QString, QAccessible::Event>> seen;

    explicit ReaderEvents(client::Announcer& announcer)
    {
        QObject::connect(&announcer, &client::Announcer::readerEvent, &announcer,
                         [this](QObject* object, QAccessible::Event type) {
                             seen.append({object->objectName(), type});
                         });
    }
    qsizetype count(const QString& name, QAccessible::Event type) const
    {
        return seen.count({name, type});
    }
};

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
    void squaresTellTheRound();
    void replacementIsExplained();
    void fullGridAsksForTheReplacement();
    void roundIsAnnounced();
    void warningsAndTimeUp();
    void everyControlHasAName();
    void bestRoundIsADialog();

private:
    app::MainWindow& window() { return program_->mainWindow(); }
    client::Announcer& announcer() { return window().game().announcer(); }
    QString described(const QString& name)
    {
        return reader(window(), name)->text(QAccessible::Description);
    }
    QString named(const QString& name) { return reader(window(), name)->text(QAccessible::Name); }
    // Waits until what the earlier messages had to say is said.
    void settle() { QTRY_VERIFY(!announcer().hasPending()); }
    QString nextSaid()
    {
        QSignalSpy said(&announcer(), &client::Announcer::said);
        if (!said.wait())
            return QStringLiteral("(nothing said)");
        return said.first().first().toString();
    }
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
    settle();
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
    const QString square = QStringLiteral("No card to place.");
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

// Every square tells the card to place, the cards left and the replacement; after a placement
// the square placed on speaks its new card and the news, each change told once, and only the
// focused square tells readers of its new description: twenty-five at once drown out the rest.
// The placement itself is said wherever the focus is.
void TestScreenReader::squaresTellTheRound()
{
    feed("CMD_nextplayer+1+3+");
    feed("CMD_acard+1+14+");
    QTRY_COMPARE(described("image_card11"),
                 QStringLiteral("Two of diamonds to place, 26 cards left, replacement available."));
    QCOMPARE(described("image_card55"), described("image_card11"));
    settle();
    auto* corner = element<QWidget>(window(), "image_card11");
    window().activateWindow();
    corner->setFocus();
    QTRY_VERIFY(corner->hasFocus());

    ReaderEvents events(announcer());
    feed("CMD_placecard+1+11+25+14+52+t+1+");
    QCOMPARE(named("image_card11"), QStringLiteral("row 1, column 1: two of diamonds"));
    QTRY_COMPARE(described("image_card11"),
                 QStringLiteral("Ace of spades to place, 25 cards left, replacement available: "
                                "placed here it replaces the two of diamonds."));
    QCOMPARE(described("image_card12"),
             QStringLiteral("Ace of spades to place, 25 cards left, replacement available."));
    QCOMPARE(nextSaid(), QStringLiteral("Two of diamonds on row 1, column 1. Ace of spades to "
                                        "place, 25 cards left."));
    QCOMPARE(events.count("image_card11", QAccessible::NameChanged), 1);
    QCOMPARE(events.count("image_card11", QAccessible::DescriptionChanged), 1);
    QCOMPARE(events.count("image_card12", QAccessible::NameChanged), 0);
    QCOMPARE(events.count("image_card12", QAccessible::DescriptionChanged), 0);

    // The grid finished: nothing more to place.
    events.seen.clear();
    feed("CMD_placecard+1+12+0+52+0+f+0+");
    QTRY_COMPARE(described("image_card12"), QStringLiteral("No card to place."));
    QCOMPARE(events.count("image_card11", QAccessible::DescriptionChanged), 1);
    QCOMPARE(nextSaid(), QStringLiteral("Ace of spades on row 1, column 2."));
}

// The replacement names the card that leaves the grid; from then on a filled square says it is
// taken.
void TestScreenReader::replacementIsExplained()
{
    feed("CMD_nextplayer+1+3+");
    feed("CMD_acard+1+14+");
    feed("CMD_placecard+1+11+25+14+52+t+1+");
    feed("CMD_placecard+1+11+24+52+3+t+0+");
    QCOMPARE(named("image_card11"), QStringLiteral("row 1, column 1: ace of spades"));
    QTRY_COMPARE(described("image_card11"),
                 QStringLiteral("The two of diamonds left the grid. Four of clubs to place, 24 "
                                "cards left, replacement used: this square is taken."));
    QCOMPARE(described("image_card12"),
             QStringLiteral("Four of clubs to place, 24 cards left, replacement used."));
    QVERIFY(!element<QWidget>(window(), "image_replace")->isVisible());

    feed("CMD_placecard+1+12+23+3+4+t+0+");
    QTRY_COMPARE(described("image_card11"),
                 QStringLiteral("Five of clubs to place, 23 cards left, replacement used: this "
                                "square is taken."));
}

// With 25 cards on the grid and the replacement unused, the last card must replace one.
void TestScreenReader::fullGridAsksForTheReplacement()
{
    feed("CMD_nextplayer+1+3+");
    feed("CMD_acard+1+1+");
    for (int n = 0; n < 25; ++n) {
        const int cell = (n / 5 + 1) * 10 + n % 5 + 1;
        feed(QByteArray("CMD_placecard+1+") + QByteArray::number(cell) + "+" +
             QByteArray::number(25 - n) + "+" + QByteArray::number(n + 1) + "+" +
             QByteArray::number(n + 2) + "+t+1+");
    }
    QTRY_COMPARE(described("image_card33"),
                 QStringLiteral("Ace of diamonds to place, the last card; the grid is full, so "
                                "it must replace a card: placed here it replaces the "
                                "ace of clubs."));
}

// The round's start with its first card, the results with the player's place and the best
// round, a tie and the winner are each said through the notification, without moving focus.
void TestScreenReader::roundIsAnnounced()
{
    // The main window's own focus: the best round's window may come up beside it.
    auto* focus = window().focusWidget();
    auto* box = element<QWidget>(window(), "label_announce");
    QCOMPARE(reader(window(), "label_announce")->role(), QAccessible::Notification);
    QVERIFY(box->focusPolicy() == Qt::NoFocus);

    ReaderEvents events(announcer());
    feed("CMD_nextplayer+1+3+");
    feed("CMD_acard+1+14+");
    QCOMPARE(nextSaid(), QStringLiteral("Round 3 of 5, 120 seconds. First card: two of diamonds."));
    QCOMPARE(named("label_announce"), announcer().lastSaid());
    QCOMPARE(events.count("label_announce", QAccessible::ObjectShow), 1);
    QCOMPARE(events.count("label_announce", QAccessible::NameChanged), 1);

    // The end of a round and its best grid arrive one after the other and are said as one.
    // The table reports empty seats too (seat 5): they take no place.
    feed("CMD_endround+1+30+70+3+45+76+5+0+0+");
    feed("CMD_thebestround+3+45+c+11+14+s+1+20");
    QCOMPARE(nextSaid(), QStringLiteral("Round over: you scored 30 points, second of 2 this "
                                        "round; your total is 70, second of 2. Best round: Cat, "
                                        "45 points."));
    feed("CMD_tie+");
    QCOMPARE(nextSaid(), QStringLiteral("Due to a tie, the game will continue."));
    feed("CMD_winner+Cat+");
    QCOMPARE(nextSaid(),
             QStringLiteral("Game over. Cat has Won the Game! Your total is 70, second of 3."));
    QCOMPARE(window().focusWidget(), focus);
}

// At fast clocks: the last 30 and 10 seconds are said while cards remain, then time up with
// the squares left empty.
void TestScreenReader::warningsAndTimeUp()
{
    delete program_;
    client::ClientOptions options;
    options.port = 0;
    options.timeScale = 0.02;
    program_ = new app::Program(options, {"Ann"});
    program_->start();
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    // The status lines of the start would be read between the warnings. (The settings, loaded
    // with the player's seat, had it on.)
    announcer().setChatSpoken(false);
    feed("CMD_startgame+Ann+5+40++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+14+");
    QCOMPARE(nextSaid(), QStringLiteral("Round 1 of 5, 40 seconds. First card: two of diamonds."));
    feed("CMD_placecard+1+11+25+14+52+t+1+");
    // The placement and the first warning may come close enough to be said as one.
    QString heard;
    while (!heard.contains(QStringLiteral("10 seconds left."))) {
        const QString said = nextSaid();
        if (said == QStringLiteral("(nothing said)"))
            break;
        heard += said + QLatin1Char(' ');
    }
    QVERIFY2(heard.startsWith(QStringLiteral("Two of diamonds on row 1, column 1. Ace of spades "
                                             "to place, 25 cards left.")),
             qPrintable(heard));
    QVERIFY2(heard.indexOf(QStringLiteral("30 seconds left.")) > 0 &&
                 heard.indexOf(QStringLiteral("30 seconds left.")) <
                     heard.indexOf(QStringLiteral("10 seconds left.")),
             qPrintable(heard));
    feed("CMD_timeup+");
    QCOMPARE(nextSaid(), QStringLiteral("Time is up: 24 squares stay empty."));
}

// Every control the keyboard can reach, in every window of the program, says what it is.
void TestScreenReader::everyControlHasAName()
{
    QStringList unnamed;
    for (QObject* o : program_->windows()) {
        auto* top = qobject_cast<QWidget*>(o);
        if (!top)
            continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QStringLiteral("%1/%2 (%3)")
                               .arg(top->objectName(), w->objectName(),
                                    QLatin1String(w->metaObject()->className()));
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

    // The phrase buttons say their phrases, the chat its parts.
    QCOMPARE(named("b_phrase1"), QStringLiteral("Way To Go!"));
    window().phrases().setPhrase(1, QStringLiteral("/me waves"));
    QCOMPARE(named("b_phrase1"), QStringLiteral("/me waves"));
    QCOMPARE(named("mychat"), QStringLiteral("Chat message"));
    QCOMPARE(named("mainchat"), QStringLiteral("Chat"));
    QCOMPARE(named("b_phrase10"), QStringLiteral("Chatter sounds"));
    // The rounds field is named by its label.
    QCOMPARE(reader(program_->optionsDialog(), "edit_playtoscore")->text(QAccessible::Name),
             QStringLiteral("Rounds Per Game"));
}

// The best round is a dialog named by its title, described by whose round it was, and its
// numbers say which line they score.
void TestScreenReader::bestRoundIsADialog()
{
    feed("CMD_thebestround+3+20+c+11+14+s+1+20+s+8+5");
    client::BestRoundWindow& best = program_->bestRoundWindow();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&best);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Best Round"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Cat scored: 20"));
    QCOMPARE(reader(best, "label_best1")->text(QAccessible::Name),
             QStringLiteral("row 1: 20 points"));
    QCOMPARE(reader(best, "label_best8")->text(QAccessible::Name),
             QStringLiteral("column 3: 5 points"));
    QCOMPARE(reader(best, "label_best8")->text(QAccessible::Description),
             QStringLiteral("Points of column 3"));
    // It came up without taking the keyboard from the table.
    QVERIFY(QApplication::activeWindow() != &best);
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
