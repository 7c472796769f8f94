#pragma once

// Letters as outlines fitted to a box: the capitals fill the box height exactly whatever font
// the system supplies, and a word too wide for its box is narrowed rather than cut.

#include <QFont>
#include <QPainterPath>
#include <QRectF>

namespace quintara::assets {

enum class Typeface { Sans, Serif };

// A bold face of the family, with fallbacks; the size does not matter, paths are scaled.
QFont letterFont(Typeface face);

// Outline of `text` whose capital height equals box height, the baseline on the box bottom,
// placed left, centre or right by `horizontal`. `tracking` adds space between letters in
// units of the capital height.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        Qt::Alignment horizontal = Qt::AlignHCenter, qreal tracking = 0.0);

} // namespace quintara::assets
