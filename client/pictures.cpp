#include "client/pictures.h"

#ifdef QUINTARA_HAVE_ASSETS
#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#else
#include "rules/cards.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#endif

namespace quintara::client {

#ifdef QUINTARA_HAVE_ASSETS

namespace pictures {

namespace {
assets::ButtonState toAssets(ButtonState s)
{
    switch (s) {
    case ButtonState::Hover:
        return assets::ButtonState::Hover;
    case ButtonState::Pressed:
        return assets::ButtonState::Pressed;
    default:
        return assets::ButtonState::Normal;
    }
}
} // namespace

QPixmap card(int code, CardSize size, qreal dpr)
{
    return assets::card(
        code, size == CardSize::Big ? assets::CardSize::Big : assets::CardSize::Small, dpr);
}
QPixmap mainBoard(qreal dpr)
{
    return assets::mainBoard(dpr);
}
QPixmap bestRoundBoard(qreal dpr)
{
    return assets::bestRoundBoard(dpr);
}
QPixmap feltTile(qreal dpr)
{
    return assets::feltTile(dpr);
}
QPixmap logo(qreal dpr)
{
    return assets::logo(dpr);
}
QPixmap playersHeading(qreal dpr)
{
    return assets::playersHeading(dpr);
}
QPixmap replacementMarker(qreal dpr)
{
    return assets::replacementMarker(dpr);
}
QPixmap eyes(qreal dpr)
{
    return assets::eyes(dpr);
}
QPixmap clockBar(int width, qreal dpr)
{
    return assets::clockBar(width, dpr);
}
QPixmap startGameButton(ButtonState s, qreal dpr)
{
    return assets::startGameButton(toAssets(s), dpr);
}
QPixmap dialogStartGameButton(ButtonState s, qreal dpr)
{
    return assets::dialogStartGameButton(toAssets(s), dpr);
}
QPixmap doneButton(ButtonState s, qreal dpr)
{
    return assets::doneButton(toAssets(s), dpr);
}
QSize logoSize()
{
    return assets::kLogoSize;
}
QSize playersHeadingSize()
{
    return assets::kPlayersHeadingSize;
}
QSize replacementMarkerSize()
{
    return assets::kReplacementMarkerSize;
}
QSize eyesSize()
{
    return assets::kEyesSize;
}
QSize startGameSize()
{
    return assets::kStartGameSize;
}
QSize dialogStartGameSize()
{
    return assets::kDialogStartGameSize;
}

} // namespace pictures

namespace layout {
QRect boardPicture()
{
    return assets::mainboard::kPictureRect;
}
QRect square(int row, int column)
{
    return assets::mainboard::squareRect(row, column);
}
QRect rowScore(int row)
{
    return assets::mainboard::rowScoreRect(row);
}
QRect columnScore(int column)
{
    return assets::mainboard::columnScoreRect(column);
}
QRect totalValue()
{
    return assets::mainboard::kTotalValueRect;
}
QRect bestName()
{
    return assets::bestboard::kNameRect;
}
QRect bestCard(int row, int column)
{
    return assets::bestboard::cardRect(row, column);
}
QRect bestRowScore(int row)
{
    return assets::bestboard::rowScoreRect(row);
}
QRect bestColumnScore(int column)
{
    return assets::bestboard::columnScoreRect(column);
}
QRect bestDone()
{
    return assets::bestboard::kDoneRect;
}
} // namespace layout

#else // plain pictures until the painted ones are in

namespace pictures {

namespace {

QImage canvas(QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

QPixmap cached(const QString& key, qreal dpr, QSize size,
               const std::function<void(QPainter&)>& paint)
{
    const QString full = key + QLatin1Char('@') + QString::number(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(full, &pixmap))
        return pixmap;
    QImage image = canvas(size, dpr);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(full, pixmap);
    return pixmap;
}

void plaque(QPainter& p, QSize size, const QString& text, ButtonState state, int points)
{
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const int lift = state == ButtonState::Hover ? 20 : state == ButtonState::Pressed ? -20 : 0;
    g.setColorAt(0, QColor(250, 225, 140).lighter(100 + lift));
    g.setColorAt(1, QColor(190, 145, 50).lighter(100 + lift));
    p.setBrush(g);
    p.setPen(QColor(110, 80, 20));
    p.drawRoundedRect(r, 5, 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(points);
    p.setFont(f);
    p.setPen(QColor(60, 40, 10));
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QPixmap card(int code, CardSize size, qreal dpr)
{
    const QSize s = size == CardSize::Big ? kBigCard : kSmallCard;
    if (!isCard(code))
        code = 0;
    return cached(QStringLiteral("q-card-%1-%2").arg(code).arg(int(size)), dpr, s,
                  [&](QPainter& p) {
                      const QRectF r(0.5, 0.5, s.width() - 1.0, s.height() - 1.0);
                      p.setPen(QColor(120, 120, 120));
                      if (code == 0) {
                          p.setBrush(QColor(22, 47, 107));
                          p.drawRoundedRect(r, 5, 5);
                          return;
                      }
                      p.setBrush(Qt::white);
                      p.drawRoundedRect(r, 5, 5);
                      static const char* const ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                                          "8", "9", "10", "J", "Q", "K"};
                      static const char16_t suits[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
                      const int suit = suitNumber(code) - 1;
                      const int rank = straightValue(code) % 13; // ace 0, two 1, ...
                      p.setPen(suit == 1 || suit == 2 ? QColor(200, 16, 46) : QColor(23, 24, 28));
                      QFont f(QStringLiteral("DejaVu Sans"));
                      f.setBold(true);
                      f.setPixelSize(s.height() / 4);
                      p.setFont(f);
                      p.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                 QString::fromLatin1(ranks[rank]));
                      f.setPixelSize(s.height() / 2);
                      p.setFont(f);
                      p.drawText(r, Qt::AlignCenter, QString(QChar(suits[suit])));
                  });
}

QPixmap mainBoard(qreal dpr)
{
    return cached(QStringLiteral("q-board"), dpr, layout::boardPicture().size(), [](QPainter& p) {
        const QPoint o = layout::boardPicture().topLeft();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                p.drawRoundedRect(layout::square(r, c).translated(-o), 5, 5);
        p.setBrush(QColor(20, 20, 20, 200));
        p.setPen(QColor(233, 194, 90));
        for (int i = 1; i <= 5; ++i) {
            p.drawRoundedRect(layout::rowScore(i).translated(-o), 4, 4);
            p.drawRoundedRect(layout::columnScore(i).translated(-o), 4, 4);
        }
        p.drawRoundedRect(QRect(386, 484, 66, 48).translated(-o), 4, 4);
        p.setPen(QColor(233, 194, 90));
        p.drawText(QRect(386, 484, 66, 18).translated(-o), Qt::AlignCenter,
                   QStringLiteral("TOTAL"));
    });
}

QPixmap bestRoundBoard(qreal dpr)
{
    return cached(QStringLiteral("q-bestboard"), dpr, layout::kBestWindow, [](QPainter& p) {
        p.fillRect(QRect(QPoint(), layout::kBestWindow), QColor(28, 106, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                p.drawRoundedRect(layout::bestCard(r, c), 4, 4);
        p.setBrush(QColor(20, 20, 20, 200));
        for (int i = 1; i <= 5; ++i) {
            p.drawRoundedRect(layout::bestRowScore(i), 4, 4);
            p.drawRoundedRect(layout::bestColumnScore(i), 4, 4);
        }
    });
}

QPixmap feltTile(qreal dpr)
{
    return cached(QStringLiteral("q-felt"), dpr, {64, 64},
                  [](QPainter& p) { p.fillRect(QRect(0, 0, 64, 64), QColor(28, 106, 60)); });
}

QPixmap logo(qreal dpr)
{
    return cached(QStringLiteral("q-logo"), dpr, logoSize(), [](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(20);
        p.setFont(f);
        p.setPen(QColor(233, 194, 90));
        p.drawText(QRect(QPoint(), logoSize()), Qt::AlignCenter, QStringLiteral("QUINTARA"));
    });
}

QPixmap playersHeading(qreal dpr)
{
    return cached(QStringLiteral("q-players"), dpr, playersHeadingSize(), [](QPainter& p) {
        p.fillRect(QRect(QPoint(), playersHeadingSize()), QColor(20, 20, 20, 180));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(QColor(251, 233, 176));
        p.drawText(QRect(QPoint(), playersHeadingSize()), Qt::AlignCenter,
                   QStringLiteral("THE PLAYERS"));
    });
}

QPixmap replacementMarker(qreal dpr)
{
    return cached(QStringLiteral("q-replace"), dpr, replacementMarkerSize(), [](QPainter& p) {
        p.setBrush(QColor(230, 140, 20));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRect(QPoint(), replacementMarkerSize()), 4, 4);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(QPoint(), replacementMarkerSize()), Qt::AlignCenter,
                   QStringLiteral("REPLACEMENT"));
    });
}

QPixmap eyes(qreal dpr)
{
    return cached(QStringLiteral("q-eyes"), dpr, eyesSize(), [](QPainter& p) {
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.drawEllipse(QRectF(1, 2, 6, 8));
        p.drawEllipse(QRectF(9, 2, 6, 8));
    });
}

QPixmap clockBar(int width, qreal dpr)
{
    width = std::clamp(width, 0, 131);
    if (width == 0)
        return {};
    return cached(QStringLiteral("q-bar-%1").arg(width), dpr, {width, 8},
                  [width](QPainter& p) { p.fillRect(QRect(0, 0, width, 8), QColor(60, 170, 80)); });
}

QPixmap startGameButton(ButtonState s, qreal dpr)
{
    return cached(QStringLiteral("q-start-%1").arg(int(s)), dpr, startGameSize(), [s](QPainter& p) {
        plaque(p, startGameSize(), QStringLiteral("START GAME"), s, 13);
    });
}

QPixmap dialogStartGameButton(ButtonState s, qreal dpr)
{
    return cached(QStringLiteral("q-dstart-%1").arg(int(s)), dpr, dialogStartGameSize(),
                  [s](QPainter& p) {
                      plaque(p, dialogStartGameSize(), QStringLiteral("START GAME"), s, 17);
                  });
}

QPixmap doneButton(ButtonState s, qreal dpr)
{
    return cached(
        QStringLiteral("q-done-%1").arg(int(s)), dpr, layout::bestDone().size(),
        [s](QPainter& p) { plaque(p, layout::bestDone().size(), QStringLiteral("DONE"), s, 12); });
}

QSize logoSize()
{
    return {243, 24};
}
QSize playersHeadingSize()
{
    return {180, 20};
}
QSize replacementMarkerSize()
{
    return {85, 18};
}
QSize eyesSize()
{
    return {16, 12};
}
QSize startGameSize()
{
    return {135, 29};
}
QSize dialogStartGameSize()
{
    return {180, 44};
}

} // namespace pictures

namespace layout {
QRect boardPicture()
{
    return {3, 2, 455, 533};
}
QRect square(int row, int column)
{
    return {9 + 75 * (column - 1), 8 + 100 * (row - 1), 71, 96};
}
QRect rowScore(int row)
{
    return {386, 8 + 100 * (row - 1) + 34, 66, 28};
}
QRect columnScore(int column)
{
    return {9 + 75 * (column - 1), 508, 71, 24};
}
QRect totalValue()
{
    return {386, 502, 66, 30};
}
QRect bestName()
{
    return {8, 4, 344, 20};
}
QRect bestCard(int row, int column)
{
    return {8 + 57 * (column - 1), 28 + 75 * (row - 1), 54, 72};
}
QRect bestRowScore(int row)
{
    return {298, 28 + 75 * (row - 1) + 22, 54, 28};
}
QRect bestColumnScore(int column)
{
    return {8 + 57 * (column - 1), 405, 54, 24};
}
QRect bestDone()
{
    return {296, 403, 56, 28};
}
} // namespace layout

#endif

} // namespace quintara::client
