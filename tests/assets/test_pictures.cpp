/*
 * Checks the game's painted pictures with Qt Test: that each has the right size, scale,
 * determinism and layout. everyPicture() is a catalogue that pairs each picture's logical size
 * with two getters: a painter that draws a fresh QImage, and a getter that returns a QPixmap,
 * which must match it pixel for pixel. The *_data slots turn this catalogue, or their own tables,
 * into named QTest rows, which the matching slots read back with QFETCH. Other slots check board
 * geometry, felt tiling and colour, clock bar clamping and colour, button states, transparent
 * backgrounds, letter height and an optional review sheet written to disk.
 */
#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#include "assets/sheet.h"
#include "assets/sidepictures.h"
#include "imagechecks.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace quintara::assets;
using namespace imagechecks;

using Painter = std::function<QImage(qreal)>;
using CachedPicture = std::function<QPixmap(qreal)>;
// Registering these std::function aliases as metatypes lets them be stored in QTest data columns
// and read back with QFETCH.
Q_DECLARE_METATYPE(Painter)
Q_DECLARE_METATYPE(CachedPicture)

namespace {

// One catalogue entry, keyed by a readable name that also becomes the test row name.
struct Picture
{
    const char* name;
    // Size in device-independent pixels; the tests expect the physical size to be this times the
    // ratio, rounded.
    QSize logical;
    // Draws a new QImage at the given device pixel ratio on every call.
    Painter paint;
    // Returns the stored pixmap for the ratio; it is expected to match paint's output exactly.
    CachedPicture cached;
};

// Builds the catalogue anew on each call, so every data function gets its own copies of the
// callables.
std::vector<Picture> everyPicture()
{
    // Captures size, caption and state by value, so the returned painter stays valid after this
    // helper returns.
    const auto button = [](QSize size, const char* caption, ButtonState state) {
        return [=](qreal ratio) {
            return paintPictureButton(size, QString::fromLatin1(caption), state, ratio);
        };
    };
    // Functions that take more than the ratio, such as the boards, which also accept a table look,
    // or the clock bar width, are wrapped in one-argument lambdas; a function with default
    // arguments cannot be stored directly as std::function<QImage(qreal)>.
    return {
        {"main board", mainboard::kPictureRect.size(), [](qreal r) { return paintMainBoard(r); },
         [](qreal r) { return mainBoard(r); }},
        {"best-round board", bestboard::kWindowSize, [](qreal r) { return paintBestRoundBoard(r); },
         [](qreal r) { return bestRoundBoard(r); }},
        {"felt tile", kFeltTileSize, [](qreal r) { return paintFeltTile(r); },
         [](qreal r) { return feltTile(r); }},
        {"logo", kLogoSize, paintLogo, logo},
        {"players heading", kPlayersHeadingSize, paintPlayersHeading, playersHeading},
        {"replacement marker", kReplacementMarkerSize, paintReplacementMarker, replacementMarker},
        {"eyes", kEyesSize, paintEyes, eyes},
        {"time-up mark", kBigCardSize, paintTimeUpMark, timeUpMark},
        {"about banner", kAboutBannerSize, paintAboutBanner, aboutBanner},
        {"lobby poster", kLobbyPosterSize, paintLobbyPoster, lobbyPoster},
        {"full clock bar", QSize(kClockBarMaxWidth, kClockBarHeight),
         [](qreal r) { return paintClockBar(kClockBarMaxWidth, r); },
         [](qreal r) { return clockBar(kClockBarMaxWidth, r); }},
        {"short clock bar", QSize(17, kClockBarHeight),
         [](qreal r) { return paintClockBar(17, r); }, [](qreal r) { return clockBar(17, r); }},
        {"start game", kStartGameSize, button(kStartGameSize, "START GAME", ButtonState::Normal),
         [](qreal r) { return startGameButton(ButtonState::Normal, r); }},
        {"start game hovered", kStartGameSize,
         button(kStartGameSize, "START GAME", ButtonState::Hover),
         [](qreal r) { return startGameButton(ButtonState::Hover, r); }},
        {"start game pressed", kStartGameSize,
         button(kStartGameSize, "START GAME", ButtonState::Pressed),
         [](qreal r) { return startGameButton(ButtonState::Pressed, r); }},
        {"dialog start game", kDialogStartGameSize,
         button(kDialogStartGameSize, "START GAME", ButtonState::Normal),
         [](qreal r) { return dialogStartGameButton(ButtonState::Normal, r); }},
        {"done", kDoneSize, button(kDoneSize, "DONE", ButtonState::Normal),
         [](qreal r) { return doneButton(ButtonState::Normal, r); }},
        {"done pressed", kDoneSize, button(kDoneSize, "DONE", ButtonState::Pressed),
         [](qreal r) { return doneButton(ButtonState::Pressed, r); }},
    };
}

// Shared data setup for slots that need each picture once, with no ratio column; each row is named
// after the picture.
void addEveryPicture()
{
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<Painter>("paint");
    QTest::addColumn<CachedPicture>("cached");
    for (const Picture& picture : everyPicture())
        QTest::newRow(picture.name) << picture.logical << picture.paint << picture.cached;
}

// Mean absolute difference in brightness between two columns (or rows) of an image.
double lineDifference(const QImage& image, bool columns, int a, int b)
{
    // With columns set, a and b are x positions and the walk runs down the image height; otherwise
    // they are y positions and the walk runs across the width.
    const int length = columns ? image.height() : image.width();
    double total = 0;
    for (int i = 0; i < length; ++i) {
        const QColor p = columns ? image.pixelColor(a, i) : image.pixelColor(i, a);
        const QColor q = columns ? image.pixelColor(b, i) : image.pixelColor(i, b);
        // Each pixel adds its lightness difference plus its green difference, each from 0 to 1, so
        // the mean lies between 0 and 2.
        total += qAbs(p.lightnessF() - q.lightnessF()) + qAbs(p.greenF() - q.greenF());
    }
    return total / length;
}

// Lists 36 rectangles in window coordinates: 25 squares at indices 0–24, then row and column score
// boxes alternating at 25–34, then the total box at 35. These indices appear in
// boardPiecesFitAndKeepApart failure messages.
std::vector<QRect> mainBoardPieces()
{
    std::vector<QRect> pieces;
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            pieces.push_back(mainboard::squareRect(row, column));
    for (int line = 1; line <= 5; ++line) {
        pieces.push_back(mainboard::rowScoreRect(line));
        pieces.push_back(mainboard::columnScoreRect(line));
    }
    pieces.push_back(mainboard::kTotalBoxRect);
    return pieces;
}

// Lists 37 rectangles: name at 0, done at 1, 25 cards at 2–26, then row and column scores
// alternating at 27–36.
std::vector<QRect> bestBoardPieces()
{
    std::vector<QRect> pieces{bestboard::kNameRect, bestboard::kDoneRect};
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            pieces.push_back(bestboard::cardRect(row, column));
    for (int line = 1; line <= 5; ++line) {
        pieces.push_back(bestboard::rowScoreRect(line));
        pieces.push_back(bestboard::columnScoreRect(line));
    }
    return pieces;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndRatio_data();
    void sizeAndRatio();
    void paintingIsDeterministic_data();
    void paintingIsDeterministic();
    void squaresWhereTheWindowExpectsThem_data();
    void squaresWhereTheWindowExpectsThem();
    void boardPiecesFitAndKeepApart_data();
    void boardPiecesFitAndKeepApart();
    void bestRoundGrid_data();
    void bestRoundGrid();
    void emptySlotsLetTheFeltShowThrough();
    void feltIsOpaqueAndSeamless_data();
    void feltIsOpaqueAndSeamless();
    void clockBarWidth_data();
    void clockBarWidth();
    void clockBarTurnsRedAsItShrinks();
    void buttonStatesDiffer_data();
    void buttonStatesDiffer();
    void picturesOnTransparentGround_data();
    void picturesOnTransparentGround();
    void smallLettersStayReadable_data();
    void smallLettersStayReadable();
    void sheet_data();
    void sheet();
    void feltFollowsTheLook_data();
    void feltFollowsTheLook();
    void highContrastBoards();
};

// Builds four rows for each picture, one per ratio, named like "logo at 1.5".
void TestPictures::sizeAndRatio_data()
{
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<Painter>("paint");
    QTest::addColumn<CachedPicture>("cached");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0})
        for (const Picture& picture : everyPicture())
            QTest::addRow("%s at %g", picture.name, ratio)
                << picture.logical << picture.paint << picture.cached << ratio;
}

void TestPictures::sizeAndRatio()
{
    QFETCH(QSize, logical);
    QFETCH(Painter, paint);
    QFETCH(CachedPicture, cached);
    QFETCH(qreal, ratio);
    // qRound rounds halves up. For example, a width of 71 at 1.5 gives 106.5, which becomes 107.
    const QSize physical(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    const QImage image = paint(ratio);
    QCOMPARE(image.size(), physical);
    QCOMPARE(image.devicePixelRatio(), ratio);
    const QPixmap pixmap = cached(ratio);
    QCOMPARE(pixmap.size(), physical);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // The device-independent size is the physical size divided by the ratio; toSize rounds it
    // back, so 107 / 1.5 = 71.33 gives 71 again.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logical);
}

void TestPictures::paintingIsDeterministic_data()
{
    addEveryPicture();
}

void TestPictures::paintingIsDeterministic()
{
    QFETCH(Painter, paint);
    QFETCH(CachedPicture, cached);
    // Two paints at the same ratio must agree with each other and with the pixmap, at both 1x and
    // 2x.
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage first = paint(ratio);
        QVERIFY(samePixels(first, paint(ratio)));
        QVERIFY(samePixels(first, cached(ratio).toImage()));
    }
}

void TestPictures::squaresWhereTheWindowExpectsThem_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QRect>("expected");
    // Columns step by 75 and rows by 100. Squares are 71×96, which leaves 4-pixel gaps both ways.
    const int xs[] = {9, 84, 159, 234, 309};
    const int ys[] = {8, 108, 208, 308, 408};
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            QTest::addRow("%d%d", row, column)
                << row << column << QRect(xs[column - 1], ys[row - 1], 71, 96);
}

void TestPictures::squaresWhereTheWindowExpectsThem()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QRect, expected);
    QCOMPARE(mainboard::squareRect(row, column), expected);
    // The last column ends at 309 + 71 = 380, so row scores must start to the right of the grid.
    // Likewise 408 + 96 = 504 puts column scores below it.
    QVERIFY(mainboard::rowScoreRect(row).left() > 380);
    QVERIFY(mainboard::columnScoreRect(column).top() > 504);
    QCOMPARE(mainboard::columnScoreRect(column).left(), expected.left());
}

void TestPictures::boardPiecesFitAndKeepApart_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<std::vector<QRect>>("pieces");
    // The best-round pieces are measured from the window origin, so the area is the whole window.
    QTest::newRow("main board") << mainboard::kPictureRect << mainBoardPieces();
    QTest::newRow("best-round window")
        << QRect(QPoint(0, 0), bestboard::kWindowSize) << bestBoardPieces();
}

void TestPictures::boardPiecesFitAndKeepApart()
{
    QFETCH(QRect, area);
    QFETCH(std::vector<QRect>, pieces);
    // Every piece must lie inside the area, and every pair of pieces must be disjoint. Failure
    // messages name the pieces by their indices in the piece list.
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        QVERIFY2(area.contains(pieces[a]), qPrintable(QString::number(a)));
        for (std::size_t b = a + 1; b < pieces.size(); ++b)
            QVERIFY2(!pieces[a].intersects(pieces[b]),
                     qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    }
}

void TestPictures::bestRoundGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            QTest::addRow("%d%d", row, column) << row << column;
}

void TestPictures::bestRoundGrid()
{
    QFETCH(int, row);
    QFETCH(int, column);
    const QRect square = bestboard::cardRect(row, column);
    // Cards are 54×72. Their left edges step by exactly 57, leaving 3-pixel gaps, while row steps
    // may vary from 74 to 76.
    QCOMPARE(square.size(), QSize(54, 72));
    QVERIFY(square.top() >= bestboard::kNameRect.bottom());
    if (column > 1)
        QCOMPARE(square.left() - bestboard::cardRect(row, column - 1).left(), 57);
    if (row > 1) {
        const int rowStep = square.top() - bestboard::cardRect(row - 1, column).top();
        QVERIFY(rowStep >= 74 && rowStep <= 76);
    }
}

void TestPictures::emptySlotsLetTheFeltShowThrough()
{
    // Converted to one fixed ARGB32 format so that the pixel readings do not depend on the format
    // the painter chose.
    const QImage board = paintMainBoard(1.0).convertToFormat(QImage::Format_ARGB32);
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            // squareRect works in window coordinates; subtracting the picture's top-left moves the
            // point into image coordinates.
            const QPoint centre =
                mainboard::squareRect(row, column).center() - mainboard::kPictureRect.topLeft();
            const QColor slot = board.pixelColor(centre);
            QVERIFY(slot.alpha() > 20);  // a visible recess...
            QVERIFY(slot.alpha() < 200); // ...through which the cloth is still seen
            QVERIFY(slot.lightness() < 60);
        }
    }
}

void TestPictures::feltIsOpaqueAndSeamless_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestPictures::feltIsOpaqueAndSeamless()
{
    QFETCH(qreal, ratio);
    // Every pixel of the tile must be fully opaque, and in each pixel green must exceed red by
    // more than 30.
    const QImage tile = paintFeltTile(ratio).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(countPixels(tile, [](QColor c) { return c.alpha() != 255; }), 0);
    QVERIFY(countPixels(tile, [](QColor c) { return c.green() > c.red() + 30; }) ==
            tile.width() * tile.height());
    const int w = tile.width();
    const int h = tile.height();
    // For columns, the seam is the difference between the last column and the first, as seen when
    // the tile repeats. It must stay under 1.3 times the mean difference between neighbouring
    // columns; for example, an inner mean of 0.02 allows a seam of up to 0.026. Rows are checked
    // the same way.
    for (const bool columns : {true, false}) {
        const int n = columns ? w : h;
        double inner = 0;
        for (int i = 0; i + 1 < n; ++i)
            inner += lineDifference(tile, columns, i, i + 1);
        // A line of n pixels has n − 1 neighbouring pairs.
        inner /= (n - 1);
        const double seam = lineDifference(tile, columns, n - 1, 0);
        QVERIFY2(seam < inner * 1.3,
                 qPrintable(QStringLiteral("seam %1, inside %2").arg(seam).arg(inner)));
    }
    // The grain is there: the cloth is not one flat colour.
    QVERIFY(lineDifference(tile, true, 0, w / 2) > 0.005);
}

void TestPictures::clockBarWidth_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    // The requested width is expected to clamp into 0..131. Zero or negative widths give null
    // images, and widths above 131 are cut to 131.
    QTest::newRow("negative") << -4 << 0;
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("a minute of a two-minute round") << 60 << 60;
    QTest::newRow("full") << 131 << 131;
    QTest::newRow("beyond the region") << 168 << 131;
}

void TestPictures::clockBarWidth()
{
    QFETCH(int, requested);
    QFETCH(int, expected);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap bar = clockBar(requested, ratio);
        const QImage painted = paintClockBar(requested, ratio);
        // A null bar has no size to check, so that ratio is skipped after both nulls are
        // confirmed.
        if (expected == 0) {
            QVERIFY(bar.isNull());
            QVERIFY(painted.isNull());
            continue;
        }
        QCOMPARE(bar.deviceIndependentSize().toSize(), QSize(expected, kClockBarHeight));
        // The painted size is in physical pixels; for example, 60 at 2x gives 120 wide.
        QCOMPARE(painted.size(), QSize(qRound(expected * ratio), qRound(kClockBarHeight * ratio)));
        QVERIFY(samePixels(bar.toImage(), painted));
    }
}

void TestPictures::clockBarTurnsRedAsItShrinks()
{
    const QImage full = paintClockBar(kClockBarMaxWidth).convertToFormat(QImage::Format_ARGB32);
    const QImage low = paintClockBar(12).convertToFormat(QImage::Format_ARGB32);
    // Samples 4 pixels in from the right end, just below the vertical middle, which is the tip of
    // the bar.
    const QColor fullTip = full.pixelColor(full.width() - 4, kClockBarHeight / 2 + 1);
    const QColor lowTip = low.pixelColor(low.width() - 4, kClockBarHeight / 2 + 1);
    QVERIFY(fullTip.green() > fullTip.red());
    // At 12 pixels wide, the tip must be clearly red, with red exceeding green by more than 60.
    QVERIFY(lowTip.red() > lowTip.green() + 60);
}

void TestPictures::buttonStatesDiffer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::newRow("start game") << kStartGameSize << "START GAME";
    QTest::newRow("dialog start game") << kDialogStartGameSize << "START GAME";
    QTest::newRow("done") << kDoneSize << "DONE";
}

void TestPictures::buttonStatesDiffer()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    const QImage normal = paintPictureButton(size, caption, ButtonState::Normal);
    const QImage hover = paintPictureButton(size, caption, ButtonState::Hover);
    const QImage pressed = paintPictureButton(size, caption, ButtonState::Pressed);
    // All three states must differ from one another pairwise, and a different caption must change
    // the pixels too.
    QVERIFY(!samePixels(normal, hover));
    QVERIFY(!samePixels(normal, pressed));
    QVERIFY(!samePixels(hover, pressed));
    QVERIFY(!samePixels(normal, paintPictureButton(size, "OTHER", ButtonState::Normal)));
    // The caption is legible: dark letters on the gold plaque.
    QVERIFY(countPixels(normal, isDarkInk) > size.height());
}

void TestPictures::picturesOnTransparentGround_data()
{
    QTest::addColumn<Painter>("paint");
    QTest::newRow("main board") << Painter([](qreal r) { return paintMainBoard(r); });
    QTest::newRow("logo") << Painter(paintLogo);
    QTest::newRow("players heading") << Painter(paintPlayersHeading);
    QTest::newRow("replacement marker") << Painter(paintReplacementMarker);
    QTest::newRow("eyes") << Painter(paintEyes);
    QTest::newRow("start game") << Painter([](qreal r) {
        return paintPictureButton(kStartGameSize, "START GAME", ButtonState::Normal, r);
    });
}

void TestPictures::picturesOnTransparentGround()
{
    QFETCH(Painter, paint);
    const QImage image = paint(1.0).convertToFormat(QImage::Format_ARGB32);
    // The top-left corner must be fully transparent, and more than a twentieth of the pixels must
    // be mostly opaque; for example, a 200×100 image needs more than 1000.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const int drawn = countPixels(image, [](QColor c) { return c.alpha() > 128; });
    QVERIFY(drawn > image.width() * image.height() / 20);
}

using InkTest = std::function<bool(QColor)>;
// Lets the per-row ink predicate travel through a QTest column.
Q_DECLARE_METATYPE(InkTest)

void TestPictures::smallLettersStayReadable_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("letters");
    QTest::addColumn<InkTest>("ink");
    // Each predicate demands near-opacity (alpha above 200) so that antialiased fringes do not
    // count as ink.
    const auto white = [](QColor c) {
        return c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
    };
    const auto dark = [](QColor c) { return c.alpha() > 200 && c.lightness() < 90; };
    const auto cream = [](QColor c) { return c.alpha() > 200 && c.red() > 200 && c.blue() > 140; };
    // The scan starts at x = 18 and uses the marker's full size, so part of the region extends
    // past the right edge of the image.
    QTest::newRow("REPLACEMENT") << paintReplacementMarker(1.0)
                                 << QRect(QPoint(18, 0), kReplacementMarkerSize) << InkTest(white);
    // Only the top 18 rows of the total box are scanned, moved into picture coordinates.
    const QRect total = mainboard::kTotalBoxRect.translated(-mainboard::kPictureRect.topLeft());
    QTest::newRow("TOTAL") << paintMainBoard(1.0)
                           << QRect(total.topLeft(), QSize(total.width(), 18)) << InkTest(dark);
    QTest::newRow("THE PLAYERS") << paintPlayersHeading(1.0)
                                 << QRect(QPoint(0, 0), kPlayersHeadingSize) << InkTest(cream);
}

// Printed words on the small pictures are at least nine pixels high at 1x.
void TestPictures::smallLettersStayReadable()
{
    QFETCH(QImage, image);
    QFETCH(QRect, letters);
    QFETCH(InkTest, ink);
    int rows = 0;
    // Counts rows that contain any ink pixel at all; the rows need not be contiguous.
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        rows += countPixels(image, ink, QRect(letters.left(), y, letters.width(), 1)) > 0 ? 1 : 0;
    QVERIFY2(rows >= 9, qPrintable(QStringLiteral("%1 rows of letters").arg(rows)));
}

void TestPictures::sheet_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

// QUINTARA_ASSET_SHEET=/path/sheet.png writes the review sheet there, and the 2x one beside it
// as sheet@2x.png.
void TestPictures::sheet()
{
    QFETCH(qreal, ratio);
    const QImage sheet = paintAssetSheet(ratio);
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.devicePixelRatio(), ratio);
    // When the variable is unset or empty, the sheet is only painted and checked, and nothing is
    // saved.
    const QString target = qEnvironmentVariable("QUINTARA_ASSET_SHEET");
    if (target.isEmpty())
        return;
    QString path = target;
    if (ratio != 1.0) {
        const QFileInfo info(target);
        path = info.path() + '/' + info.completeBaseName() + QStringLiteral("@%1x.").arg(ratio) +
               info.suffix();
    }
    QVERIFY2(sheet.save(path), qPrintable(path));
}

void TestPictures::feltFollowsTheLook_data()
{
    QTest::addColumn<int>("felt");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("family");
    QTest::newRow("green") << int(Felt::Green) << int(TableStyle::Normal) << "green";
    QTest::newRow("blue") << int(Felt::Blue) << int(TableStyle::Normal) << "blue";
    QTest::newRow("red") << int(Felt::Red) << int(TableStyle::Normal) << "red";
    QTest::newRow("dark green") << int(Felt::Green) << int(TableStyle::Dark) << "dark green";
    QTest::newRow("high contrast") << int(Felt::Red) << int(TableStyle::HighContrast) << "black";
}

// The cloth is the chosen colour on average, darker on a dark table, one flat near-black on a
// high-contrast one, and cached apart for each look.
void TestPictures::feltFollowsTheLook()
{
    QFETCH(int, felt);
    QFETCH(int, style);
    QFETCH(QString, family);
    // The enums arrive as ints through the data columns and are cast back here.
    TableLook look;
    look.felt = Felt(felt);
    look.style = TableStyle(style);
    const QImage tile = paintFeltTile(1.0, look).convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb p = tile.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            colours.insert(p);
        }
    const double n = tile.width() * tile.height();
    r /= n;
    g /= n;
    b /= n;
    // Colours are classified by channel means. If the brightest mean is under 12, the tile counts
    // as black; otherwise the largest channel wins, with green checked first on ties, then blue,
    // then red. For example, means of r = 20, g = 50, b = 30 give green, and since 50 < 60 the
    // result becomes dark green.
    const double brightest = std::max({r, g, b});
    QString seen = brightest < 12   ? QStringLiteral("black")
                   : g == brightest ? QStringLiteral("green")
                   : b == brightest ? QStringLiteral("blue")
                                    : QStringLiteral("red");
    if (seen == QLatin1String("green") && brightest < 60)
        seen = QStringLiteral("dark green");
    QCOMPARE(seen, family);
    // The tile must be one single colour exactly when the look is high contrast.
    QCOMPARE(colours.size() == 1, look.highContrast());
    // The stored tile for each look must match a fresh paint, so different looks must not share a
    // cached tile.
    QVERIFY(samePixels(feltTile(1.0, look).toImage(), paintFeltTile(1.0, look)));
}

// On a high-contrast table the empty squares and the score boxes have bright, plain edges.
void TestPictures::highContrastBoards()
{
    TableLook sharp;
    sharp.style = TableStyle::HighContrast;
    // Runs the same check on the main board first and then on the best-round board.
    for (const bool best : {false, true}) {
        const QImage normal = best ? paintBestRoundBoard(1.0) : paintMainBoard(1.0);
        const QImage strong = best ? paintBestRoundBoard(1.0, sharp) : paintMainBoard(1.0, sharp);
        QVERIFY(!samePixels(normal, strong));
        const auto bright = [](QColor c) { return c.alpha() > 200 && c.lightness() > 200; };
        // Bright, opaque pixels must be more than four times as common on the high-contrast board;
        // if the normal board has none, one bright pixel suffices.
        QVERIFY(countPixels(strong, bright) > 4 * countPixels(normal, bright));
    }
}

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
