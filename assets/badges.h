#pragma once

// The small pictures around the board: the QUINTARA logo, the THE PLAYERS heading, the
// REPLACEMENT marker under the waiting card, the eyes of a player who only watches, and the
// clock's time bar.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace quintara::assets {

inline constexpr QSize kLogoSize{243, 24};
inline constexpr QSize kPlayersHeadingSize{180, 20};
inline constexpr QSize kReplacementMarkerSize{104, 20};
inline constexpr QSize kEyesSize{16, 12};
inline constexpr int kClockBarMaxWidth = 131;
inline constexpr int kClockBarHeight = 8;

// Gold capitals with a dark outline between small suit symbols, on transparent ground.
QImage paintLogo(qreal devicePixelRatio = 1.0);
QPixmap logo(qreal devicePixelRatio = 1.0);

// Cream capitals on a dark ribbon with gold rules above and below.
QImage paintPlayersHeading(qreal devicePixelRatio = 1.0);
QPixmap playersHeading(qreal devicePixelRatio = 1.0);

// An amber tag with white capitals and a turn-around arrow.
QImage paintReplacementMarker(qreal devicePixelRatio = 1.0);
QPixmap replacementMarker(qreal devicePixelRatio = 1.0);

// Two open eyes glancing sideways.
QImage paintEyes(qreal devicePixelRatio = 1.0);
QPixmap eyes(qreal devicePixelRatio = 1.0);

// What an empty square of the grid shows once the time is up: a muted red slot with a stopped
// clock face and the words TIME'S UP, a card's size (kBigCardSize).
QImage paintTimeUpMark(qreal devicePixelRatio = 1.0);
QPixmap timeUpMark(qreal devicePixelRatio = 1.0);

// The time bar `width` logical pixels wide (clamped to 0..kClockBarMaxWidth), kClockBarHeight
// high. Its colour belongs to the place along the full bar, green at the right running to red
// at the left, so a shrinking bar turns from green to red. Width 0 gives a null picture.
QImage paintClockBar(int width, qreal devicePixelRatio = 1.0);
QPixmap clockBar(int width, qreal devicePixelRatio = 1.0);

} // namespace quintara::assets
