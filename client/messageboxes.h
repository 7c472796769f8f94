#pragma once

#include "client/services.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace quintara::client {

// Message boxes that never block the event loop: the game goes on behind them, and tests that
// run offscreen never hang on one. A second error while one is open is not stacked on top. Each
// box belongs to its owner window and stands in front of it: one asked for while the owner is
// not shown yet (a file read at start) opens once the owner appears, instead of being buried
// under it.
class MessageBoxes : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit MessageBoxes(QWidget* owner = nullptr);

    void setOwner(QWidget* owner);
    void showError(const QString& text) override;
    void showNotice(const QString& text, std::function<void()> done) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMessageBox* makeBox(const QString& text, QMessageBox::Icon icon);
    void openOrWait(QMessageBox* box);
    void openWaiting();

    QPointer<QWidget> owner_;
    QPointer<QMessageBox> error_;
    QList<QPointer<QMessageBox>> waiting_;
};

} // namespace quintara::client
