#pragma once

// Pixel questions the picture tests ask.

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace imagechecks {

inline int countPixels(const QImage& image, const std::function<bool(QColor)>& wanted,
                       QRect area = {})
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRect scan = area.isNull() ? argb.rect() : area.intersected(argb.rect());
    int count = 0;
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (wanted(QColor::fromRgba(argb.pixel(x, y))))
                ++count;
    return count;
}

// Card red: plainly red, not a warm gold or brown.
inline bool isRedInk(QColor c)
{
    return c.alpha() > 200 && c.red() >= 150 && c.green() <= 90 && c.blue() <= 100;
}

inline bool isDarkInk(QColor c)
{
    return c.alpha() > 200 && c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

// Anything printed on the white paper.
inline bool isInk(QColor c)
{
    return c.alpha() > 200 && (isRedInk(c) || isDarkInk(c));
}

// Same size and pixels; the format is made equal first.
inline bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace imagechecks
