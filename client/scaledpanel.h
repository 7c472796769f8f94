#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace quintara::client {

// A panel whose pieces are laid out once, in design coordinates, and which grows and shrinks with
// the room its parent gives it: uniformly, keeping its proportions, centred, and never below
// kSmallestScale. Every piece stays a real widget at its scaled place, so clicks, tooltips, pop-up
// menus, focus and screen readers all meet what is drawn. Texts get scaled fonts; pictures are
// painted afresh for the scale (PictureBox asks scaleOf()). Scroll areas (the chat) keep the
// reader's own text size and simply show more.
//
// Pieces placed with setGeometry() before the first scaling are taken at their design place;
// a piece that moves or resizes later goes through place(), or it would snap back.
class ScaledPanel : public QWidget
{
    Q_OBJECT

public:
    // The table shrinks with a small window this far and no further.
    static constexpr qreal kSmallestScale = 0.75;

    // `margins` is the room around the panel at design size, which does not grow; the panel
    // follows its parent's size from then on.
    ScaledPanel(QSize designSize, QMargins margins, QWidget* parent);

    qreal scale() const { return scale_; }
    QSize designSize() const { return designSize_; }

    // The scale for a parent of `available` size (never below kSmallestScale) and the panel's
    // place there.
    qreal scaleFor(QSize available) const;
    QRect geometryFor(QSize available) const;

    // Moves or resizes a piece in design coordinates; it keeps that place at any scale.
    static void place(QWidget* piece, const QRect& design);
    // The scale of the nearest scaled panel around `widget`; 1 outside of any.
    static qreal scaleOf(const QWidget* widget);
    // A design rectangle at `scale`, as pieces are placed.
    static QRect scaled(const QRect& design, qreal scale);

signals:
    void scaleChanged(qreal scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitParent();
    void setScale(qreal scale);
    void scaleChildren(QWidget* parent);
    void scalePiece(QWidget* piece) const;

    QSize designSize_;
    QMargins margins_;
    qreal scale_ = 1.0;
};

} // namespace quintara::client
