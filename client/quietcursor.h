#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace quintara::client {

// Holds a text entry's cursor still (shown, not blinking) while the entry has the focus and
// the player is not typing: it blinks while keys come and rests a while after the last one, as
// desktops do (GNOME after ten seconds). A window left open with the focus in its chat entry
// then sleeps instead of repainting twice a second.
//
// Qt has one flash time for the whole program; it is held at zero only while the watched
// entry has the focus, so every other text field blinks as usual.
class QuietCursor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 10000;

    QuietCursor(QWidget* entry, int blinkMs = kBlinkMs);
    ~QuietCursor() override;

    bool isQuiet() const { return quiet_; }
    // The cursor rests when this runs out: from the last key, while the entry has the focus.
    bool restPending() const { return idle_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quieten();
    void wake();

    QWidget* entry_;
    QTimer idle_;
    int flashTime_ = 0;
    bool quiet_ = false;
};

} // namespace quintara::client
