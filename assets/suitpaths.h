#pragma once

// The four suit symbols as vector outlines, so they look the same on every system (font glyphs
// for suits differ from one machine to the next).

#include "assets/cardidentity.h"
#include "assets/tablelook.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace quintara::assets {

// Width divided by height of the symbol as drawn.
qreal suitAspect(Suit suit);

// The symbol as large as fits `box`, keeping its own proportions, centred in it.
QPainterPath suitPath(Suit suit, const QRectF& box);

// Fills the symbol in its suit colour (as `look` colours the deck) with a soft top-to-bottom
// shading; `upsideDown` turns it half a turn about the box centre, as on the lower half of a card.
void paintSuit(QPainter& painter, Suit suit, const QRectF& box, bool upsideDown = false,
               const TableLook& look = {});

} // namespace quintara::assets
