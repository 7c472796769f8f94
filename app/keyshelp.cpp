#include "app/keyshelp.h"

#include <QStringList>

namespace quintara::app {

namespace {

QString keyRows(const QList<QPair<const char*, const char*>>& rows)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto& [key, what] : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(key), QString::fromUtf8(what));
    return html + QStringLiteral("</table>");
}

QString para(const char* text)
{
    return QStringLiteral("<p>") + QString::fromUtf8(text) + QStringLiteral("</p>");
}

QString heading(const char* text)
{
    return QStringLiteral("<p><b>") + QString::fromUtf8(text) + QStringLiteral("</b></p>");
}

} // namespace

QString keysAndScreenReadersPage()
{
    return QStringLiteral("<p><b><span style=\"font-size:13pt\">Keys and Screen "
                          "Readers</span></b></p>") +
           para("The whole game can be played from the keyboard, and a screen reader such as "
                "Orca hears everything a round needs: where each card lies, the card to place, "
                "the clock and the results.") +
           heading("Placing cards") +
           keyRows({
               {"Tab", "From the chat line, the next stop is the grid."},
               {"Ctrl+G", "Goes to the grid from anywhere in the window."},
               {"Arrow keys", "Move the yellow frame from square to square."},
               {"Home, End", "Go to the first or last square of the row."},
               {"Enter, Space",
                "Place the waiting card on the framed square. On a square that already holds "
                "a card this uses the round's replacement: the new card takes the square and "
                "the old one leaves the grid."},
           }) +
           para("Letters typed while the grid has the focus go to the chat line, so you can "
                "talk to the table at any time.") +
           heading("Around the table") +
           keyRows({
               {"Ctrl+N",
                "Start a new game (the hosting player): Up and Down choose the rounds, Enter "
                "starts."},
               {"Ctrl+Q", "Quit. During a game you are asked first."},
               {"Ctrl+T", "Go to the chat line."},
               {"Tab, Shift+Tab",
                "Move round the table: the grid, START GAME, the phrase buttons and the chatter "
                "sounds, the smiley button, the chat and the chat line."},
               {"Ctrl+B", "Open the Best Round window of the last round; Escape closes it."},
               {"F2", "Say where the game stands: the round, the time left, the card to place, the "
                      "cards left, the replacement and everyone's total."},
               {"F3", "Say the last chat line again."},
               {"F1", "This help."},
               {"Escape",
                "Closes the lobby window, the Best Round window and the summary at the end of a "
                "game."},
               {"Enter", "On the summary at the end of a game: New Game when you host the table, "
                         "otherwise Close."},
               {"Ctrl+S", "Scroll Chat Off."},
               {"Alt", "With the underlined letter, opens a menu; the letters underlined in a "
                       "menu choose its items."},
           }) +
           heading("With a screen reader") +
           para("Each square of the grid is a button named by its place and its card, for "
                "example \"row 2, column 3: queen of hearts\". Its description tells the card "
                "to place, how many cards are left, whether the replacement is still there, "
                "and what placing the card on that square would do.") +
           para("After each placement you hear where the card went and the next card with "
                "the cards left, for example \"Ten of hearts on row 1, column 1. Six of spades "
                "to place, 25 cards left.\" When the replacement is used, the card that leaves "
                "the grid is named. Once the grid is full and the replacement is still unused, "
                "you hear that the last card must replace one. Pressing a square that cannot "
                "take the card says what it holds.") +
           para("When a round starts the focus goes to the grid, unless you are typing a chat "
                "line, and you hear the round, its time and the first card. You hear when 30 "
                "and 10 seconds are left, when time is up, your points and your place after "
                "each round, the best round and the winner. These are spoken as notifications "
                "and never move the focus.") +
           para("Chat lines from the others are read out when the game has been quiet for a "
                "moment, so they never talk over a placement. Options, Speak Chat Lines turns "
                "this off; F3 still reads the last line.") +
           para("The Best Round window is a dialog that says whose round it shows, and each "
                "row's and column's points are named by their line.");
}

} // namespace quintara::app
