#pragma once

// Where the board's pieces sit, shared by the pictures that draw them and the widgets placed on
// them. Main-window rectangles are in the coordinates of the board panel that fills the window;
// best-round rectangles in the best-round window's client area. Rows and columns count from 1.

#include <QRect>
#include <QSize>

namespace quintara::assets {

namespace mainboard {

inline constexpr QRect kPictureRect{3, 2, 455, 533};

constexpr QRect squareRect(int row, int column)
{
    return {9 + 75 * (column - 1), 8 + 100 * (row - 1), 71, 96};
}

// Points of a row, to its right, centred on the row.
constexpr QRect rowScoreRect(int row)
{
    return {386, 8 + 100 * (row - 1) + 34, 66, 28};
}

// Points of a column, under it.
constexpr QRect columnScoreRect(int column)
{
    return {9 + 75 * (column - 1), 508, 71, 24};
}

// The TOTAL box in the corner: a caption strip on top, the value under it.
inline constexpr QRect kTotalBoxRect{386, 484, 66, 48};
inline constexpr QRect kTotalValueRect{386, 502, 66, 30};

} // namespace mainboard

namespace bestboard {

inline constexpr QSize kWindowSize{360, 447};
inline constexpr QRect kNameRect{8, 4, 344, 20};

constexpr QRect cardRect(int row, int column)
{
    return {8 + 57 * (column - 1), 28 + 75 * (row - 1), 54, 72};
}

constexpr QRect rowScoreRect(int row)
{
    return {298, 28 + 75 * (row - 1) + 22, 54, 28};
}

constexpr QRect columnScoreRect(int column)
{
    return {8 + 57 * (column - 1), 405, 54, 24};
}

inline constexpr QRect kDoneRect{296, 403, 56, 28};

} // namespace bestboard

} // namespace quintara::assets
