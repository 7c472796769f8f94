#include "assets/fittedtext.h"

#include <QFontMetricsF>
#include <QTransform>

namespace quintara::assets {

namespace {

constexpr int kDesignPixelSize = 200;

} // namespace

QFont letterFont(Typeface face)
{
    QFont font;
    if (face == Typeface::Serif) {
        font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"),
                          QStringLiteral("Times New Roman")});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(kDesignPixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        Qt::Alignment horizontal, qreal tracking)
{
    const QFontMetricsF metrics(font);
    qreal capHeight = metrics.capHeight();
    if (capHeight <= 0)
        capHeight = metrics.ascent() * 0.72;

    QPainterPath glyphs;
    qreal x = 0;
    for (const QChar ch : text) {
        glyphs.addText(x, 0, font, QString(ch));
        x += metrics.horizontalAdvance(ch) + tracking * capHeight;
    }
    const QRectF ink = glyphs.boundingRect();
    if (ink.isEmpty() || box.isEmpty())
        return {};

    const qreal scale = box.height() / capHeight;
    const qreal squeeze = qMin(1.0, box.width() / (ink.width() * scale));
    const qreal width = ink.width() * scale * squeeze;
    qreal left = box.left() + (box.width() - width) / 2;
    if (horizontal & Qt::AlignLeft)
        left = box.left();
    else if (horizontal & Qt::AlignRight)
        left = box.right() - width;

    QTransform toBox;
    toBox.translate(left, box.bottom());
    toBox.scale(scale * squeeze, scale);
    toBox.translate(-ink.left(), 0);
    return toBox.map(glyphs);
}

} // namespace quintara::assets
