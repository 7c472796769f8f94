#pragma once

// The back of a card: a deep blue lattice inside a white margin, with a medallion in the middle.

#include <QRectF>

class QPainter;

namespace quintara::assets {

// `inner` is the card's area inside its white margin; `radius` the card's corner radius.
void paintCardBack(QPainter& painter, const QRectF& inner, qreal radius);

} // namespace quintara::assets
