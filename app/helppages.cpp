/*
 * Builds the help as HTML pages, one function per page, each opening with a title paragraph, and
 * lists them in helpPages together with the function that paints the pictures a page refers to. A
 * page names a picture by an img src such as "picture:timeup" or "hand:" followed by a category;
 * the page's picture function returns images under exactly those names, so a page and its pictures
 * must be changed together. Every text goes through Text::tr under the HelpPages context, and the
 * release heading and the data folder are filled in when a page's function runs.
 */
#include "app/helppages.h"

#include "app/keyshelp.h"
#include "assets/badges.h"
#include "assets/cardpainter.h"
#include "net/version.h"
#include "rules/cards.h"
#include "store/datafolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QtMath>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives Text::tr the HelpPages context, so every string in this file is translated under that
    // one name.
    Q_DECLARE_TR_FUNCTIONS(HelpPages)
};

} // namespace

namespace {

// Every page opens with its own title on the first line. Blanks inside a line are kept, so the
// scoring table lines up and titles keep what they end with.
QString title(const QString& text)
{
    // Only the title escapes its text; heading and para pass their text through as HTML, which is
    // why the translated strings below may carry markup such as <b>, &copy; or a link.
    return QStringLiteral("<p style=\"white-space:pre-wrap\"><b><span style=\"font-size:13pt\">") +
           text.toHtmlEscaped() + QStringLiteral("</span></b></p>");
}

QString heading(const QString& text)
{
    // No escaping: callers pass translated text or a fixed file name, and any markup in it is
    // rendered.
    return QStringLiteral("<p><b>") + text + QStringLiteral("</b></p>");
}

QString para(const QString& text)
{
    // The text goes in as it is, so a translation that breaks a tag breaks the paragraph it stands
    // in.
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

QString overview()
{
    // Plain translated prose. The counts it states, 26 cards, five rounds unless chosen otherwise,
    // two minutes a round, are written into the text and not read from the rules, so they must be
    // kept in step with the rules by hand.
    return title(Text::tr("Overview")) +
           para(Text::tr(
               "Quintara is a card game of poker hands laid out on a grid of five by five "
               "squares. Every player at the table fills a grid of their own with the same 26 "
               "cards, dealt in the same order, all at the same time and each at their own "
               "pace. Once a grid is full, its five rows and five columns are scored as "
               "five-card poker hands: the better the hands, the more points.")) +
           para(Text::tr(
               "A game runs over a number of rounds, five unless the hosting player chooses "
               "otherwise, and each round gives two minutes of placing time. The highest "
               "total after the last round wins.")) +
           para(Text::tr(
               "Play alone against the computer player Klot, or sit at a table with up to "
               "five other players while up to three more watch as spectators. Around the "
               "table you will find a chat, nine phrase buttons, twenty chatter sounds, a "
               "tally of your results against the players you follow, and a window that shows "
               "the best grid of every round.")) +
           para(Text::tr(
               "The buttons on the left lead to the other pages of this help: how to connect, "
               "how a round is played, how hands are scored, what the menus do, the keys, "
               "where your files are kept, the history of the game and its license."));
}

QString connecting()
{
    // The port 7772 and the host's rights are stated as text; nothing here reads the port a host
    // actually listens on, so a change there must be made here too.
    return title(Text::tr("Connecting")) + heading(Text::tr("Playing solo")) +
           para(Text::tr(
               "Started on its own, Quintara plays a solo game on your computer: it hosts its "
               "own table and seats the computer player Klot beside you. Press the Start Game "
               "button (or File, Start Game) to begin. A solo game works offline: it talks to "
               "its own table only over your computer's loopback connection, which no other "
               "computer can reach, so it needs no internet connection and no change to your "
               "firewall.")) +
           heading(Text::tr("Playing with others")) +
           para(Text::tr(
               "Games with other players are reached through the Quintara Lobby. File, Play "
               "with Others opens the lobby window, which starts the lobby (after asking, if a "
               "game is under way) and, where this copy of the game can check the installer, "
               "downloads and installs it; the window also offers itself once, at your first "
               "solo game. The lobby lists the tables on your local network, and any other "
               "table you add by its address, and starts Quintara with your name, the address "
               "of the host and whether you host the table yourself.")) +
           heading(Text::tr("Hosting a table")) +
           para(Text::tr(
               "The host's game accepts the other players on TCP port 7772. A firewall or "
               "router in front of the host must let incoming connections on that port "
               "through, or nobody can join. The table also answers the lobbies' searches on "
               "UDP port 7772; a firewall that holds those back keeps the table out of their "
               "lists. The host is usually the first player in the "
               "list; only the host starts games, chooses the number of rounds and can remove "
               "players.")) +
           para(Text::tr(
               "A table can also run without any window: the program "
               "<b>quintara-host</b> hosts a table on a server or a spare computer, and the "
               "first player to connect holds the host's rights.")) +
           heading(Text::tr("When the host leaves")) +
           para(
               Text::tr("The host holds the table. If the hosting player disconnects or closes the "
                        "game, the game ends for everyone at the table."));
}

QString gamePlay()
{
    // The two img tags name pictures that gamePlayPictures paints under the same names; helpPages
    // pairs this page with that function, and without the pairing nothing supplies the images.
    return title(Text::tr("Game Play")) +
           para(Text::tr(
               "In every round each player gets the same cards in the same order: 25 cards to "
               "fill the grid, plus one extra card that must replace a card already on the "
               "board. The card to place is shown beside your grid; click an empty square to "
               "put it there. Nobody waits for a turn: everyone places at their own pace, and "
               "the status line under the card says \"Your Turn.\" for as long as you can "
               "place.")) +
           heading(Text::tr("The replacement")) +
           QStringLiteral("<p><img src=\"picture:replacement\"></p>") +
           para(Text::tr(
               "While this marker shows under the waiting card, your replacement is still to "
               "be made: once in every round, click a square that already holds a card, and "
               "the waiting card takes its place while the old one leaves the grid. You may do "
               "this with any of the 26 cards, but only once; the marker then goes away. Your "
               "grid does not count as finished until you have replaced a card, so the last "
               "card of a round always goes onto a full square if you have not.")) +
           heading(Text::tr("Ten hands")) +
           para(Text::tr(
               "When your grid is full and the replacement made, it is scored as ten poker "
               "hands: five down and five across. The Scoring page lists the points. The "
               "status line then says whom you are waiting for.")) +
           heading(Text::tr("The clock")) +
           para(Text::tr(
               "Each round gives 120 seconds of placing time. The clock above the waiting "
               "card counts them down with a bar that runs from green to red; the time turns "
               "red for the last 20 seconds, and ticks at 20, at 15 and in each of the last "
               "ten. When it runs out, placing ends for everybody: the chat says \"Time is "
               "up\", and the squares you had not filled are marked like this one:")) +
           QStringLiteral("<p><img src=\"picture:timeup\"></p>") +
           para(Text::tr(
               "A grid that is not finished when the time runs out scores nothing for that "
               "round. The round ends when every player has finished or the time is up; then "
               "everyone sees the results and the best grid of the round, which opens beside "
               "the table, and the next round begins ten seconds later.")) +
           heading(Text::tr("Rounds and the winner")) +
           para(Text::tr(
               "The host decides how many rounds a game has, from 1 to 10. Your total is the "
               "sum of your round scores, and the player with the highest total after the "
               "last round wins. When players share the lead, extra rounds are played until "
               "one of them leads alone. At the end of the game a summary shows the standings "
               "with every round's points; New Game starts the next one (for the host), and "
               "Close or Escape puts the summary away."));
}

QString scoring()
{
    // The table body is built first, one row per example, and then set between the header row and
    // the closing tag below.
    QString rows;
    // Each row holds the example's translated name, escaped because it goes into a cell, its
    // points from handPoints, and an image named "hand:" plus the category number. scoringPictures
    // builds its names with the same pattern, and the categories in scoringExamples are all
    // different, so each row finds exactly one picture.
    for (const ScoringExample& example : scoringExamples())
        rows += QStringLiteral("<tr><td style=\"padding:4px 10px 4px 0\">%1</td>"
                               "<td align=\"right\" style=\"padding:4px 12px 4px 0\">%2</td>"
                               "<td style=\"padding:2px 0\"><img src=\"hand:%3\"></td></tr>")
                    .arg(example.name.toHtmlEscaped())
                    .arg(handPoints(example.category))
                    .arg(example.category);
    // The header row is opened here; the rows and the closing tag are appended after it, and the
    // three header texts are filled in by arg.
    return title(Text::tr("Scoring")) +
           para(Text::tr(
               "You receive the following points for hands made (American Scoring System). "
               "Each of the ten lines of your grid, the five rows and the five columns, counts "
               "as one five-card hand; a line with none of these hands scores nothing.")) +
           QStringLiteral("<table cellspacing=\"0\"><tr><th align=\"left\">%1</th>"
                          "<th align=\"right\" style=\"padding-right:12px\">%2</th>"
                          "<th align=\"left\">%3</th></tr>")
               .arg(Text::tr("Hand"), Text::tr("Points"), Text::tr("For example")) +
           rows + QStringLiteral("</table>") +
           para(Text::tr(
               "The order of the cards in a line does not matter. An ace counts high or low in a "
               "straight (ten to ace, or ace to five), and a royal flush is the straight flush "
               "from ten to ace."));
}

QString options()
{
    // Plain translated prose; the round limits, bot speeds and colours it names are text only,
    // kept in step with the menus by hand.
    return title(Text::tr("Options")) + heading(Text::tr("-Game Start")) +
           para(Text::tr(
               "File, Start Game (or the START GAME button) lets the host choose the number "
               "of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the "
               "game. The number is kept for the next game. Starting again during a game "
               "starts a new one at once.")) +
           heading(Text::tr("-Just Watch")) +
           para(Text::tr(
               "Options, Just Watch steps back from your grid: the game goes on without you "
               "and you watch, while the computer may place your cards. Choose it again to "
               "play again. A pair of eyes beside a name shows who is watching. The host can "
               "set and unset Just Watch for any player by right-clicking the player's name, "
               "and can remove a player from the game there too.")) +
           heading(Text::tr("-Bot Speed")) +
           para(Text::tr(
               "Options, Bot Speed sets how fast computer players place their cards: Slow "
               "(every two seconds), Normal (every second) or Fast (twice a second). Only the "
               "host's choice counts.")) +
           heading(Text::tr("-Bot Skill")) +
           para(Text::tr(
               "Options, Bot Skill chooses how computer players place their cards: Classic "
               "plays Klot's own fixed rules; Expert weighs every square against the cards "
               "still to come, with values learned from many games, and is much harder to "
               "beat. Only the host's choice counts, and it applies from the next card on.")) +
           heading(Text::tr("-Cards and Table")) +
           para(Text::tr(
               "Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two "
               "suits share a colour; Card Back chooses a blue, red or green back. Options, "
               "Table chooses a Normal, Dark or High Contrast table (plain black felt, white "
               "edges round the squares and score boxes, bright text), and Felt the colour of "
               "the cloth: green, blue or red. The choice shows at once, on the best-round "
               "window too, and is kept for the next game.")) +
           heading(Text::tr("-Sounds")) +
           para(Text::tr(
               "Options, Play Sounds switches the game's own sounds: a new card, placing and "
               "replacing, the last seconds of the clock, the end of a round and the winner. "
               "Play Chatter Sounds switches the sounds other players send with the note "
               "button. Turn Sound chooses between the Classic and the New sound for the "
               "arrival of your next card.")) +
           heading(Text::tr("-Chat/Action Text")) +
           para(Text::tr(
               "Type in the line under the chat and press Enter to talk to the table. A line "
               "that starts with /me is posted as an action, and web addresses become links. "
               "The smiley button beside the line adds smilies. Text Colour and Text Size "
               "choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so "
               "you can read back, and Clear Main Chat empties it.")) +
           heading(Text::tr("-Screen Location")) +
           para(Text::tr(
               "The game remembers where its windows were and how large, and always opens "
               "them on a screen. Make the main window larger and the table grows with it; "
               "make it smaller, down to about 640 by 460, and the table shrinks. Options, "
               "Reset Screen Location puts the main window back in the top left corner at its "
               "first size, and the best-round window back in its first place the next time it "
               "opens. The best-round window never opens over your own grid: where it would, "
               "it opens beside the table instead.")) +
           heading(Text::tr("-Phrase Buttons")) +
           para(Text::tr(
               "The nine buttons P1 to P9 above the chat post a phrase to the table with one "
               "click; rest the pointer on a button to see its phrase. The note button beside "
               "them plays one of twenty chatter sounds on every player's computer.")) +
           heading(Text::tr("-Tally List")) +
           para(Text::tr(
               "View, View Tally shows your record: games played, games won and your highest "
               "round score, and for every player you follow the games you played together "
               "and who won them, in total and since the game started. Tick the players you "
               "want to follow; the tally is kept between games.")) +
           heading(Text::tr("-Spy List")) +
           para(Text::tr(
               "Up to three people can watch a table without playing; they are called spies. "
               "View, Spy List shows who is watching.")) +
           heading(Text::tr("-Phrase List")) +
           para(Text::tr(
               "View, Phrase List opens the phrase editor, where you write your own phrases "
               "for the nine phrase buttons. Start a phrase with /me to post it as an action. "
               "Your phrases are kept for the next game."));
}

// "Version 2.0.1 - December 16, 2026": the version and the release date that the software
// centre shows, both from the build, so the page cannot fall behind a new release.
QString releaseHeading()
{
    // kReleaseDate is parsed as an ISO date; the month name then comes from the default QLocale,
    // so it follows the language the game runs in, and the translatable pattern lets each language
    // choose its own order of day, month and year.
    const QDate date = QDate::fromString(QLatin1String(kReleaseDate), Qt::ISODate);
    return QStringLiteral("<p><b>%1</b></p>")
        .arg(Text::tr("Version %1 - %2")
                 .arg(QLatin1String(kVersion),
                      //: How the release date is written (QDate format; month names follow the
                      //: game's language)
                      QLocale().toString(date, Text::tr("MMMM d, yyyy"))));
}

QString history()
{
    // The release notes are one translated HTML string of li items, set between the ul tags here,
    // so a translation must keep the li markup whole.
    return title(Text::tr("History")) + releaseHeading() + QStringLiteral("<ul>") +
           //: The list of what the release brings, in HTML
           Text::tr(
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
    // Read from the resources built into the program; if it cannot be opened, the license page
    // still shows, only without the full text.
    QFile file(QStringLiteral(":/help/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString license()
{
    // The full license is escaped and shown in a pre-wrap monospace paragraph, so its own line
    // layout and any angle brackets print as written.
    return title(Text::tr("License Agreement ")) +
           para(Text::tr("Copyright &copy; 2026 The Quintara developers")) +
           para(Text::tr(
               "Quintara is free software: you can redistribute it and/or modify it under the "
               "terms of the GNU General Public License as published by the Free Software "
               "Foundation, either version 3 of the License, or (at your option) any later "
               "version.")) +
           para(Text::tr(
               "Quintara is distributed in the hope that it will be useful, but WITHOUT ANY "
               "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR "
               "A PARTICULAR PURPOSE. See the GNU General Public License for more details.")) +
           para(Text::tr(
               "The license follows in full. It also comes with the game in the file LICENSE, "
               "and is published at <a "
               "href=\"https://www.gnu.org/licenses/\">https://www.gnu.org/licenses/</a>.")) +
           QStringLiteral("<p style=\"white-space:pre-wrap; font-family:monospace; "
                          "font-size:8pt\">") +
           licenseText().toHtmlEscaped() + QStringLiteral("</p>");
}

QString files()
{
    // Shown with native separators and escaped, because a path may hold characters that HTML would
    // read as markup; the two file names below go to heading untranslated.
    const QString folder = QDir::toNativeSeparators(store::dataFolder());
    return title(Text::tr("Files")) +
           para(Text::tr("Quintara keeps two files of yours, both in one folder:")) +
           QStringLiteral("<p><b>") + folder.toHtmlEscaped() + QStringLiteral("</b></p>") +
           heading(QStringLiteral("vorbellobby.ini")) +
           para(Text::tr(
               "Your settings, in the section [Quintara]: where the windows were and how large, "
               "the chat's text size and colour, the rounds per game, bot speed and skill, "
               "the turn sound, the sound switches, the look of the cards and the table, your "
               "language and your phrases. It is a plain text file; other programs may keep "
               "sections of "
               "their own in it, and Quintara leaves those alone. The game saves it with every "
               "change you make in a menu and when you close it.")) +
           heading(QStringLiteral("Quintaratally.tld")) +
           para(Text::tr(
               "Your tally (View, View Tally): games, wins and best round, and your record "
               "against each player you follow. It is compressed, and saved in a way that a "
               "crash cannot tear.")) +
           para(Text::tr(
               "A copy of the game in a folder of its own, such as a build, keeps the files "
               "beside the program when it may write there; an installed game keeps them in "
               "your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names "
               "another folder. A lobby installer downloaded by the lobby window is saved in "
               "the same folder."));
}

// Five cards side by side, a little apart, as small as they still read.
QImage paintHand(const std::array<int, 5>& cards)
{
    // kScale shrinks each small card to 62 percent, and kRatio doubles the pixels so the image
    // stays sharp on scaled screens. The width is five scaled cards plus four gaps of 3: a card
    // 100 units wide would give 62 times 5 plus 12, so 322 logical pixels and 644 real ones.
    constexpr qreal kScale = 0.62;
    constexpr qreal kRatio = 2.0;
    const QSizeF card = QSizeF(assets::kSmallCardSize) * kScale;
    const QSize size(qCeil(card.width() * 5 + 3 * 4), qCeil(card.height()));
    // Allocated at the real pixel size; setDevicePixelRatio then lets the painter and the help
    // page work in logical units.
    QImage image(size * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    // Transparent, so the gaps between cards and the cards' rounded corners show the page behind
    // them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        painter.save();
        // Moved right by one card width plus the gap, in logical units because the translation
        // comes before the scale; save and restore keep one card's transform from adding to the
        // next.
        painter.translate(i * (card.width() + 3), 0);
        painter.scale(kScale, kScale);
        // The card code is drawn at the small size and shrunk by the scale set just above.
        assets::drawCard(painter, cards[static_cast<unsigned>(i)], assets::CardSize::Small);
        painter.restore();
    }
    return image;
}

QList<HelpPicture> scoringPictures()
{
    // One image per example, under the same "hand:" name that scoring writes into its table.
    QList<HelpPicture> pictures;
    for (const ScoringExample& example : scoringExamples())
        pictures.append(
            {QStringLiteral("hand:%1").arg(example.category), paintHand(example.cards)});
    return pictures;
}

QList<HelpPicture> gamePlayPictures()
{
    // Both marks are painted at a device pixel ratio of 2.0, like the hands, under the names the
    // Game Play page refers to.
    return {{QStringLiteral("picture:replacement"), assets::paintReplacementMarker(2.0)},
            {QStringLiteral("picture:timeup"), assets::paintTimeUpMark(2.0)}};
}

} // namespace

QList<ScoringExample> scoringExamples()
{
    // Codes: clubs 1..13, diamonds 14..26, hearts 27..39, spades 40..52, each two to ace.
    return {
        {RoyalFlush, Text::tr("Royal Flush"), {35, 36, 37, 38, 39}},
        {StraightFlush, Text::tr("Straight Flush"), {43, 44, 45, 46, 47}},
        {FourOfAKind, Text::tr("Four of a Kind"), {8, 21, 34, 47, 25}},
        {FullHouse, Text::tr("Full House"), {11, 37, 50, 16, 42}},
        {Flush, Text::tr("Flush"), {14, 18, 21, 23, 25}},
        {Straight, Text::tr("Straight"), {6, 20, 47, 35, 10}},
        {ThreeOfAKind, Text::tr("Three of a Kind"), {4, 17, 30, 51, 1}},
        {TwoPair, Text::tr("Two Pair"), {49, 23, 2, 28, 26}},
        {Pair, Text::tr("Pair"), {13, 52, 19, 29, 8}},
    };
}

QList<HelpPage> helpPages()
{
    // Each entry holds a number, the translated button text, the function that builds the page and
    // the function for its pictures, or nullptr where the page has none. The functions are stored
    // uncalled, so a page is built only when its function runs. The numbers do not follow the
    // list's order: Keys and Screen Readers is fourth in the list with 8.
    return {
        {1, Text::tr("Overview"), overview, nullptr},
        {2, Text::tr("Connecting"), connecting, nullptr},
        {3, Text::tr("Game Play"), gamePlay, gamePlayPictures},
        {8, Text::tr("Keys and Screen Readers"), keysAndScreenReadersPage, nullptr},
        {4, Text::tr("Scoring"), scoring, scoringPictures},
        {7, Text::tr("Options"), options, nullptr},
        {9, Text::tr("Files"), files, nullptr},
        {5, Text::tr("History"), history, nullptr},
        {6, Text::tr("License"), license, nullptr},
    };
}

} // namespace quintara::app
