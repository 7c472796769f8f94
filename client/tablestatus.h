#pragma once

// Where the window stands with its table, in the player's words: why it is not at a table (any
// more) and what the window's title says. Decided here, apart from any widget.

#include <QString>

namespace quintara::client {

// Why the window is not, or no longer, at a table.
enum class TableEnd {
    Closed,      // the table's host closed the connection: the table ended or its program stopped
    Lost,        // the connection broke under the game
    Removed,     // the table's host removed this player
    Full,        // six players and three spectators are there already
    Refused,     // nothing takes connections at that address and port: no table is hosted there
    NotFound,    // no computer of that name
    NoAnswer,    // the address did not answer in time
    Unreachable, // no way there from this machine
    BadAddress,  // the address cannot be read
    CannotHost,  // this machine cannot host on the port
};

struct TableEndReport
{
    QString title;      // a short title for the dialog: "Table Closed"
    QString text;       // what happened and what to do, one paragraph, no line breaks
    QString retryLabel; // "Reconnect" or "Try Again"; empty when trying again makes no sense
};

// `where` names the table ("192.0.2.7:7772", or "port 7772" for one this window hosts);
// `detail` is the address reader's reason for BadAddress, and for CannotHost the system's reason
// when it is not simply that another program holds the port.
TableEndReport describeTableEnd(TableEnd end, const QString& where, const QString& detail = {});

// The connection dropped while seated, and the window is getting back to its seat by itself.
TableEndReport describeRejoin(const QString& where);

// What the window's title says about the table.
struct TitleFacts
{
    enum class Place { Nowhere, Solo, Hosting, Joined, Reconnecting, Left };
    Place place = Place::Nowhere;
    QString player;
    QString table; // "192.0.2.7:7772" when joined or left, the port when hosting
};
// "Quintara", "Quintara — solo", "Quintara — Ann at 192.0.2.7:7772",
// "Quintara — Ann hosting on port 7772", "Quintara — Ann, reconnecting to 192.0.2.7:7772",
// "Quintara — Ann, disconnected from 192.0.2.7:7772".
QString windowTitle(const TitleFacts& facts);

} // namespace quintara::client
