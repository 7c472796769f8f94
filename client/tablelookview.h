#pragma once

// The look of the table as the windows carry it: the main window holds the player's choice, and
// every picture and text on it or on its side windows reads it from there.

#include "assets/tablelook.h"

#include <QMetaType>

class QWidget;

Q_DECLARE_METATYPE(quintara::assets::TableLook)

namespace quintara::client {

// The look chosen for the window that `widget` belongs to (its own, or the window it was opened
// from); the default look when none was chosen.
assets::TableLook lookOf(const QWidget* widget);

// Gives `window` and everything on it, side windows included, `look`: pictures are painted
// afresh, texts on the felt take the look's colours, felt backgrounds the look's cloth.
void applyLook(QWidget* window, const assets::TableLook& look);

// Marks a window whose background is the felt, so applyLook() changes its cloth.
void useFelt(QWidget* window);

// Marks a label that writes on the felt in one of the look's colours.
enum class FeltInk { Text, Highlight, Score };
void setFeltInk(QWidget* label, FeltInk ink);

} // namespace quintara::client
