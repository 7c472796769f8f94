#pragma once

#include "lobby/directoryreader.h"
#include "lobby/tablemodel.h"
#include "net/directorymessages.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <functional>
#include <optional>

class QUdpSocket;

namespace quintara::lobby {

struct InternetTable
{
    net::ListedTable listed;
    // Measured with the table discovery query; empty until the table answered.
    std::optional<int> roundTripMs;
    // The address that answered first (the quicker way there), else the listed one.
    QHostAddress reachAt;
    // Seats as the table itself told them, fresher than the directory's.
    int players = 0;
    int spectators = 0;
    int round = 0;
    int rounds = 0;

    JoinAs joinAs() const;
};

// The public tables from the directory, one row each, with the round-trip time to each table
// measured by the table discovery query (which also brings its seats up to date). Sorting and
// filtering by name are the view's, through kSortRole.
class InternetTables : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Players, Spectators, Game, RoundTrip, Address, ColumnCount };
    // A value that sorts as the column should (numbers as numbers, no answer last).
    static constexpr int kSortRole = Qt::UserRole;
    // Tables that do not answer within this long show no round-trip time.
    static constexpr int kProbeMs = 2000;

    explicit InternetTables(QObject* parent = nullptr);

    // Where the directory is; no directory, no list.
    void setDirectory(const QString& host, quint16 port);
    QString directoryText() const;
    // Reads the list again (tables whose names contain `filter`, in any case) and asks every
    // table for its round-trip time.
    void refresh(const QString& filter = {});
    bool isReading() const { return reader_.isReading(); }
    int total() const { return total_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const InternetTable& table(int row) const { return tables_.at(row); }

    // One line per table for scripts: name, address, players, spectators, round, round trip.
    static QString line(const InternetTable& table);

signals:
    // The list came: `count` tables of `total` that match.
    void listed(int count, int total);
    void failed(const QString& reason);
    // Every table answered, or had kProbeMs to.
    void probed();

private:
    void received(const QList<net::ListedTable>& tables, int total);
    void probeAll();
    void finishProbe(int round);
    QUdpSocket* socketFor(const QHostAddress& address);
    void readAnswers(QUdpSocket* socket);

    DirectoryReader reader_;
    QString host_;
    quint16 port_ = 0;
    QList<InternetTable> tables_;
    int total_ = 0;
    QUdpSocket* v4_ = nullptr;
    QUdpSocket* v6_ = nullptr;
    // The query sent to each table: nonce -> row, and when the round of queries went out.
    QHash<quint32, int> asked_;
    QElapsedTimer sentAt_;
    int probeRound_ = 0;
    bool probeDone_ = true;
};

} // namespace quintara::lobby
