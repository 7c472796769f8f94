#include "assets/sidepictures.h"

#include "assets/canvas.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#include "assets/fittedtext.h"
#include "assets/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace quintara::assets {

namespace {

QPainter::RenderHints smooth()
{
    return QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
}

QLinearGradient goldGradient(const QRectF& box)
{
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, palette::color(palette::kGoldLight));
    gold.setColorAt(0.5, palette::color(palette::kGold));
    gold.setColorAt(1.0, QColor(0xb8, 0x86, 0x28));
    return gold;
}

// Gold letters with a dark outline and a soft drop shadow.
void paintGoldWord(QPainter& painter, const QString& word, const QRectF& box, qreal tracking)
{
    const QPainterPath path =
        fittedText(word, letterFont(Typeface::Serif), box, Qt::AlignHCenter, tracking);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(path.translated(1.2, 1.5));
    painter.setPen(QPen(QColor(0x3a, 0x26, 0x05), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(goldGradient(box));
    painter.drawPath(path);
}

void paintCreamWord(QPainter& painter, const QString& word, const QRectF& box, qreal tracking)
{
    const QPainterPath path =
        fittedText(word, letterFont(Typeface::Sans), box, Qt::AlignHCenter, tracking);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(path.translated(0.7, 0.8));
    painter.setBrush(palette::color(palette::kFeltText));
    painter.drawPath(path);
}

// A card drawn at `width`, turned by `degrees` about its bottom centre, which sits at `foot`.
void paintTurnedCard(QPainter& painter, int code, QPointF foot, qreal width, qreal degrees,
                     qreal ratio)
{
    const QImage face = paintCard(code, CardSize::Small, ratio);
    const qreal height = width * kSmallCardSize.height() / kSmallCardSize.width();
    painter.save();
    painter.translate(foot);
    painter.rotate(degrees);
    const QRectF box(-width / 2, -height, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(box.translated(1.2, 1.2), width * 0.08, width * 0.08);
    painter.drawImage(box, face);
    painter.restore();
}

// A fan of cards opening upwards from `foot`.
void paintFan(QPainter& painter, const std::initializer_list<int>& codes, QPointF foot, qreal width,
              qreal spread, qreal ratio)
{
    const qreal step = codes.size() > 1 ? spread / static_cast<qreal>(codes.size() - 1) : 0;
    qreal angle = -spread / 2;
    for (const int code : codes) {
        paintTurnedCard(painter, code, foot, width, angle, ratio);
        angle += step;
    }
}

void paintDarkening(QPainter& painter, const QRectF& area)
{
    QRadialGradient shade(area.center(), std::hypot(area.width(), area.height()) / 2);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.7, QColor(0, 0, 0, 40));
    shade.setColorAt(1.0, QColor(0, 0, 0, 130));
    painter.fillRect(area, shade);
}

// One round table seen from above: a wooden rim, a felt top, a small fan in the middle and a
// ring of seats, `taken` of them filled.
void paintTable(QPainter& painter, QPointF centre, qreal radius, int taken,
                const std::initializer_list<int>& fan, qreal ratio)
{
    constexpr int kSeats = 6;
    for (int i = 0; i < kSeats; ++i) {
        const qreal a = (i * 360.0 / kSeats - 90.0) * M_PI / 180.0;
        const QPointF seat = centre + QPointF(std::cos(a), std::sin(a)) * (radius + 13);
        const bool filled = i < taken;
        painter.setPen(QPen(QColor(0, 0, 0, 120), 1.2));
        painter.setBrush(filled ? palette::color(palette::kGold) : QColor(255, 255, 255, 40));
        painter.drawEllipse(seat, 8.5, 8.5);
        if (filled) {
            // Head and shoulders of whoever sits there.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x3a, 0x26, 0x05));
            painter.drawEllipse(seat + QPointF(0, -2.2), 3.0, 3.0);
            QPainterPath body;
            body.moveTo(seat + QPointF(-5, 5.5));
            body.quadTo(seat + QPointF(0, -1.5), seat + QPointF(5, 5.5));
            body.closeSubpath();
            painter.drawPath(body);
        }
    }

    QRadialGradient wood(centre, radius + 5);
    wood.setColorAt(0.85, QColor(0x8a, 0x55, 0x22));
    wood.setColorAt(1.0, QColor(0x4a, 0x2a, 0x0e));
    painter.setPen(QPen(QColor(0x2a, 0x16, 0x06), 1.0));
    painter.setBrush(wood);
    painter.drawEllipse(centre, radius + 5, radius + 5);

    QRadialGradient top(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    top.setColorAt(0.0, QColor(0x2f, 0x8f, 0x55));
    top.setColorAt(1.0, palette::color(palette::kFeltDeep));
    painter.setPen(Qt::NoPen);
    painter.setBrush(top);
    painter.drawEllipse(centre, radius, radius);

    paintFan(painter, fan, centre + QPointF(0, radius * 0.5), radius * 0.56, 56, ratio);
}

// Codes: clubs 1..13, diamonds 14..26, hearts 27..39, spades 40..52, each from the two up.
constexpr int kAceOfSpades = 52;
constexpr int kKingOfHearts = 38;
constexpr int kQueenOfDiamonds = 24;
constexpr int kJackOfClubs = 10;
constexpr int kTenOfSpades = 48;

} // namespace

QImage paintAboutBanner(qreal devicePixelRatio)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    QImage image = makeCanvas(kAboutBannerSize, ratio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    const QRectF all(0, 0, kAboutBannerSize.width(), kAboutBannerSize.height());
    const QRectF plaque = all.adjusted(1, 1, -1, -1);

    QPainterPath shape;
    shape.addRoundedRect(plaque, 7, 7);
    painter.save();
    painter.setClipPath(shape);
    paintFelt(painter, all.toAlignedRect(), ratio);
    paintDarkening(painter, all);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(goldGradient(all)), 2.0));
    painter.drawRoundedRect(plaque.adjusted(1, 1, -1, -1), 6, 6);

    paintFan(painter, {kTenOfSpades, kJackOfClubs, kQueenOfDiamonds, kKingOfHearts, kAceOfSpades},
             QPointF(36, 55), 21, 64, ratio);

    paintGoldWord(painter, QStringLiteral("QUINTARA"), QRectF(76, 11, 178, 22), 0.16);
    paintCreamWord(painter, QStringLiteral("FIVE BY FIVE POKER"), QRectF(80, 40, 170, 8), 0.35);
    return image;
}

QPixmap aboutBanner(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("aboutbanner"), devicePixelRatio, paintAboutBanner);
}

QImage paintLobbyPoster(qreal devicePixelRatio)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    QImage image = makeCanvas(kLobbyPosterSize, ratio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    const QRectF all(0, 0, kLobbyPosterSize.width(), kLobbyPosterSize.height());

    paintFelt(painter, all.toAlignedRect(), ratio);
    paintDarkening(painter, all);

    // Lamplight over the tables.
    QRadialGradient lamp(QPointF(all.center().x(), 170), 230);
    lamp.setColorAt(0.0, QColor(255, 230, 160, 60));
    lamp.setColorAt(1.0, QColor(255, 230, 160, 0));
    painter.fillRect(all, lamp);

    paintGoldWord(painter, QStringLiteral("QUINTARA LOBBY"), QRectF(28, 18, 380, 30), 0.12);
    painter.setPen(QPen(palette::withAlpha(palette::kGold, 200), 1.0));
    painter.drawLine(QPointF(60, 60.5), QPointF(376, 60.5));
    paintCreamWord(painter, QStringLiteral("FIND A TABLE  -  TAKE A SEAT  -  PLAY"),
                   QRectF(70, 68, 296, 9), 0.25);

    paintTable(painter, QPointF(104, 165), 46, 4, {kJackOfClubs, kQueenOfDiamonds, kKingOfHearts},
               ratio);
    paintTable(painter, QPointF(332, 165), 46, 2, {kTenOfSpades, kAceOfSpades}, ratio);
    paintTable(painter, QPointF(218, 235), 50, 6,
               {kTenOfSpades, kJackOfClubs, kQueenOfDiamonds, kKingOfHearts, kAceOfSpades}, ratio);

    // The lower edge darkens to carry the invitation written over it.
    QLinearGradient foot(QPointF(0, all.height() - 70), QPointF(0, all.height()));
    foot.setColorAt(0.0, QColor(0, 0, 0, 0));
    foot.setColorAt(0.45, QColor(0, 0, 0, 150));
    foot.setColorAt(1.0, QColor(0, 0, 0, 190));
    painter.fillRect(QRectF(0, all.height() - 70, all.width(), 70), foot);
    return image;
}

QPixmap lobbyPoster(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("lobbyposter"), devicePixelRatio, paintLobbyPoster);
}

} // namespace quintara::assets
