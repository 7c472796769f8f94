#pragma once

#include "net/hostmessages.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QAction;
class QColorDialog;
class QMenu;
class QToolButton;
class QWidget;

namespace quintara::talk {

class ChatEntry;
class ChatView;
class TableLink;

// The chat as the main window carries it: the view with its menu, the entry line, the smiley
// button and menu, the chat colour and what is sent and received.
class ChatController : public QObject
{
    Q_OBJECT

public:
    ChatController(TableLink& link, QWidget* panel);

    ChatView& view() const { return *view_; }
    ChatEntry& entry() const { return *entry_; }

    // Enter in the entry line.
    void sendEntry();
    // A line of chat or an action as the host relayed it; without a colour, or with one that
    // cannot be read, it shows in red.
    void showLine(const net::RelayedLine& line);

    // The colour the player's lines travel with; also the entry line's text colour.
    QColor chatColour() const { return colour_; }
    void setChatColour(const QColor& colour);
    QString chatColourText() const;

    int textSize() const;
    void setTextSize(int points);

    bool scrollOff() const;
    void setScrollOff(bool off);

    // Menu commands.
    void chooseTextColour();
    void setTextSizeFromMenu(int points);
    void toggleScrollOff();
    void clearChat();
    void selectAll();
    void copySelection();
    void showSmileyMenu();
    void insertSmiley(int code);

    // How a link's address is opened; by default the desktop's browser. False when it failed.
    void setOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }

signals:
    // Text Color confirmed or a Text Size chosen: the settings are saved.
    void settingsChanged();
    void scrollOffChanged(bool off);

private:
    void followLink(const QUrl& address);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TableLink& link_;
    ChatView* view_;
    QWidget* frame_;
    ChatEntry* entry_;
    QToolButton* smilies_;
    QMenu* smileyMenu_;
    QMenu* chatMenu_;
    QAction* scrollOff_;
    QPointer<QColorDialog> dialog_;
    QColor colour_{Qt::black};
    std::function<bool(const QUrl&)> opener_;
};

} // namespace quintara::talk
