/*
 * Builds the sentences a screen reader speaks about the table, every piece going through
 * Spoken::tr so it can be translated. Private helpers turn counts, points and places into phrases;
 * the public functions join those with card names from spokenCard into square descriptions,
 * placement and round-start notices, round and game results, and clock readings. A place among
 * players comes from counting the values above it and the values equal to it, so shared places are
 * spoken as ties.
 */
#include "client/spokentext.h"

#include "client/labels.h"

#include <QCoreApplication>
#include <algorithm>

namespace quintara::client {

namespace {

// What a screen reader says; sentences are put together from these pieces.
struct Spoken
{
    // The macro gives Spoken a static tr() whose translation context is "SpokenText", so
    // translations are looked up under that name.
    Q_DECLARE_TR_FUNCTIONS(SpokenText)
};

QString capitalised(QString text)
{
    // Only the first character is raised; an empty text comes back unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Where `value` places among `all` (higher is better): "second of 2", "tied for first of 3".
QString placeAmong(int value, const QList<int>& all)
{
    // The place is one more than the number of strictly higher values, so tied players share the
    // best place. Example: 40 among {50, 40, 40} gives better 1 and equal 2, so "tied for second
    // of 3".
    const auto better = std::count_if(all.begin(), all.end(), [value](int v) { return v > value; });
    const auto equal = std::count(all.begin(), all.end(), value);
    const QString place = ordinal(static_cast<int>(better) + 1);
    //: A place among players: "second of 4"
    return equal > 1 ? Spoken::tr("tied for %1 of %2").arg(place).arg(all.size())
                     : Spoken::tr("%1 of %2").arg(place).arg(all.size());
}

QString pointsText(int points)
{
    // Passing the count as the %n argument lets the translation pick the right plural form.
    return Spoken::tr("%n points", nullptr, points);
}

QString cardsLeft(int count)
{
    // A single remaining card is named as the last one rather than counted.
    return count == 1 ? Spoken::tr("the last card") : Spoken::tr("%n cards left", nullptr, count);
}

const Standing* find(const QList<Standing>& standings, int seat)
{
    const auto at = std::find_if(standings.begin(), standings.end(),
                                 [seat](const Standing& s) { return s.seat == seat; });
    // The pointer points into `standings` and holds only as long as that list is unchanged; the
    // first entry with the seat is the one returned.
    return at == standings.end() ? nullptr : &*at;
}

QString ownTotal(const Standing& own, const QList<Standing>& standings)
{
    QList<int> totals;
    for (const Standing& s : standings)
        totals.append(s.total);
    QString text = Spoken::tr("your total is %1").arg(own.total);
    // With only one standing no place is added, since "first of 1" says nothing.
    if (standings.size() > 1)
        text += Spoken::tr(", ") + placeAmong(own.total, totals);
    return text;
}

} // namespace

QString ordinal(int place)
{
    switch (place) {
    case 1:
        return Spoken::tr("first");
    case 2:
        return Spoken::tr("second");
    case 3:
        return Spoken::tr("third");
    case 4:
        return Spoken::tr("fourth");
    case 5:
        return Spoken::tr("fifth");
    case 6:
        return Spoken::tr("sixth");
    case 7:
        return Spoken::tr("seventh");
    case 8:
        return Spoken::tr("eighth");
    case 9:
        return Spoken::tr("ninth");
    default:
        // Places past nine have no word of their own and come out as "number 12".
        return Spoken::tr("number %1").arg(place);
    }
}

QString squareName(int row, int column, int card)
{
    return Spoken::tr("row %1, column %2: %3")
        .arg(row)
        .arg(column)
        .arg(card == 0 ? Spoken::tr("empty") : spokenCard(card));
}

QString squareDescription(const RoundProgress& progress, int cardHere, int leftTheGrid)
{
    QString text;
    if (leftTheGrid != 0)
        text = Spoken::tr("The %1 left the grid. ").arg(spokenCard(leftTheGrid));
    // With no card waiting only the note about a card that left the grid is said, followed by "No
    // card to place.".
    if (progress.waitingCard == 0)
        return text + Spoken::tr("No card to place.");

    text += Spoken::tr("%1 to place, ").arg(capitalised(spokenCard(progress.waitingCard)));
    text += cardsLeft(progress.cardsLeft);
    const QString replaces = Spoken::tr(": placed here it replaces the %1.");
    // The full-grid case is tested first because the plain replacementDue branch below would
    // otherwise call the replacement merely available when it is compulsory.
    if (progress.replacementDue && progress.gridFull)
        return text + Spoken::tr("; the grid is full, so it must replace a card") +
               (cardHere != 0 ? replaces.arg(spokenCard(cardHere)) : Spoken::tr("."));
    if (progress.replacementDue)
        return text + Spoken::tr(", replacement available") +
               (cardHere != 0 ? replaces.arg(spokenCard(cardHere)) : Spoken::tr("."));
    // Here the replacement has been used, so an occupied square cannot take the card and is
    // reported as taken.
    return text + Spoken::tr(", replacement used") +
           (cardHere != 0 ? Spoken::tr(": this square is taken.") : Spoken::tr("."));
}

QString placementText(int card, int row, int column, int leftTheGrid, const RoundProgress& next)
{
    QString text = leftTheGrid != 0 ? Spoken::tr("%1 on row %2, column %3, replacing the %4.")
                                          .arg(capitalised(spokenCard(card)))
                                          .arg(row)
                                          .arg(column)
                                          .arg(spokenCard(leftTheGrid))
                                    : Spoken::tr("%1 on row %2, column %3.")
                                          .arg(capitalised(spokenCard(card)))
                                          .arg(row)
                                          .arg(column);
    if (next.waitingCard == 0)
        return next.gridFull ? text + Spoken::tr(" Your grid is finished.") : text;
    text += QLatin1Char(' ') +
            Spoken::tr("%1 to place, ").arg(capitalised(spokenCard(next.waitingCard)));
    text += cardsLeft(next.cardsLeft);
    if (next.replacementDue && next.gridFull)
        return text + Spoken::tr("; the grid is full, so it must replace a card.");
    return text + Spoken::tr(".");
}

QString squareTakenText(int row, int column, int cardHere)
{
    return Spoken::tr("Row %1, column %2 holds the %3, and the replacement is used.")
        .arg(row)
        .arg(column)
        .arg(spokenCard(cardHere));
}

QString roundStartText(int round, int rounds, int timeLimit, int firstCard)
{
    // A zero first card means no card is dealt to this window, and the time limit is left out as
    // well.
    if (firstCard == 0)
        return Spoken::tr("Round %1 of %2.").arg(round).arg(rounds);
    return Spoken::tr("Round %1 of %2, %3 seconds. First card: %4.")
        .arg(round)
        .arg(rounds)
        .arg(timeLimit)
        .arg(spokenCard(firstCard));
}

QString timeLeftText(int seconds)
{
    return Spoken::tr("%n seconds left.", nullptr, seconds);
}

QString timeUpText(int emptySquares)
{
    // Zero or a negative count is spoken as a bare "Time is up.".
    if (emptySquares <= 0)
        return Spoken::tr("Time is up.");
    return Spoken::tr("Time is up: %n squares stay empty.", nullptr, emptySquares);
}

QString roundResultsText(const QList<Standing>& standings, int ownSeat)
{
    if (standings.isEmpty())
        return Spoken::tr("Round over.");
    // A window whose seat is among the standings hears its own result; any other hears who leads
    // on total.
    if (const Standing* own = find(standings, ownSeat)) {
        QList<int> points;
        for (const Standing& s : standings)
            points.append(s.points);
        const QString total = ownTotal(*own, standings);
        if (standings.size() > 1)
            return Spoken::tr("Round over: you scored %1, %2 this round; %3.")
                .arg(pointsText(own->points), placeAmong(own->points, points), total);
        return Spoken::tr("Round over: you scored %1; %2.").arg(pointsText(own->points), total);
    }
    // The maximum starts from the first total rather than zero, so it is right even if every total
    // is negative.
    int best = standings.first().total;
    for (const Standing& s : standings)
        best = std::max(best, s.total);
    QStringList leaders;
    for (const Standing& s : standings)
        if (s.total == best)
            leaders.append(s.name);
    // Several players sharing the best total are joined with " and " and get the plural verb.
    if (leaders.size() > 1)
        return Spoken::tr("Round over: %1 lead with %2.")
            .arg(leaders.join(Spoken::tr(" and ")), pointsText(best));
    // Exactly one leader remains here, so joining with an empty separator just yields that name.
    return Spoken::tr("Round over: %1 leads with %2.")
        .arg(leaders.join(QString()), pointsText(best));
}

QString bestRoundText(const QString& name, int points)
{
    return Spoken::tr("Best round: %1, %2.").arg(name, pointsText(points));
}

QString gameOverText(const QString& winnerText, const QList<Standing>& standings, int ownSeat)
{
    QString text = Spoken::tr("Game over. ") + winnerText;
    if (const Standing* own = find(standings, ownSeat))
        text += QLatin1Char(' ') + capitalised(ownTotal(*own, standings)) + QLatin1Char('.');
    return text;
}

QString clockSpoken(int seconds)
{
    // Negative times are spoken as zero. Example: 65 seconds gives 1 and 5, padded to "1:05
    // left.".
    seconds = std::max(seconds, 0);
    //: Minutes and seconds left on the clock
    return Spoken::tr("%1:%2 left.").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quintara::client
