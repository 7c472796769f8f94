#pragma once

// The framed picture panel of a jack, queen or king. Each court has its own colour (jack blue,
// queen plum, king emerald) and its own gold emblem (shield, pearl coronet, spiked
// crown), so the three are told apart at a glance before the letter is read.

#include "assets/cardidentity.h"

#include <QRectF>

class QPainter;

namespace quintara::assets {

// `rank` is kJack, kQueen or kKing; `panel` the frame's outer rectangle.
void paintCourtPanel(QPainter& painter, Suit suit, int rank, const QRectF& panel);

} // namespace quintara::assets
