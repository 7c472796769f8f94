/*
 * Turns a logical size and a device pixel ratio into a transparent canvas, and wraps painting in a
 * QPixmapCache lookup. Each function passes the ratio through sanitizedRatio, so the canvas size,
 * the ratio stamped on it and the cache key all agree.
 */
#include "assets/canvas.h"

#include <QPixmapCache>
#include <cmath>

namespace quintara::assets {

qreal sanitizedRatio(qreal devicePixelRatio)
{
    // A negated range test, so NaN, which fails every comparison, also gives 1.
    if (!(devicePixelRatio >= 1.0 && devicePixelRatio <= 8.0))
        return 1.0;
    return devicePixelRatio;
}

QSize physicalSize(QSize logical, qreal devicePixelRatio)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    return {qMax(0, qRound(logical.width() * ratio)), qMax(0, qRound(logical.height() * ratio))};
}

QImage makeCanvas(QSize logical, qreal devicePixelRatio)
{
    QImage image(physicalSize(logical, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sanitizedRatio(devicePixelRatio));
    image.fill(Qt::transparent);
    return image;
}

QPixmap cachedPicture(const QString& key, qreal devicePixelRatio,
                      const std::function<QImage(qreal devicePixelRatio)>& paint)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    // Key "k" at ratio 2 becomes "quintara/k@2", so each ratio gets its own cache entry.
    const QString fullKey =
        QStringLiteral("quintara/") + key + QLatin1Char('@') + QString::number(ratio, 'g', 6);
    QPixmap pixmap;
    if (QPixmapCache::find(fullKey, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(paint(ratio));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(fullKey, pixmap);
    return pixmap;
}

} // namespace quintara::assets
