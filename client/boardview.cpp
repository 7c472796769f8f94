/*
 * Drives the main board panel: builds the grid of clickable card squares, the line and round-total
 * labels, the clock plate, waiting card, replacement marker and status line, then updates them
 * from host messages (next player, first card, placement, own score, refusal) and from time-up and
 * table-clock calls. A click on a square goes through clickOutcome; a Send sets placementWaiting_,
 * and further clicks are held off until onPlacement or onRefused for this seat clears it. board_
 * mirrors the grid, waiting card and round numbers, while context_.state holds the current player,
 * own seat and time left that the rest of the client shares. Square names change at once through
 * the announcer; square descriptions are rebuilt together on the next event-loop pass.
 */
#include "client/boardview.h"

#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/palette.h"
#include "client/announcer.h"
#include "client/gridkeys.h"
#include "client/labels.h"
#include "client/picturewidgets.h"
#include "client/scaledpanel.h"
#include "client/seatsview.h"
#include "client/spokentext.h"
#include "net/hostmessages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

using namespace std::chrono_literals;

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BoardView)
};

} // namespace

namespace {

const QColor kFeltText = assets::palette::color(assets::palette::kFeltText);
const QColor kScoreText = assets::palette::color(assets::palette::kScoreText);

// A plain label that lets clicks through to what lies beneath it and carries a fixed reader
// description.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, int pixels,
                  const QColor& colour, Qt::Alignment align, const QString& description)
{
    QLabel* label = plainLabel(parent, name, geometry, pixels, colour, align);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks belong to the squares below
    label->setAccessibleDescription(description);
    return label;
}

// The bar starts at zero width inside the plate; each clock tick gives it the width from
// clockStep.
constexpr QRect kClockBar{2, 19, 0, 8};

QString replacementHelp()
{
    return Text::tr("Replacement available: one card of this round may still go onto a square "
                    "that already holds a card, and the card there leaves the grid.");
}

// The cream plate the clock text and its bar sit on.
class ClockPlate : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Pen width and corner radius follow the panel's scale, and the outline is inset by half a
        // pen so the stroke stays inside the widget.
        const qreal scale = ScaledPanel::scaleOf(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(assets::palette::color(assets::palette::kGoldDeep), scale));
        p.setBrush(QColor(250, 244, 226));
        const qreal edge = 0.5 * scale;
        p.drawRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), 5 * scale, 5 * scale);
    }
};

} // namespace

BoardView::BoardView(ClientContext& context, SeatsView& seats, Announcer& announcer, QWidget* panel)
    : QObject(panel), context_(context), seats_(seats), announcer_(announcer)
{
    // Every interval this clock gets goes through options.scaled, here and in each later restart.
    clock_.setInterval(context_.options.scaled(1000ms));
    connect(&clock_, &QTimer::timeout, this, &BoardView::onClockTick);

    auto* board = new PictureBox(panel);
    board->setObjectName(QStringLiteral("image_board"));
    board->setGeometry(assets::mainboard::kPictureRect);
    board->setLookSource(
        [](qreal dpr, const assets::TableLook& look) { return assets::mainBoard(dpr, look); });
    board->setAccessibleName(Text::tr("Board"));

    // GridKeys receives the squares as PictureBox pointers while squares_ keeps them as CardImage;
    // both use the same row-by-row index.
    std::array<PictureBox*, std::size_t{kGridSize} * kGridSize> squares{};
    for (int r = 1; r <= kGridSize; ++r) {
        for (int c = 1; c <= kGridSize; ++c) {
            auto* square = new CardImage(assets::CardSize::Big, panel);
            const QString code = QString::number(cellCode(r, c));
            square->setObjectName(QStringLiteral("image_card") + code);
            square->setToolTip(code);
            square->move(assets::mainboard::squareRect(r, c).topLeft());
            square->setCursor(Qt::PointingHandCursor);
            // Each square's lambda keeps its own row and column, so one slot serves the whole
            // grid.
            connect(square, &CardImage::clicked, this, [this, r, c] { onSquareClicked(r, c); });
            const unsigned index = static_cast<unsigned>((r - 1) * kGridSize + (c - 1));
            squares_[index] = square;
            squares[index] = square;
        }
    }
    keys_ = new GridKeys(squares, this);
    for (int line = 1; line <= kLineCount; ++line) {
        const QRect box = line <= 5 ? assets::mainboard::rowScoreRect(line)
                                    : assets::mainboard::columnScoreRect(line - 5);
        lines_[static_cast<unsigned>(line - 1)] = makeLabel(
            panel, QStringLiteral("label_line%1").arg(line), box, 15, kScoreText, Qt::AlignCenter,
            line <= 5 ? Text::tr("Points of row %1").arg(line)
                      : Text::tr("Points of column %1").arg(line - 5));
    }
    thisTurn_ =
        makeLabel(panel, QStringLiteral("label_thisturn"), assets::mainboard::kTotalValueRect, 17,
                  kScoreText, Qt::AlignCenter, Text::tr("Total of this round"));

    auto* plate = new ClockPlate(panel);
    plate->setObjectName(QStringLiteral("panel_clock"));
    plate->setGeometry(388, 3, 135, 29);
    timerText_ = makeLabel(plate, QStringLiteral("label_timer"), QRect(2, 1, 131, 17), 12,
                           Qt::black, Qt::AlignCenter, Text::tr("Time left in the round"));
    // The clock reads zero until a round starts it.
    timerText_->setText(clockText(0));
    timerBar_ = new PictureBox(plate);
    timerBar_->setObjectName(QStringLiteral("image_timer"));
    timerBar_->setGeometry(kClockBar);
    timerBar_->setAccessibleName(Text::tr("Time bar"));

    roundNumber_ = makeLabel(panel, QStringLiteral("label_roundnum"), QRect(472, 40, 112, 16), 12,
                             kFeltText, Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Round"));
    // Round and card count stay blank until a game gives them numbers.
    cardCount_ =
        makeLabel(panel, QStringLiteral("label_cardcount"), QRect(472, 56, 112, 16), 12, kFeltText,
                  Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Cards still to come in this round"));

    waitingCard_ = new CardImage(assets::CardSize::Big, panel);
    waitingCard_->setObjectName(QStringLiteral("image_topcard"));
    waitingCard_->move(490, 77);
    waitingCard_->setAccessibleDescription(Text::tr("The card to place next"));

    replace_ = new PictureBox(panel);
    replace_->setObjectName(QStringLiteral("image_replace"));
    replace_->setGeometry(QRect(QPoint(477, 177), assets::kReplacementMarkerSize));
    replace_->setSource(assets::replacementMarker);
    replace_->setToolTip(replacementHelp());
    replace_->setAccessibleName(Text::tr("Replacement available"));
    replace_->setAccessibleDescription(replacementHelp());
    // Hidden until this player's turn makes a replacement available.
    replace_->hide();

    status_ = makeLabel(panel, QStringLiteral("label_status"), QRect(468, 198, 299, 16), 12,
                        assets::palette::color(assets::palette::kHighlightText),
                        Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Status"));
    status_->setText(Text::tr("Welcome to Quintara"));

    // The first descriptions are built at once rather than on the next event-loop pass, so the
    // squares are described as soon as the panel exists.
    clearAll();
    describeSquares();
}

// Starts a round: an unreadable message is dropped; otherwise the turn, round label, card count,
// grid, line points and bonuses are reset before the clock restarts.
void BoardView::onNextPlayer(const QByteArray& data)
{
    const auto next = net::readNextPlayer(data);
    if (!next)
        return;
    placementWaiting_ = false;
    context_.state.currentPlayer = next->seat;
    leftTheGrid_ = 0;
    board_.gridFinished = false;
    setRoundLabel(next->round);
    thisTurn_->clear();
    setCardCount(kCardsPerRound);
    emptySquares();
    for (QLabel* line : lines_)
        line->clear();
    seats_.clearBonuses();
    // Only the player whose seat starts the round gets the replacement back and the turn sound;
    // the sound file follows the player's turn-sound choice.
    if (next->seat == context_.state.ownSeat) {
        setReplaceShown(true);
        board_.replacementDue = true;
        setStatus(Text::tr("Your Turn."));
        context_.playSound(context_.turnSound == TurnSound::New ? QStringLiteral("turnnew")
                                                                : QStringLiteral("turn"));
    } else {
        setStatus(Text::tr("%1's turn.").arg(seats_.model().shownName(next->seat)));
    }
    // The clock restarts from the full time limit set by setGameShape.
    context_.state.timeLeft = board_.timeLimit;
    restartClock();
    emit roundStarted();
    emit turnStarted(next->seat, next->round);
}

void BoardView::onFirstCard(const QByteArray& data)
{
    const auto first = net::readFirstCard(data);
    // A message naming a seat that is not a player seat is ignored.
    if (!first || !net::isPlayerSeat(first->seat))
        return;
    showCard(first->seat, first->card);
    if (first->seat == context_.state.ownSeat)
        emit firstCardShown(first->card);
}

void BoardView::onSquareClicked(int row, int column)
{
    // One placement at a time: the next waits for the table's answer to this one, so none is
    // lost or made twice.
    if (placementWaiting_) {
        setStatus(Text::tr("Waiting for the table to place your card..."));
        return;
    }
    switch (clickOutcome(context_.state, board_, row, column)) {
    case ClickOutcome::Ignore:
        return;
    case ClickOutcome::Invalid:
        context_.playSound(QStringLiteral("invalid"));
        emit squareTaken(row, column);
        return;
    case ClickOutcome::Send:
        // The turn is cleared at once, so clickOutcome ignores further clicks until the host names
        // a player again; when not logged in, nothing is sent and the click ends there.
        context_.state.currentPlayer = 0;
        if (context_.state.loggedIn) {
            placementWaiting_ = true;
            emit placementRequested(cellCode(row, column));
        }
        return;
    }
}

void BoardView::onPlacement(const QByteArray& data)
{
    const auto p = net::readPlacement(data);
    if (!p)
        return;
    // The card on the square before drawing is the one a replacement pushes out; it is 0 for an
    // empty square or an invalid cell code, and describeSquares tells it on that cell.
    leftTheGrid_ = isCellCode(p->cell) ? board_.board.at(cellRow(p->cell), cellColumn(p->cell)) : 0;
    leftFromCell_ = p->cell;
    if (p->seat == context_.state.ownSeat && placementWaiting_) {
        placementWaiting_ = false;
        // The status goes back to "Your Turn." only if it still shows the waiting text, so any
        // status set meanwhile is kept.
        if (status_->text() == Text::tr("Waiting for the table to place your card..."))
            setStatus(Text::tr("Your Turn."));
    }
    drawSquare(cellRow(p->cell), cellColumn(p->cell), p->placed);
    showCard(p->seat, p->next);
    // When no more placements follow, this seat's grid is finished: the waiting card goes and the
    // status says who is still awaited.
    if (!p->more) {
        removeWaitingCard();
        board_.gridFinished = true;
        setStatus(waitingText());
    } else {
        context_.state.currentPlayer = p->seat;
    }
    // "replace" plays when the replacement was due and the host now reports it gone, meaning this
    // placement used it; otherwise "placecard". The due flag then follows replaceFlag 1 only.
    context_.playSound(board_.replacementDue && p->replaceFlag == 0 ? QStringLiteral("replace")
                                                                    : QStringLiteral("placecard"));
    board_.replacementDue = p->replaceFlag == 1;
    setReplaceShown(board_.replacementDue);
    setCardCount(p->cardsLeft);
    // The square's news is about to be spoken; chat waits.
    announcer_.holdChat();
    emit placed(p->cell, p->placed, leftTheGrid_);
}

void BoardView::onOwnScore(const QByteArray& data)
{
    const auto score = net::readOwnScore(data);
    // Only this player's own score fills the board; other seats' scores are ignored here.
    if (!score || score->seat != context_.state.ownSeat)
        return;
    for (const net::LinePoints& line : score->lines)
        label(line.line)->setText(QString::number(line.points));
    seats_.setScore(score->seat, score->total);
    seats_.setBonus(score->seat, score->round);
    thisTurn_->setText(QString::number(score->round));
}

void BoardView::onTimeUp()
{
    setStatus(Text::tr("Time is Up"));
    // Only a seated player whose grid was not finished gets the time-up marks and the no-score
    // message.
    const bool unfinished = context_.state.seated() && !board_.gridFinished;
    endPlacing();
    if (unfinished) {
        // The squares left empty stay marked until the next round, so the blank grid explains
        // itself.
        for (int r = 1; r <= kGridSize; ++r)
            for (int c = 1; c <= kGridSize; ++c)
                if (board_.board.at(r, c) == 0)
                    squareAt(r, c)->setCard(CardImage::kTimeUpMark);
        context_.statusLine(
            Text::tr("Time is up: your grid was not finished, so it scores nothing this "
                     "round."));
    } else {
        context_.statusLine(Text::tr("Time is up."));
    }
    context_.playSound(QStringLiteral("timeup"));
    emit timeRanOut();
}

QString BoardView::waitingText() const
{
    const QStringList others = seats_.model().seatedOthers();
    // One other seated player is named; with none or several the text speaks of the others.
    if (others.size() == 1)
        return Text::tr("Your grid is full. Waiting for %1.").arg(others.first());
    return Text::tr("Your grid is full. Waiting for the others.");
}

void BoardView::onRefused(const QByteArray& data)
{
    const auto seat = net::readInvalid(data);
    // A refusal for another seat, or when no placement is waiting, changes nothing.
    if (!seat || *seat != context_.state.ownSeat || !placementWaiting_)
        return;
    placementWaiting_ = false;
    // The turn returns to this seat only while a card still waits to be placed.
    if (board_.waitingCard != 0)
        context_.state.currentPlayer = *seat;
    setStatus(Text::tr("That square is taken: choose another."));
    context_.playSound(QStringLiteral("invalid"));
}

void BoardView::followTableClock(std::chrono::milliseconds timeLeft)
{
    // Whole seconds shown, the part-second first: the clock's next tick falls when the table's
    // second ends.
    const auto ms = timeLeft.count();
    // Whole seconds round up and are capped at 100000: 2500 ms shows 3, the first tick comes after
    // 500 ms and shows 2, and onClockTick then goes back to whole seconds.
    context_.state.timeLeft = static_cast<int>(std::min<long long>((ms + 999) / 1000, 100000));
    clock_.stop();
    timerText_->setText(clockText(context_.state.timeLeft));
    // With no time left the clock stays stopped.
    if (ms <= 0)
        return;
    // An exact second, such as 3000 ms, waits a full 1000 ms rather than 0.
    const auto partSecond = std::chrono::milliseconds(ms % 1000 == 0 ? 1000 : ms % 1000);
    clock_.start(context_.options.scaled(partSecond));
}

void BoardView::tableSilent()
{
    // The clock stops counting until the table is heard from again.
    clock_.stop();
    setStatus(Text::tr("The table is not answering..."));
}

void BoardView::showCard(int seat, int card)
{
    board_.waitingCard = card;
    showWaitingCard(card);
    context_.state.currentPlayer = seat;
    // Shows the waiting card and whose turn it is; descriptions are rebuilt on the next pass so
    // they include the new card.
    describeSquaresSoon();
}

void BoardView::showWaitingCard(int card)
{
    waitingCard_->setCard(card);
    waitingCard_->setAccessibleName(Text::tr("Waiting card: %1").arg(spokenCard(card)));
}

void BoardView::clearAll()
{
    // Status, round and card-count labels, the clock and the replacement marker are left as they
    // are.
    board_.waitingCard = 0;
    thisTurn_->clear();
    showWaitingCard(0);
    seats_.resetScores();
    emptySquares();
    for (QLabel* line : lines_)
        line->clear();
}

void BoardView::reset()
{
    placementWaiting_ = false;
    endPlacing();
    clearAll();
    // All of board_ goes back to defaults, game shape included: the time bar stays empty and the
    // round label reads "of 0" until setGameShape is called again.
    board_ = BoardState{};
    setReplaceShown(false);
    timerBar_->clearPicture();
    timerText_->setText(clockText(0));
    roundNumber_->setText(Text::tr("Round: 0 of 0"));
    cardCount_->setText(Text::tr("Cards Left: "));
    setStatus(Text::tr("Welcome to Quintara"));
}

void BoardView::endPlacing()
{
    // Ends any placement: turn cleared, clock stopped at 0, waiting card and replacement marker
    // removed.
    placementWaiting_ = false;
    context_.state.currentPlayer = 0;
    clock_.stop();
    context_.state.timeLeft = 0;
    removeWaitingCard();
    // Placing is over: no replacement is left to make in this round.
    setReplaceShown(false);
}

void BoardView::endGame()
{
    endPlacing();
    // The card count goes blank once the game has ended.
    cardCount_->clear();
}

void BoardView::setGameShape(int roundsPerGame, int timeLimit)
{
    board_.roundsPerGame = roundsPerGame;
    board_.timeLimit = timeLimit;
    // The bar step is recomputed with the limit, so a limit of 0 gives no bar.
    board_.barStep = barStepFor(timeLimit);
}

void BoardView::setRoundLabel(int round)
{
    board_.round = round;
    // The total comes from the last setGameShape, so that call belongs before the first round.
    roundNumber_->setText(Text::tr("Round: %1 of %2").arg(round).arg(board_.roundsPerGame));
}

void BoardView::setCardCount(int cardsLeft)
{
    board_.cardsLeft = cardsLeft;
    describeSquaresSoon();
    cardCount_->setText(Text::tr("Cards Left: %1").arg(cardsLeft));
}

void BoardView::setThisTurn(const QString& text)
{
    thisTurn_->setText(text);
}

void BoardView::setStatus(const QString& text)
{
    status_->setText(text);
}

void BoardView::drawSquare(int row, int column, int card)
{
    if (!isGridIndex(row) || !isGridIndex(column))
        return;
    board_.board.set(row, column, card);
    // A card value of 0 shows no picture rather than a card.
    squareAt(row, column)->setCard(card == 0 ? CardImage::kNoPicture : card);
    describeSquare(row, column);
}

QWidget* BoardView::square(int row, int column) const
{
    if (!isGridIndex(row) || !isGridIndex(column))
        return nullptr;
    // Coordinates outside the grid give nullptr.
    return squareAt(row, column);
}

QRect BoardView::gridOnScreen() const
{
    QRect grid;
    // The union of every square's rectangle in global coordinates.
    for (const CardImage* square : squares_)
        grid |= QRect(square->mapToGlobal(QPoint(0, 0)), square->size());
    return grid;
}

void BoardView::describeSquare(int row, int column)
{
    // The name is set at once; the announcer tells readers only when it actually changes.
    announcer_.setName(square(row, column), squareName(row, column, board_.board.at(row, column)));
    describeSquaresSoon();
}

void BoardView::describeSquaresSoon()
{
    // Many calls in one event-loop pass lead to one rebuild: emptySquares describes every square,
    // yet the descriptions are rebuilt once.
    if (describing_)
        return;
    describing_ = true;
    QTimer::singleShot(0, this, [this] {
        describing_ = false;
        describeSquares();
    });
}

void BoardView::describeSquares()
{
    RoundProgress progress;
    progress.waitingCard = board_.waitingCard;
    progress.cardsLeft = board_.cardsLeft;
    progress.replacementDue = board_.replacementDue;
    progress.gridFull = board_.board.isFull();
    for (int r = 1; r <= kGridSize; ++r) {
        for (int c = 1; c <= kGridSize; ++c) {
            // Only the cell the last placement touched carries the card that left the grid; every
            // other cell gets 0.
            const int left = cellCode(r, c) == leftFromCell_ ? leftTheGrid_ : 0;
            const QString text = squareDescription(progress, board_.board.at(r, c), left);
            CardImage* box = squareAt(r, c);
            // An unchanged description is skipped, so readers hear nothing for it.
            if (box->quietDescription() == text)
                continue;
            box->setQuietDescription(text);
            // Only the square a reader is on is told; the others are read when reached.
            if (box->hasFocus())
                announcer_.tell(box, QAccessible::DescriptionChanged);
        }
    }
}

void BoardView::restartClock()
{
    clock_.stop();
    clock_.start(context_.options.scaled(1000ms));
}

void BoardView::clearGrid()
{
    placementWaiting_ = false;
    emptySquares();
}

void BoardView::onClockTick()
{
    // After a part-second to match the table's clock, whole seconds again.
    if (clock_.interval() != context_.options.scaled(1000ms).count())
        clock_.setInterval(context_.options.scaled(1000ms));
    // The step's time left becomes the shared time left for the next tick.
    const ClockStep step = clockStep(context_.state.timeLeft, board_.barStep);
    context_.state.timeLeft = step.timeLeft;
    ScaledPanel::place(timerBar_,
                       QRect(kClockBar.topLeft(), QSize(step.barWidth, kClockBar.height())));
    // A zero width clears the picture rather than drawing an empty bar.
    if (step.barWidth > 0)
        timerBar_->setSource([w = step.barWidth](qreal dpr) { return assets::clockBar(w, dpr); });
    else
        timerBar_->clearPicture();
    timerText_->setText(step.text);
    // On running out only the text changes: the colour stays, no tick plays and clockTicked is not
    // emitted.
    if (step.ranOut)
        return;
    QPalette p = timerText_->palette();
    // Under 20 seconds the time text turns red.
    p.setColor(QPalette::WindowText, step.red ? QColor(Qt::red) : QColor(Qt::black));
    timerText_->setPalette(p);
    if (step.tick)
        context_.playSound(QStringLiteral("tick"));
    emit clockTicked(step.timeLeft);
}

void BoardView::removeWaitingCard()
{
    // Without a waiting card there is no current player either.
    board_.waitingCard = 0;
    showWaitingCard(0);
    context_.state.currentPlayer = 0;
    describeSquaresSoon();
}

void BoardView::emptySquares()
{
    // The grid's values are cleared before the squares are described, so each describeSquare reads
    // an empty square.
    board_.board.clear();
    for (CardImage* square : squares_)
        square->setCard(CardImage::kNoPicture);
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            describeSquare(r, c);
}

void BoardView::setReplaceShown(bool shown)
{
    // Only the marker's visibility; replacementDue is kept by the callers.
    replace_->setVisible(shown);
}

} // namespace quintara::client
