#pragma once

// Where every picture is painted: a transparent image at the screen's device pixel ratio whose
// painter works in logical pixels, and the pixmap cache lookup around it.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace quintara::assets {

// Ratios outside 1..8 (or not a number) are taken as 1, so a bad screen value cannot blow up
// an allocation.
qreal sanitizedRatio(qreal devicePixelRatio);

// Logical size times ratio, rounded to whole device pixels.
QSize physicalSize(QSize logical, qreal devicePixelRatio);

// A fully transparent ARGB image of `logical` size carrying the ratio; a QPainter opened on it
// paints in logical coordinates.
QImage makeCanvas(QSize logical, qreal devicePixelRatio);

// Returns the pixmap cached under `key` plus the ratio, painting and inserting it on a miss.
// Uses Qt's own QPixmapCache, so evicted pictures are simply painted again.
QPixmap cachedPicture(const QString& key, qreal devicePixelRatio,
                      const std::function<QImage(qreal devicePixelRatio)>& paint);

} // namespace quintara::assets
