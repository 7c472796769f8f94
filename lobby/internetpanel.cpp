/*
 * Shows the lobby's InternetTables through a sort and filter proxy in a single-selection table,
 * with a filter field above and a status line below. Typing narrows the shown rows at once, and
 * after a 500 ms pause the lobby asks the directory again with the typed text. Rows are mapped
 * back through the proxy before leaving the panel, so activated and selectedRow give rows of the
 * source model. The model's listed and failed signals write the status line.
 */
#include "lobby/internetpanel.h"

#include "lobby/lobby.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>

namespace quintara::lobby {

namespace {

// How long typing may pause before the directory is asked for the names typed.
constexpr int kFilterPauseMs = 500;

} // namespace

InternetPanel::InternetPanel(Lobby& lobby, QWidget* parent)
    : QWidget(parent), lobby_(lobby), filterEdit_(new QLineEdit), tableList_(new QTableView),
      statusLabel_(new QLabel), sorted_(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("panel_internet"));
    filterEdit_->setObjectName(QStringLiteral("edit_filter"));
    tableList_->setObjectName(QStringLiteral("list_internet"));
    statusLabel_->setObjectName(QStringLiteral("label_internet"));
    // Plain text, so names and error text from outside are shown as they are, never as markup.
    statusLabel_->setTextFormat(Qt::PlainText);
    filterEdit_->setPlaceholderText(tr("part of a table's name"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setMaxLength(static_cast<int>(net::kMaxFilterText));

    InternetTables& tables = lobby_.internet();
    sorted_->setSourceModel(&tables);
    // Sorts on the model's sort values rather than the shown text.
    sorted_->setSortRole(InternetTables::kSortRole);
    sorted_->setFilterKeyColumn(InternetTables::Name);
    sorted_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    tableList_->setModel(sorted_);
    tableList_->setSortingEnabled(true);
    // The list opens with the busiest tables first.
    tableList_->sortByColumn(InternetTables::Players, Qt::DescendingOrder);
    tableList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableList_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableList_->setAlternatingRowColors(true);
    tableList_->setWordWrap(false);
    tableList_->verticalHeader()->hide();
    tableList_->horizontalHeader()->setStretchLastSection(true);
    tableList_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(tr("Find:")));
    filterRow->addWidget(filterEdit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filterRow);
    layout->addWidget(tableList_, 1);
    layout->addWidget(statusLabel_);

    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setInterval(kFilterPauseMs);
    // Each keystroke restarts the pause, so typing "abc" quickly gives one refresh, 500 ms after
    // the "c".
    connect(filterEdit_, &QLineEdit::textChanged, this, [this, pause](const QString& text) {
        sorted_->setFilterFixedString(text.trimmed());
        pause->start();
    });
    connect(pause, &QTimer::timeout, this, &InternetPanel::refresh);
    connect(tableList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &InternetPanel::selectionChanged);
    // After a reset the view's selection is gone, so listeners check the selection again.
    connect(&tables, &QAbstractItemModel::modelReset, this, &InternetPanel::selectionChanged);
    connect(tableList_, &QTableView::activated, this, [this](const QModelIndex& index) {
        // The proxy's row differs from the model's once sorted or filtered; a table shown first
        // may be the model's third row.
        emit activated(sorted_->mapToSource(index).row());
    });
    connect(&tables, &InternetTables::listed, this, [this](int count, int total) {
        // Example: 50 tables listed of 120 matching gives "50 of 120 public tables".
        statusLabel_->setText(
            count == 0 ? tr("No public table in the directory %1 right now.")
                             .arg(lobby_.internet().directoryText())
            : count < total ? tr("%1 of %2 public tables; type part of a name to find the others.")
                                  .arg(count)
                                  .arg(total)
                            : tr("%n public table(s).", nullptr, count));
    });
    // A failure's reason replaces the status line as it is.
    connect(&tables, &InternetTables::failed, statusLabel_, &QLabel::setText);
    statusLabel_->setText(tables.directoryText().isEmpty()
                              ? tr("No table directory is set.")
                              : tr("Asking the directory %1...").arg(tables.directoryText()));
}

int InternetPanel::selectedRow() const
{
    const QModelIndexList rows = tableList_->selectionModel()->selectedRows();
    // -1 when nothing is selected; single selection keeps it to at most one row.
    return rows.isEmpty() ? -1 : sorted_->mapToSource(rows.first()).row();
}

void InternetPanel::refresh()
{
    // Trimmed as the proxy filter is, so the directory and the local filter match the same text.
    lobby_.refreshInternet(filterEdit_->text().trimmed());
}

} // namespace quintara::lobby
