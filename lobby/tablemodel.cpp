#include "lobby/tablemodel.h"

#include "lobby/probetargets.h"
#include "net/message.h"

#include <QColor>
#include <QCoreApplication>

namespace quintara::lobby {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TableModel)
};

} // namespace

JoinAs TableEntry::joinAs() const
{
    if (status.players < net::kPlayerSeats)
        return JoinAs::Player;
    return status.spectators < net::kSpectatorSeats ? JoinAs::Spectator : JoinAs::Full;
}

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TableModel::hostText(const TableEntry& entry)
{
    return entry.status.hostName.isEmpty() ? Text::tr("(seat 1 free)") : entry.status.hostName;
}

QString TableModel::playersText(const TableEntry& entry)
{
    QString text = Text::tr("%1 of %2").arg(entry.status.players).arg(net::kPlayerSeats);
    switch (entry.joinAs()) {
    case JoinAs::Player:
        break;
    case JoinAs::Spectator:
        text += Text::tr(", join to watch");
        break;
    case JoinAs::Full:
        text += Text::tr(", table full");
        break;
    }
    return text;
}

QString TableModel::spectatorsText(const TableEntry& entry)
{
    return Text::tr("%1 of %2").arg(entry.status.spectators).arg(net::kSpectatorSeats);
}

QString TableModel::gameText(const TableEntry& entry)
{
    const net::TableStatus& s = entry.status;
    QString text;
    if (s.round == 0)
        text = Text::tr("Waiting");
    else if (s.round <= s.rounds)
        text = Text::tr("Round %1 of %2").arg(s.round).arg(s.rounds);
    else
        text = Text::tr("Round %1, tie-break").arg(s.round);
    if (s.version != QLatin1String(net::kVersionText))
        text += Text::tr(" (version %1)").arg(s.version);
    return text;
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const TableEntry& e = entries_.at(index.row());
    if (role == Qt::ForegroundRole)
        return isStale(index.row()) ? QVariant(QColor(Qt::gray)) : QVariant();
    if (role == Qt::ToolTipRole && index.column() == Game &&
        e.status.version != QLatin1String(net::kVersionText))
        return Text::tr("This table runs version %1 of the game; yours is %2.")
            .arg(e.status.version, QLatin1String(net::kVersionText));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Host:
        return hostText(e);
    case Address:
        return addressText(e.address, e.status.port);
    case Players:
        return playersText(e);
    case Spectators:
        return spectatorsText(e);
    case Game:
        return gameText(e);
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Host:
        return Text::tr("Host");
    case Address:
        return Text::tr("Address");
    case Players:
        return Text::tr("Players");
    case Spectators:
        return Text::tr("Spectators");
    case Game:
        return Text::tr("Game");
    default:
        return {};
    }
}

void TableModel::startRound()
{
    ++round_;
    for (int row = static_cast<int>(entries_.size()) - 1; row >= 0; --row) {
        const int missed = round_ - entries_.at(row).lastRound - 1;
        if (missed >= kForgetAfterMissed) {
            beginRemoveRows({}, row, row);
            entries_.removeAt(row);
            endRemoveRows();
        } else if (missed >= 1) {
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::ForegroundRole});
        }
    }
}

void TableModel::update(const QHostAddress& from, const net::TableStatus& status)
{
    const int row = rowOf(status.tableId, status.port);
    if (row >= 0) {
        TableEntry& e = entries_[row];
        e.status = status; // the address first heard stays, so the row does not flicker
        e.lastRound = round_;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    if (entries_.size() >= kMaxTables)
        return;
    const int end = static_cast<int>(entries_.size());
    beginInsertRows({}, end, end);
    entries_.append({from, status, round_});
    endInsertRows();
}

void TableModel::clear()
{
    beginResetModel();
    entries_.clear();
    endResetModel();
}

int TableModel::rowOf(quint32 tableId, quint16 port) const
{
    for (int row = 0; row < entries_.size(); ++row) {
        const auto& s = entries_.at(row).status;
        if (s.tableId == tableId && s.port == port)
            return row;
    }
    return -1;
}

bool TableModel::isStale(int row) const
{
    return round_ - entries_.at(row).lastRound - 1 >= 1;
}

} // namespace quintara::lobby
