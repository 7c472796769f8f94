#pragma once

#include "rules/grid.h"

#include <QWidget>

namespace quintara::client {

// A grid of a past round at one moment of its replay, painted with the game's own cards at the
// best-round window's size: the card just placed in a solid frame, the square the expert would
// have chosen in a dashed one (told apart by the line, not by colour alone). The arrow keys,
// Page Up and Down, Home and End ask the window to move through the round.
class ReplayGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ReplayGrid(QWidget* parent = nullptr);

    // `played` and `expert` are cell codes, 0 for none.
    void showGrid(const Grid& grid, int played, int expert);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Steps to move by: -1 and 1 for the arrow keys, 5 for a page, far beyond the round for
    // Home and End.
    void moveRequested(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect squareRect(int row, int column) const;

    Grid grid_;
    int played_ = 0;
    int expert_ = 0;
};

} // namespace quintara::client
