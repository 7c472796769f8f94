#include "assets/tablelook.h"

#include "assets/palette.h"

namespace quintara::assets {

QString TableLook::cardKey() const
{
    return QStringLiteral("%1%2%3")
        .arg(fourColourDeck ? 4 : 2)
        .arg(int(back))
        .arg(highContrast() ? QStringLiteral("h") : QStringLiteral("n"));
}

QString TableLook::tableKey() const
{
    return QStringLiteral("%1%2").arg(int(felt)).arg(int(style));
}

SuitInk suitInk(Suit suit, const TableLook& look)
{
    const bool sharp = look.highContrast();
    if (look.fourColourDeck && suit == Suit::Diamonds)
        return sharp ? SuitInk{QColor(0x00, 0x3c, 0xd8), QColor(0x00, 0x28, 0xa0)}
                     : SuitInk{QColor(0x2f, 0x6f, 0xd6), QColor(0x14, 0x3f, 0x96)};
    if (look.fourColourDeck && suit == Suit::Clubs)
        return sharp ? SuitInk{QColor(0x00, 0x7a, 0x1e), QColor(0x00, 0x52, 0x12)}
                     : SuitInk{QColor(0x2e, 0x95, 0x42), QColor(0x16, 0x63, 0x27)};
    if (isRed(suit))
        return sharp ? SuitInk{QColor(0xd4, 0x00, 0x00), QColor(0xa8, 0x00, 0x00)}
                     : SuitInk{QColor(0xe0, 0x2a, 0x3e), palette::color(palette::kCardRedDeep)};
    return sharp ? SuitInk{QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00)}
                 : SuitInk{palette::color(palette::kCardBlackSoft),
                           palette::color(palette::kCardBlack)};
}

QColor feltColour(const TableLook& look)
{
    if (look.highContrast())
        return QColor(0x06, 0x06, 0x06);
    QColor base;
    switch (look.felt) {
    case Felt::Green:
        base = palette::color(palette::kFelt);
        break;
    case Felt::Blue:
        base = QColor(0x1c, 0x4c, 0x7a);
        break;
    case Felt::Red:
        base = QColor(0x7a, 0x1e, 0x2a);
        break;
    }
    return look.style == TableStyle::Dark ? base.darker(260) : base;
}

QColor feltTextColour(const TableLook& look)
{
    return look.highContrast() ? QColor(Qt::white) : palette::color(palette::kFeltText);
}

QColor highlightTextColour(const TableLook& look)
{
    return look.highContrast() ? QColor(0xff, 0xf0, 0x00) : palette::color(palette::kHighlightText);
}

QColor scoreTextColour(const TableLook& look)
{
    return look.highContrast() ? QColor(0xff, 0xf0, 0x00) : palette::color(palette::kScoreText);
}

} // namespace quintara::assets
