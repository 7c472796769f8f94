/*
 * Picks, among screen rectangles, the one a window rectangle overlaps most, and when it overlaps
 * none, the one nearest the window's centre. The result points into the given list.
 */
#include "client/screenchoice.h"

#include <algorithm>
#include <limits>

namespace quintara::client {

namespace {

qint64 area(const QRect& r)
{
    // An empty intersection counts as 0, so it never beats the starting value of most.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

qint64 distanceSquared(const QRect& area, const QPoint& p)
{
    // Distance is 0 inside the rectangle; a point at x 10 left of a screen starting at x 20 gives
    // dx 10.
    const qint64 dx = p.x() < area.left() ? qint64(area.left()) - p.x()
                                          : std::max<qint64>(0, qint64(p.x()) - area.right());
    const qint64 dy = p.y() < area.top() ? qint64(area.top()) - p.y()
                                         : std::max<qint64>(0, qint64(p.y()) - area.bottom());
    return dx * dx + dy * dy;
}

} // namespace

const QRect* homeScreen(const QRect& window, const QList<QRect>& screens)
{
    const QRect* best = nullptr;
    qint64 most = 0;
    for (const QRect& s : screens) {
        const qint64 seen = area(s.intersected(window));
        // Strictly greater, so on a tie the earlier screen in the list is kept.
        if (seen > most) {
            most = seen;
            best = &s;
        }
    }
    if (best)
        return best;
    const QPoint centre = window.center();
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const QRect& s : screens) {
        const qint64 d = distanceSquared(s, centre);
        if (d < nearest) {
            nearest = d;
            best = &s;
        }
    }
    return best;
}

} // namespace quintara::client
