#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace quintara::client {

// A label of the board: fixed pixel font and colour, placed where the layout puts it. It shows
// plain text only, since much of what it shows comes from other players.
QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& geometry, int pixels,
                   const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                   bool bold = true);

// A card as it is read out: "queen of hearts"; "no card" for a code that is no card.
QString spokenCard(int code);

} // namespace quintara::client
