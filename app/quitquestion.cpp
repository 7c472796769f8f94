#include "app/quitquestion.h"

#include <QMessageBox>
#include <QPushButton>

namespace quintara::app {

QuitQuestion::QuitQuestion(QWidget* window, std::function<bool()> gameRunning)
    : QObject(window), window_(window), gameRunning_(std::move(gameRunning))
{
}

bool QuitQuestion::mayClose()
{
    if (confirmed_ || !gameRunning_ || !gameRunning_())
        return true;
    // A question already answered may linger hidden until it is deleted; only one on screen
    // is brought forward.
    if (box_ && box_->isVisible()) {
        box_->raise();
        box_->activateWindow();
        return false;
    }
    box_ = new QMessageBox(QMessageBox::Question, QStringLiteral("Quintara"), kQuestion,
                           QMessageBox::NoButton, window_);
    box_->setObjectName(QStringLiteral("quitquestion"));
    box_->setTextFormat(Qt::PlainText);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* quit = box_->addButton(QStringLiteral("&Quit"), QMessageBox::AcceptRole);
    quit->setObjectName(QStringLiteral("button_quit"));
    QPushButton* stay = box_->addButton(QStringLiteral("&Keep Playing"), QMessageBox::RejectRole);
    stay->setObjectName(QStringLiteral("button_stay"));
    // Enter keeps playing: a quit is never one stray key away.
    box_->setDefaultButton(stay);
    box_->setEscapeButton(stay);
    connect(box_, &QMessageBox::buttonClicked, this, [this, quit](QAbstractButton* clicked) {
        if (clicked != quit)
            return;
        confirmed_ = true;
        window_->close();
    });
    box_->open();
    return false;
}

} // namespace quintara::app
