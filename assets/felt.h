#pragma once

// The table's baize as a tile that repeats without a seam, in the felt colour the player chose
// (green unless chosen otherwise), darker on a dark table, plain near-black on a high-contrast
// one. Its grain comes from a fixed-seed generator, so every run and every machine shows the same
// cloth.

#include "assets/tablelook.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

namespace quintara::assets {

inline constexpr QSize kFeltTileSize{128, 128};

// Opaque tile of kFeltTileSize logical pixels at the given ratio.
QImage paintFeltTile(qreal devicePixelRatio = 1.0);
QImage paintFeltTile(qreal devicePixelRatio, const TableLook& look);

// The same from the pixmap cache, ready for a QBrush or QPalette::Window.
QPixmap feltTile(qreal devicePixelRatio = 1.0);
QPixmap feltTile(qreal devicePixelRatio, const TableLook& look);

// Covers `area` with the tile, repeated from the painter's origin, as a window background does.
void paintFelt(QPainter& painter, const QRect& area, qreal devicePixelRatio,
               const TableLook& look = {});

} // namespace quintara::assets
