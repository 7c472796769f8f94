/*
 * Builds and fills the window that shows the best grid of the round just scored: a fixed-size tool
 * dialog with a name label, a grid of small card images and ten line-point labels, all placed from
 * the bestboard geometry. showRound writes the name and points, fills each valid square and line
 * from the host's BestRound, gives each a spoken name, then moves and shows the window at the
 * remembered place, passed through the placer when one is set. moveEvent records wherever the
 * player drags the window afterwards, while the placing_ flag keeps the window's own move in
 * showRound from overwriting that place.
 */
#include "client/bestroundwindow.h"

#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/palette.h"
#include "client/labels.h"
#include "client/picturewidgets.h"
#include "client/tablelookview.h"
#include "rules/cards.h"
#include "rules/grid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BestRoundWindow)
};

} // namespace

namespace {

// "row 2", "column 3".
QString lineTitle(int line)
{
    // Lines up to kGridSize are rows and higher ones are columns counted from there, so line
    // kGridSize + 2 reads as "column 2".
    return line <= kGridSize ? Text::tr("row %1").arg(line)
                             : Text::tr("column %1").arg(line - kGridSize);
}

} // namespace

// Qt::Tool makes it a tool window over its parent.
BestRoundWindow::BestRoundWindow(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("bestround"));
    setWindowTitle(Text::tr("Best Round"));
    setFixedSize(assets::bestboard::kWindowSize);
    // It comes up by itself after every round; the keyboard stays with the game.
    setAttribute(Qt::WA_ShowWithoutActivating);

    const QColor text = assets::palette::color(assets::palette::kScoreText);
    name_ = plainLabel(this, QStringLiteral("label_pname"), assets::bestboard::kNameRect, 14, text,
                       Qt::AlignCenter);

    // Cards are stored row by row at (r - 1) * kGridSize + (c - 1); with a grid of five, row 2
    // column 3 lands at 1 * 5 + 2 = 7, the same index showRound computes.
    for (int r = 1; r <= kGridSize; ++r) {
        for (int c = 1; c <= kGridSize; ++c) {
            auto* card = new CardImage(assets::CardSize::Small, this);
            card->setObjectName(QStringLiteral("image_best%1").arg(cellCode(r, c)));
            card->move(assets::bestboard::cardRect(r, c).topLeft());
            cards_[static_cast<unsigned>((r - 1) * kGridSize + (c - 1))] = card;
        }
    }
    for (int line = 1; line <= kLineCount; ++line) {
        QLabel* points = plainLabel(this, QStringLiteral("label_best%1").arg(line),
                                    line <= 5 ? assets::bestboard::rowScoreRect(line)
                                              : assets::bestboard::columnScoreRect(line - 5),
                                    13, text, Qt::AlignCenter);
        // The description is fixed here; the spoken name with the actual points is set in
        // showRound.
        points->setAccessibleDescription(Text::tr("Points of %1").arg(lineTitle(line)));
        lines_[static_cast<unsigned>(line - 1)] = points;
    }

    // Done only closes the window; its place stays as it was, and the next round shows it again.
    auto* done = new PictureButton(assets::doneButton, this);
    done->setObjectName(QStringLiteral("Image26"));
    done->setGeometry(assets::bestboard::kDoneRect);
    done->setAccessibleName(Text::tr("Done"));
    connect(done, &PictureButton::clicked, this, &BestRoundWindow::onDoneClicked);
}

// Squares and lines that the board does not mention keep the card, number and name they had from
// the previous round.
void BestRoundWindow::showRound(const QString& name, int points, const net::BestRound& board)
{
    //: A player's name and the points of their round
    name_->setText(Text::tr("%1 scored: %2").arg(name, QString::number(points)));
    setAccessibleDescription(name_->text());
    hasRound_ = true;
    for (const net::BestSquare& square : board.squares) {
        // Entries with a cell code outside the grid are skipped rather than indexed.
        if (!isCellCode(square.cell))
            continue;
        CardImage* card = cards_[static_cast<unsigned>((cellRow(square.cell) - 1) * kGridSize +
                                                       (cellColumn(square.cell) - 1))];
        card->setCard(square.card);
        // A square whose value is not a card is named "empty", e.g. "row 2, column 3: empty".
        card->setAccessibleName(
            Text::tr("row %1, column %2: %3")
                .arg(cellRow(square.cell))
                .arg(cellColumn(square.cell))
                .arg(isCard(square.card) ? spokenCard(square.card) : Text::tr("empty")));
    }
    for (const net::LinePoints& line : board.lines) {
        // Line numbers outside 1 to kLineCount are skipped, so line.line - 1 always falls inside
        // lines_.
        if (!isLineNumber(line.line))
            continue;
        QLabel* label = lines_[static_cast<unsigned>(line.line - 1)];
        label->setText(QString::number(line.points));
        label->setAccessibleName(
            Text::tr("%1: %n points", nullptr, line.points).arg(lineTitle(line.line)));
    }
    // While placing_ is set, the moves from move() and show() are not stored as the player's
    // place, so a placer that shifts the window (for instance to fit the screen) leaves bestTop_
    // and bestLeft_ as the player left them.
    placing_ = true;
    const QPoint preferred(bestLeft_, bestTop_);
    move(placer_ ? placer_(preferred, frameGeometry().size()) : preferred);
    show();
    placing_ = false;
}

// Only stores the place; nothing moves until the next showRound.
void BestRoundWindow::setPlace(int top, int left)
{
    bestTop_ = top;
    bestLeft_ = left;
}

void BestRoundWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is the whole board picture, drawn for the screen's pixel ratio and the table
    // look.
    painter.drawPixmap(0, 0, assets::bestRoundBoard(devicePixelRatioF(), lookOf(this)));
}

// Where the player leaves the window is where it opens next time.
void BestRoundWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made while hidden or during showRound's own placing are not remembered.
    if (placing_ || !isVisible())
        return;
    bestTop_ = y();
    bestLeft_ = x();
}

} // namespace quintara::client
