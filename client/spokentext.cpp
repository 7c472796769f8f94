#include "client/spokentext.h"

#include "client/labels.h"

#include <algorithm>

namespace quintara::client {

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Where `value` places among `all` (higher is better): "second of 2", "tied for first of 3".
QString placeAmong(int value, const QList<int>& all)
{
    const auto better = std::count_if(all.begin(), all.end(), [value](int v) { return v > value; });
    const auto equal = std::count(all.begin(), all.end(), value);
    const QString place = ordinal(static_cast<int>(better) + 1);
    return QStringLiteral("%1%2 of %3")
        .arg(equal > 1 ? QStringLiteral("tied for ") : QString(), place)
        .arg(all.size());
}

QString pointsText(int points)
{
    return points == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(points);
}

const Standing* find(const QList<Standing>& standings, int seat)
{
    const auto at = std::find_if(standings.begin(), standings.end(),
                                 [seat](const Standing& s) { return s.seat == seat; });
    return at == standings.end() ? nullptr : &*at;
}

QString ownTotal(const Standing& own, const QList<Standing>& standings)
{
    QList<int> totals;
    for (const Standing& s : standings)
        totals.append(s.total);
    QString text = QStringLiteral("your total is %1").arg(own.total);
    if (standings.size() > 1)
        text += QStringLiteral(", ") + placeAmong(own.total, totals);
    return text;
}

} // namespace

QString ordinal(int place)
{
    static const char* const words[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth"};
    if (place >= 1 && place <= 9)
        return QLatin1String(words[place - 1]);
    return QStringLiteral("number %1").arg(place);
}

QString squareName(int row, int column, int card)
{
    return QStringLiteral("row %1, column %2: %3")
        .arg(row)
        .arg(column)
        .arg(card == 0 ? QStringLiteral("empty") : spokenCard(card));
}

QString squareDescription(const RoundProgress& progress, int cardHere, int leftTheGrid)
{
    QString text;
    if (leftTheGrid != 0)
        text = QStringLiteral("The %1 left the grid. ").arg(spokenCard(leftTheGrid));
    if (progress.waitingCard == 0)
        return text + QStringLiteral("No card to place.");

    text += capitalised(spokenCard(progress.waitingCard)) + QStringLiteral(" to place, ");
    text += progress.cardsLeft == 1 ? QStringLiteral("the last card")
                                    : QStringLiteral("%1 cards left").arg(progress.cardsLeft);
    const QString replaces = QStringLiteral("placed here it replaces the %1.");
    if (progress.replacementDue && progress.gridFull)
        return text + QStringLiteral("; the grid is full, so it must replace a card") +
               (cardHere != 0 ? QStringLiteral(": ") + replaces.arg(spokenCard(cardHere))
                              : QStringLiteral("."));
    if (progress.replacementDue)
        return text + QStringLiteral(", replacement available") +
               (cardHere != 0 ? QStringLiteral(": ") + replaces.arg(spokenCard(cardHere))
                              : QStringLiteral("."));
    return text + QStringLiteral(", replacement used") +
           (cardHere != 0 ? QStringLiteral(": this square is taken.") : QStringLiteral("."));
}

QString placementText(int card, int row, int column, int leftTheGrid, const RoundProgress& next)
{
    QString text = capitalised(spokenCard(card)) +
                   QStringLiteral(" on row %1, column %2").arg(row).arg(column);
    if (leftTheGrid != 0)
        text += QStringLiteral(", replacing the %1").arg(spokenCard(leftTheGrid));
    text += QLatin1Char('.');
    if (next.waitingCard == 0)
        return next.gridFull ? text + QStringLiteral(" Your grid is finished.") : text;
    text += QLatin1Char(' ') + capitalised(spokenCard(next.waitingCard)) +
            QStringLiteral(" to place, ");
    text += next.cardsLeft == 1 ? QStringLiteral("the last card")
                                : QStringLiteral("%1 cards left").arg(next.cardsLeft);
    if (next.replacementDue && next.gridFull)
        return text + QStringLiteral("; the grid is full, so it must replace a card.");
    return text + QLatin1Char('.');
}

QString squareTakenText(int row, int column, int cardHere)
{
    return QStringLiteral("Row %1, column %2 holds the %3, and the replacement is used.")
        .arg(row)
        .arg(column)
        .arg(spokenCard(cardHere));
}

QString roundStartText(int round, int rounds, int timeLimit, int firstCard)
{
    QString text = QStringLiteral("Round %1 of %2").arg(round).arg(rounds);
    if (firstCard == 0)
        return text + QLatin1Char('.');
    return text + QStringLiteral(", %1 seconds. First card: %2.")
                      .arg(timeLimit)
                      .arg(spokenCard(firstCard));
}

QString timeLeftText(int seconds)
{
    return QStringLiteral("%1 seconds left.").arg(seconds);
}

QString timeUpText(int emptySquares)
{
    if (emptySquares <= 0)
        return QStringLiteral("Time is up.");
    if (emptySquares == 1)
        return QStringLiteral("Time is up: 1 square stays empty.");
    return QStringLiteral("Time is up: %1 squares stay empty.").arg(emptySquares);
}

QString roundResultsText(const QList<Standing>& standings, int ownSeat)
{
    if (standings.isEmpty())
        return QStringLiteral("Round over.");
    if (const Standing* own = find(standings, ownSeat)) {
        QList<int> points;
        for (const Standing& s : standings)
            points.append(s.points);
        QString text = QStringLiteral("Round over: you scored ") + pointsText(own->points);
        if (standings.size() > 1)
            text += QStringLiteral(", ") + placeAmong(own->points, points) +
                    QStringLiteral(" this round");
        return text + QStringLiteral("; ") + ownTotal(*own, standings) + QLatin1Char('.');
    }
    int best = standings.first().total;
    for (const Standing& s : standings)
        best = std::max(best, s.total);
    QStringList leaders;
    for (const Standing& s : standings)
        if (s.total == best)
            leaders.append(s.name);
    return QStringLiteral("Round over: %1 %2 with %3.")
        .arg(leaders.join(QStringLiteral(" and ")),
             leaders.size() > 1 ? QStringLiteral("lead") : QStringLiteral("leads"),
             pointsText(best));
}

QString bestRoundText(const QString& name, int points)
{
    return QStringLiteral("Best round: %1, %2.").arg(name, pointsText(points));
}

QString gameOverText(const QString& winnerText, const QList<Standing>& standings, int ownSeat)
{
    QString text = QStringLiteral("Game over. ") + winnerText;
    if (const Standing* own = find(standings, ownSeat))
        text += QLatin1Char(' ') + capitalised(ownTotal(*own, standings)) + QLatin1Char('.');
    return text;
}

QString clockSpoken(int seconds)
{
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2 left.")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quintara::client
