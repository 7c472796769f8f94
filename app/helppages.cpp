#include "app/helppages.h"

#include "app/keyshelp.h"
#include "net/version.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace quintara::app {

namespace {

// Every page opens with its own title on the first line. Blanks inside a line are kept, so the
// scoring table lines up and titles keep what they end with.
QString title(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre-wrap\"><b><span style=\"font-size:13pt\">") +
           text.toHtmlEscaped() + QStringLiteral("</span></b></p>");
}

QString heading(const char* text)
{
    return QStringLiteral("<p><b>") + QString::fromUtf8(text) + QStringLiteral("</b></p>");
}

QString para(const char* text)
{
    return QStringLiteral("<p>") + QString::fromUtf8(text) + QStringLiteral("</p>");
}

// Lines shown as they stand, blanks and empty lines included.
QString lines(const QStringList& texts)
{
    QStringList escaped;
    for (const QString& line : texts)
        escaped.append(line.toHtmlEscaped());
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") +
           escaped.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QString overview()
{
    return title(QStringLiteral("Overview")) +
           para("Quintara is a card game of poker hands laid out on a grid of five by five "
                "squares. Every player at the table fills a grid of their own with the same 26 "
                "cards, dealt in the same order, all at the same time and each at their own "
                "pace. Once a grid is full, its five rows and five columns are scored as "
                "five-card poker hands: the better the hands, the more points.") +
           para("A game runs over a number of rounds, five unless the hosting player chooses "
                "otherwise, and each round gives two minutes of placing time. The highest "
                "total after the last round wins.") +
           para("Play alone against the computer player Klot, or sit at a table with up to "
                "five other players while up to three more watch as spectators. Around the "
                "table you will find a chat, nine phrase buttons, twenty chatter sounds, a "
                "tally of your results against the players you follow, and a window that shows "
                "the best grid of every round.") +
           para("The buttons on the left lead to the other pages of this help: how to connect, "
                "how a round is played, how hands are scored, what the menus do, the history "
                "of the game and its licence.");
}

QString connecting()
{
    return title(QStringLiteral("Connecting")) + heading("Playing solo") +
           para("Started on its own, Quintara plays a solo game on your computer: it hosts its "
                "own table and seats the computer player Klot beside you. Press the Start Game "
                "button (or File, Start Game) to begin. A solo game works offline and needs no "
                "internet connection, but the game talks to its own table over your computer's "
                "network connection to itself, so a firewall must let the program use the "
                "network.") +
           heading("Playing with others") +
           para("Games with other players are reached through the lobby program. The lobby "
                "window that opens with every solo game starts it with \"Play with Others\", "
                "or downloads and installs it. The lobby lists the tables on your local network, "
                "and any other table you add by its address, and starts Quintara with your "
                "name, the address of the host and whether you host the table yourself.") +
           heading("Hosting a table") +
           para("The host's game accepts the other players on TCP port 7772. A firewall or "
                "router in front of the host must let incoming connections on that port "
                "through, or nobody can join. The table also answers the lobbies' searches on "
                "UDP port 7772; a firewall that holds those back keeps the table out of their "
                "lists. The host is usually the first player in the "
                "list; only the host starts games, chooses the number of rounds and can remove "
                "players.") +
           para("A table can also run without any window: the program "
                "<b>quintara-host</b> hosts a table on a server or a spare computer, and the "
                "first player to connect holds the host's rights.") +
           heading("When the host leaves") +
           para("The host holds the table. If the hosting player disconnects or closes the "
                "game, the game ends for everyone at the table.");
}

QString gamePlay()
{
    return title(QStringLiteral("Game Play")) +
           para("In every round each player gets the same cards in the same order: 25 cards to "
                "fill the grid, plus one extra card that must replace a card already on the "
                "board. The card to place is shown beside your grid; click an empty square to "
                "put it there. Nobody waits for a turn: everyone places at their own pace.") +
           heading("The replacement") +
           para("Once in every round, click a square that already holds a card: the new card "
                "takes its place and the old one is thrown away. You may do this with any of "
                "the 26 cards, but only once, and your grid does not count as finished until "
                "you have.") +
           heading("Ten hands") +
           para("When your grid is full and the replacement made, it is scored as ten poker "
                "hands: five down and five across. The Scoring page lists the points.") +
           heading("The clock") +
           para("Each round gives 120 seconds of placing time. A grid that is not finished "
                "when the time runs out scores nothing for that round. The round ends when "
                "every player has finished or the time is up; then everyone sees the results "
                "and the best grid of the round, and the next round begins ten seconds "
                "later.") +
           heading("Rounds and the winner") +
           para("The host decides how many rounds a game has, from 1 to 10. Your total is the "
                "sum of your round scores, and the player with the highest total after the "
                "last round wins. When players share the lead, extra rounds are played until "
                "one of them leads alone.");
}

QString scoring()
{
    return title(QStringLiteral("Scoring")) +
           lines({QString(), QStringLiteral("You receive the following points for hands made:"),
                  QStringLiteral("   (American Scoring System)"), QString(),
                  QStringLiteral("   Royal Flush - 100"), QStringLiteral("   Straight Flush - 75"),
                  QStringLiteral("   Four of a Kind - 50"), QStringLiteral("   Full House - 25"),
                  QStringLiteral("   Flush - 20"), QStringLiteral("   Straight - 15"),
                  QStringLiteral("   Three of a Kind - 10"), QStringLiteral("   Two Pair - 5"),
                  QStringLiteral("   Pair - 2")});
}

QString options()
{
    return title(QStringLiteral("Options")) + heading("-Just Watch") +
           para("Options, Just Watch steps back from your grid: the game goes on without you "
                "and you watch, while the computer may place your cards. Choose it again to "
                "play again. A pair of eyes beside a name shows who is watching. The host can "
                "set and unset Just Watch for any player by right-clicking the player's name, "
                "and can remove a player from the game there too.") +
           heading("-Bot Speed") +
           para("Options, Bot Speed sets how fast computer players place their cards: Slow "
                "(every two seconds), Normal (every second) or Fast (twice a second). Only the "
                "host's choice counts.") +
           heading("-Sounds") +
           para("Options, Play Sounds switches the game's own sounds: a new card, placing and "
                "replacing, the last seconds of the clock, the end of a round and the winner. "
                "Play Chatter Sounds switches the sounds other players send with the note "
                "button. Turn Sound chooses between the Classic and the New sound for the "
                "arrival of your next card.") +
           heading("-Chat/Action Text") +
           para("Type in the line under the chat and press Enter to talk to the table. A line "
                "that starts with /me is posted as an action, and web addresses become links. "
                "The smiley button beside the line adds smilies. Text Color and Text Size "
                "choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so "
                "you can read back, and Clear Main Chat empties it.") +
           heading("-Screen Location") +
           para("The game remembers where its windows were and how large. Options, Reset "
                "Screen Location puts the main window back in the top left corner at its first "
                "size, and the best-round window back in its first place the next time it "
                "opens.") +
           heading("-Phrase Buttons") +
           para("The nine buttons P1 to P9 above the chat post a phrase to the table with one "
                "click; rest the pointer on a button to see its phrase. The note button beside "
                "them plays one of twenty chatter sounds on every player's computer.") +
           heading("-Tally List") +
           para("View, View Tally shows your record: games played, games won and your highest "
                "round score, and for every player you follow the games you played together "
                "and who won them, in total and since the game started. Tick the players you "
                "want to follow; the tally is kept between games.") +
           heading("-Spy List") +
           para("Up to three people can watch a table without playing; they are called spies. "
                "View, Spy List shows who is watching.") +
           heading("-Phrase List") +
           para("View, Phrase List opens the phrase editor, where you write your own phrases "
                "for the nine phrase buttons. Start a phrase with /me to post it as an action. "
                "Your phrases are kept for the next game.");
}

// "Version 2.0.1 - December 16, 2026": the version and the release date that the software
// centre shows, both from the build, so the page cannot fall behind a new release.
QString releaseHeading()
{
    const QDate date = QDate::fromString(QLatin1String(kReleaseDate), Qt::ISODate);
    return QStringLiteral("<p><b>Version %1 - %2</b></p>")
        .arg(QLatin1String(kVersion), QLocale::c().toString(date, QStringLiteral("MMMM d, yyyy")));
}

QString history()
{
    return title(QStringLiteral("History")) + releaseHeading() + QStringLiteral("<ul>") +
           QStringLiteral(
               "<li>First version of Quintara for Linux desktops, written in C++ with Qt 6.</li>"
               "<li>The rules: 26 cards to a grid of five by five, one replacement in every "
               "round, ten poker hands scored with the American Scoring System, a 120-second "
               "clock, 1 to 10 rounds, extra rounds to break a tie.</li>"
               "<li>One program is both the player's window and the host of the table: up to "
               "six players and three spectators over TCP port 7772, and solo games against "
               "the computer player Klot.</li>"
               "<li>Two skills for the computer players: Classic, Klot's own fixed rules, and "
               "Expert, which weighs every square against the cards still unseen with values "
               "learned from many games of its own (Options, Bot Skill).</li>"
               "<li>Table talk: a chat with actions, links and smilies, its text size and "
               "colour; nine phrase buttons with phrases of your own; twenty chatter sounds "
               "and the game's own sounds, each with a switch.</li>"
               "<li>Your settings kept from one game to the next: window places and sizes, chat "
               "size and colour, rounds, bot speed and skill, sounds and phrases.</li>"
               "<li>The tally: your games, wins and best round, and your record against every "
               "player you follow, kept in a compressed file that a crash cannot tear.</li>"
               "<li>quintara-lobby, which finds the tables on the local network and hosts, joins "
               "or starts a solo game with one click.</li>"
               "<li>quintara-host, a table without a window for servers and spare computers, "
               "with a choice of bot speed and skill.</li>"
               "<li>Every picture of the game, from the cards to the felt, painted by the "
               "game's own code, sharp at any screen scale; every sound made by the game's own "
               "scripts.</li>"
               "<li>The main window and its menus, the game options and the best round of "
               "every round; one game per user, a second start brings the first one "
               "forward.</li>"
               "<li>This help, the About window, and the lobby window. A downloaded lobby "
               "installer only runs when its checksum matches the one the game was built "
               "with.</li>"
               "<li>A Debian package: the game in the desktop's menu and the software centre "
               "with its own icons, manual pages, and a service that runs quintara-host as a "
               "table for friends.</li>") +
           QStringLiteral("</ul>");
}

QString licenseText()
{
    QFile file(QStringLiteral(":/help/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString license()
{
    return title(QStringLiteral("License Agreement ")) +
           para("Copyright &copy; 2026 The Quintara developers") +
           para("Quintara is free software: you can redistribute it and/or modify it under the "
                "terms of the GNU General Public License as published by the Free Software "
                "Foundation, either version 3 of the License, or (at your option) any later "
                "version.") +
           para("Quintara is distributed in the hope that it will be useful, but WITHOUT ANY "
                "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR "
                "A PARTICULAR PURPOSE. See the GNU General Public License for more details.") +
           para("The licence follows in full. It also comes with the game in the file LICENSE, "
                "and is published at <a "
                "href=\"https://www.gnu.org/licenses/\">https://www.gnu.org/licenses/</a>.") +
           QStringLiteral("<p style=\"white-space:pre-wrap; font-family:monospace; "
                          "font-size:8pt\">") +
           licenseText().toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

QList<HelpPage> helpPages()
{
    return {
        {1, QStringLiteral("Overview"), overview()},
        {2, QStringLiteral("Connecting"), connecting()},
        {3, QStringLiteral("Game Play"), gamePlay()},
        {8, QStringLiteral("Keys and Screen Readers"), keysAndScreenReadersPage()},
        {4, QStringLiteral("Scoring"), scoring()},
        {7, QStringLiteral("Options"), options()},
        {5, QStringLiteral("Documentation"), history()},
        {6, QStringLiteral("License"), license()},
    };
}

} // namespace quintara::app
