#pragma once

#include "client/pictures.h"

#include <QWidget>
#include <functional>

namespace quintara::client {

// A picture painted for the screen it is on, so it stays crisp at any device pixel ratio.
// A click inside it (press and release) emits clicked().
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    using Source = std::function<QPixmap(qreal dpr)>;

    explicit PictureBox(QWidget* parent = nullptr);

    void setSource(Source source);
    void clearPicture();
    bool hasPicture() const { return bool(source_); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Source source_;
    bool pressed_ = false;
};

// One card picture: no picture at all, the back, or a face.
class CardImage : public PictureBox
{
    Q_OBJECT

public:
    static constexpr int kNoPicture = -1;

    CardImage(pictures::CardSize size, QWidget* parent = nullptr);

    // Draws picture `code` (0 the back); kNoPicture removes the picture.
    void setCard(int code);
    int card() const { return card_; }

private:
    pictures::CardSize size_;
    int card_ = kNoPicture;
};

// A picture button that lights up under the pointer and sinks while pressed.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    using Source = std::function<QPixmap(pictures::ButtonState, qreal dpr)>;

    PictureButton(Source source, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Source source_;
    bool hover_ = false;
    bool pressed_ = false;
};

} // namespace quintara::client
