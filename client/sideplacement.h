#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace quintara::client {

// Where a side window of `size` (frame included) goes so that it never covers `keepClear` (the
// player's own grid, in screen coordinates):
//   1. `preferred`, the place the player left it, if it keeps clear and lies wholly on a screen;
//   2. beside `owner` (the main window's frame): right, left, below, above, each moved onto the
//      owner's screen as far as needed, the first that keeps clear;
//   3. otherwise the place of those that covers least of `keepClear`.
// `screens` are the screens' available areas; without any, nothing is moved onto a screen.
QPoint placeClearOf(const QRect& keepClear, const QRect& owner, QSize size,
                    const QList<QRect>& screens, std::optional<QPoint> preferred = std::nullopt);

} // namespace quintara::client
