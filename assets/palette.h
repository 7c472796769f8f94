#pragma once

// The few colours every picture shares, so the windows read as one table.

#include <QColor>
#include <QRgb>

namespace quintara::assets::palette {

inline constexpr QRgb kCardRed = 0xffc8102e;
inline constexpr QRgb kCardRedDeep = 0xff8e0b20;
inline constexpr QRgb kCardBlack = 0xff17181c;
inline constexpr QRgb kCardBlackSoft = 0xff3a3d45;
inline constexpr QRgb kCardPaper = 0xfffffefb;
inline constexpr QRgb kCardPaperShade = 0xfff3f0e6;
inline constexpr QRgb kCardEdge = 0xff8d8a82;

inline constexpr QRgb kFelt = 0xff1c6a3c;
inline constexpr QRgb kFeltDeep = 0xff0f4526;

inline constexpr QRgb kGold = 0xffe9c25a;
inline constexpr QRgb kGoldLight = 0xfffbe7a4;
inline constexpr QRgb kGoldDeep = 0xff8d6a1e;

inline constexpr QRgb kBackNavy = 0xff162f6b;
inline constexpr QRgb kBackNavyDeep = 0xff0c1a42;
inline constexpr QRgb kBackLattice = 0xff5f84cf;

// Text the widgets draw on top of the score boxes and on the felt.
inline constexpr QRgb kScoreText = 0xfffbe9b0;
inline constexpr QRgb kFeltText = 0xfff4f1e4;
// The status line and the last round's points: gold that reads at a glance on the felt.
inline constexpr QRgb kHighlightText = 0xfffbde78;

inline QColor color(QRgb argb)
{
    return QColor::fromRgba(argb);
}

inline QColor withAlpha(QRgb argb, int alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(alpha);
    return c;
}

} // namespace quintara::assets::palette
