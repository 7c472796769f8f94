#pragma once

// The middle of a number card: the suit symbols in the classic arrangement for two to ten, and
// one large symbol for the ace.

#include "assets/cardidentity.h"
#include "assets/tablelook.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

class QPainter;

namespace quintara::assets {

struct PipSpot
{
    QPointF centre; // 0..1 across and down the pip field
    bool upsideDown;
};

// Where the pips of a card with face value 2..10 sit; empty for any other value.
std::vector<PipSpot> pipSpots(int value);

// `field` is the rectangle the pip centres span; each pip is `pipSize` large.
void paintPips(QPainter& painter, Suit suit, int value, const QRectF& field, QSizeF pipSize,
               const TableLook& look = {});

// The ace's single symbol filling `box`, with a thin ring of the suit colour around it.
void paintAce(QPainter& painter, Suit suit, const QRectF& box, const TableLook& look = {});

} // namespace quintara::assets
