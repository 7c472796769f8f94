#pragma once

#include "records/recordfile.h"

#include <QAbstractTableModel>
#include <QList>

namespace quintara::client {

// The recorded rounds as a table, newest first: when, how it was played, the points, the
// opponents and the day of a day's deal. Names are shown as the plain text they are.
class RoundListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Form, Points, Opponents, DailyDeal, ColumnCount };
    // The round's id in the record file.
    static constexpr int kIdRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRounds(QList<records::RoundSummary> rounds);
    const records::RoundSummary* roundAt(int row) const;
    int rowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "Solo", "Table", "Day's deal" for a form of the record file; the form as written for one
    // this version does not know.
    static QString formName(const QString& form);

private:
    QList<records::RoundSummary> rounds_; // oldest first, as the file gives them
};

} // namespace quintara::client
