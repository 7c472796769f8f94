#include "client/labels.h"

#include "assets/palette.h"
#include "client/tablelookview.h"
#include "rules/cards.h"

#include <QLabel>

namespace quintara::client {

QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& geometry, int pixels,
                   const QColor& colour, Qt::Alignment align, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(align);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    // Texts written on the felt in one of its colours follow the table's look.
    namespace palette = assets::palette;
    if (colour == palette::color(palette::kFeltText))
        setFeltInk(label, FeltInk::Text);
    else if (colour == palette::color(palette::kHighlightText))
        setFeltInk(label, FeltInk::Highlight);
    else if (colour == palette::color(palette::kScoreText))
        setFeltInk(label, FeltInk::Score);
    return label;
}

QString spokenCard(int code)
{
    if (!isCard(code))
        return QStringLiteral("no card");
    static const char* const ranks[] = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                        "nine", "ten",   "jack", "queen", "king", "ace"};
    static const char* const suits[] = {"clubs", "diamonds", "hearts", "spades"};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(ranks[rankOf(code)]), QLatin1String(suits[suitNumber(code) - 1]));
}

} // namespace quintara::client
