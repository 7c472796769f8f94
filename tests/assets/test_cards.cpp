/*
 * Checks the card painter pixel by pixel: what each code stands for, picture sizes at several
 * device pixel ratios, that all pictures differ and paint the same each time, suit and back
 * colours, transparent rounded corners, matching corner indices, pip layouts, clear space around
 * the indices, court figures and the high-contrast look. Whole cards come from paintCard or the
 * cached card pixmap, and only the middle of a card comes from drawCardCentre through centreOf.
 * The images are then measured with the imagechecks predicates and the helpers below. Most data
 * functions make one row per picture code and size, sometimes per ratio too, and the row names are
 * built from sizeName and cardName.
 */
#include "assets/canvas.h"
#include "assets/cardidentity.h"
#include "assets/cardpainter.h"
#include "assets/pips.h"
#include "imagechecks.h"

#include <QPainter>
#include <QTest>
#include <algorithm>

using namespace quintara;
using namespace quintara::assets;
using namespace imagechecks;

// Lets CardSize be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(quintara::assets::CardSize)

namespace {

QString sizeName(CardSize size)
{
    return size == CardSize::Big ? "big" : "small";
}

// Names the rows, e.g. "queen of hearts". The suits array is indexed by the suit's integer value,
// so its order has to match Suit; the identity rows fix clubs, diamonds, hearts, spades as 0 to 3.
QString cardName(int code)
{
    if (code == kCardBack)
        return QStringLiteral("back");
    static const char* const suits[] = {"clubs", "diamonds", "hearts", "spades"};
    const CardIdentity id = identify(code);
    return rankText(id.rank) + QStringLiteral(" of ") + suits[static_cast<int>(id.suit)];
}

// Gives one row for every picture code, kCardBack included, at each size, named like "big ace of
// spades".
void addEveryCardAtBothSizes()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<CardSize>("size");
    for (const CardSize size : {CardSize::Big, CardSize::Small})
        for (int code = 0; code < kCardPictureCount; ++code)
            QTest::addRow("%s %s", qPrintable(sizeName(size)), qPrintable(cardName(code)))
                << code << size;
}

// Pixels of `image` that carry ink, as a mask image.
QImage inkMask(const QImage& image, const QRect& area)
{
    // One mask pixel for each pixel of area, 0xff where isInk holds and 0 elsewhere; callers pass
    // an area that lies inside the image.
    QImage mask(area.size(), QImage::Format_Grayscale8);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            mask.setPixel(
                x, y, isInk(QColor::fromRgba(argb.pixel(area.x() + x, area.y() + y))) ? 0xff : 0);
    return mask;
}

// The colour family of the ink in `area` of a picture: "red", "blue", "green", "black" or "".
QString inkFamily(const QImage& image, const QRect& area)
{
    // Averages only opaque pixels that are not light, then sorts the average into a family. An
    // empty area or one with only paper gives an empty string. Black is tested first, e.g. (70,
    // 75, 80): max 80 is under 110 and the spread of 10 is under 30. (200, 40, 50) is red because
    // 200 exceeds both others by more than 60. (100, 50, 50) is neither black (spread 50) nor red
    // (100 is not above 110), so it ends as "mixed".
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgba(argb.pixel(x, y));
            // Paper and its shade are light; only what is drawn on them counts.
            if (c.alpha() < 200 || c.lightness() > 200)
                continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    if (n == 0)
        return {};
    r /= n;
    g /= n;
    b /= n;
    // Dark and without a hue: the small index's anti-aliased edges lighten black ink to a grey.
    if (std::max({r, g, b}) < 110 && std::max({r, g, b}) - std::min({r, g, b}) < 30)
        return QStringLiteral("black");
    if (r > g + 60 && r > b + 60)
        return QStringLiteral("red");
    if (b > r + 40 && b > g)
        return QStringLiteral("blue");
    if (g > r + 30 && g > b)
        return QStringLiteral("green");
    return QStringLiteral("mixed");
}

// A pixel counts as differing when its four channel differences add up to more than 96, e.g. one
// channel off by 97. The loops follow a's size, so b must be at least as large.
int differingPixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QColor p = QColor::fromRgba(x.pixel(column, row));
            const QColor q = QColor::fromRgba(y.pixel(column, row));
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) +
                    qAbs(p.alpha() - q.alpha()) >
                96)
                ++differing;
        }
    return differing;
}

// Only the middle of the card (pips, ace or figure) on an empty canvas at ratio 1, with
// antialiasing; look defaults to the standard table look.
QImage centreOf(int code, CardSize size, const TableLook& look = {})
{
    QImage centre = makeCanvas(cardLogicalSize(size), 1.0);
    QPainter painter(&centre);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCardCentre(painter, code, size, look);
    return centre;
}

} // namespace

class TestCards : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void sizeAndRatio_data();
    void sizeAndRatio();
    void everyPictureDiffers_data();
    void everyPictureDiffers();
    void backDiffersFromEveryFace_data();
    void backDiffersFromEveryFace();
    void suitColours_data();
    void suitColours();
    void paintingIsDeterministic_data();
    void paintingIsDeterministic();
    void roundedOpaqueCard_data();
    void roundedOpaqueCard();
    void bothCornerIndicesMatch_data();
    void bothCornerIndicesMatch();
    void codesOutsideTheDeckShowTheBack_data();
    void codesOutsideTheDeckShowTheBack();
    void pipArrangement_data();
    void pipArrangement();
    void centreKeepsClearOfTheIndices_data();
    void centreKeepsClearOfTheIndices();
    void cardPicturesFollowTheRatio();
    void highRatioPaintsFinerDetail_data();
    void highRatioPaintsFinerDetail();
    void twelveDistinctCourtFigures_data();
    void twelveDistinctCourtFigures();
    void deckColours_data();
    void deckColours();
    void smallSuitSignsTellClubsFromSpades();
    void backColours_data();
    void backColours();
    void highContrastCards();
};

void TestCards::identity_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("index");
    // Codes run suit * 13 + rank + 1, as the court codes below use; with these rows, queen of
    // hearts is 37 = 2 * 13 + 10 + 1.
    QTest::newRow("two of clubs") << 1 << int(Suit::Clubs) << kTwo << "2";
    QTest::newRow("ten of clubs") << 9 << int(Suit::Clubs) << kTen << "10";
    QTest::newRow("ace of clubs") << 13 << int(Suit::Clubs) << kAce << "A";
    QTest::newRow("two of diamonds") << 14 << int(Suit::Diamonds) << kTwo << "2";
    QTest::newRow("jack of diamonds") << 23 << int(Suit::Diamonds) << kJack << "J";
    QTest::newRow("queen of hearts") << 37 << int(Suit::Hearts) << kQueen << "Q";
    QTest::newRow("king of hearts") << 38 << int(Suit::Hearts) << kKing << "K";
    QTest::newRow("ace of spades") << 52 << int(Suit::Spades) << kAce << "A";
}

void TestCards::identity()
{
    QFETCH(int, code);
    QFETCH(int, suit);
    QFETCH(int, rank);
    QFETCH(QString, index);
    const CardIdentity id = identify(code);
    QCOMPARE(int(id.suit), suit);
    QCOMPARE(id.rank, rank);
    QCOMPARE(rankText(id.rank), index);
}

void TestCards::sizeAndRatio_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<CardSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const CardSize size : {CardSize::Big, CardSize::Small})
            for (int code = 0; code < kCardPictureCount; ++code)
                QTest::addRow("%s %s at %g", qPrintable(sizeName(size)), qPrintable(cardName(code)),
                              ratio)
                    << code << size << ratio;
}

void TestCards::sizeAndRatio()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    QFETCH(qreal, ratio);
    // Pixel size is the logical size times the ratio, rounded; a big card at 1.5 is 107 x 144,
    // since 71 * 1.5 = 106.5 rounds up.
    const QSize logical = size == CardSize::Big ? QSize(71, 96) : QSize(54, 72);
    const QPixmap pixmap = card(code, size, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logical);
    QCOMPARE(pixmap.size(),
             QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QImage image = paintCard(code, size, ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), pixmap.size());
}

void TestCards::everyPictureDiffers_data()
{
    QTest::addColumn<CardSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("big at %g", ratio) << CardSize::Big << ratio;
        QTest::addRow("small at %g", ratio) << CardSize::Small << ratio;
    }
}

void TestCards::everyPictureDiffers()
{
    QFETCH(CardSize, size);
    QFETCH(qreal, ratio);
    std::vector<QImage> pictures;
    for (int code = 0; code < kCardPictureCount; ++code)
        pictures.push_back(paintCard(code, size, ratio));
    // Every pair is compared once, a against each later b.
    for (int a = 0; a < kCardPictureCount; ++a)
        for (int b = a + 1; b < kCardPictureCount; ++b)
            QVERIFY2(!samePixels(pictures[std::size_t(a)], pictures[std::size_t(b)]),
                     qPrintable(cardName(a) + " looks like " + cardName(b)));
}

void TestCards::backDiffersFromEveryFace_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<CardSize>("size");
    for (const CardSize size : {CardSize::Big, CardSize::Small})
        for (int code = 1; code < kCardPictureCount; ++code)
            QTest::addRow("%s %s", qPrintable(sizeName(size)), qPrintable(cardName(code)))
                << code << size;
}

void TestCards::backDiffersFromEveryFace()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    const QImage back = paintCard(kCardBack, size);
    const QImage face = paintCard(code, size);
    QVERIFY(!samePixels(back, face));
    // A face is mostly light paper; the back is mostly deep blue.
    const auto light = [](QColor c) { return c.alpha() > 200 && c.lightness() > 180; };
    const int area = face.width() * face.height();
    QVERIFY(countPixels(back, light) < area / 4);
    QVERIFY(countPixels(face, light) > area / 2);
}

void TestCards::suitColours_data()
{
    addEveryCardAtBothSizes();
}

void TestCards::suitColours()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    if (code == kCardBack)
        QSKIP("the back has no suit");
    const QImage image = paintCard(code, size);
    const int red = countPixels(image, isRedInk);
    const int dark = countPixels(image, isDarkInk);
    // Red suits need at least 40 red ink pixels; black suits need no red at all and at least 40
    // dark pixels.
    if (isRed(identify(code).suit)) {
        QVERIFY2(red >= 40, qPrintable(QString::number(red) + " red pixels"));
    } else {
        QCOMPARE(red, 0);
        QVERIFY2(dark >= 40, qPrintable(QString::number(dark) + " dark pixels"));
    }
}

void TestCards::paintingIsDeterministic_data()
{
    addEveryCardAtBothSizes();
}

void TestCards::paintingIsDeterministic()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    QVERIFY(samePixels(paintCard(code, size, 1.0), paintCard(code, size, 1.0)));
    QVERIFY(samePixels(paintCard(code, size, 2.0), paintCard(code, size, 2.0)));
    // The cached pixmap is the same picture.
    QVERIFY(samePixels(card(code, size, 2.0).toImage(), paintCard(code, size, 2.0)));
}

void TestCards::roundedOpaqueCard_data()
{
    addEveryCardAtBothSizes();
}

void TestCards::roundedOpaqueCard()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    const QImage image = paintCard(code, size).convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Points one pixel in from the middle of each edge, and the middle itself, are fully opaque.
    for (const QPoint inside : {QPoint(w / 2, 1), QPoint(1, h / 2), QPoint(w / 2, h / 2),
                                QPoint(w - 2, h / 2), QPoint(w / 2, h - 2)})
        QCOMPARE(qAlpha(image.pixel(inside)), 255);
}

void TestCards::bothCornerIndicesMatch_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<CardSize>("size");
    for (const CardSize size : {CardSize::Big, CardSize::Small})
        for (int code = 1; code < kCardPictureCount; ++code)
            QTest::addRow("%s %s", qPrintable(sizeName(size)), qPrintable(cardName(code)))
                << code << size;
}

void TestCards::bothCornerIndicesMatch()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    const QImage image = paintCard(code, size);
    const QRect topLeft = size == CardSize::Big ? QRect(1, 2, 15, 27) : QRect(1, 2, 12, 23);
    // The bottom-right box is the top-left one turned a half turn: on a big 71 x 96 card, x runs
    // 1..15 and y 2..28, so the turned box starts at 71 - 15 - 1 = 55 and 96 - 28 - 1 = 67.
    const QRect bottomRight(image.width() - topLeft.right() - 1,
                            image.height() - topLeft.bottom() - 1, topLeft.width(),
                            topLeft.height());
    const QImage top = inkMask(image, topLeft);
    // Turning the bottom mask a half turn lines its pixels up with the top mask's.
    const QImage bottom = inkMask(image, bottomRight).transformed(QTransform().rotate(180));
    const int inked = countPixels(top, [](QColor c) { return c.value() > 0; });
    QVERIFY2(inked >= 25, qPrintable(QString::number(inked) + " inked pixels in the index"));
    int mismatched = 0;
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
            mismatched += (top.pixelColor(x, y) != bottom.pixelColor(x, y)) ? 1 : 0;
    // Up to a fifth of the inked pixels may differ, e.g. 10 of 50, to allow for antialiasing.
    QVERIFY2(mismatched * 5 <= inked,
             qPrintable(QString::number(mismatched) + " of " + QString::number(inked)));
}

void TestCards::codesOutsideTheDeckShowTheBack_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the aces") << 53;
    QTest::newRow("far out") << 100000;
}

void TestCards::codesOutsideTheDeckShowTheBack()
{
    QFETCH(int, code);
    for (const CardSize size : {CardSize::Big, CardSize::Small}) {
        // An out-of-range code shows the back through each of paintCard, the card cache and
        // CardPictures.
        QVERIFY(samePixels(paintCard(code, size), paintCard(kCardBack, size)));
        QVERIFY(samePixels(card(code, size).toImage(), paintCard(kCardBack, size)));
        const CardPictures pictures(size);
        QVERIFY(samePixels(pictures.picture(code).toImage(), paintCard(kCardBack, size)));
    }
}

void TestCards::pipArrangement_data()
{
    QTest::addColumn<int>("rank");
    for (int rank = 2; rank <= 10; ++rank)
        QTest::addRow("%d", rank) << rank;
}

void TestCards::pipArrangement()
{
    QFETCH(int, rank);
    // pipSpots gives centres in card units from 0 to 1, one spot for each pip of the rank.
    const std::vector<PipSpot> spots = pipSpots(rank);
    QCOMPARE(int(spots.size()), rank);
    for (const PipSpot& spot : spots) {
        QVERIFY(spot.centre.x() >= 0 && spot.centre.x() <= 1);
        QVERIFY(spot.centre.y() >= 0 && spot.centre.y() <= 1);
        // Exactly the spots below the middle are drawn upside down; a spot at exactly 0.5 is
        // upright.
        QCOMPARE(spot.upsideDown, spot.centre.y() > 0.5);
        // Classic cards are symmetric under a half turn, apart from the odd middle pip.
        const QPointF turned(1 - spot.centre.x(), 1 - spot.centre.y());
        // A seven's extra pip at height 0.25 has no partner under the half turn, so it is exempt.
        const bool oddMiddle = (rank == 7 && qFuzzyCompare(spot.centre.y(), 0.25));
        const bool hasPartner = std::any_of(spots.begin(), spots.end(), [&](const PipSpot& other) {
            return qAbs(other.centre.x() - turned.x()) < 1e-9 &&
                   qAbs(other.centre.y() - turned.y()) < 1e-9;
        });
        QVERIFY(oddMiddle || hasPartner);
    }
    for (std::size_t a = 0; a < spots.size(); ++a)
        for (std::size_t b = a + 1; b < spots.size(); ++b)
            QVERIFY(spots[a].centre != spots[b].centre);
}

void TestCards::centreKeepsClearOfTheIndices_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<CardSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0})
        for (const CardSize size : {CardSize::Big, CardSize::Small})
            for (int code = 1; code < kCardPictureCount; ++code)
                QTest::addRow("%s %s at %g", qPrintable(sizeName(size)), qPrintable(cardName(code)),
                              ratio)
                    << code << size << ratio;
}

// Pips, aces and court figures leave clear paper around both corner indices, and the index
// itself stays inside the box it claims.
void TestCards::centreKeepsClearOfTheIndices()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    QFETCH(qreal, ratio);
    // The clear margin, in logical units, kept around each index box.
    constexpr qreal kMargin = 1.5;
    const QSizeF logical(cardLogicalSize(size));
    const QRectF box = cardIndexBox(size);
    const QRectF turnedBox(logical.width() - box.right(), logical.height() - box.bottom(),
                           box.width(), box.height());
    const QRectF zones[] = {box.adjusted(-kMargin, -kMargin, kMargin, kMargin),
                            turnedBox.adjusted(-kMargin, -kMargin, kMargin, kMargin)};
    // Maps a device pixel to its area in logical units; at ratio 2, pixel (3, 4) covers (1.5, 2)
    // with sides of 0.5.
    const auto pixelArea = [ratio](int x, int y) {
        return QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
    };

    QImage centre = makeCanvas(cardLogicalSize(size), ratio);
    {
        QPainter painter(&centre);
        painter.setRenderHint(QPainter::Antialiasing);
        drawCardCentre(painter, code, size);
    }
    centre = centre.convertToFormat(QImage::Format_ARGB32);
    // The middle must paint something, otherwise the clearance loop below would pass with nothing
    // to check.
    QVERIFY(countPixels(centre, [](QColor c) { return c.alpha() > 0; }) > 0);
    // Any pixel the middle paints, even faintly, must not touch either widened index box.
    for (int y = 0; y < centre.height(); ++y)
        for (int x = 0; x < centre.width(); ++x)
            if (qAlpha(centre.pixel(x, y)) > 0)
                for (const QRectF& zone : zones)
                    QVERIFY2(!pixelArea(x, y).intersects(zone),
                             qPrintable(QStringLiteral("centre pixel at %1,%2").arg(x).arg(y)));

    const QImage whole = paintCard(code, size, ratio).convertToFormat(QImage::Format_ARGB32);
    // Index ink may reach half a unit past the claimed box, for antialiasing at the edge.
    const QRectF honest = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    int inked = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRectF pixel = pixelArea(x, y);
            if (!pixel.intersects(zones[0]) || !isInk(QColor::fromRgba(whole.pixel(x, y))))
                continue;
            ++inked;
            QVERIFY2(honest.contains(pixel.center()),
                     qPrintable(QStringLiteral("index ink at %1,%2").arg(x).arg(y)));
        }
    // The threshold grows with the pixel count: 20 at ratio 1, 80 at ratio 2.
    QVERIFY2(inked >= 20 * ratio * ratio, qPrintable(QString::number(inked)));
}

void TestCards::cardPicturesFollowTheRatio()
{
    CardPictures pictures(CardSize::Small, 1.0);
    QCOMPARE(pictures.picture(27).devicePixelRatio(), 1.0);
    QVERIFY(samePixels(pictures.picture(27).toImage(), paintCard(27, CardSize::Small, 1.0)));
    pictures.setDevicePixelRatio(2.0);
    QCOMPARE(pictures.devicePixelRatio(), 2.0);
    QCOMPARE(pictures.picture(27).devicePixelRatio(), 2.0);
    QCOMPARE(pictures.picture(27).size(), QSize(108, 144));
    QVERIFY(samePixels(pictures.picture(27).toImage(), paintCard(27, CardSize::Small, 2.0)));
    // A negative ratio is not kept; the pictures fall back to 1.0.
    pictures.setDevicePixelRatio(-3.0);
    QCOMPARE(pictures.devicePixelRatio(), 1.0);
}

void TestCards::highRatioPaintsFinerDetail_data()
{
    addEveryCardAtBothSizes();
}

// A 2x picture must be painted at 2x, not be the 1x picture blown up.
void TestCards::highRatioPaintsFinerDetail()
{
    QFETCH(int, code);
    QFETCH(CardSize, size);
    const QImage sharp = paintCard(code, size, 2.0);
    QImage blownUp = paintCard(code, size, 1.0);
    // Nearest-neighbour scaling gives the blocky enlargement that a sharp 2x painting has to
    // differ from.
    blownUp = blownUp.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    blownUp.setDevicePixelRatio(2.0);
    const QImage a = sharp.convertToFormat(QImage::Format_ARGB32);
    const QImage b = blownUp.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    // More than a twentieth of the pixels must differ, e.g. above 1363 of the 142 x 192 pixels of
    // a big card.
    QVERIFY2(differing > a.width() * a.height() / 20, qPrintable(QString::number(differing)));
}

void TestCards::twelveDistinctCourtFigures_data()
{
    QTest::addColumn<CardSize>("size");
    QTest::newRow("big") << CardSize::Big;
    QTest::newRow("small") << CardSize::Small;
}

// Every jack, queen and king has a figure of its own: any two of the twelve differ in a good part
// of the picture, not only in the small suit signs (two of one colour and rank once did).
void TestCards::twelveDistinctCourtFigures()
{
    QFETCH(CardSize, size);
    QList<int> courts;
    for (int suit = 0; suit < 4; ++suit)
        for (const int rank : {kJack, kQueen, kKing})
            courts.append(suit * 13 + rank + 1);
    QList<QImage> figures;
    for (int code : courts)
        figures.append(centreOf(code, size));
    const QSize logical = cardLogicalSize(size);
    const int area = logical.width() * logical.height();
    for (int i = 0; i < courts.size(); ++i)
        for (int j = i + 1; j < courts.size(); ++j) {
            const int differing = differingPixels(figures[i], figures[j]);
            // At least 6% of the logical area must differ; a big card has 71 * 96 = 6816, so at
            // least 409 pixels.
            QVERIFY2(differing * 100 >= area * 6,
                     qPrintable(QStringLiteral("%1 and %2 differ in %3 of %4 pixels")
                                    .arg(cardName(courts[i]), cardName(courts[j]))
                                    .arg(differing)
                                    .arg(area)));
        }
}

void TestCards::deckColours_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("fourColours");
    QTest::addColumn<QString>("family");
    const char* const names[] = {"clubs", "diamonds", "hearts", "spades"};
    const char* const two[] = {"black", "red", "red", "black"};
    const char* const four[] = {"green", "blue", "red", "black"};
    for (int suit = 0; suit < 4; ++suit) {
        QTest::addRow("%s, two colours", names[suit]) << suit << false << two[suit];
        QTest::addRow("%s, four colours", names[suit]) << suit << true << four[suit];
    }
}

// A four-colour deck prints diamonds blue and clubs green, at both sizes and in both the index
// and the middle of the card.
void TestCards::deckColours()
{
    QFETCH(int, suit);
    QFETCH(bool, fourColours);
    QFETCH(QString, family);
    TableLook look;
    look.fourColourDeck = fourColours;
    for (const CardSize size : {CardSize::Big, CardSize::Small}) {
        // A five for a pip card and an ace for a single large sign, each checked in the index and
        // in the middle.
        for (const int rank : {kTwo + 3, kAce}) {
            const int code = suit * 13 + rank + 1;
            const QImage card = paintCard(code, size, 1.0, look);
            QCOMPARE(inkFamily(card, cardIndexSuitBox(size).toAlignedRect()), family);
            const QImage centre = centreOf(code, size, look);
            QCOMPARE(inkFamily(centre, centre.rect()), family);
        }
    }
}

// At the best-round window's size the index's suit sign is large, and a club's and a spade's
// differ plainly in shape.
void TestCards::smallSuitSignsTellClubsFromSpades()
{
    const QRectF box = cardIndexSuitBox(CardSize::Small);
    // The index's suit sign must be at least 10.5 units in each direction; 13 and 52 are the aces
    // of clubs and spades.
    QVERIFY(box.height() >= 10.5 && box.width() >= 10.5);
    const QRect area = box.toAlignedRect();
    const QImage clubs = paintCard(13, CardSize::Small).copy(area);
    const QImage spades = paintCard(52, CardSize::Small).copy(area);
    const int differing = differingPixels(clubs, spades);
    // At least 12% of the sign's pixels must differ between the two suits.
    QVERIFY2(differing * 100 >= area.width() * area.height() * 12,
             qPrintable(QString::number(differing)));
}

void TestCards::backColours_data()
{
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("family");
    QTest::newRow("blue") << int(CardBack::Blue) << "blue";
    QTest::newRow("red") << int(CardBack::Red) << "red";
    QTest::newRow("green") << int(CardBack::Green) << "green";
}

void TestCards::backColours()
{
    QFETCH(int, back);
    QFETCH(QString, family);
    TableLook look;
    look.back = CardBack(back);
    for (const CardSize size : {CardSize::Big, CardSize::Small}) {
        const QImage picture = paintCard(kCardBack, size, 1.0, look);
        const QSize s = cardLogicalSize(size);
        // The lattice between the margin and the medallion.
        const QRect field(6, 6, s.width() - 12, s.height() / 4);
        QCOMPARE(inkFamily(picture, field), family);
        // The look's back is the pixmap the game draws.
        QVERIFY(samePixels(card(kCardBack, size, 1.0, look).toImage(), picture));
    }
}

// A high-contrast card: even white paper, a black rim; its pictures are cached apart from the
// normal ones.
void TestCards::highContrastCards()
{
    TableLook sharp;
    sharp.style = TableStyle::HighContrast;
    const QImage normal = paintCard(44, CardSize::Big, 1.0).convertToFormat(QImage::Format_ARGB32);
    const QImage strong =
        paintCard(44, CardSize::Big, 1.0, sharp).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!samePixels(normal, strong));
    // The rim along the bottom edge, and the paper between the pips of a six.
    QVERIFY(QColor::fromRgba(strong.pixel(35, 95)).lightness() < 60);
    QVERIFY(QColor::fromRgba(normal.pixel(35, 95)).lightness() > 100);
    QVERIFY(QColor::fromRgba(strong.pixel(35, 30)).lightness() >= 250);
    // The cached high-contrast pixmap differs from the normal one, so the cache keeps the two
    // looks apart.
    QVERIFY(!samePixels(card(44, CardSize::Big, 1.0, sharp).toImage(),
                        card(44, CardSize::Big, 1.0).toImage()));
}

QTEST_MAIN(TestCards)
#include "test_cards.moc"
