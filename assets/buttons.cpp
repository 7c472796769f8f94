#include "assets/buttons.h"

#include "assets/canvas.h"
#include "assets/fittedtext.h"
#include "assets/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quintara::assets {

namespace {

QString stateKey(ButtonState state)
{
    switch (state) {
    case ButtonState::Hover:
        return QStringLiteral("hover");
    case ButtonState::Pressed:
        return QStringLiteral("pressed");
    default:
        return QStringLiteral("normal");
    }
}

QLinearGradient plaqueGradient(const QRectF& rect, ButtonState state)
{
    QLinearGradient gold(rect.topLeft(), rect.bottomLeft());
    if (state == ButtonState::Pressed) {
        gold.setColorAt(0.0, QColor(0xc6, 0x97, 0x35));
        gold.setColorAt(0.5, QColor(0xdc, 0xb0, 0x4c));
        gold.setColorAt(1.0, QColor(0xe8, 0xc4, 0x66));
        return gold;
    }
    const bool hover = state == ButtonState::Hover;
    gold.setColorAt(0.0, hover ? QColor(0xff, 0xf6, 0xcf) : palette::color(palette::kGoldLight));
    gold.setColorAt(0.48, hover ? QColor(0xf8, 0xd8, 0x78) : palette::color(palette::kGold));
    gold.setColorAt(0.52, hover ? QColor(0xee, 0xc8, 0x5e) : QColor(0xdc, 0xaf, 0x45));
    gold.setColorAt(1.0, hover ? QColor(0xd0, 0x9e, 0x38) : QColor(0xb5, 0x85, 0x26));
    return gold;
}

} // namespace

QImage paintPictureButton(QSize size, const QString& caption, ButtonState state,
                          qreal devicePixelRatio)
{
    QImage image = makeCanvas(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool pressed = state == ButtonState::Pressed;
    const qreal shadowDrop = pressed ? 0.5 : 1.5;
    const QRectF plaque(0.5, pressed ? 1.0 : 0.5, size.width() - 1.0, size.height() - 1.0 - 1.5);
    const qreal radius = qMin(plaque.height() / 2, 9.0);

    QPainterPath outline;
    outline.addRoundedRect(plaque, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPath(outline.translated(0, shadowDrop));

    painter.setBrush(plaqueGradient(plaque, state));
    painter.setPen(QPen(palette::color(palette::kGoldDeep), 1.0));
    painter.drawPath(outline);

    if (!pressed) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        const QRectF shine = plaque.adjusted(1.5, 1.5, -1.5, -1.5);
        painter.drawRoundedRect(shine, radius - 1.5, radius - 1.5);
    }

    const qreal capHeight = qRound(plaque.height() * 0.40);
    const QRectF letters(plaque.left() + plaque.height() * 0.45,
                         plaque.center().y() - capHeight / 2,
                         plaque.width() - plaque.height() * 0.9, capHeight);
    const QPainterPath text =
        fittedText(caption, letterFont(Typeface::Sans), letters, Qt::AlignHCenter, 0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 225, 150));
    painter.drawPath(text.translated(0, 1.0));
    painter.setBrush(QColor(0x3b, 0x28, 0x06));
    painter.drawPath(text);
    return image;
}

QPixmap startGameButton(ButtonState state, qreal devicePixelRatio)
{
    return cachedPicture(
        QStringLiteral("startgame/") + stateKey(state), devicePixelRatio, [state](qreal ratio) {
            return paintPictureButton(kStartGameSize, QStringLiteral("START GAME"), state, ratio);
        });
}

QPixmap dialogStartGameButton(ButtonState state, qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("dialogstartgame/") + stateKey(state), devicePixelRatio,
                         [state](qreal ratio) {
                             return paintPictureButton(kDialogStartGameSize,
                                                       QStringLiteral("START GAME"), state, ratio);
                         });
}

QPixmap doneButton(ButtonState state, qreal devicePixelRatio)
{
    return cachedPicture(
        QStringLiteral("done/") + stateKey(state), devicePixelRatio, [state](qreal ratio) {
            return paintPictureButton(kDoneSize, QStringLiteral("DONE"), state, ratio);
        });
}

} // namespace quintara::assets
