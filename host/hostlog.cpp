/*
 * Turns table events into one-line text and emits each through the line signal, reading names and
 * scores from the seat table it was given. Every name or starter text goes through printable, so
 * control, format and separator characters show as escapes rather than breaking the log line.
 */
#include "host/hostlog.h"

#include "host/seattable.h"
#include "net/protocol.h"

#include <QList>

namespace quintara::host {

HostLog::HostLog(const SeatTable& seats, QObject* parent) : QObject(parent), seats_(seats) {}

QString HostLog::printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Works by code point, so a character outside the basic plane is one unit here. A tab, in
    // Other_Control, becomes "<U+0009>", and U+2028, a line separator, becomes "<U+2028>".
    // rightJustified pads to at least four hex digits and leaves longer numbers whole.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out += QStringLiteral("<U+%1>").arg(
                QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
            break;
        default:
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

namespace {

// Gives "seat 3 (name)", with the name escaped.
QString who(int seat, const QString& name)
{
    return QStringLiteral("seat %1 (%2)").arg(seat).arg(HostLog::printable(name));
}

} // namespace

void HostLog::joined(int seat, const QString& address)
{
    // Takes the name from the seat table rather than a parameter, so the caller must store the
    // seat's name before calling. Seats that are not player seats get " to watch".
    emit line(QStringLiteral("%1 joined from %2%3")
                  .arg(who(seat, seats_[seat].name), address,
                       net::isPlayerSeat(seat) ? QString() : QStringLiteral(" to watch")));
}

void HostLog::left(int seat, const QString& name)
{
    emit line(who(seat, name) + QStringLiteral(" left"));
}

void HostLog::removed(int seat, const QString& name, int by)
{
    emit line(who(seat, name) + QStringLiteral(" removed by seat %1").arg(by));
}

void HostLog::rightsPassed(int seat, const QString& name)
{
    emit line(who(seat, name) + QStringLiteral(" now holds the hosting rights"));
}

void HostLog::cutOff(int seat, const QString& name)
{
    emit line(who(seat, name) + QStringLiteral(" cut off for flooding the table with chat"));
}

void HostLog::away(int seat, const QString& name, int seconds)
{
    emit line(QStringLiteral("%1 lost the connection; the seat is kept %2 s")
                  .arg(who(seat, name))
                  .arg(seconds));
}

void HostLog::back(int seat, const QString& name, const QString& address)
{
    emit line(QStringLiteral("%1 is back from %2").arg(who(seat, name), address));
}

void HostLog::gameStarted(const QString& starter, int rounds)
{
    // The starter is escaped, and a single round reads "1 round", not "1 rounds".
    emit line(QStringLiteral("game started by %1: %2 %3")
                  .arg(printable(starter))
                  .arg(rounds)
                  .arg(rounds == 1 ? QStringLiteral("round") : QStringLiteral("rounds")));
}

void HostLog::roundEnded(int round, int rounds)
{
    QStringList scores;
    // Walks only the player seats.
    for (int s = 1; s <= net::kPlayerSeats; ++s) {
        const SeatRecord& p = seats_[s];
        // Seats that took part: in use, the computer's seat 2, or holding points from earlier.
        if (!seats_.inUse(s) && s != net::kComputerSeat && p.total == 0)
            continue;
        // A seat no longer in use but still holding a total is listed as "empty" with its points,
        // so earlier scores stay in the line.
        const QString name = seats_.inUse(s) || s == net::kComputerSeat
                                 ? printable(seats_.displayName(s))
                                 : QStringLiteral("empty");
        scores.append(QStringLiteral("seat %1 %2 %3 (total %4)")
                          .arg(s)
                          .arg(name)
                          .arg(p.roundScore)
                          .arg(p.total));
    }
    emit line(
        QStringLiteral("round %1 of %2 over: %3").arg(round).arg(rounds).arg(scores.join(", ")));
}

void HostLog::tie(int round)
{
    emit line(QStringLiteral("tie for the lead: round %1 is played").arg(round));
}

void HostLog::won(const QString& name)
{
    emit line(QStringLiteral("%1 won the game").arg(printable(name)));
}

void HostLog::noWinner(int round)
{
    emit line(QStringLiteral("nobody placed a card in round %1: the game ends without a winner")
                  .arg(round));
}

} // namespace quintara::host
