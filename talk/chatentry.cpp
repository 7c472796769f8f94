#include "talk/chatentry.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChatEntry)
};

} // namespace

ChatEntry::ChatEntry(QWidget* parent) : QLineEdit(parent), menu_(new QMenu(this))
{
    setObjectName(QStringLiteral("mychat"));
    // Its text starts as a prompt, which is no name.
    setAccessibleName(Text::tr("Chat message"));
    setAccessibleDescription(Text::tr("A line for the table; Enter sends it"));
    setText(kPrompt);
    menu_->setObjectName(QStringLiteral("popup_mychat"));
    QAction* paste = menu_->addAction(Text::tr("Paste"), this, &ChatEntry::pasteAtEnd);
    paste->setObjectName(QStringLiteral("Paste1"));
    // Shown in the menu; the key itself is handled below.
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->setShortcutContext(Qt::WidgetShortcut);
}

void ChatEntry::pasteAtEnd()
{
    const QString clip = QGuiApplication::clipboard()->text();
    if (!clip.isEmpty())
        setText(text() + clip);
    caretToEnd();
}

void ChatEntry::addSmiley(int code)
{
    if (text() == kPrompt)
        clear();
    setText(text() + QStringLiteral(":)#") + QString::number(code));
    caretToEnd();
}

void ChatEntry::caretToEnd()
{
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

void ChatEntry::keyPressEvent(QKeyEvent* event)
{
    if (text() == kPrompt)
        clear();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit sendRequested();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteAtEnd();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ChatEntry::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->popup(event->globalPos());
    event->accept();
}

} // namespace quintara::talk
