#pragma once

// A table for the talk's controllers without a client: it records what they send and ask for.

#include "talk/tablelink.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace quintara::test {

struct FakeTable : talk::TableLink
{
    bool isLoggedIn = true;
    bool hosting = false;
    int seat = 3;
    QMap<int, QString> names{
        {1, QStringLiteral("Ann")}, {2, QStringLiteral("Klot")}, {3, QStringLiteral("Cat")}};
    QList<QByteArray> sent;
    QStringList status;
    QStringList sounds;
    QStringList errors;
    QMap<int, bool> watching;

    bool loggedIn() const override { return isLoggedIn; }
    bool isHost() const override { return hosting; }
    int ownSeat() const override { return seat; }
    void send(const QByteArray& message) override { sent.append(message); }
    QString seatName(int n) const override
    {
        return n >= 1 && n <= playerSeats() ? names.value(n, QStringLiteral("<Waiting>"))
                                            : QString();
    }
    void setWatching(int n, bool on) override { watching[n] = on; }
    void statusLine(const QString& text) override { status.append(text); }
    void playSound(const QString& name) override { sounds.append(name); }
    void showError(const QString& text) override { errors.append(text); }
};

// A message as framed on the wire, from its readable text.
inline QByteArray framed(const char* text)
{
    return QByteArray(text) + '\xFF';
}

} // namespace quintara::test
