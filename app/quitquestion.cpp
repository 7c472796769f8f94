/*
 * Decides what closing the main window would end and asks about it in a message box that does not
 * block. quitStake maps the start mode and game state to a stake, and quitWording turns a stake
 * into title, question and quit button. QuitQuestion::mayClose holds back the close while a game
 * runs and opens the box; Quit sets confirmed_ and closes the window again, and that close goes
 * ahead.
 */
#include "app/quitquestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(QuitQuestion)
};

} // namespace

QuitStake quitStake(client::StartPlan::Mode mode, bool atTable, bool gameRunning)
{
    using Mode = client::StartPlan::Mode;
    // With no game running nothing is at stake, whatever the mode.
    if (!gameRunning)
        return QuitStake::Nothing;
    switch (mode) {
    case Mode::Solo:
        return QuitStake::SoloGame;
    case Mode::Host:
        // A table already closed under the window ends nothing more for anyone.
        return atTable ? QuitStake::HostedGame : QuitStake::TableGame;
    case Mode::Join:
    case Mode::Unconnected:
        // Join and Unconnected fall out of the switch and count as a game at another table.
        break;
    }
    return QuitStake::TableGame;
}

QuitWording quitWording(QuitStake stake)
{
    switch (stake) {
    case QuitStake::Nothing:
        break;
    case QuitStake::SoloGame:
        return {Text::tr("Quit Quintara?"),
                Text::tr("Your game against Klot is still running. Quit and leave it?"),
                Text::tr("&Quit")};
    case QuitStake::TableGame:
        return {Text::tr("Quit Quintara?"), Text::tr("A game is in progress. Quit and leave it?"),
                Text::tr("&Quit")};
    case QuitStake::HostedGame:
        return {Text::tr("Close Your Table?"),
                Text::tr("A game is running at your table. Closing the window ends it for "
                         "everyone there. Close it anyway?"),
                Text::tr("&Close It")};
    }
    // Nothing has no wording, so the struct comes back empty.
    return {};
}

QuitQuestion::QuitQuestion(QWidget* window, std::function<QuitStake()> stake)
    : QObject(window), window_(window), stake_(std::move(stake))
{
}

bool QuitQuestion::mayClose()
{
    // With no stake function set, the window always closes freely.
    const QuitStake stake = stake_ ? stake_() : QuitStake::Nothing;
    if (confirmed_ || stake == QuitStake::Nothing)
        return true;
    // A question already answered may linger hidden until it is deleted; only one on screen
    // is brought forward.
    if (box_ && box_->isVisible()) {
        box_->raise();
        box_->activateWindow();
        return false;
    }
    const QuitWording wording = quitWording(stake);
    box_ = new QMessageBox(QMessageBox::Question, wording.title, wording.text,
                           QMessageBox::NoButton, window_);
    box_->setObjectName(QStringLiteral("quitquestion"));
    box_->setTextFormat(Qt::PlainText);
    // The box deletes itself once closed, and box_, a QPointer, then reads null, so the next
    // question builds a new box.
    box_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* quit = box_->addButton(wording.quit, QMessageBox::AcceptRole);
    quit->setObjectName(QStringLiteral("button_quit"));
    QPushButton* stay = box_->addButton(Text::tr("&Keep Playing"), QMessageBox::RejectRole);
    stay->setObjectName(QStringLiteral("button_stay"));
    // Enter keeps playing: a quit is never one stray key away.
    box_->setDefaultButton(stay);
    box_->setEscapeButton(stay);
    connect(box_, &QMessageBox::buttonClicked, this, [this, quit](QAbstractButton* clicked) {
        if (clicked != quit)
            return;
        confirmed_ = true;
        // confirmed_ is never reset, so this close and every later one go ahead without asking.
        window_->close();
    });
    // open() shows the box window-modal and returns at once, so play goes on; returning false
    // holds this close back.
    box_->open();
    return false;
}

} // namespace quintara::app
