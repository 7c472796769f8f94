#pragma once

// How the table looks, as the player chooses it: a two- or four-colour deck, the back of the
// cards, the colour of the felt, and a normal, dark or high-contrast table. Every picture that
// depends on it takes it as a value; the pixmap cache keys carry it, so two looks never share a
// picture.

#include "assets/cardidentity.h"

#include <QColor>
#include <QString>

namespace quintara::assets {

enum class CardBack { Blue, Red, Green };
enum class Felt { Green, Blue, Red };
enum class TableStyle { Normal, Dark, HighContrast };

struct TableLook
{
    // Spades black, hearts red, diamonds blue, clubs green, instead of two colours.
    bool fourColourDeck = false;
    CardBack back = CardBack::Blue;
    Felt felt = Felt::Green;
    TableStyle style = TableStyle::Normal;

    bool highContrast() const { return style == TableStyle::HighContrast; }
    // What the cards' pictures depend on, for cache keys: deck colours, back and contrast.
    QString cardKey() const;
    // What the felt and the boards depend on: felt and style.
    QString tableKey() const;

    friend bool operator==(const TableLook&, const TableLook&) = default;
};

// The two shades of a suit's ink: light at the top of a symbol, deep at its foot and for text.
struct SuitInk
{
    QColor light;
    QColor deep;
};
SuitInk suitInk(Suit suit, const TableLook& look);

// The base colour of the felt's cloth.
QColor feltColour(const TableLook& look);

// Text on the felt: names, counters, the status line's gold, and the score boxes' text.
QColor feltTextColour(const TableLook& look);
QColor highlightTextColour(const TableLook& look);
QColor scoreTextColour(const TableLook& look);

} // namespace quintara::assets
