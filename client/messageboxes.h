#pragma once

#include "client/services.h"

#include <QMessageBox>
#include <QPointer>

namespace quintara::client {

// Message boxes that never block the event loop: the game goes on behind them, and tests that
// run offscreen never hang on one. A second error while one is open is not stacked on top.
class MessageBoxes : public Notifier
{
public:
    explicit MessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}

    void setOwner(QWidget* owner) { owner_ = owner; }
    void showError(const QString& text) override;
    void showNotice(const QString& text, std::function<void()> done) override;

private:
    QMessageBox* makeBox(const QString& text, QMessageBox::Icon icon);

    QPointer<QWidget> owner_;
    QPointer<QMessageBox> error_;
};

} // namespace quintara::client
