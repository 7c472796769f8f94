#include "assets/pathops.h"

namespace quintara::assets {

namespace {

constexpr qreal kUniteScale = 1000.0;

} // namespace

QPainterPath unitePaths(const QPainterPath& a, const QPainterPath& b)
{
    const QTransform up = QTransform::fromScale(kUniteScale, kUniteScale);
    const QTransform down = QTransform::fromScale(1 / kUniteScale, 1 / kUniteScale);
    return down.map(up.map(a).united(up.map(b)));
}

QTransform unitSquareTo(const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t;
}

} // namespace quintara::assets
