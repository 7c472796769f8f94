#include "client/announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

using namespace std::chrono_literals;

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Announcer)
};

} // namespace

namespace {

// Facts that arrive within this time of each other are said as one.
constexpr auto kGather = 120ms;
constexpr auto kDefaultChatGap = 1500ms;

class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(NotificationBox* box)
        : QAccessibleWidget(box, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<NotificationBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* notificationAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("quintara::client::NotificationBox"))
        return nullptr;
    auto* box = qobject_cast<NotificationBox*>(object);
    return box ? new NotificationAccessible(box) : nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

NotificationBox::NotificationBox(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("label_announce"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Present, so readers take it as showing, but one pixel under the table's ground.
    setGeometry(0, 0, 1, 1);
    lower();
}

Announcer::Announcer(QWidget* panel) : QObject(panel), box_(new NotificationBox(panel))
{
    gather_.setSingleShot(true);
    gather_.setInterval(kGather);
    connect(&gather_, &QTimer::timeout, this, &Announcer::sayGathered);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kDefaultChatGap);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (!chat_.isEmpty())
            sayChat();
    });
}

void Announcer::setName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() == name)
        return;
    // The widget tells readers itself; a second event would make them hear the news twice.
    widget->setAccessibleName(name);
    emit readerEvent(widget, QAccessible::NameChanged);
}

void Announcer::setDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    emit readerEvent(widget, QAccessible::DescriptionChanged);
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    gathered_.append(text);
    if (!gather_.isActive())
        gather_.start();
}

void Announcer::announceChat(const QString& line)
{
    if (line.isEmpty())
        return;
    lastChat_ = line;
    if (!chatSpoken_)
        return;
    // A status line that only repeats a fact just said ("You have Won the Game!") is not said
    // twice.
    const QString recent =
        gathered_.join(QLatin1Char(' ')) + (quiet_.isActive() ? lastFact_ : QString());
    if (recent.contains(line))
        return;
    if (chat_.size() == kChatQueue) {
        chat_.removeFirst();
        ++chatSkipped_;
    }
    chat_.append(line);
    if (!quiet_.isActive() && !gather_.isActive())
        gather_.start();
}

void Announcer::holdChat()
{
    quiet_.start();
}

void Announcer::setChatGap(std::chrono::milliseconds gap)
{
    quiet_.setInterval(gap);
}

void Announcer::setChatSpoken(bool on)
{
    chatSpoken_ = on;
    if (!on) {
        chat_.clear();
        chatSkipped_ = 0;
    }
}

void Announcer::sayLastChatLine()
{
    // The player asked: what waited is heard now or not at all.
    chat_.clear();
    chatSkipped_ = 0;
    say(lastChat_.isEmpty() ? Text::tr("No chat yet.") : lastChat_);
}

void Announcer::tell(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
    emit readerEvent(object, type);
}

void Announcer::say(const QString& text)
{
    box_->setText(text);
    lastSaid_ = text;
    tell(box_, QAccessible::NameChanged);
    // A reader speaks a notification each time it shows; it never hides, so it never
    // speaks on its way out.
    tell(box_, QAccessible::ObjectShow);
    emit said(text);
}

void Announcer::sayGathered()
{
    if (!gathered_.isEmpty()) {
        lastFact_ = gathered_.join(QLatin1Char(' '));
        gathered_.clear();
        chat_.removeIf([this](const QString& line) { return lastFact_.contains(line); });
        say(lastFact_);
        quiet_.start();
        return;
    }
    if (!chat_.isEmpty() && !quiet_.isActive())
        sayChat();
}

void Announcer::sayChat()
{
    QString text = chat_.join(QLatin1Char(' '));
    if (chatSkipped_ > 0)
        text = Text::tr("%n earlier chat lines skipped. ", nullptr, chatSkipped_) + text;
    chat_.clear();
    chatSkipped_ = 0;
    say(text);
    // The next lines wait their turn rather than cut this one short.
    quiet_.start();
}

} // namespace quintara::client
