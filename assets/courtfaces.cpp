/*
 * Paints a court card's centre panel: a cream rounded frame holding one half-length figure drawn
 * twice, upright in the top half and turned half a turn in the bottom, then a middle line and an
 * outline in the suit's ink. Each half figure is drawn in a fixed 100 by 124 design box that
 * paintCourtPanel scales onto half the panel, so every helper uses fixed design coordinates.
 * paintHalfFigure fixes the layer order, so later parts cover earlier ones. Rank chooses the hair,
 * collar, facial hair and headgear; suit chooses the second colour and robe pattern, and together
 * with rank the held attribute.
 */
#include "assets/courtfaces.h"

#include "assets/palette.h"
#include "assets/suitpaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace quintara::assets {

namespace {

// Each half figure is drawn in a design box of 100 by 124 units: the head near the top, the
// waist on the bottom edge, which is the card's middle line.
constexpr qreal kHalfWidth = 100.0;
constexpr qreal kHalfHeight = 124.0;

// The figure's clothes: the robe in the suit's own ink (red, black, or in a four-colour deck
// blue and green), with gold and a second colour as real court cards have. Never the ink of
// another suit, so the suit is never in doubt. Each suit has its own second colour and its own
// pattern on the robe, so two figures of one rank and one ink still differ.
struct Garb
{
    // Top colour of the robe's vertical gradient; robeDeep is its bottom colour.
    QColor robe;
    QColor robeDeep;
    // The second colour, used for the sleeves, the tunic, the fan and several jewels.
    QColor tunic;
    // Colour of the panel's outline and middle line.
    QColor ink;
};

Garb garbOf(Suit suit, const TableLook& look)
{
    const SuitInk ink = suitInk(suit, look);
    QColor robe = ink.light;
    // Black suits in a two-colour deck get a fixed dark robe in place of the ink's light shade.
    // Red suits, and every suit in a four-colour deck, keep ink.light.
    if (!isRed(suit) && !look.fourColourDeck)
        robe = QColor(0x2a, 0x2d, 0x36);
    QColor tunic;
    // Only clubs and diamonds change their second colour with the four-colour deck; hearts and
    // spades keep the same one either way.
    switch (suit) {
    case Suit::Clubs:
        tunic = look.fourColourDeck ? QColor(0xc8, 0x9b, 0x2c) : QColor(0x2e, 0x7d, 0x4f);
        break;
    case Suit::Diamonds:
        tunic = look.fourColourDeck ? QColor(0x8a, 0x1d, 0x5e) : QColor(0xc8, 0x9b, 0x2c);
        break;
    case Suit::Hearts:
        tunic = QColor(0x1d, 0x3f, 0x8a);
        break;
    case Suit::Spades:
        tunic = QColor(0x2b, 0x5c, 0xb8);
        break;
    }
    // robeDeep and ink are both the suit ink's deep shade.
    return {robe, ink.deep, tunic, ink.deep};
}

// Colours shared by all twelve figures, whatever the suit or deck.
const QColor kSkin(0xf6, 0xd9, 0xbc);
const QColor kSkinShade(0xdf, 0xb8, 0x94);
const QColor kFeatures(0x3a, 0x26, 0x14);
const QColor kLips(0xc0, 0x6e, 0x5e);
const QColor kErmine(0xfb, 0xfa, 0xf4);

// Also colours the queen's long hair, the king's beard and side hair, and the jack's side locks
// and moustache.
QColor hairOf(int rank)
{
    switch (rank) {
    case kKing:
        return QColor(0xd9, 0xd3, 0xc4); // grey with age
    case kQueen:
        return QColor(0xb0, 0x74, 0x2c); // auburn, not red
    default:
        return QColor(0x6b, 0x45, 0x1f);
    }
}

// Round caps and joins keep sharp corners, such as the crown's points, from ending in long mitred
// spikes.
QPen outline(qreal width = 1.6)
{
    return QPen(palette::color(palette::kCardBlack), width, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

void fillGold(QPainter& painter, const QPainterPath& shape)
{
    // The gradient spans the shape's own bounding box, so any gold piece, small or large, runs
    // from light at its top to darker at its bottom.
    const QRectF bounds = shape.boundingRect();
    QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
    gold.setColorAt(0.0, palette::color(palette::kGoldLight));
    gold.setColorAt(0.6, palette::color(palette::kGold));
    gold.setColorAt(1.0, QColor(0xc0, 0x8f, 0x2a));
    painter.setBrush(gold);
    painter.setPen(
        QPen(palette::color(palette::kGoldDeep), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
}

void jewel(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    // The highlight is a third of the jewel's radius, offset up and left. Radius 2.6 gives a 0.91
    // highlight 0.91 up and left. The pen stays off and the brush stays white, so callers set both
    // again.
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.35), radius * 0.35,
                        radius * 0.35);
}

// Shoulders and chest down to the waist: the robe, a tunic in the second colour down the
// middle and gold trim along the opening.
// The robe's pattern: spades plain, clubs with gold stripes, hearts with pale dots, diamonds
// with a gold lattice.
void paintRobePattern(QPainter& painter, const QPainterPath& robe, Suit suit)
{
    // The clip stays inside save and restore, so it keeps the pattern within the robe without
    // cutting the sleeves, tunic or collar drawn next.
    painter.save();
    painter.setClipPath(robe);
    switch (suit) {
    case Suit::Spades:
        break;
    case Suit::Clubs:
        painter.setPen(QPen(palette::withAlpha(palette::kGold, 210), 2.2));
        // Stripes at x = 8, 17, …, 98, running from y = 70 down to the waist.
        for (qreal x = 8; x < kHalfWidth; x += 9)
            painter.drawLine(QPointF(x, 70), QPointF(x, kHalfHeight));
        break;
    case Suit::Hearts:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xfb, 0xf2, 0xe6, 220));
        // Rows at y = 82, 102 and 122 start at x = 11; rows at 92 and 112 start at x = 6, which
        // staggers the dots.
        for (qreal y = 82; y < kHalfHeight; y += 10)
            for (qreal x = 6 + (int(y) % 20 == 2 ? 5 : 0); x < kHalfWidth; x += 10)
                painter.drawEllipse(QPointF(x, y), 1.9, 1.9);
        break;
    case Suit::Diamonds:
        painter.setPen(QPen(palette::withAlpha(palette::kGold, 220), 1.6));
        // Each pair of lines spans 60 across and 60 down between y = 64 and the waist, forming a
        // 45-degree lattice. Starting at d = −60 lets lines reach the robe's left edge.
        for (qreal d = -60; d < 120; d += 11) {
            painter.drawLine(QPointF(d, kHalfHeight), QPointF(d + 60, 64));
            painter.drawLine(QPointF(d, 64), QPointF(d + 60, kHalfHeight));
        }
        break;
    }
    painter.restore();
}

void paintBody(QPainter& painter, int rank, Suit suit, const Garb& garb)
{
    QPainterPath robe;
    // From the neck's sides at y = 72 the robe curves out to the shoulders, then drops straight to
    // the waist at x = 3 and 97.
    robe.moveTo(36, 72);
    robe.cubicTo(20, 74, 8, 80, 4, 94);
    robe.lineTo(3, kHalfHeight);
    robe.lineTo(97, kHalfHeight);
    robe.lineTo(96, 94);
    robe.cubicTo(92, 80, 80, 74, 64, 72);
    robe.closeSubpath();
    QLinearGradient shade(0, 72, 0, kHalfHeight);
    shade.setColorAt(0.0, garb.robe);
    shade.setColorAt(1.0, garb.robeDeep);
    painter.setPen(outline());
    painter.setBrush(shade);
    painter.drawPath(robe);
    // The pattern goes on before the sleeves and tunic, which cover it.
    paintRobePattern(painter, robe, suit);

    // Sleeves in the second colour break the robe into shoulders and arms.
    for (const bool right : {false, true}) {
        QPainterPath sleeve;
        // Maps a left-side x to its mirror (100 − v), so one outline serves both sleeves.
        const auto x = [right](qreal v) { return right ? kHalfWidth - v : v; };
        sleeve.moveTo(x(5), 92);
        sleeve.cubicTo(x(10), 86, x(16), 84, x(22), 84);
        sleeve.lineTo(x(24), kHalfHeight);
        sleeve.lineTo(x(3), kHalfHeight);
        sleeve.closeSubpath();
        painter.setPen(outline(1.2));
        painter.setBrush(garb.tunic);
        painter.drawPath(sleeve);
        painter.setPen(QPen(palette::color(palette::kGold), 2.4, Qt::SolidLine, Qt::RoundCap));
        // A gold cuff band across each sleeve.
        painter.drawLine(QPointF(x(4), 110), QPointF(x(23.3), 108));
    }

    QPainterPath tunic;
    // A trapezoid from 18 units wide at y = 78 to 36 units wide at the waist, down the robe's
    // middle.
    tunic.moveTo(41, 78);
    tunic.lineTo(59, 78);
    tunic.lineTo(68, kHalfHeight);
    tunic.lineTo(32, kHalfHeight);
    tunic.closeSubpath();
    painter.setPen(outline());
    painter.setBrush(garb.tunic);
    painter.drawPath(tunic);

    // Gold edging down both sides of the opening, with a row of buttons.
    painter.setPen(QPen(palette::color(palette::kGold), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The two lines follow the tunic's slanted sides, starting just below its top edge.
    painter.drawLine(QPointF(41, 80), QPointF(32.5, kHalfHeight));
    painter.drawLine(QPointF(59, 80), QPointF(67.5, kHalfHeight));
    for (const qreal y : {92.0, 104.0, 116.0})
        jewel(painter, QPointF(50, y), 2.6, palette::color(palette::kGold));

    // The collar: ermine for the king, a gold necklace for the queen, a white ruff for the jack.
    if (rank == kKing) {
        // The collar is a lens between two curves below the neck, with four small black spots.
        QPainterPath collar;
        collar.moveTo(24, 80);
        collar.cubicTo(34, 92, 66, 92, 76, 80);
        collar.cubicTo(70, 74, 30, 74, 24, 80);
        collar.closeSubpath();
        painter.setPen(outline(1.2));
        painter.setBrush(kErmine);
        painter.drawPath(collar);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::color(palette::kCardBlack));
        for (const qreal x : {31.0, 42.0, 58.0, 69.0})
            painter.drawEllipse(QPointF(x, 83), 1.4, 2.2);
    } else if (rank == kQueen) {
        painter.setPen(QPen(palette::color(palette::kGold), 2.4));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree. A span from 200° to 340° is the lower part of the
        // ellipse, so the necklace hangs across the chest; the lips at the face use the same arc.
        painter.drawArc(QRectF(36, 62, 28, 24), 200 * 16, 140 * 16);
        // (50, 86) is the lowest point of that arc, so the jewel hangs as a pendant.
        jewel(painter, QPointF(50, 86), 3.2, garb.tunic.lighter(130));
    } else {
        QPainterPath ruff;
        ruff.moveTo(30, 78);
        // Nine scallops, each 5 units wide, dip to y = 86 between points on y = 78, running from x
        // = 30 to 75.
        for (int i = 0; i <= 8; ++i) {
            const qreal x = 30 + i * 5;
            ruff.quadTo(x + 2.5, 86, x + 5, 78);
        }
        ruff.lineTo(30, 78);
        painter.setPen(outline(1.0));
        painter.setBrush(kErmine);
        painter.drawPath(ruff);
    }
}

// Long hair behind the queen's face.
void paintHairBehind(QPainter& painter, int rank)
{
    if (rank != kQueen)
        return;
    QPainterPath hair;
    // The hair runs from the top of the head down both sides to the shoulders, with a notch at y =
    // 74. The face and body drawn later cover its middle.
    hair.moveTo(50, 28);
    hair.cubicTo(30, 28, 26, 48, 28, 66);
    hair.cubicTo(29, 76, 24, 82, 22, 86);
    hair.lineTo(38, 84);
    hair.lineTo(50, 74);
    hair.lineTo(62, 84);
    hair.lineTo(78, 86);
    hair.cubicTo(76, 82, 71, 76, 72, 66);
    hair.cubicTo(74, 48, 70, 28, 50, 28);
    hair.closeSubpath();
    painter.setPen(outline(1.2));
    painter.setBrush(hairOf(rank));
    painter.drawPath(hair);
}

void paintFace(QPainter& painter)
{
    // Neck, then the face.
    painter.setPen(outline(1.2));
    // The neck goes first, so the face ellipse covers its top.
    painter.setBrush(kSkinShade);
    painter.drawRect(QRectF(44, 60, 12, 16));
    // The gradient is centred up and left of the face's centre (47,45 against 50,48), which shades
    // the lower right.
    QRadialGradient skin(QPointF(47, 45), 21);
    skin.setColorAt(0.0, kSkin);
    skin.setColorAt(1.0, kSkinShade);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(50, 48), 15.5, 19);

    // Eyes, brows, nose and mouth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFeatures);
    painter.drawEllipse(QPointF(44, 47), 1.8, 1.5);
    painter.drawEllipse(QPointF(56, 47), 1.8, 1.5);
    painter.setPen(QPen(kFeatures, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(40.5, 43), QPointF(46.5, 42.5));
    painter.drawLine(QPointF(53.5, 42.5), QPointF(59.5, 43));
    // An open path drawn with no brush, so the nose is only a stroke.
    QPainterPath nose;
    nose.moveTo(50, 47);
    nose.lineTo(48, 55);
    nose.lineTo(51, 56);
    painter.drawPath(nose);
    painter.setPen(QPen(kLips, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(45, 56, 10, 6), 200 * 16, 140 * 16);
}

// The king's beard and the jack's moustache, over the face.
void paintFacialHair(QPainter& painter, int rank)
{
    // Queens return here. Kings get a beard and long side hair, jacks short side locks, and both
    // get the moustache last, over the beard.
    if (rank == kQueen)
        return;
    painter.setPen(outline(1.1));
    painter.setBrush(hairOf(rank));
    if (rank == kKing) {
        QPainterPath beard;
        // The beard runs from the cheeks at y = 52 to a point at (50, 82). Its upper edge rises to
        // y = 59 under the mouth.
        beard.moveTo(35.5, 52);
        beard.cubicTo(36, 64, 42, 76, 50, 82);
        beard.cubicTo(58, 76, 64, 64, 64.5, 52);
        beard.cubicTo(60, 60, 55, 59, 50, 59);
        beard.cubicTo(45, 59, 40, 60, 35.5, 52);
        beard.closeSubpath();
        painter.drawPath(beard);
        // Side hair under the crown.
        painter.drawEllipse(QRectF(32, 36, 6, 18));
        painter.drawEllipse(QRectF(62, 36, 6, 18));
    } else {
        painter.drawEllipse(QRectF(33, 36, 5, 12));
        painter.drawEllipse(QRectF(62, 36, 5, 12));
    }
    QPainterPath moustache;
    moustache.moveTo(50, 56.5);
    moustache.cubicTo(46, 54, 41, 56, 40, 60);
    moustache.cubicTo(44, 58.5, 47, 59, 50, 58.5);
    moustache.cubicTo(53, 59, 56, 58.5, 60, 60);
    moustache.cubicTo(59, 56, 54, 54, 50, 56.5);
    moustache.closeSubpath();
    painter.drawPath(moustache);
}

void paintHeadgear(QPainter& painter, int rank, const Garb& garb)
{
    if (rank == kKing) {
        QPainterPath crown;
        // A band from x = 33 to 67 with three points at y = 14, 8 and 14. Jewels sit just above
        // each tip.
        crown.moveTo(33, 35);
        crown.lineTo(31, 14);
        crown.lineTo(40, 24);
        crown.lineTo(50, 8);
        crown.lineTo(60, 24);
        crown.lineTo(69, 14);
        crown.lineTo(67, 35);
        crown.closeSubpath();
        fillGold(painter, crown);
        for (const QPointF tip : {QPointF(31, 12), QPointF(50, 6), QPointF(69, 12)})
            jewel(painter, tip, 2.6, palette::color(palette::kGoldLight));
        for (const qreal x : {40.0, 50.0, 60.0})
            jewel(painter, QPointF(x, 30), 2.4, x == 50.0 ? garb.tunic : garb.robe);
    } else if (rank == kQueen) {
        QPainterPath coronet;
        // Peaks at y = 25, 21, 17, 21 and 25 with curved dips between them. Each peak carries a
        // pearl 2 units higher.
        coronet.moveTo(35, 35);
        coronet.lineTo(35, 25);
        coronet.quadTo(39, 30, 42.5, 21);
        coronet.quadTo(46, 28, 50, 17);
        coronet.quadTo(54, 28, 57.5, 21);
        coronet.quadTo(61, 30, 65, 25);
        coronet.lineTo(65, 35);
        coronet.closeSubpath();
        fillGold(painter, coronet);
        // This pen gives the pearls a thin dark-gold outline, which jewel() would not.
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 0.8));
        painter.setBrush(kErmine);
        for (const QPointF pearl : {QPointF(35, 23), QPointF(42.5, 19), QPointF(50, 15),
                                    QPointF(57.5, 19), QPointF(65, 23)})
            painter.drawEllipse(pearl, 2.2, 2.2);
        jewel(painter, QPointF(50, 30), 2.6, garb.tunic);
    } else {
        // A soft cap with a brim, in the suit's colour, and a plume.
        QPainterPath plume;
        // The plume goes first, so the cap covers its base.
        plume.moveTo(62, 26);
        plume.cubicTo(70, 14, 80, 8, 92, 6);
        plume.cubicTo(86, 14, 76, 22, 64, 30);
        plume.closeSubpath();
        painter.setPen(outline(1.0));
        painter.setBrush(kErmine);
        painter.drawPath(plume);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 0.8));
        painter.drawLine(QPointF(64, 28), QPointF(90, 7));

        QPainterPath cap;
        cap.moveTo(30, 34);
        cap.cubicTo(28, 18, 44, 12, 56, 14);
        cap.cubicTo(66, 16, 72, 24, 70, 34);
        cap.closeSubpath();
        painter.setPen(outline(1.2));
        painter.setBrush(garb.robe);
        painter.drawPath(cap);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(27, 30, 46, 7), 3.5, 3.5);
        fillGold(painter, brim);
        jewel(painter, QPointF(63, 25), 2.4, palette::color(palette::kGold));
    }
}

// What each figure holds up at its side; no two of the twelve hold the same thing.
enum class Attribute {
    Sceptre,
    Sword,
    Axe,
    Orb,
    Flower,
    Fan,
    Mirror,
    Sprig,
    Spear,
    Bow,
    Torch,
    Halberd
};

Attribute attributeOf(int rank, Suit suit)
{
    // Each table is indexed in Suit's order: clubs, diamonds, hearts, spades. The king of hearts
    // holds the Axe, and the queen of clubs the Sprig. Any rank other than king or queen takes the
    // jack table.
    static constexpr Attribute kings[] = {Attribute::Sword, Attribute::Orb, Attribute::Axe,
                                          Attribute::Sceptre};
    static constexpr Attribute queens[] = {Attribute::Sprig, Attribute::Mirror, Attribute::Flower,
                                           Attribute::Fan};
    static constexpr Attribute jacks[] = {Attribute::Bow, Attribute::Halberd, Attribute::Torch,
                                          Attribute::Spear};
    const auto index = static_cast<unsigned>(suit);
    return rank == kKing ? kings[index] : rank == kQueen ? queens[index] : jacks[index];
}

const QColor kWood(0x6b, 0x45, 0x1f);
const QColor kSteel(0xc9, 0xcf, 0xd8);
const QColor kSteelEdge(0x4a, 0x4f, 0x5a);

void paintAttribute(QPainter& painter, Attribute attribute, const Garb& garb)
{
    // Every attribute sits in the strip right of the figure, roughly x = 70 to 99, so it clears
    // the face and the suit sign.
    const QPen gold(palette::color(palette::kGold), 2.6, Qt::SolidLine, Qt::RoundCap);
    const QPen goldDeep(palette::color(palette::kGoldDeep), 4.6, Qt::SolidLine, Qt::RoundCap);
    switch (attribute) {
    case Attribute::Sceptre: {
        // The staff is drawn twice, a 4.6-wide dark stroke under a 2.6-wide gold one, which leaves
        // a 1-unit dark edge on each side.
        painter.setPen(goldDeep);
        painter.drawLine(QPointF(84, 40), QPointF(80, kHalfHeight - 6));
        painter.setPen(gold);
        painter.drawLine(QPointF(84, 40), QPointF(80, kHalfHeight - 6));
        QPainterPath orb;
        orb.addEllipse(QPointF(84.5, 36), 6, 6);
        fillGold(painter, orb);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 1.6, Qt::SolidLine, Qt::RoundCap));
        // A small cross on top of the orb.
        painter.drawLine(QPointF(84.5, 30), QPointF(84.5, 24));
        painter.drawLine(QPointF(81.5, 26.5), QPointF(87.5, 26.5));
        break;
    }
    case Attribute::Sword: {
        QPainterPath blade;
        // A pointed tip at y = 8, shoulders at 16 and straight edges down to the guard at 88. A
        // line down the middle marks the ridge.
        blade.moveTo(84, 8);
        blade.lineTo(88, 16);
        blade.lineTo(88, 88);
        blade.lineTo(80, 88);
        blade.lineTo(80, 16);
        blade.closeSubpath();
        painter.setPen(QPen(kSteelEdge, 1.0));
        painter.setBrush(kSteel);
        painter.drawPath(blade);
        painter.drawLine(QPointF(84, 14), QPointF(84, 86));
        QPainterPath guard;
        guard.addRoundedRect(QRectF(72, 88, 24, 5), 2, 2);
        fillGold(painter, guard);
        painter.setPen(QPen(kWood, 4.0, Qt::SolidLine, Qt::RoundCap));
        // The wooden grip below the guard.
        painter.drawLine(QPointF(84, 94), QPointF(84, 112));
        break;
    }
    case Attribute::Axe: {
        painter.setPen(QPen(kWood, 3.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(82, 16), QPointF(82, kHalfHeight - 4));
        QPainterPath head;
        // A crescent head fixed to the top of the haft.
        head.moveTo(82, 22);
        head.cubicTo(92, 18, 99, 26, 98, 40);
        head.cubicTo(94, 34, 88, 36, 82, 40);
        head.closeSubpath();
        painter.setPen(QPen(kSteelEdge, 1.0));
        painter.setBrush(kSteel);
        painter.drawPath(head);
        break;
    }
    case Attribute::Orb: {
        QPainterPath orb;
        // An orb held low, with a band across it and a cross rising from its top.
        orb.addEllipse(QPointF(85, 84), 10, 10);
        fillGold(painter, orb);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 1.6));
        painter.drawLine(QPointF(75, 84), QPointF(95, 84));
        painter.drawLine(QPointF(85, 74), QPointF(85, 64));
        painter.drawLine(QPointF(80.5, 68), QPointF(89.5, 68));
        jewel(painter, QPointF(85, 84), 2.6, garb.tunic);
        break;
    }
    case Attribute::Flower: {
        painter.setPen(QPen(QColor(0x2f, 0x6b, 0x2f), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(80, kHalfHeight - 10);
        stem.cubicTo(84, 90, 80, 70, 84, 52);
        painter.drawPath(stem);
        QPainterPath leaf;
        leaf.moveTo(82, 84);
        leaf.quadTo(92, 78, 94, 68);
        leaf.quadTo(86, 72, 82, 84);
        painter.setPen(outline(0.8));
        painter.setBrush(QColor(0x3e, 0x8a, 0x3a));
        painter.drawPath(leaf);
        QPainterPath bloom;
        bloom.moveTo(84, 54);
        // A cup with three points along its top, in the robe colour.
        bloom.cubicTo(76, 52, 75, 42, 77, 36);
        bloom.lineTo(80.5, 41);
        bloom.lineTo(84, 34);
        bloom.lineTo(87.5, 41);
        bloom.lineTo(91, 36);
        bloom.cubicTo(93, 42, 92, 52, 84, 54);
        bloom.closeSubpath();
        painter.setPen(outline(1.0));
        painter.setBrush(garb.robe);
        painter.drawPath(bloom);
        break;
    }
    case Attribute::Fan: {
        QPainterPath fan;
        fan.moveTo(84, 100);
        // The circle has centre (84, 78) and radius 22, so (84, 100) is its bottom point. The path
        // runs from there to the arc at 40°, along it to 140°, then closes back.
        fan.arcTo(QRectF(62, 56, 44, 44), 40, 100);
        fan.closeSubpath();
        painter.setPen(outline(1.0));
        painter.setBrush(garb.tunic.lighter(140));
        painter.drawPath(fan);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 1.0));
        for (int i = 0; i <= 5; ++i) {
            // Converts degrees to radians. Six ribs at 40°, 60°, …, 140° run from the handle to
            // the arc, the first and last along the fan's edges. Sine is subtracted because y
            // grows downward.
            const qreal a = (40 + i * 20) * 3.14159265358979 / 180;
            painter.drawLine(QPointF(84, 100),
                             QPointF(84 + 22 * std::cos(a), 78 - 22 * std::sin(a)));
        }
        break;
    }
    case Attribute::Mirror: {
        painter.setPen(QPen(palette::color(palette::kGoldDeep), 3.6, Qt::SolidLine, Qt::RoundCap));
        // The handle, then a gold oval frame, pale glass and a white glint.
        painter.drawLine(QPointF(85, 100), QPointF(85, 72));
        QPainterPath frame;
        frame.addEllipse(QPointF(85, 58), 10, 13);
        fillGold(painter, frame);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xcf, 0xe4, 0xf2));
        painter.drawEllipse(QPointF(85, 58), 6.5, 9.5);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawEllipse(QPointF(82.5, 54), 2, 3.5);
        break;
    }
    case Attribute::Sprig: {
        painter.setPen(QPen(QColor(0x2f, 0x6b, 0x2f), 2.2, Qt::SolidLine, Qt::RoundCap));
        // A stem with five round leaves along it.
        painter.drawLine(QPointF(84, kHalfHeight - 12), QPointF(86, 40));
        painter.setPen(outline(0.8));
        painter.setBrush(QColor(0x3e, 0x8a, 0x3a));
        for (const QPointF at :
             {QPointF(86, 34), QPointF(79, 44), QPointF(93, 44), QPointF(79, 60), QPointF(92, 66)})
            painter.drawEllipse(at, 5, 5);
        break;
    }
    case Attribute::Spear: {
        painter.setPen(QPen(kWood, 3.0, Qt::SolidLine, Qt::RoundCap));
        // The shaft starts under a diamond-shaped head spanning y = 8 to 30, with a gold collar
        // just below it.
        painter.drawLine(QPointF(86, 30), QPointF(86, kHalfHeight - 4));
        QPainterPath head;
        head.moveTo(86, 8);
        head.lineTo(91, 24);
        head.lineTo(86, 30);
        head.lineTo(81, 24);
        head.closeSubpath();
        painter.setPen(QPen(kSteelEdge, 1.0));
        painter.setBrush(kSteel);
        painter.drawPath(head);
        painter.setPen(QPen(palette::color(palette::kGold), 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(81, 31), QPointF(91, 31));
        break;
    }
    case Attribute::Bow: {
        painter.setPen(QPen(kWood, 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // From −80° to 80° is the right side of an ellipse centred at (83, 60). Its ends fall near
        // (85.3, 14.7) and (85.3, 105.3), which the string at x = 85.5 joins.
        painter.drawArc(QRectF(70, 14, 26, 92), -80 * 16, 160 * 16);
        painter.setPen(QPen(QColor(0xee, 0xe6, 0xd0), 1.0));
        painter.drawLine(QPointF(85.5, 15.5), QPointF(85.5, 104.5));
        break;
    }
    case Attribute::Torch: {
        painter.setPen(QPen(kWood, 4.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(84, 42), QPointF(82, kHalfHeight - 6));
        QPainterPath flame;
        flame.moveTo(84, 12);
        flame.cubicTo(94, 24, 94, 36, 84, 42);
        flame.cubicTo(74, 36, 76, 26, 84, 12);
        flame.closeSubpath();
        painter.setPen(QPen(QColor(0xb0, 0x3a, 0x0c), 1.0));
        painter.setBrush(QColor(0xf5, 0x8a, 0x1c));
        painter.drawPath(flame);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xfd, 0xe0, 0x4a));
        painter.drawEllipse(QPointF(84, 32), 3.5, 6);
        break;
    }
    case Attribute::Halberd: {
        painter.setPen(QPen(kWood, 3.0, Qt::SolidLine, Qt::RoundCap));
        // Two subpaths on the pole: a broad blade to the right and a short spike to the left.
        painter.drawLine(QPointF(84, 10), QPointF(84, kHalfHeight - 4));
        QPainterPath blade;
        blade.moveTo(84, 18);
        blade.lineTo(96, 14);
        blade.quadTo(99, 26, 96, 38);
        blade.lineTo(84, 32);
        blade.closeSubpath();
        blade.moveTo(84, 22);
        blade.lineTo(74, 26);
        blade.lineTo(84, 29);
        blade.closeSubpath();
        painter.setPen(QPen(kSteelEdge, 1.0));
        painter.setBrush(kSteel);
        painter.drawPath(blade);
        break;
    }
    }
}

// The hand that holds the attribute.
void paintHand(QPainter& painter, Attribute attribute)
{
    painter.setPen(outline(1.0));
    painter.setBrush(kSkin);
    // The hand defaults low on the staff. It sits under the orb, at the handle for the fan and
    // mirror, and mid-grip on the bow, whose centre is at y = 60.
    QPointF at(84, 102);
    switch (attribute) {
    case Attribute::Orb:
        at = QPointF(85, 96);
        break;
    case Attribute::Fan:
    case Attribute::Mirror:
        at = QPointF(85, 101);
        break;
    case Attribute::Bow:
        at = QPointF(85.5, 62);
        break;
    default:
        break;
    }
    // The hand is drawn after the attribute, so it covers the staff as if gripping it.
    painter.drawEllipse(at, 5.5, 4.8);
}

void paintHalfFigure(QPainter& painter, Suit suit, int rank, const TableLook& look)
{
    const Garb garb = garbOf(suit, look);
    const Attribute attribute = attributeOf(rank, suit);
    paintHairBehind(painter, rank);
    paintBody(painter, rank, suit, garb);
    paintAttribute(painter, attribute, garb);
    paintHand(painter, attribute);
    paintFace(painter);
    paintFacialHair(painter, rank);
    paintHeadgear(painter, rank, garb);
    // The suit sign lies inside the design box, so it scales and turns with the figure. The turned
    // half shows it at the panel's bottom right.
    paintSuit(painter, suit, QRectF(5, 5, 17, 17), false, look);
}

} // namespace

void paintCourtPanel(QPainter& painter, Suit suit, int rank, const QRectF& panel,
                     const TableLook& look)
{
    const QColor ink = garbOf(suit, look).ink;
    // Line width is a fortieth of the panel's width, at least 0.7. A 34-wide panel gives 0.85, and
    // a 24-wide panel 0.7.
    const qreal line = qMax(0.7, panel.width() / 40.0);
    const qreal radius = panel.width() / 12.0;
    QPainterPath frame;
    frame.addRoundedRect(panel, radius, radius);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xf6, 0xe8));
    painter.drawPath(frame);
    // The cream fill goes on before the clip. The clip then cuts off any part of a figure reaching
    // past the rounded corners.
    painter.setClipPath(frame);

    // The top half is drawn upright; the bottom half is the same figure turned half a turn
    // about the card's centre, so the card reads the same either way up.
    const QRectF half(panel.left(), panel.top(), panel.width(), panel.height() / 2);
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            // Turning half a turn about the panel's centre maps the top half onto the bottom one.
            painter.translate(panel.center());
            painter.rotate(180);
            painter.translate(-panel.center());
        }
        painter.translate(half.topLeft());
        // Maps the 100 by 124 design box exactly onto half the panel.
        painter.scale(half.width() / kHalfWidth, half.height() / kHalfHeight);
        paintHalfFigure(painter, suit, rank, look);
        painter.restore();
    }
    // Clipping is off again, so the outline's stroke, centred on the panel's edge, is drawn whole.
    painter.setClipping(false);

    // The middle line is 80% of the outline's width.
    painter.setPen(QPen(ink, line * 0.8));
    painter.drawLine(QPointF(panel.left(), panel.center().y()),
                     QPointF(panel.right(), panel.center().y()));
    painter.setPen(QPen(ink, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.restore();
}

} // namespace quintara::assets
