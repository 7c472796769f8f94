#pragma once

#include "rules/grid.h"

#include <QObject>
#include <array>

class QKeyEvent;

namespace quintara::client {

class PictureBox;

// Playing the grid by keyboard. The grid is one stop in the Tab order: one square at a time
// takes the focus (the one last visited; the others are skipped by Tab), the arrow keys move
// the focus frame from square to square, Home and End to the ends of the row, and Enter or
// Space presses the square, which is the same as clicking it.
class GridKeys : public QObject
{
    Q_OBJECT

public:
    // Squares in reading order: row 1 from column 1, then row 2, and so on.
    GridKeys(const std::array<PictureBox*, std::size_t{kGridSize} * kGridSize>& squares,
             QObject* parent);

    int row() const { return row_; }
    int column() const { return column_; }
    PictureBox* current() const { return square(row_, column_); }
    // Moves the grid's stop (and the focus, if the grid has it) to a square; clamped to the grid.
    void moveTo(int row, int column);

signals:
    // A key that types text (a letter, a digit) went to the grid, which has no use for it.
    void typed(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox* square(int row, int column) const
    {
        return squares_[static_cast<unsigned>((row - 1) * kGridSize + (column - 1))];
    }

    std::array<PictureBox*, std::size_t{kGridSize} * kGridSize> squares_;
    int row_ = 1;
    int column_ = 1;
};

} // namespace quintara::client
