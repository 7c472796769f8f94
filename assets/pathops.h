#pragma once

// Small helpers for building outlines.

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace quintara::assets {

// Union of two outlines with smooth curves. Qt flattens curves with a fixed tolerance before a
// boolean operation, so shapes drawn in a unit square would come out faceted; this unites
// them at a large scale and shrinks the result back.
QPainterPath unitePaths(const QPainterPath& a, const QPainterPath& b);

// Maps the unit square onto `box`.
QTransform unitSquareTo(const QRectF& box);

} // namespace quintara::assets
