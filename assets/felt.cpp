#include "assets/felt.h"

#include "assets/canvas.h"
#include "assets/palette.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace quintara::assets {

namespace {

constexpr std::uint32_t kFeltSeed = 0x51a7e5u;

// Random values on a square lattice that wraps around, read back with smooth interpolation:
// noise that tiles because its lattice does.
class WrappingNoise
{
public:
    WrappingNoise(int cells, std::mt19937& random)
        : cells_(cells), values_(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells))
    {
        for (float& v : values_)
            v = static_cast<float>(random()) / 4294967295.0f * 2.0f - 1.0f;
    }

    // u and v run over 0..1 across the tile.
    float at(double u, double v) const
    {
        const double x = u * cells_;
        const double y = v * cells_;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double top = lerp(value(x0, y0), value(x0 + 1, y0), fx);
        const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx);
        return static_cast<float>(lerp(top, bottom, fy));
    }

private:
    static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const
    {
        const int wx = ((x % cells_) + cells_) % cells_;
        const int wy = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<std::size_t>(wy) * static_cast<std::size_t>(cells_) +
                       static_cast<std::size_t>(wx)];
    }

    int cells_;
    std::vector<float> values_;
};

int clampChannel(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

} // namespace

QImage paintFeltTile(qreal devicePixelRatio)
{
    return paintFeltTile(devicePixelRatio, TableLook());
}

QImage paintFeltTile(qreal devicePixelRatio, const TableLook& look)
{
    QImage tile = makeCanvas(kFeltTileSize, devicePixelRatio);
    std::mt19937 random(kFeltSeed);
    const WrappingNoise broad(4, random);
    const WrappingNoise medium(8, random);
    const WrappingNoise fine(32, random);
    const QColor base = feltColour(look);
    // A high-contrast table is one flat colour: nothing on it competes with what lies on it.
    if (look.highContrast()) {
        tile.fill(base);
        return tile;
    }

    const int width = tile.width();
    const int height = tile.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        const double v = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double grain = static_cast<double>(random()) / 4294967295.0 - 0.5;
            const double shade = 1.0 + 0.05 * broad.at(u, v) + 0.035 * medium.at(u, v) +
                                 0.03 * fine.at(u, v) + 0.07 * grain;
            const double warm = 4.0 * medium.at(v, u);
            line[x] = qRgb(clampChannel(base.red() * shade + warm),
                           clampChannel(base.green() * shade), clampChannel(base.blue() * shade));
        }
    }
    return tile;
}

QPixmap feltTile(qreal devicePixelRatio)
{
    return feltTile(devicePixelRatio, TableLook());
}

QPixmap feltTile(qreal devicePixelRatio, const TableLook& look)
{
    return cachedPicture(QStringLiteral("felt/") + look.tableKey(), devicePixelRatio,
                         [&look](qreal ratio) { return paintFeltTile(ratio, look); });
}

void paintFelt(QPainter& painter, const QRect& area, qreal devicePixelRatio, const TableLook& look)
{
    const QImage tile = paintFeltTile(devicePixelRatio, look);
    const int w = kFeltTileSize.width();
    const int h = kFeltTileSize.height();
    const int firstX = area.left() - ((area.left() % w) + w) % w;
    const int firstY = area.top() - ((area.top() % h) + h) % h;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    for (int y = firstY; y <= area.bottom(); y += h)
        for (int x = firstX; x <= area.right(); x += w)
            painter.drawImage(QPoint(x, y), tile);
    painter.restore();
}

} // namespace quintara::assets
