#include "talk/chatcontroller.h"

#include "assets/paintedicon.h"
#include "assets/smilies.h"
#include "net/clientmessages.h"
#include "talk/chatcolour.h"
#include "talk/chatentry.h"
#include "talk/chatline.h"
#include "talk/chatview.h"
#include "talk/tablelink.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChatController)
};

} // namespace

ChatController::ChatController(TableLink& link, QWidget* panel)
    : QObject(panel), link_(link),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    auto* frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("panel_chat"));
    frame->setGeometry(465, 241, 306, 269);
    frame->setStyleSheet(
        QStringLiteral("#panel_chat { background: #8d6a1e; border-radius: 3px; }"));
    view_ = new ChatView(frame);
    view_->setGeometry(2, 2, 302, 265);
    view_->setFrameShape(QFrame::NoFrame);
    // The chat's edge turns gold while the chat has the keyboard focus.
    view_->installEventFilter(this);
    frame_ = frame;
    connect(view_, &ChatView::openAddress, this, &ChatController::followLink);

    chatMenu_ = new QMenu(view_);
    chatMenu_->setObjectName(QStringLiteral("popup_mainchat"));
    chatMenu_->addAction(Text::tr("Select All"), this, &ChatController::selectAll)
        ->setObjectName(QStringLiteral("SelectAll1"));
    QAction* copy = chatMenu_->addAction(Text::tr("Copy"), this, &ChatController::copySelection);
    copy->setObjectName(QStringLiteral("Copy1"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetShortcut);
    chatMenu_->addAction(Text::tr("Clear Main Chat"), this, &ChatController::clearChat)
        ->setObjectName(QStringLiteral("ClearMainChat2"));
    chatMenu_->addSeparator();
    scrollOff_ = chatMenu_->addAction(Text::tr("Scroll Chat Off"));
    scrollOff_->setObjectName(QStringLiteral("ScrollChatOff1"));
    scrollOff_->setCheckable(true);
    // The Options menu's item carries the working Ctrl+S; this one only shows it.
    scrollOff_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    scrollOff_->setShortcutContext(Qt::WidgetShortcut);
    connect(scrollOff_, &QAction::triggered, this, &ChatController::setScrollOff);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { chatMenu_->popup(view_->viewport()->mapToGlobal(at)); });

    entry_ = new ChatEntry(panel);
    entry_->setGeometry(465, 512, 273, 22);
    connect(entry_, &ChatEntry::sendRequested, this, &ChatController::sendEntry);

    smilies_ = new QToolButton(panel);
    smilies_->setObjectName(QStringLiteral("button_smilies"));
    smilies_->setGeometry(742, 512, 27, 21);
    smilies_->setToolTip(Text::tr("See ya!"));
    smilies_->setAccessibleName(Text::tr("Smilies"));
    smilies_->setAccessibleDescription(Text::tr("Adds a smiley to the chat line"));
    smilies_->setAutoRaise(true);
    smilies_->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid #ffd640; "
                                           "border-radius: 3px; }"));
    smilies_->setIcon(assets::paintedIcon(assets::kSmileySize,
                                          [](qreal ratio) { return assets::smiley(0, ratio); }));
    smilies_->setIconSize(assets::kSmileySize);
    connect(smilies_, &QToolButton::clicked, this, &ChatController::showSmileyMenu);
    smileyMenu_ = new QMenu(smilies_);
    smileyMenu_->setObjectName(QStringLiteral("popup_smilies"));
    // Each smiley is painted when the menu first shows it, not with the window.
    for (int code = kFirstSmileyCode; code <= kLastSmileyCode; ++code) {
        QAction* item = smileyMenu_->addAction(
            assets::paintedIcon(assets::kSmileySize,
                                [index = code - kFirstSmileyCode](qreal ratio) {
                                    return assets::smiley(index, ratio);
                                }),
            QStringLiteral(":)#%1").arg(code), this, [this, code] { insertSmiley(code); });
        item->setObjectName(QStringLiteral("smiley%1").arg(code));
    }
}

bool ChatController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        frame_->setStyleSheet(QStringLiteral("#panel_chat { background: %1; border-radius: 3px; }")
                                  .arg(event->type() == QEvent::FocusIn
                                           ? QStringLiteral("#ffd640")
                                           : QStringLiteral("#8d6a1e")));
    }
    return QObject::eventFilter(watched, event);
}

void ChatController::sendEntry()
{
    if (!link_.loggedIn())
        return;
    const QString text = entry_->text();
    if (!text.isEmpty()) {
        if (!text.startsWith(QLatin1Char('/'))) {
            link_.send(net::writeChat({link_.ownSeat(), text, chatColourText()}));
        } else if (text.startsWith(QStringLiteral("/me"))) {
            link_.send(net::writeAction({link_.ownSeat(), text.mid(4), chatColourText()}));
        }
    }
    entry_->clear();
}

void ChatController::showLine(const net::RelayedLine& line)
{
    const QColor colour = line.colourText ? colourFromText(*line.colourText) : QColor(Qt::red);
    view_->addSpokenLine({line.seat, line.kind, line.speaker, line.text, colour});
}

void ChatController::setChatColour(const QColor& colour)
{
    colour_ = colour;
    QPalette p = entry_->palette();
    p.setColor(QPalette::Text, colour);
    entry_->setPalette(p);
}

QString ChatController::chatColourText() const
{
    return colourText(colour_);
}

int ChatController::textSize() const
{
    return view_->pointSize();
}

void ChatController::setTextSize(int points)
{
    view_->setPointSize(points);
}

bool ChatController::scrollOff() const
{
    return view_->scrollOff();
}

void ChatController::setScrollOff(bool off)
{
    view_->setScrollOff(off);
    scrollOff_->setChecked(off);
    emit scrollOffChanged(off);
}

void ChatController::chooseTextColour()
{
    if (!dialog_) {
        dialog_ = new QColorDialog(view_->window());
        dialog_->setObjectName(QStringLiteral("ColorDialog1"));
        connect(dialog_, &QColorDialog::colorSelected, this, [this](const QColor& chosen) {
            setChatColour(chosen);
            emit settingsChanged();
        });
    }
    dialog_->setCurrentColor(colour_);
    dialog_->open();
}

void ChatController::setTextSizeFromMenu(int points)
{
    setTextSize(points);
    emit settingsChanged();
}

void ChatController::toggleScrollOff()
{
    setScrollOff(!view_->scrollOff());
}

void ChatController::clearChat()
{
    view_->clearChat();
    entry_->setFocus();
}

void ChatController::selectAll()
{
    if (!view_->document()->isEmpty())
        view_->selectAll();
}

void ChatController::copySelection()
{
    if (view_->textCursor().hasSelection())
        view_->copy();
}

void ChatController::showSmileyMenu()
{
    smileyMenu_->popup(smilies_->mapToGlobal(QPoint(smilies_->width(), smilies_->height())));
}

void ChatController::insertSmiley(int code)
{
    entry_->addSmiley(code);
}

void ChatController::followLink(const QUrl& address)
{
    if (!opener_ || !opener_(address))
        link_.showError(Text::tr("Cannot open Webpage"));
}

} // namespace quintara::talk
