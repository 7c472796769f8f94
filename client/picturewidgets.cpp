#include "client/picturewidgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace quintara::client {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setSource(Source source)
{
    source_ = std::move(source);
    update();
}

void PictureBox::clearPicture()
{
    if (!source_)
        return;
    source_ = nullptr;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!source_)
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, source_(devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

CardImage::CardImage(pictures::CardSize size, QWidget* parent) : PictureBox(parent), size_(size)
{
    resize(size == pictures::CardSize::Big ? pictures::kBigCard : pictures::kSmallCard);
}

void CardImage::setCard(int code)
{
    if (code == card_)
        return;
    card_ = code;
    if (code == kNoPicture) {
        clearPicture();
        return;
    }
    setSource([code, size = size_](qreal dpr) { return pictures::card(code, size, dpr); });
}

PictureButton::PictureButton(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const auto state = pressed_ ? pictures::ButtonState::Pressed
                       : hover_ ? pictures::ButtonState::Hover
                                : pictures::ButtonState::Normal;
    QPainter p(this);
    p.drawPixmap(0, 0, source_(state, devicePixelRatioF()));
}

void PictureButton::enterEvent(QEnterEvent*)
{
    hover_ = true;
    update();
}

void PictureButton::leaveEvent(QEvent*)
{
    hover_ = false;
    update();
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (click)
        emit clicked();
}

} // namespace quintara::client
