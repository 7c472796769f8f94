#pragma once

#include <QByteArray>
#include <QString>

namespace quintara::talk {

// What the table talk asks of the player's client when the player does something: who this
// window is, its connection to the host, the player list and the message boxes. What arrives
// from the table comes the other way, from the client to the talk, as typed values. The client
// provides it; tests provide a fake that records what was asked.
class TableLink
{
public:
    virtual ~TableLink() = default;

    virtual bool loggedIn() const = 0;
    virtual bool isHost() const = 0;
    virtual int ownSeat() const = 0;
    virtual int playerSeats() const { return 6; }

    // Sends one framed message to the host if the connection stands.
    virtual void send(const QByteArray& message) = 0;

    // The name the player list shows for player seat 1..playerSeats(); empty for any other seat.
    virtual QString seatName(int seat) const = 0;
    // An error the player must see ("Cannot open Webpage").
    virtual void showError(const QString& text) = 0;
};

} // namespace quintara::talk
