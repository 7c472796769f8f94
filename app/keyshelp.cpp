/*
 * Builds the keyboard and screen reader help page as one rich-text string. Small helpers wrap
 * translated texts in paragraph, bold heading and two-column table markup, and
 * keysAndScreenReadersPage joins them in reading order. Every string passes through Text::tr when
 * the page is built, so the page comes out in whichever language is installed at that moment. The
 * keys it lists are only text here: nothing in this file binds a key to an action.
 */
#include "app/keyshelp.h"

#include <QCoreApplication>
#include <QStringList>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives Text a static tr() with the context KeysHelp, and every string below is looked up
    // under that name. Renaming the context leaves the existing translations unmatched.
    Q_DECLARE_TR_FUNCTIONS(KeysHelp)
};

} // namespace

namespace {

// Turns (key, description) pairs into a borderless table, one row per pair with the key in bold.
// An empty list still yields an empty table element.
QString keyRows(const QList<QPair<QString, QString>>& rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign followed by a digit
    // inside a key or a description is not substituted again. Both texts go in unescaped, so any
    // markup in a translation is rendered as rich text.
    for (const auto& [key, what] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key, what);
    return html + QStringLiteral("</table>");
}

// Wraps the text in a paragraph element without escaping it.
QString para(const QString& text)
{
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

// A bold paragraph stands in for a heading, so section titles keep the body's font size and only
// gain weight.
QString heading(const QString& text)
{
    return QStringLiteral("<p><b>") + text + QStringLiteral("</b></p>");
}

} // namespace

// Assembles the page from top to bottom: the title, an introduction, the placing keys, the note on
// typed letters, the table keys and the screen reader paragraphs. Each call translates anew, so
// call it only after the translations are installed.
QString keysAndScreenReadersPage()
{
    // Only the title carries an explicit font size; the rest of the page uses the viewer's default
    // font.
    return QStringLiteral("<p><b><span style=\"font-size:13pt\">%1</span></b></p>")
               .arg(Text::tr("Keys and Screen Readers")) +
           para(Text::tr(
               "The whole game can be played from the keyboard, and a screen reader such as "
               "Orca hears everything a round needs: where each card lies, the card to place, "
               "the clock and the results.")) +
           heading(Text::tr("Placing cards")) +
           keyRows({
               {Text::tr("Tab"), Text::tr("From the chat line, the next stop is the grid.")},
               {Text::tr("Ctrl+G"), Text::tr("Goes to the grid from anywhere in the window.")},
               {Text::tr("Arrow keys"), Text::tr("Move the yellow frame from square to square.")},
               {Text::tr("Home, End"), Text::tr("Go to the first or last square of the row.")},
               {Text::tr("Enter, Space"),
                Text::tr(
                    "Place the waiting card on the framed square. On a square that already holds "
                    "a card this uses the round's replacement: the new card takes the square and "
                    "the old one leaves the grid.")},
           }) +
           para(Text::tr(
               "Letters typed while the grid has the focus go to the chat line, so you can "
               "talk to the table at any time.")) +
           heading(Text::tr("Around the table")) +
           keyRows({
               {Text::tr("Ctrl+N"),
                Text::tr(
                    "Start a new game (the hosting player): Up and Down choose the rounds, Enter "
                    "starts.")},
               {Text::tr("Ctrl+Q"), Text::tr("Quit. During a game you are asked first.")},
               {Text::tr("Ctrl+T"), Text::tr("Go to the chat line.")},
               {Text::tr("Tab, Shift+Tab"),
                Text::tr("Move round the table: the grid, START GAME, the phrase buttons and the "
                         "chatter "
                         "sounds, the smiley button, the chat and the chat line.")},
               {Text::tr("Ctrl+B"),
                Text::tr("Open the Best Round window of the last round; Escape closes it.")},
               {Text::tr("Ctrl+H"),
                Text::tr("Hint, in practice alone at your own table: where the expert would put "
                         "the waiting card, and whether that uses the replacement. The round's "
                         "record says a hint was used; at a table with other people there are "
                         "no hints.")},
               {Text::tr("F2"),
                Text::tr(
                    "Say where the game stands: the round, the time left, the card to place, the "
                    "cards left, the replacement and everyone's total.")},
               {Text::tr("F3"), Text::tr("Say the last chat line again.")},
               {Text::tr("F1"), Text::tr("This help.")},
               {Text::tr("Escape"), Text::tr("Closes the lobby window, the Best Round window and "
                                             "the summary at the end of a "
                                             "game.")},
               {Text::tr("Enter"),
                Text::tr("On the summary at the end of a game: New Game when you host the table, "
                         "otherwise Close.")},
               {Text::tr("Ctrl+S"), Text::tr("Scroll Chat Off.")},
               {Text::tr("Alt"),
                Text::tr("With the underlined letter, opens a menu; the letters underlined in a "
                         "menu choose its items.")},
           }) +
           heading(Text::tr("With a screen reader")) +
           para(Text::tr(
               "Each square of the grid is a button named by its place and its card, for "
               "example \"row 2, column 3: queen of hearts\". Its description tells the card "
               "to place, how many cards are left, whether the replacement is still there, "
               "and what placing the card on that square would do.")) +
           para(Text::tr(
               "After each placement you hear where the card went and the next card with "
               "the cards left, for example \"Ten of hearts on row 1, column 1. Six of spades "
               "to place, 25 cards left.\" When the replacement is used, the card that leaves "
               "the grid is named. Once the grid is full and the replacement is still unused, "
               "you hear that the last card must replace one. Pressing a square that cannot "
               "take the card says what it holds.")) +
           para(Text::tr(
               "When a round starts the focus goes to the grid, unless you are typing a chat "
               "line, and you hear the round, its time and the first card. You hear when 30 "
               "and 10 seconds are left, when time is up, your points and your place after "
               "each round, the best round and the winner. These are spoken as notifications "
               "and never move the focus.")) +
           para(Text::tr(
               "Chat lines from the others are read out when the game has been quiet for a "
               "moment, so they never talk over a placement. Options, Speak Chat Lines turns "
               "this off; F3 still reads the last line.")) +
           para(Text::tr(
               "The Best Round window is a dialog that says whose round it shows, and each "
               "row's and column's points are named by their line."));
}

} // namespace quintara::app
