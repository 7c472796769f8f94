#include "assets/sheet.h"

#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/canvas.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#include "assets/palette.h"

#include <QFont>
#include <QPainter>
#include <array>

namespace quintara::assets {

namespace {

constexpr int kMargin = 16;
constexpr QSize kMainClient{777, 539};
constexpr QSize kSheetSize{1200, 1500};

QFont uiFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void caption(QPainter& painter, QPoint at, const QString& text)
{
    painter.setFont(uiFont(13, true));
    painter.setPen(palette::color(palette::kFeltText));
    painter.drawText(at, text);
}

void text(QPainter& painter, QPoint at, const QString& line, QRgb colour = palette::kFeltText,
          int size = 12)
{
    painter.setFont(uiFont(size));
    painter.setPen(palette::color(colour));
    painter.drawText(at, line);
}

void centredText(QPainter& painter, const QRect& box, const QString& line, QRgb colour, int size)
{
    painter.setFont(uiFont(size, true));
    painter.setPen(palette::color(colour));
    painter.drawText(box, Qt::AlignCenter, line);
}

// A round in progress as the main window would show it. Coordinates inside are the board
// panel's, which sits at (1,1) of the client area.
void paintMainWindowMock(QPainter& painter, qreal ratio)
{
    painter.save();
    paintFelt(painter, QRect(QPoint(0, 0), kMainClient), ratio);
    painter.translate(1, 1);
    painter.drawImage(mainboard::kPictureRect.topLeft(), paintMainBoard(ratio));

    const std::array<std::array<int, 5>, 5> grid{{{13, 26, 0, 39, 52},
                                                  {12, 25, 38, 0, 0},
                                                  {11, 24, 37, 50, 0},
                                                  {1, 0, 29, 44, 49},
                                                  {0, 0, 0, 0, 0}}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (grid[r][c] != 0)
                painter.drawImage(mainboard::squareRect(r + 1, c + 1).topLeft(),
                                  paintCard(grid[r][c], CardSize::Big, ratio));
    centredText(painter, mainboard::rowScoreRect(1), QStringLiteral("10"), palette::kScoreText, 13);
    centredText(painter, mainboard::columnScoreRect(1), QStringLiteral("15"), palette::kScoreText,
                13);
    centredText(painter, mainboard::kTotalValueRect, QStringLiteral("25"), palette::kScoreText, 14);

    painter.drawImage(QPoint(388, 20), paintClockBar(84, ratio));
    text(painter, QPoint(420, 15), QStringLiteral("Time: 1:24"));
    painter.drawImage(QPoint(526, 5), paintLogo(ratio));
    text(painter, QPoint(472, 52), QStringLiteral("Round: 2 of 5"));
    text(painter, QPoint(472, 68), QStringLiteral("Cards Left: 14"));
    painter.drawImage(QPoint(490, 77), paintCard(47, CardSize::Big, ratio));
    painter.drawImage(QPoint(477, 177), paintReplacementMarker(ratio));
    text(painter, QPoint(468, 211), QStringLiteral("Your Turn."), palette::kGoldLight, 12);

    painter.drawImage(QPoint(588, 34), paintPlayersHeading(ratio));
    const std::array<QString, 6> names{QStringLiteral("You"),       QStringLiteral("Klot"),
                                       QStringLiteral("Marta"),     QStringLiteral("<Waiting>"),
                                       QStringLiteral("<Waiting>"), QStringLiteral("<Waiting>")};
    const std::array<int, 6> rows{59, 82, 106, 129, 153, 176};
    for (std::size_t i = 0; i < names.size(); ++i) {
        text(painter, QPoint(605, rows[i] + 12), names[i]);
        text(painter, QPoint(700, rows[i] + 12), i < 3 ? QString::number(40 - 15 * int(i)) : "0",
             palette::kScoreText);
    }
    text(painter, QPoint(735, 71), QStringLiteral("+25"), palette::kGoldLight);
    painter.drawImage(QPoint(587, 108), paintEyes(ratio));

    for (int i = 0; i < 10; ++i) {
        const QRect button(i < 9 ? 467 + i * 30 : 740, 217, 29, 23);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.setBrush(QColor(0xe4, 0xe0, 0xd4));
        painter.drawRoundedRect(button.adjusted(0, 0, -1, -1), 3, 3);
        painter.setFont(uiFont(10, true));
        painter.drawText(button, Qt::AlignCenter,
                         i < 9 ? QStringLiteral("P%1").arg(i + 1) : QStringLiteral("\u266A"));
    }
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(465, 241, 305, 268));
    text(painter, QPoint(470, 258), QStringLiteral("You are Connected."), 0xff006200);
    text(painter, QPoint(470, 274), QStringLiteral("You has started a game."), 0xff006200);
    painter.drawRect(QRect(465, 512, 272, 21));
    painter.setBrush(QColor(0xe4, 0xe0, 0xd4));
    painter.drawRect(QRect(742, 512, 26, 20));
    painter.restore();
}

void paintBestRoundMock(QPainter& painter, qreal ratio)
{
    painter.drawImage(QPoint(0, 0), paintBestRoundBoard(ratio));
    centredText(painter, bestboard::kNameRect, QStringLiteral("Klot scored: 42"),
                palette::kFeltText, 13);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const int code = (r == 5 && c > 3) ? 0 : ((r * 7 + c * 11) % 52) + 1;
            painter.drawImage(bestboard::cardRect(r, c).topLeft(),
                              paintCard(code, CardSize::Small, ratio));
        }
        centredText(painter, bestboard::rowScoreRect(r), QString::number(r * 5),
                    palette::kScoreText, 12);
        centredText(painter, bestboard::columnScoreRect(r), QString::number(r * 2),
                    palette::kScoreText, 12);
    }
    painter.drawImage(
        bestboard::kDoneRect.topLeft(),
        paintPictureButton(kDoneSize, QStringLiteral("DONE"), ButtonState::Normal, ratio));
}

void paintCardRows(QPainter& painter, CardSize size, qreal ratio)
{
    const QSize card = cardLogicalSize(size);
    const int stepX = card.width() + 4;
    const int stepY = card.height() + 4;
    for (int suit = 0; suit < 4; ++suit)
        for (int position = 1; position <= 13; ++position)
            painter.drawImage(QPoint((position - 1) * stepX, suit * stepY),
                              paintCard(suit * 13 + position, size, ratio));
    painter.drawImage(QPoint(13 * stepX + 12, 0), paintCard(kCardBack, size, ratio));
}

int paintPictureRow(QPainter& painter, qreal ratio)
{
    int x = 0;
    for (const ButtonState state :
         {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed}) {
        painter.drawImage(
            QPoint(x, 0),
            paintPictureButton(kStartGameSize, QStringLiteral("START GAME"), state, ratio));
        painter.drawImage(
            QPoint(x, 40),
            paintPictureButton(kDialogStartGameSize, QStringLiteral("START GAME"), state, ratio));
        painter.drawImage(QPoint(x, 94),
                          paintPictureButton(kDoneSize, QStringLiteral("DONE"), state, ratio));
        x += kDialogStartGameSize.width() + 16;
    }
    painter.drawImage(QPoint(x, 0), paintLogo(ratio));
    painter.drawImage(QPoint(x, 34), paintPlayersHeading(ratio));
    painter.drawImage(QPoint(x, 64), paintReplacementMarker(ratio));
    painter.drawImage(QPoint(x + 100, 66), paintEyes(ratio));
    int y = 94;
    for (const int width : {131, 100, 60, 25, 6}) {
        painter.drawImage(QPoint(x, y), paintClockBar(width, ratio));
        y += 12;
    }
    return y;
}

} // namespace

QImage paintAssetSheet(qreal devicePixelRatio)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    QImage sheet = makeCanvas(kSheetSize, ratio);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), kSheetSize), QColor(0x26, 0x2a, 0x2e));

    painter.save();
    painter.translate(kMargin, kMargin);
    paintMainWindowMock(painter, ratio);
    painter.translate(kMainClient.width() + 24, 0);
    paintBestRoundMock(painter, ratio);
    painter.restore();

    int y = kMargin + kMainClient.height() + 28;
    caption(painter, QPoint(kMargin, y - 8), QStringLiteral("Big cards (71 x 96)"));
    painter.save();
    painter.translate(kMargin, y);
    paintFelt(painter, QRect(-8, -4, 1110, 4 * 100 + 4), ratio);
    paintCardRows(painter, CardSize::Big, ratio);
    painter.restore();

    y += 4 * 100 + 28;
    caption(painter, QPoint(kMargin, y - 8), QStringLiteral("Small cards (54 x 72)"));
    painter.save();
    painter.translate(kMargin, y);
    paintFelt(painter, QRect(-8, -4, 1110, 4 * 76 + 4), ratio);
    paintCardRows(painter, CardSize::Small, ratio);
    painter.restore();

    y += 4 * 76 + 28;
    caption(painter, QPoint(kMargin, y - 8), QStringLiteral("Buttons and badges"));
    painter.save();
    painter.translate(kMargin, y);
    paintFelt(painter, QRect(-8, -4, 1110, 160), ratio);
    paintPictureRow(painter, ratio);
    // One felt tile, framed so it can be told from the cloth around it.
    painter.drawImage(QPoint(960, 8), paintFeltTile(ratio));
    painter.setPen(QPen(palette::color(palette::kGold), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(959.5, 7.5, kFeltTileSize.width() + 1, kFeltTileSize.height() + 1));
    painter.restore();
    return sheet;
}

} // namespace quintara::assets
