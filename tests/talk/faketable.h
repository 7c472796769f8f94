#pragma once

// A table for the talk's controllers without a client: it records what they send and ask for,
// and the status lines they write.

#include "talk/chatsink.h"
#include "talk/tablelink.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace quintara::test {

struct FakeTable : talk::TableLink, talk::ChatSink
{
    bool isLoggedIn = true;
    bool hosting = false;
    int seat = 3;
    QMap<int, QString> names{
        {1, QStringLiteral("Ann")}, {2, QStringLiteral("Klot")}, {3, QStringLiteral("Cat")}};
    QList<QByteArray> sent;
    QStringList status;
    QStringList errors;

    bool loggedIn() const override { return isLoggedIn; }
    bool isHost() const override { return hosting; }
    int ownSeat() const override { return seat; }
    void send(const QByteArray& message) override { sent.append(message); }
    QString seatName(int n) const override
    {
        return n >= 1 && n <= playerSeats() ? names.value(n, QStringLiteral("<Waiting>"))
                                            : QString();
    }
    void showError(const QString& text) override { errors.append(text); }

    void addSpokenLine(const talk::SpokenLine&) override {}
    void addStatusLine(const QString& text, const QColor&) override { status.append(text); }
    void addStatusLineAbout(const QString& name, const QString& text, const QColor&) override
    {
        status.append(name + QStringLiteral(": ") + text);
    }
};

// A message as framed on the wire, from its readable text.
inline QByteArray framed(const char* text)
{
    return QByteArray(text) + '\xFF';
}

} // namespace quintara::test
