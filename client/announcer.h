#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace quintara::client {

// The object a screen reader hears the game's announcements from: a notification that shows
// itself again with every new text. It sits unseen behind the table and never takes the focus.
class NotificationBox : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationBox(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// What the table tells screen readers beyond what its widgets say by themselves. Facts of the
// game are said through a notification object, which a screen reader speaks wherever the
// keyboard focus is and without moving it; changes to a widget's name or description are told
// to readers, so the one that follows the focus speaks them.
//
// Facts that arrive together (the end of a round and its best grid) are said as one, so that
// the second does not cut the first short. Chat lines wait until the game has been quiet for a
// moment, so they never talk over a placement or a warning, and can be muted.
//
// Every event a reader is sent is also emitted as readerEvent(), which is how tests listen
// without a screen reader.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // Chat lines waiting beyond this many are counted, not read.
    static constexpr int kChatQueue = 3;

    explicit Announcer(QWidget* panel);

    // A widget's accessible name or description, told to readers when it changes.
    void setName(QWidget* widget, const QString& name);
    void setDescription(QWidget* widget, const QString& description);

    // A fact of the game, said at once.
    void announce(const QString& text);
    // A line of the chat: said when the game is quiet, unless chat is muted.
    void announceChat(const QString& line);
    // The player has just placed a card: its news is being spoken, chat waits.
    void holdChat();

    // How long the game must be quiet before chat is read.
    void setChatGap(std::chrono::milliseconds gap);
    bool chatSpoken() const { return chatSpoken_; }
    void setChatSpoken(bool on);

    // Says the last chat line again, muted or not.
    void sayLastChatLine();
    QString lastChatLine() const { return lastChat_; }
    // What the notification said last.
    QString lastSaid() const { return lastSaid_; }
    // Something waits to be said.
    bool hasPending() const { return !gathered_.isEmpty() || !chat_.isEmpty(); }

    // Tells readers that something of `object` changed, and emits readerEvent().
    void tell(QObject* object, QAccessible::Event type);

signals:
    void readerEvent(QObject* object, QAccessible::Event type);
    // The notification spoke.
    void said(const QString& text);

private:
    void say(const QString& text);
    void sayGathered();
    void sayChat();

    NotificationBox* box_;
    QStringList gathered_;
    QStringList chat_;
    int chatSkipped_ = 0;
    QString lastChat_;
    QString lastSaid_;
    QString lastFact_;
    QTimer gather_;
    QTimer quiet_;
    bool chatSpoken_ = true;
};

} // namespace quintara::client
