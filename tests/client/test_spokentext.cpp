/*
 * Checks, each compared in full, the English sentences the client builds for a screen reader. They
 * cover a square's description while a card waits, the sentence after a placement and a taken
 * square. They also cover round results ranked among the standings, the game-over and best-round
 * lines, the round start, time up and the clock. Optional clauses, such as the card that left the
 * grid or the replacement state, are added or dropped according to the inputs.
 */
#include "client/spokentext.h"
#include "translations/languages.h"

#include <QTest>

using namespace quintara;
using namespace quintara::client;

// Registered so RoundProgress values and standings lists can be data columns.
Q_DECLARE_METATYPE(quintara::client::RoundProgress)
Q_DECLARE_METATYPE(QList<quintara::client::Standing>)

// The sentences a screen reader speaks about the round: what each square says, the results and
// the winner with the player's place among the others.
class TestSpokenText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void squareDescriptions_data();
    void squareDescriptions();
    void placements_data();
    void placements();
    void squareTaken();
    void results_data();
    void results();
    void gameOver();
    void roundStartAndClock();
};

namespace {

// Card codes: clubs 1..13, diamonds 14..26, hearts 27..39, spades 40..52, two up to ace.
constexpr int kTwoOfDiamonds = 14;
// Hearts start at 27 with the two, so the queen, ten ranks up, is 37.
constexpr int kQueenOfHearts = 37;
constexpr int kAceOfSpades = 52;

// A waiting card of 0 means none; the grid counts as not full unless the caller says so.
RoundProgress progress(int waiting, int left, bool replacement, bool full = false)
{
    RoundProgress p;
    p.waitingCard = waiting;
    p.cardsLeft = left;
    p.replacementDue = replacement;
    p.gridFull = full;
    return p;
}

} // namespace

void TestSpokenText::squareDescriptions_data()
{
    QTest::addColumn<RoundProgress>("progress");
    QTest::addColumn<int>("cardHere");
    QTest::addColumn<int>("leftTheGrid");
    QTest::addColumn<QString>("said");
    // With no waiting card the sentence stops there, whatever the replacement state.
    QTest::newRow("nothing to place") << progress(0, 0, true) << 0 << 0 << "No card to place.";
    QTest::newRow("empty square")
        << progress(kAceOfSpades, 24, true) << 0 << 0
        << "Ace of spades to place, 24 cards left, replacement available.";
    QTest::newRow("filled, replacement available")
        << progress(kAceOfSpades, 24, true) << kQueenOfHearts << 0
        << "Ace of spades to place, 24 cards left, replacement available: placed here it "
           "replaces the queen of hearts.";
    QTest::newRow("filled, replacement used")
        << progress(kAceOfSpades, 12, false) << kQueenOfHearts << 0
        << "Ace of spades to place, 12 cards left, replacement used: this square is taken.";
    QTest::newRow("empty, replacement used")
        << progress(kAceOfSpades, 12, false) << 0 << 0
        << "Ace of spades to place, 12 cards left, replacement used.";
    // One card left is spoken as "the last card", and a full grid with the replacement still due
    // makes replacing compulsory.
    QTest::newRow("grid full, replacement due")
        << progress(kTwoOfDiamonds, 1, true, true) << kQueenOfHearts << 0
        << "Two of diamonds to place, the last card; the grid is full, so it must replace a "
           "card: placed here it replaces the queen of hearts.";
    // A card that left the grid is named first, in its own sentence; the square's current card is
    // then only called "taken", since the replacement is used.
    QTest::newRow("a card just left from here")
        << progress(kAceOfSpades, 11, false) << kTwoOfDiamonds << kQueenOfHearts
        << "The queen of hearts left the grid. Ace of spades to place, 11 cards left, "
           "replacement used: this square is taken.";
    QTest::newRow("the last replacement finished the grid")
        << progress(0, 0, false, true) << kTwoOfDiamonds << kQueenOfHearts
        << "The queen of hearts left the grid. No card to place.";
}

void TestSpokenText::squareDescriptions()
{
    QFETCH(RoundProgress, progress);
    QFETCH(int, cardHere);
    QFETCH(int, leftTheGrid);
    QFETCH(QString, said);
    QCOMPARE(squareDescription(progress, cardHere, leftTheGrid), said);
}

void TestSpokenText::placements_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("leftTheGrid");
    QTest::addColumn<RoundProgress>("next");
    QTest::addColumn<QString>("said");
    QTest::newRow("onto an empty square")
        << kTwoOfDiamonds << 23 << 0 << progress(kAceOfSpades, 25, true)
        << "Two of diamonds on row 2, column 3. Ace of spades to place, 25 cards left.";
    QTest::newRow("the replacement")
        << kAceOfSpades << 51 << kQueenOfHearts << progress(kTwoOfDiamonds, 12, false)
        << "Ace of spades on row 5, column 1, replacing the queen of hearts. Two of diamonds to "
           "place, 12 cards left.";
    QTest::newRow("the grid filled before the replacement")
        << kAceOfSpades << 55 << 0 << progress(kTwoOfDiamonds, 1, true, true)
        << "Ace of spades on row 5, column 5. Two of diamonds to place, the last card; the grid "
           "is full, so it must replace a card.";
    // No next card and a full grid end the sentence with the grid finished.
    QTest::newRow("the last card")
        << kAceOfSpades << 11 << kTwoOfDiamonds << progress(0, 0, false, true)
        << "Ace of spades on row 1, column 1, replacing the two of diamonds. Your grid is "
           "finished.";
    // With no next card and the grid not full, only the placement is spoken.
    QTest::newRow("the round ended meanwhile")
        << kAceOfSpades << 11 << 0 << progress(0, 0, true) << "Ace of spades on row 1, column 1.";
}

void TestSpokenText::placements()
{
    QFETCH(int, card);
    QFETCH(int, cell);
    QFETCH(int, leftTheGrid);
    QFETCH(RoundProgress, next);
    QFETCH(QString, said);
    // A cell is row × 10 + column: 23 gives row 2, column 3, and 51 gives row 5, column 1.
    QCOMPARE(placementText(card, cell / 10, cell % 10, leftTheGrid, next), said);
}

void TestSpokenText::squareTaken()
{
    QCOMPARE(squareTakenText(4, 2, kQueenOfHearts),
             QStringLiteral("Row 4, column 2 holds the queen of hearts, and the replacement is "
                            "used."));
}

void TestSpokenText::results_data()
{
    QTest::addColumn<QList<Standing>>("standings");
    QTest::addColumn<int>("ownSeat");
    QTest::addColumn<QString>("said");
    // A standing holds the seat, the name, this round's points and the total.
    const QList<Standing> two{{1, "You", 45, 120}, {2, "Klot", 60, 100}};
    // For seat 1, 45 below 60 is second this round, but 120 above 100 is first overall.
    QTest::newRow("second this round, first overall")
        << two << 1
        << "Round over: you scored 45 points, second of 2 this round; your total is 120, first "
           "of 2.";
    QTest::newRow("the other seat") << two << 2
                                    << "Round over: you scored 60 points, first of 2 this round; "
                                       "your total is 100, second of 2.";
    const QList<Standing> tied{{1, "Ann", 30, 90}, {3, "Cat", 30, 90}, {4, "Dan", 0, 10}};
    // Equal points and totals are spoken as tied for first rather than put in order.
    QTest::newRow("ties") << tied << 3
                          << "Round over: you scored 30 points, tied for first of 3 this round; "
                             "your total is 90, tied for first of 3.";
    // Seat 8 has no standing, so the sentence names the leaders by total instead of a place.
    QTest::newRow("a spectator hears the leaders")
        << tied << 8 << "Round over: Ann and Cat lead with 90 points.";
    QTest::newRow("one leader") << two << 7 << "Round over: You leads with 120 points.";
    // A single standing gives no rank at all, and 1 takes the singular "point".
    QTest::newRow("alone at the table") << QList<Standing>{{1, "Ann", 1, 1}} << 1
                                        << "Round over: you scored 1 point; your total is 1.";
}

void TestSpokenText::results()
{
    QFETCH(QList<Standing>, standings);
    QFETCH(int, ownSeat);
    QFETCH(QString, said);
    QCOMPARE(roundResultsText(standings, ownSeat), said);
}

void TestSpokenText::gameOver()
{
    const QList<Standing> totals{{1, "You", 0, 250}, {2, "Klot", 0, 300}};
    // Seat 1 hears its own total and place after the message; seat 8, with no standing, hears the
    // message alone.
    QCOMPARE(gameOverText("Klot has Won the Game!", totals, 1),
             QStringLiteral("Game over. Klot has Won the Game! Your total is 250, second of 2."));
    QCOMPARE(gameOverText("Klot has Won the Game!", totals, 8),
             QStringLiteral("Game over. Klot has Won the Game!"));
    QCOMPARE(bestRoundText("Klot", 60), QStringLiteral("Best round: Klot, 60 points."));
}

void TestSpokenText::roundStartAndClock()
{
    QCOMPARE(roundStartText(2, 5, 120, kTwoOfDiamonds),
             QStringLiteral("Round 2 of 5, 120 seconds. First card: two of diamonds."));
    // A card code of 0 drops the seconds and the first card; round 6 of 5 is spoken as given.
    QCOMPARE(roundStartText(6, 5, 120, 0), QStringLiteral("Round 6 of 5."));
    // 0 drops the clause, 1 takes "square stays", and other counts take "squares stay".
    QCOMPARE(timeUpText(0), QStringLiteral("Time is up."));
    QCOMPARE(timeUpText(1), QStringLiteral("Time is up: 1 square stays empty."));
    QCOMPARE(timeUpText(3), QStringLiteral("Time is up: 3 squares stay empty."));
    // 65 seconds are 1 minute and 5, with the seconds padded to two digits.
    QCOMPARE(clockSpoken(65), QStringLiteral("1:05 left."));
    QCOMPARE(squareName(2, 3, kQueenOfHearts), QStringLiteral("row 2, column 3: queen of hearts"));
    QCOMPARE(squareName(5, 5, 0), QStringLiteral("row 5, column 5: empty"));
}

// The English sentences with their singular and plural counts, as the game shows them.
void TestSpokenText::initTestCase()
{
    // The other slots run after this one, so every sentence is compared in its translated English
    // form.
    translations::installTranslations(QCoreApplication::instance(), QStringLiteral("en"));
}

QTEST_GUILESS_MAIN(TestSpokenText)
#include "test_spokentext.moc"
