#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace quintara::app {

// Keeps a top-level window at an outer place and size, frame included, as the settings file
// stores it. The frame is the window manager's and is known only once the window is on screen
// (sometimes a moment later): a place set before that is set again as soon as the frame's size
// is known or changes, so the window ends exactly where it was asked to be, and closing and
// opening it again never moves or grows it.
class WindowPlacer : public QObject
{
    Q_OBJECT

public:
    WindowPlacer(QWidget* window, const QRect& firstBounds);

    // The window's outer bounds now.
    QRect bounds() const;
    void setBounds(const QRect& outer);
    // Back to the place and size the window first had.
    void reset() { setBounds(first_); }
    QRect firstBounds() const { return first_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void apply();

    QWidget* window_;
    QRect first_;
    QRect wanted_;
    QMargins appliedWith_;
};

} // namespace quintara::app
