#include "lobby/tablelister.h"

#include <QTimer>
#include <algorithm>

namespace quintara::lobby {

TableLister::TableLister(const QList<ProbeTarget>& targets, QObject* parent) : QObject(parent)
{
    finder_.setTargets(targets);
    connect(&finder_, &TableFinder::roundStarted, &model_, &TableModel::startRound);
    connect(&finder_, &TableFinder::answered, &model_, &TableModel::update);
}

void TableLister::start(int durationMs)
{
    finder_.refresh();
    QTimer::singleShot(durationMs / 2, &finder_, &TableFinder::refresh);
    QTimer::singleShot(durationMs, this, &TableLister::finished);
}

QStringList TableLister::lines() const
{
    QList<const TableEntry*> entries;
    for (int row = 0; row < model_.rowCount(); ++row)
        entries.append(&model_.entry(row));
    std::sort(entries.begin(), entries.end(), [](const TableEntry* a, const TableEntry* b) {
        const QString x = a->address.toString(), y = b->address.toString();
        return x != y ? x < y : a->status.port < b->status.port;
    });
    QStringList out;
    for (const TableEntry* e : entries)
        out.append(line(*e));
    return out;
}

QString TableLister::line(const TableEntry& entry)
{
    const net::TableStatus& s = entry.status;
    const QString game = s.round == 0 ? QStringLiteral("waiting")
                                      : QStringLiteral("round %1 of %2").arg(s.round).arg(s.rounds);
    return QStringList{entry.address.toString(),
                       QString::number(s.port),
                       s.hostName.isEmpty() ? QStringLiteral("-") : s.hostName,
                       QStringLiteral("%1/%2").arg(s.players).arg(net::kPlayerSeats),
                       QStringLiteral("%1/%2").arg(s.spectators).arg(net::kSpectatorSeats),
                       game}
        .join(u'\t');
}

} // namespace quintara::lobby
