/*
 * Builds the Internet list as a table model. A directory reading arrives through
 * DirectoryReader::received and replaces every row, and then probeAll sends a discovery query with
 * a fresh random nonce to each table's listed address and to its other address. Answers come in on
 * one UDP socket per address family, each bound when first needed. readAnswers matches each answer
 * by nonce, sender and port, records the round trip and the fresher seat counts, and repaints the
 * row. A probe round ends when every row has a round trip or when the kProbeMs timer fires;
 * finishProbe emits probed once per round, and probeRound_ makes the timers of older rounds do
 * nothing.
 */
#include "lobby/internettables.h"

#include "lobby/probetargets.h"
#include "lobby/tablefinder.h"
#include "net/discovery.h"
#include "net/hostaddress.h"

#include <QColor>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

namespace quintara::lobby {

namespace {

// The table's row as the local list shows one, so both lists say the same in the same words.
TableEntry asEntry(const InternetTable& table)
{
    TableEntry entry;
    // reachAt, not the listed address, so a table that answered first on its other address is
    // shown and joined there.
    entry.address = table.reachAt;
    entry.status.port = table.listed.port;
    entry.status.players = table.players;
    entry.status.spectators = table.spectators;
    entry.status.round = table.round;
    entry.status.rounds = table.rounds;
    entry.status.version = table.listed.version;
    entry.status.hostName = table.listed.name;
    return entry;
}

} // namespace

JoinAs InternetTable::joinAs() const
{
    // Uses the same TableEntry rule as the local rows, fed with the seat counts the probe may have
    // refreshed.
    return asEntry(*this).joinAs();
}

InternetTables::InternetTables(QObject* parent) : QAbstractTableModel(parent)
{
    connect(&reader_, &DirectoryReader::received, this, &InternetTables::received);
    // Signal to signal: a failed directory reading comes out as this model's own failed.
    connect(&reader_, &DirectoryReader::failed, this, &InternetTables::failed);
}

void InternetTables::setDirectory(const QString& host, quint16 port)
{
    // Only stores the directory; nothing is read until refresh.
    host_ = host;
    port_ = port;
}

QString InternetTables::directoryText() const
{
    return net::hostPortText(host_, port_);
}

void InternetTables::refresh(const QString& filter)
{
    // An empty host or port 0 counts as no directory: it is reported like a failed reading, and
    // the current rows stay.
    if (host_.isEmpty() || port_ == 0) {
        emit failed(tr("No table directory is set."));
        return;
    }
    reader_.read(host_, port_, {0, filter});
}

void InternetTables::received(const QList<net::ListedTable>& tables, int total)
{
    // asked_ is cleared with the rows because its nonces point at row numbers of the old list, and
    // an answer to one would otherwise update whatever row now has that number.
    beginResetModel();
    tables_.clear();
    asked_.clear();
    for (const net::ListedTable& listed : tables) {
        InternetTable table;
        table.listed = listed;
        // Until the table answers, the directory's address and seat counts are what the list shows
        // and what a join uses.
        table.reachAt = listed.address;
        table.players = listed.players;
        table.spectators = listed.spectators;
        table.round = listed.round;
        table.rounds = listed.rounds;
        tables_.append(table);
    }
    total_ = total;
    endResetModel();
    emit listed(static_cast<int>(tables_.size()), total);
    // Probing starts only after endResetModel, so the rows that answers refer to already exist.
    probeAll();
}

void InternetTables::probeAll()
{
    // One start time for the whole round, so each round trip also includes the time spent sending
    // to the rows before it.
    sentAt_.start();
    for (int row = 0; row < tables_.size(); ++row) {
        const InternetTable& table = tables_.at(row);
        for (const QHostAddress& address : {table.listed.address, table.listed.otherAddress}) {
            // A null address, such as a table listed without an other address, is not asked.
            if (address.isNull())
                continue;
            quint32 nonce = 0;
            // Draws again until the nonce is unused, so each query in flight maps to exactly one
            // row; the two addresses of one table get two nonces that both map to its row.
            do {
                nonce = QRandomGenerator::global()->generate();
            } while (asked_.contains(nonce));
            asked_.insert(nonce, row);
            // If no socket of that family can be bound, nothing is sent and that address simply
            // never answers.
            if (QUdpSocket* socket = socketFor(address))
                socket->writeDatagram(net::writeTableQuery({nonce}), address, table.listed.port);
        }
    }
    // Answers later than this count for nothing: the list says "no answer" for them.
    const int round = ++probeRound_;
    // Reopens the round so finishProbe with this round number can emit probed once.
    probeDone_ = false;
    // With no rows, probed comes at once; the timer's later call then finds probeDone_ set and
    // returns.
    if (tables_.isEmpty())
        finishProbe(round);
    // The timer carries its round number; if a new refresh starts another round first, this call
    // finds probeRound_ moved on and does nothing.
    QTimer::singleShot(kProbeMs, this, [this, round] { finishProbe(round); });
}

void InternetTables::finishProbe(int round)
{
    // For example, the timer of round 4 firing after round 5 has begun returns here, as does the
    // timer of a round that already ended because every table answered.
    if (round != probeRound_ || probeDone_)
        return;
    probeDone_ = true;
    // With the nonces gone, answers arriving after the round ends find no match in readAnswers and
    // are dropped, so those tables keep "no answer".
    asked_.clear();
    emit probed();
}

QUdpSocket* InternetTables::socketFor(const QHostAddress& address)
{
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    // A reference to the member itself, so the socket created below stays for later calls.
    QUdpSocket*& socket = v6 ? v6_ : v4_;
    if (!socket) {
        socket = new QUdpSocket(this);
        // Port 0 lets the system choose the port; on failure the pointer is left null, so the next
        // call tries to bind again.
        if (!socket->bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0)) {
            delete socket;
            socket = nullptr;
            return nullptr;
        }
        // The lambda captures the socket, so readAnswers reads from the one that has data.
        connect(socket, &QUdpSocket::readyRead, this, [this, s = socket] { readAnswers(s); });
    }
    return socket;
}

void InternetTables::readAnswers(QUdpSocket* socket)
{
    char buffer[net::kQuerySize + 1];
    // Reads at most TableFinder::kBatch datagrams in one call.
    for (int i = 0; i < TableFinder::kBatch && socket->hasPendingDatagrams(); ++i) {
        QHostAddress from;
        quint16 fromPort = 0;
        const qint64 size = socket->readDatagram(buffer, sizeof buffer, &from, &fromPort);
        if (size <= 0)
            continue;
        const auto status = net::readTableStatus(QByteArrayView(buffer, size));
        if (!status)
            continue;
        const auto asked = asked_.constFind(status->nonce);
        // An unknown nonce is dropped: an answer after the round ended, a second copy of one
        // already counted, or a datagram not sent in reply to this round.
        if (asked == asked_.cend())
            continue;
        const int row = *asked;
        InternetTable& table = tables_[row];
        const auto sender = net::listableAddress(from);
        // Only the table asked, at the address and port asked, is heard.
        if (!sender || fromPort != table.listed.port || status->port != table.listed.port ||
            (*sender != table.listed.address && *sender != table.listed.otherAddress))
            continue;
        // Removed once heard, so a repeated copy of the same answer is not counted twice.
        asked_.remove(status->nonce);
        if (table.roundTripMs)
            continue; // its other address answered first
        // Milliseconds since the whole round went out; a reply read 37 ms after sentAt_ started
        // shows "37 ms".
        table.roundTripMs = static_cast<int>(sentAt_.elapsed());
        table.reachAt = *sender;
        table.players = status->players;
        table.spectators = status->spectators;
        table.round = status->round;
        table.rounds = status->rounds;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        // The round ends early only when every row has answered; if even one row stays silent, the
        // round waits for the kProbeMs timer.
        if (std::all_of(tables_.cbegin(), tables_.cend(),
                        [](const InternetTable& t) { return t.roundTripMs.has_value(); }))
            finishProbe(probeRound_);
    }
}

int InternetTables::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(tables_.size());
}

int InternetTables::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InternetTables::data(const QModelIndex& index, int role) const
{
    // Guards against an index that still points past the rows after a reset.
    if (!index.isValid() || index.row() >= tables_.size())
        return {};
    const InternetTable& t = tables_.at(index.row());
    if (role == kSortRole) {
        switch (index.column()) {
        case Name:
            // Case-folded, so sorting by name ignores case.
            return t.listed.name.toCaseFolded();
        case Players:
            return t.players;
        case Spectators:
            return t.spectators;
        case Game:
            return t.round;
        case RoundTrip:
            // A table with no answer sorts as 1 << 30 ms, which is after every measured time in
            // ascending order.
            return t.roundTripMs.value_or(1 << 30);
        case Address:
            return addressText(t.reachAt, t.listed.port);
        default:
            return {};
        }
    }
    // Checked before the display role, so every column of a silent row is grey.
    if (role == Qt::ForegroundRole && !t.roundTripMs)
        return QColor(Qt::gray);
    if (role != Qt::DisplayRole)
        return {};
    // Built so that the cell texts come from TableModel's formatters and read the same as the
    // local list.
    const TableEntry entry = asEntry(t);
    switch (index.column()) {
    case Name:
        return t.listed.name;
    case Players:
        return TableModel::playersText(entry);
    case Spectators:
        return TableModel::spectatorsText(entry);
    case Game:
        return TableModel::gameText(entry);
    case RoundTrip:
        return t.roundTripMs ? tr("%1 ms").arg(*t.roundTripMs) : tr("no answer");
    case Address:
        return addressText(t.reachAt, t.listed.port);
    default:
        return {};
    }
}

QVariant InternetTables::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Table");
    case Players:
        return tr("Players");
    case Spectators:
        return tr("Spectators");
    case Game:
        return tr("Game");
    case RoundTrip:
        return tr("Ping");
    case Address:
        return tr("Address");
    default:
        return {};
    }
}

QString InternetTables::line(const InternetTable& t)
{
    // Tab-separated, with "-" in place of the round trip when the table never answered.
    return QStringList{t.listed.name,
                       addressText(t.reachAt, t.listed.port),
                       QString::number(t.players),
                       QString::number(t.spectators),
                       QString::number(t.round),
                       t.roundTripMs ? QStringLiteral("%1ms").arg(*t.roundTripMs)
                                     : QStringLiteral("-")}
        .join(u'\t');
}

} // namespace quintara::lobby
