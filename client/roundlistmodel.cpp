/*
 * Shows a list of round summaries, kept in the order it was given, as a flat read-only table whose
 * rows run backwards, so row 0 is the last summary in the list. roundAt and rowOf convert between
 * rows and list positions, data builds each cell from one summary, and setRounds swaps the whole
 * list inside a model reset so that attached views fetch everything again.
 */
#include "client/roundlistmodel.h"

#include <QLocale>

namespace quintara::client {

void RoundListModel::setRounds(QList<records::RoundSummary> rounds)
{
    beginResetModel();
    rounds_ = std::move(rounds);
    endResetModel();
}

const records::RoundSummary* RoundListModel::roundAt(int row) const
{
    if (row < 0 || row >= rounds_.size())
        return nullptr;
    // Rows count from the end of the list: with 5 rounds, row 0 is rounds_[4] and row 4 is
    // rounds_[0].
    return &rounds_[rounds_.size() - 1 - row];
}

int RoundListModel::rowOf(qint64 id) const
{
    // Searching from the end finds the lowest row when an id appears more than once; with 3
    // rounds, a match at position 0 gives row 2.
    for (qsizetype i = rounds_.size() - 1; i >= 0; --i)
        if (rounds_[i].id == id)
            return static_cast<int>(rounds_.size() - 1 - i);
    return -1;
}

int RoundListModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, so no item ever has children.
    return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
}

int RoundListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RoundListModel::formName(const QString& form)
{
    if (form == records::kSoloForm)
        return tr("Solo");
    if (form == records::kTableForm)
        return tr("Table");
    if (form == records::kDailyForm)
        return tr("Day's deal");
    // A form string that is not one of the known constants is shown unchanged.
    return form;
}

QVariant RoundListModel::data(const QModelIndex& index, int role) const
{
    // A row out of range gives null here, and so an empty value for every role.
    const records::RoundSummary* round = roundAt(index.row());
    if (!round)
        return {};
    // The id role is answered for any column, before the alignment and display checks.
    if (role == kIdRole)
        return round->id;
    if (role == Qt::TextAlignmentRole && index.column() == Points)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date:
        return QLocale().toString(round->playedAt().toLocalTime(), QLocale::ShortFormat);
    case Form:
        return formName(round->form);
    case Points:
        // An unfinished round shows a word in place of its score.
        return round->finished ? QString::number(round->score) : tr("unfinished");
    case Opponents: {
        QStringList names;
        for (const records::RoundSummary::Opponent& o : round->opponents)
            names.append(o.name);
        return names.join(QStringLiteral(", "));
    }
    case DailyDeal:
        return round->dailyDate;
    default:
        return {};
    }
}

QVariant RoundListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date:
        return tr("Date");
    case Form:
        return tr("Form");
    case Points:
        return tr("Points");
    case Opponents:
        return tr("Opponents");
    case DailyDeal:
        return tr("Day's deal");
    default:
        return {};
    }
}

} // namespace quintara::client
