#pragma once

#include "assets/buttons.h"
#include "assets/cardpainter.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace quintara::client {

// A picture painted for the screen it is on and for the scale of the table it sits on, so it
// stays crisp at any device pixel ratio and any window size. A click inside it (press and
// release) emits clicked().
//
// A pressable picture (a square of the grid) also answers Enter and Space when it has the
// keyboard focus, shows a focus frame then, and reads as a button to screen readers.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    using Source = std::function<QPixmap(qreal dpr)>;
    // A picture that depends on the table's look (cards, the board).
    using LookSource = std::function<QPixmap(qreal dpr, const assets::TableLook& look)>;

    explicit PictureBox(QWidget* parent = nullptr);

    void setSource(Source source);
    void setLookSource(LookSource source);
    void clearPicture();
    bool hasPicture() const { return bool(source_); }

    void setPressable(bool pressable) { pressable_ = pressable; }
    bool isPressable() const { return pressable_; }
    // What a click does; also the screen reader's press action.
    void press() { emit clicked(); }

    // What a screen reader reads beside the name, changed without telling readers: the owner
    // tells them when it matters. A grid whose twenty-five squares all change at each placement
    // would otherwise flood a reader, which then drops the round's news.
    void setQuietDescription(const QString& text) { quietDescription_ = text; }
    const QString& quietDescription() const { return quietDescription_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LookSource source_;
    QPixmap shown_;
    qreal shownRatio_ = 0;
    assets::TableLook shownLook_;
    bool pressed_ = false;
    bool pressable_ = false;
    QString quietDescription_;
};

// One card picture: no picture at all, the back, or a face.
class CardImage : public PictureBox
{
    Q_OBJECT

public:
    static constexpr int kNoPicture = -1;
    // An empty square once the round's time has run out.
    static constexpr int kTimeUpMark = -2;

    CardImage(assets::CardSize size, QWidget* parent = nullptr);

    // Draws picture `code` (0 the back); kNoPicture removes the picture.
    void setCard(int code);
    int card() const { return card_; }

private:
    assets::CardSize size_;
    int card_ = kNoPicture;
};

// A picture button that lights up under the pointer and sinks while pressed. It takes the
// keyboard focus by Tab (a click leaves the focus where it was), shows a focus frame, and
// presses on Space, Enter or Return.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    using Source = std::function<QPixmap(assets::ButtonState, qreal dpr)>;

    PictureButton(Source source, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Source source_;
};

// The keyboard focus frame of the table, drawn inside `area` of a widget at the table's scale.
void paintFocusFrame(QPainter& painter, const QRectF& area, qreal scale);

} // namespace quintara::client
