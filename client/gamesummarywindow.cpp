/*
 * Shows a finished game's winner line above a read-only standings table with New Game and Close
 * buttons. showSummary rebuilds the table from GameRecord standings each time it is called:
 * columns Place, Player, R1..Rn and Total, so a game of n rounds has n + 3 columns. canStartNew
 * decides whether New Game is shown and which button gets the default role and the focus; choosing
 * New Game accepts the dialog before emitting newGameRequested.
 */
#include "client/gamesummarywindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GameSummaryWindow)
};

} // namespace

namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    // Only enabled: cells can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(align);
    return item;
}

QString placeText(int place)
{
    switch (place) {
    case 1:
        return Text::tr("1st");
    case 2:
        return Text::tr("2nd");
    case 3:
        return Text::tr("3rd");
    default:
        // 4 gives "4th".
        return Text::tr("%1th").arg(place);
    }
}

} // namespace

GameSummaryWindow::GameSummaryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gamesummary"));
    setWindowTitle(Text::tr("Game Over"));

    winner_ = new QLabel(this);
    winner_->setObjectName(QStringLiteral("label_summarywinner"));
    winner_->setTextFormat(Qt::PlainText);
    winner_->setAlignment(Qt::AlignCenter);
    QFont big = winner_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    winner_->setFont(big);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("table_standings"));
    table_->setAccessibleName(Text::tr("Standings"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    newGame_ = new QPushButton(Text::tr("&New Game"), this);
    newGame_->setObjectName(QStringLiteral("button_newgame"));
    close_ = new QPushButton(Text::tr("Close"), this);
    close_->setObjectName(QStringLiteral("button_close"));
    // accept() runs first, so the dialog is already closed when newGameRequested is handled.
    connect(newGame_, &QPushButton::clicked, this, [this] {
        accept();
        emit newGameRequested();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(newGame_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(winner_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
}

void GameSummaryWindow::showSummary(const QString& winnerText,
                                    const QList<GameRecord::Standing>& standings, int rounds,
                                    bool canStartNew)
{
    winner_->setText(winnerText);
    // Drops the last game's cells and header labels before the table is rebuilt.
    table_->clear();
    table_->setRowCount(int(standings.size()));
    table_->setColumnCount(rounds + 3);
    QStringList headings{Text::tr("Place"), Text::tr("Player")};
    for (int round = 1; round <= rounds; ++round)
        headings.append(Text::tr("R%1").arg(round));
    headings.append(Text::tr("Total"));
    table_->setHorizontalHeaderLabels(headings);
    for (int round = 1; round <= rounds; ++round)
        table_->horizontalHeaderItem(round + 1)->setToolTip(Text::tr("Round %1").arg(round));
    for (int row = 0; row < standings.size(); ++row) {
        const GameRecord::Standing& s = standings[row];
        table_->setItem(row, 0, cell(placeText(s.place)));
        table_->setItem(row, 1, cell(s.name, Qt::AlignLeft | Qt::AlignVCenter));
        for (int round = 1; round <= rounds; ++round) {
            // A seat with fewer recorded rounds than the table shows "-" in each missing round.
            const auto points = round - 1 < s.rounds.size() ? s.rounds[round - 1] : std::nullopt;
            table_->setItem(row, round + 1,
                            cell(points ? QString::number(*points) : QStringLiteral("-")));
        }
        QTableWidgetItem* total = cell(QString::number(s.total));
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
        // Total is the last column, rounds + 2.
        table_->setItem(row, rounds + 2, total);
    }
    // Without New Game, Close becomes the default button, so Enter closes the dialog.
    newGame_->setVisible(canStartNew);
    newGame_->setDefault(canStartNew);
    close_->setDefault(!canStartNew);
    adjustSize();
    show();
    raise();
    activateWindow();
    (canStartNew ? newGame_ : close_)->setFocus();
}

} // namespace quintara::client
