/*
 * Turns recorded rounds into CSV and writes it to a file. exportRecords reads every round through
 * RecordFile and hands them to csvText, which puts the header before one line per round. csvRow
 * flattens a round into fields in the order csvHeader names them, and csvLine passes each field
 * through csvField, joins them with commas and ends the line in CR LF. Cards and hand categories
 * go out as short names, not stored numbers.
 */
#include "records/csvexport.h"

#include "records/recordfile.h"
#include "rules/cards.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quintara::records {

QString csvField(const QString& text)
{
    QString field = text;
    // Spreadsheets take these for the start of a formula.
    if (!field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // The apostrophe goes in before this test, so =a,b becomes '=a,b and is then wrapped in the
    // CSV quotes because of its comma.
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        // Quotes are doubled before the outer pair is added: say "hi" becomes "say ""hi""".
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QByteArray csvLine(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out.append(csvField(f));
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString shortCardName(int card)
{
    // Anything isCard rejects gives an empty string rather than an index outside the tables.
    if (!isCard(card))
        return {};
    static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};
    static const char suits[] = {'C', 'D', 'H', 'S'};
    // The rank is used as an index from 0 for "2" to 12 for "A", and the suit number 1..4 is
    // shifted to 0..3.
    return QString::fromLatin1(ranks[rankOf(card)]) + QLatin1Char(suits[suitNumber(card) - 1]);
}

QString handName(int category)
{
    static const char* const names[] = {
        "nothing", "pair",       "two pair",       "three of a kind", "straight",
        "flush",   "full house", "four of a kind", "straight flush",  "royal flush"};
    // The category itself indexes the ten names, in order from Nothing to RoyalFlush; anything
    // outside that range gives an empty string.
    return category >= Nothing && category <= RoyalFlush ? QString::fromLatin1(names[category])
                                                         : QString();
}

QStringList csvHeader()
{
    QStringList header{QStringLiteral("round_id"),         QStringLiteral("played_at_utc"),
                       QStringLiteral("game_started_utc"), QStringLiteral("form"),
                       QStringLiteral("daily_date"),       QStringLiteral("round"),
                       QStringLiteral("rounds_per_game"),  QStringLiteral("time_limit_s"),
                       QStringLiteral("player"),           QStringLiteral("seat"),
                       QStringLiteral("points"),           QStringLiteral("game_total"),
                       QStringLiteral("finished"),         QStringLiteral("opponents"),
                       QStringLiteral("opponent_points"),  QStringLiteral("opponent_totals"),
                       QStringLiteral("klot_skill"),       QStringLiteral("klot_speed_ms"),
                       QStringLiteral("hint_used")};
    for (int line = 1; line <= kLineCount; ++line)
        header.append(line <= kGridSize ? QStringLiteral("row%1").arg(line)
                                        : QStringLiteral("column%1").arg(line - kGridSize));
    header << QStringLiteral("hands") << QStringLiteral("final_grid") << QStringLiteral("deal")
           << QStringLiteral("placements");
    return header;
}

QStringList csvRow(const RoundRecord& r)
{
    // Times go out in UTC with milliseconds, whatever zone the record's QDateTime carries.
    const auto iso = [](const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); };
    const SeatScore* own = r.ownScore();
    QStringList opponents;
    QStringList opponentPoints;
    QStringList opponentTotals;
    // The three opponent lists are filled in the same seat order, so the n-th name, points and
    // total belong together.
    for (const SeatScore& s : r.seats) {
        if (s.own)
            continue;
        opponents.append(s.name);
        opponentPoints.append(QString::number(s.points));
        opponentTotals.append(QString::number(s.total));
    }
    // The order here must match csvHeader field for field; game_total is empty when no seat is
    // marked as the player's own.
    QStringList row{QString::number(r.id), iso(r.playedAt), iso(r.gameStarted), r.form, r.dailyDate,
                    QString::number(r.roundNumber), QString::number(r.roundsPerGame),
                    QString::number(r.timeLimit), r.player, QString::number(r.ownSeat),
                    QString::number(r.score), own ? QString::number(own->total) : QString(),
                    r.finished ? QStringLiteral("yes") : QStringLiteral("no"),
                    // Names may hold anything but a line break; one per line keeps them apart.
                    opponents.join(QLatin1Char('\n')), opponentPoints.join(QLatin1Char(' ')),
                    opponentTotals.join(QLatin1Char(' ')), r.klotSkill,
                    r.klotSpeedMs > 0 ? QString::number(r.klotSpeedMs) : QString(),
                    r.hintUsed ? QStringLiteral("yes") : QStringLiteral("no")};
    // An unfinished round writes 0 for every line rather than a partial count, and an empty hands
    // field below.
    for (int line = 1; line <= kLineCount; ++line)
        row.append(QString::number(r.finished ? r.linePoints(line) : 0));
    QStringList hands;
    for (int hand : r.hands)
        hands.append(handName(hand));
    row.append(r.finished ? hands.join(QStringLiteral("; ")) : QString());
    QStringList grid;
    // Row by row, so with a grid of 5 the first five cards are row 1; "." marks an empty square.
    for (int row_ = 1; row_ <= kGridSize; ++row_)
        for (int c = 1; c <= kGridSize; ++c) {
            const int card = r.finalGrid.at(row_, c);
            grid.append(card != 0 ? shortCardName(card) : QStringLiteral("."));
        }
    row.append(grid.join(QLatin1Char(' ')));
    QStringList deal;
    for (int card : r.deal)
        deal.append(shortCardName(card));
    row.append(deal.join(QLatin1Char(' ')));
    // "AS>23@1.250": the card, the square (row and column) and the seconds into the round.
    QStringList placements;
    // For atMs 1250 the time part is "1.250": always three decimals, never scientific notation.
    for (const Placement& p : r.placements)
        placements.append(QStringLiteral("%1>%2@%3")
                              .arg(shortCardName(p.card))
                              .arg(p.cell)
                              .arg(static_cast<double>(p.atMs) / 1000.0, 0, 'f', 3));
    row.append(placements.join(QLatin1Char(' ')));
    return row;
}

QByteArray csvText(const QList<RoundRecord>& rounds)
{
    // The header is written even when there are no rounds.
    QByteArray text = csvLine(csvHeader());
    for (const RoundRecord& r : rounds)
        text += csvLine(csvRow(r));
    return text;
}

int exportRecords(const QString& recordPath, const QString& csvPath, QString* problem)
{
    QList<RoundRecord> rounds;
    // A missing record file is not an error: the CSV then holds only the header and 0 is returned.
    if (QFileInfo::exists(recordPath)) {
        RecordFile file(recordPath);
        if (!file.open()) {
            *problem = file.problem();
            return -1;
        }
        rounds = file.rounds();
    }
    QSaveFile out(csvPath);
    // %1 is filled now, and %2 later with whichever error occurred.
    const QString cannot =
        QCoreApplication::translate("RecordExport", "The rounds could not be written to %1: %2")
            .arg(QDir::toNativeSeparators(csvPath));
    if (!out.open(QIODevice::WriteOnly)) {
        *problem = cannot.arg(out.errorString());
        return -1;
    }
    // QSaveFile writes to a temporary file and commit() puts it in place, so a failure leaves an
    // existing CSV untouched.
    out.write(csvText(rounds));
    if (!out.commit()) {
        *problem = cannot.arg(out.errorString());
        return -1;
    }
    return static_cast<int>(rounds.size());
}

} // namespace quintara::records
