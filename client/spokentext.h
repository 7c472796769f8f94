#pragma once

// What a screen reader says about the table, in whole sentences made from the game's state,
// apart from the widgets that carry them.

#include <QList>
#include <QString>

namespace quintara::client {

// "row 2, column 3: queen of hearts"; "row 1, column 1: empty".
QString squareName(int row, int column, int card);

// Where the player's round stands, as every square of the grid tells it.
struct RoundProgress
{
    int waitingCard = 0; // 0: no card to place now
    int cardsLeft = 0;   // the waiting card included
    bool replacementDue = false;
    bool gridFull = false;
};

// A square's description beside its name: the card to place, the cards left, the replacement,
// and what placing the card on this square (holding `cardHere`, 0 when empty) would do. A card
// that just left the grid from this square (`leftTheGrid`) is named first.
QString squareDescription(const RoundProgress& progress, int cardHere, int leftTheGrid = 0);

// What the player hears after a placement of theirs, whatever square the focus is on: where
// the card went, the card it replaced, and what comes next. "Two of diamonds on row 1, column 1.
// Ace of spades to place, 25 cards left."
QString placementText(int card, int row, int column, int leftTheGrid, const RoundProgress& next);

// A press on a square that cannot take the card: "Row 1, column 5 holds the jack of spades, and
// the replacement is used."
QString squareTakenText(int row, int column, int cardHere);

// "Round 2 of 5, 120 seconds. First card: two of diamonds." Without a first card (a spectator)
// only the round.
QString roundStartText(int round, int rounds, int timeLimit, int firstCard);

// "30 seconds left."
QString timeLeftText(int seconds);

// "Time is up: 3 squares stay empty."
QString timeUpText(int emptySquares);

// One seat's place in the results.
struct Standing
{
    int seat = 0;
    QString name;
    int points = 0; // in the round just scored
    int total = 0;
};

// "Round over: you scored 45 points, second of 2 this round; your total is 120, first of 2."
// A window without a seat among them hears who leads.
QString roundResultsText(const QList<Standing>& standings, int ownSeat);

// "Best round: Klot, 60 points."
QString bestRoundText(const QString& name, int points);

// "Game over. Klot has Won the Game! Your total is 250, second of 2."
QString gameOverText(const QString& winnerText, const QList<Standing>& standings, int ownSeat);

// "1:05 left."
QString clockSpoken(int seconds);

// "second"; a number past the words kept.
QString ordinal(int place);

} // namespace quintara::client
