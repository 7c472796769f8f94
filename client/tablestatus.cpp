/*
 * Turns why a window left its table, and where it stands, into translated words, with no widget
 * involved. describeTableEnd picks a title, a paragraph and a retry label for each TableEnd. It
 * fills %1 with where and, where the text asks, %2 with the shared tail from elsewhere().
 * describeRejoin gives the wording used while the window returns to its seat by itself.
 * windowTitle joins the game name and a phrase for each place with an em dash.
 */
#include "client/tablestatus.h"

#include <QCoreApplication>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TableStatus)
};

} // namespace

namespace {

// It starts in lower case because it ends sentences such as "...or %2" and must read as their
// continuation.
QString elsewhere()
{
    return Text::tr("join another table, host one or play solo.");
}

} // namespace

TableEndReport describeTableEnd(TableEnd end, const QString& where, const QString& detail)
{
    const QString reconnect = Text::tr("Reconnect");
    const QString tryAgain = Text::tr("Try Again");
    switch (end) {
    case TableEnd::Closed:
        // arg(where, elsewhere()) fills %1 and %2 in one pass, so a percent sign inside where is
        // never taken as a marker.
        return {Text::tr("Table Closed"),
                Text::tr("The table at %1 has closed: its host ended it or the game there "
                         "stopped. Reconnect once it runs again, or %2")
                    .arg(where, elsewhere()),
                reconnect};
    case TableEnd::Lost:
        return {Text::tr("Connection Lost"),
                Text::tr("The connection to the table at %1 was lost. Check your network "
                         "and reconnect, or %2")
                    .arg(where, elsewhere()),
                reconnect};
    case TableEnd::Removed:
        return {Text::tr("Removed from the Table"),
                Text::tr("You were removed from the table at %1 by its host. You may %2")
                    .arg(where, elsewhere()),
                {}};
    case TableEnd::Full:
        return {Text::tr("Table Full"),
                Text::tr("The table at %1 is full: six players and three spectators are "
                         "there. Try again later, or %2")
                    .arg(where, elsewhere()),
                tryAgain};
    case TableEnd::Refused:
        return {Text::tr("No Table There"),
                Text::tr("No table is hosted at %1. Ask the host to start the game, or "
                         "check the address and port.")
                    .arg(where),
                tryAgain};
    case TableEnd::NotFound:
        return {Text::tr("Address Not Found"),
                Text::tr("No computer has the name in %1. Check the address.").arg(where),
                tryAgain};
    case TableEnd::NoAnswer:
        return {Text::tr("No Answer"),
                Text::tr("The table at %1 did not answer. Check the address and port, or "
                         "ask the host whether a firewall keeps other players out.")
                    .arg(where),
                tryAgain};
    case TableEnd::Unreachable:
        return {Text::tr("Cannot Reach the Table"),
                Text::tr("The table at %1 cannot be reached from this machine. Check your "
                         "network and the address.")
                    .arg(where),
                tryAgain};
    case TableEnd::BadAddress:
        // The address reader's detail becomes the whole text, untranslated, and where is not used.
        return {Text::tr("Not an Address"), detail, {}};
    case TableEnd::CannotHost:
        // With a system reason the text carries it in parentheses: where "port 7772" and detail
        // "Permission denied" give "Cannot host a table on port 7772 (Permission denied). Try
        // again, or host on another port."
        if (!detail.isEmpty())
            return {Text::tr("Cannot Host"),
                    Text::tr("Cannot host a table on %1 (%2). Try again, or host on another "
                             "port.")
                        .arg(where, detail),
                    tryAgain};
        return {Text::tr("Cannot Host"),
                Text::tr("Cannot host a table on %1: another program, most likely another "
                         "game or quintara-host, is using it. Close that program and try "
                         "again, or host on another port.")
                    .arg(where),
                tryAgain};
    }
    // Reached only for a value outside the enum; every field of the report is then empty.
    return {};
}

TableEndReport describeRejoin(const QString& where)
{
    // The retry label is Reconnect here, which tries at once instead of waiting for the automatic
    // return.
    return {Text::tr("Connection Lost"),
            Text::tr("The connection to the table at %1 was lost. The game is taking you "
                     "back to your seat by itself; Reconnect tries at once. You may also %2")
                .arg(where, elsewhere()),
            Text::tr("Reconnect")};
}

QString windowTitle(const TitleFacts& facts)
{
    QString game = QStringLiteral("Quintara");
    // U+2014, the em dash, stands between the game name and the phrase.
    const QString dash = QStringLiteral(" \u2014 ");
    switch (facts.place) {
    case TitleFacts::Place::Nowhere:
        // With no player name the title is just "Quintara"; with the name Ann it is "Quintara —
        // Ann".
        return facts.player.isEmpty() ? game : game + dash + facts.player;
    case TitleFacts::Place::Solo:
        return game + dash + Text::tr("solo");
    case TitleFacts::Place::Hosting:
        // For Hosting, table holds the port, so %2 reads as a number.
        return game + dash + Text::tr("%1 hosting on port %2").arg(facts.player, facts.table);
    case TitleFacts::Place::Joined:
        return game + dash + Text::tr("%1 at %2").arg(facts.player, facts.table);
    case TitleFacts::Place::Reconnecting:
        return game + dash + Text::tr("%1, reconnecting to %2").arg(facts.player, facts.table);
    case TitleFacts::Place::Left:
        return game + dash + Text::tr("%1, disconnected from %2").arg(facts.player, facts.table);
    }
    return game;
}

} // namespace quintara::client
