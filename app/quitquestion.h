#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMessageBox;
class QWidget;

namespace quintara::app {

// Asks before a game in progress is left. Closing the window while this player is in a game
// that has not ended (the close box, Exit, Ctrl+Q) asks first, without blocking the game; Quit
// closes the window, Keep Playing leaves everything as it was. Outside a game, and when the
// table has gone, the window closes at once.
class QuitQuestion : public QObject
{
    Q_OBJECT

public:
    static inline const QString kQuestion =
        QStringLiteral("A game is in progress. Quit and leave it?");

    QuitQuestion(QWidget* window, std::function<bool()> gameRunning);

    // True when the window may close now; otherwise the question is open (or opens).
    bool mayClose();

    // The player has agreed to leave elsewhere: the next close goes ahead without a question.
    void agree() { confirmed_ = true; }

    // The question while it is open.
    QMessageBox* box() const { return box_; }

private:
    QWidget* window_;
    std::function<bool()> gameRunning_;
    QPointer<QMessageBox> box_;
    bool confirmed_ = false;
};

} // namespace quintara::app
