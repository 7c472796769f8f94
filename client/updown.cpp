/*
 * UpDown stacks two hand-painted arrow buttons, one above the other, each taking half of the
 * widget, and steps a whole number held in `position_`. Clicks go to stepUp and stepDown, and
 * holding a button repeats them. Both end in setPosition, which clamps the value, ignores a value
 * that does not change, enables or disables each arrow for the new position and only then emits
 * positionChanged. An arrow is disabled at its limit, so the value stops there instead of
 * wrapping.
 */
#include "client/updown.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace quintara::client {

namespace {

// The style's own arrows vanish at the few pixels an up-down pair has, so they are drawn here.
class ArrowButton : public QAbstractButton
{
public:
    ArrowButton(bool up, QWidget* parent) : QAbstractButton(parent), up_(up) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Insetting by half a pixel puts the one-pixel outline on pixel centres, so antialiasing
        // draws it sharp instead of spreading it over two pixels.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The disabled colour is tested first, so a disabled button stays grey even while it is
        // held down.
        const QColor face = !isEnabled() ? QColor(214, 210, 200)
                            : isDown()   ? QColor(226, 190, 96)
                                         : QColor(246, 226, 160);
        p.setPen(QColor(120, 92, 30));
        p.setBrush(face);
        p.drawRoundedRect(box, 2.5, 2.5);

        // Both sides of the box limit the arrow's size: a 16×10 button gives a 15×9 box, so w =
        // min(8.25, 8.1) = 8.1 and h ≈ 4.46.
        const qreal w = std::min(box.width() * 0.55, box.height() * 0.9);
        const qreal h = w * 0.55;
        const QPointF c = box.center();
        QPainterPath arrow;
        if (up_) {
            arrow.moveTo(c.x() - w / 2, c.y() + h / 2);
            arrow.lineTo(c.x() + w / 2, c.y() + h / 2);
            arrow.lineTo(c.x(), c.y() - h / 2);
        } else {
            arrow.moveTo(c.x() - w / 2, c.y() - h / 2);
            arrow.lineTo(c.x() + w / 2, c.y() - h / 2);
            arrow.lineTo(c.x(), c.y() + h / 2);
        }
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(60, 42, 10) : QColor(160, 156, 148));
        p.drawPath(arrow);
    }

private:
    bool up_;
};

} // namespace

UpDown::UpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new ArrowButton(true, this);
    up_->setObjectName(QStringLiteral("UpDown_up"));
    // While a button is held, auto-repeat keeps emitting clicked; disabling the button at the
    // limit ends the repeat.
    up_->setAutoRepeat(true);
    down_ = new ArrowButton(false, this);
    down_->setObjectName(QStringLiteral("UpDown_down"));
    down_->setAutoRepeat(true);
    for (QAbstractButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Clicking an arrow leaves keyboard focus on whatever widget had it.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QAbstractButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QAbstractButton::clicked, this, &UpDown::stepDown);
    // The position is clamped only here, after both buttons exist, because updateArrows uses them;
    // the constructor emits no positionChanged.
    position_ = std::clamp(position, minimum_, maximum_);
    updateArrows();
}

void UpDown::setPosition(int position)
{
    position = std::clamp(position, minimum_, maximum_);
    // A value that clamps to the current one emits nothing: at maximum 10, setPosition(11) becomes
    // 10 and returns here.
    if (position == position_)
        return;
    position_ = position;
    updateArrows();
    emit positionChanged(position_);
}

void UpDown::updateArrows()
{
    up_->setEnabled(position_ < maximum_);
    down_->setEnabled(position_ > minimum_);
}

} // namespace quintara::client
