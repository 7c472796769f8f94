#pragma once

#include <QByteArray>
#include <QString>

namespace quintara::talk {

// What the table talk needs from the player's client: who this window is, its connection to
// the host, the player list, the sounds and the message boxes. The client provides it; tests
// provide a fake that records what was asked.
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
    // Shows or hides the just-watch eyes beside a player seat.
    virtual void setWatching(int seat, bool watching) = 0;

    // A status line ("0+" and the text) in the status colour.
    virtual void statusLine(const QString& text) = 0;
    // Plays a sound by name, whatever the game sounds' switch says.
    virtual void playSound(const QString& name) = 0;
    // An error the player must see ("Cannot open Webpage").
    virtual void showError(const QString& text) = 0;
};

} // namespace quintara::talk
