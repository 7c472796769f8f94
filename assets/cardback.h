#pragma once

// The back of a card: a deep lattice inside a white margin, with a medallion in the middle, in
// blue, red or green.

#include "assets/tablelook.h"

#include <QRectF>

class QPainter;

namespace quintara::assets {

// `inner` is the card's area inside its white margin; `radius` the card's corner radius.
void paintCardBack(QPainter& painter, const QRectF& inner, qreal radius,
                   CardBack colour = CardBack::Blue);

} // namespace quintara::assets
