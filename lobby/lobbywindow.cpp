/*
 * Builds the lobby window over a Lobby: a name field, two tabs (the local table list and the
 * Internet panel), an address row, the action buttons and a status line. The window mostly
 * forwards: buttons and row activations call the Lobby, and its status and problem signals come
 * back to the status label and a warning box. Join and Watch act on whichever tab is current and
 * are enabled only while a row is chosen there. Showing, hiding and minimising all go through
 * updateActive, so the lobby asks for tables only while the window can be seen.
 */
#include "lobby/lobbywindow.h"

#include "lobby/internetpanel.h"
#include "lobby/lobby.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace quintara::lobby {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LobbyWindow)
};

} // namespace

namespace {

// Gives each widget an object name, so it can be found by that name, for example with findChild.
template <typename W, typename... Args> W* named(const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

LobbyWindow::LobbyWindow(Lobby& lobby, QWidget* parent)
    : QWidget(parent), lobby_(lobby), nameEdit_(named<QLineEdit>("edit_name")),
      tableList_(named<QTableView>("list_tables")), lists_(named<QTabWidget>("tabs_lists")),
      internetPanel_(new InternetPanel(lobby)), addressEdit_(named<QLineEdit>("edit_address")),
      addButton_(named<QPushButton>("button_add", Text::tr("Add"))),
      hostButton_(named<QPushButton>("button_host", Text::tr("Host a Table"))),
      joinButton_(named<QPushButton>("button_join", Text::tr("Join"))),
      watchButton_(named<QPushButton>("button_watch", Text::tr("Watch"))),
      soloButton_(named<QPushButton>("button_solo", Text::tr("Play Solo"))),
      refreshButton_(named<QPushButton>("button_refresh", Text::tr("Refresh"))),
      statusLabel_(named<QLabel>("label_status"))
{
    setObjectName(QStringLiteral("lobby"));
    setWindowTitle(Text::tr("Quintara Lobby"));
    resize(720, 420);

    // Matches the length the Lobby cuts names to.
    nameEdit_->setMaxLength(Lobby::kMaxNameLength);
    nameEdit_->setText(lobby_.playerName());
    nameEdit_->setPlaceholderText(Text::tr("the name the others see"));
    addressEdit_->setPlaceholderText(Text::tr("host name or address, and :port if not 7772"));
    // Plain text, so names and addresses inside messages are never read as markup.
    statusLabel_->setTextFormat(Qt::PlainText);

    tableList_->setModel(&lobby_.tables());
    tableList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableList_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableList_->setAlternatingRowColors(true);
    tableList_->setWordWrap(false);
    tableList_->verticalHeader()->hide();
    tableList_->horizontalHeader()->setStretchLastSection(true);
    tableList_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(Text::tr("Your name:")));
    nameRow->addWidget(nameEdit_, 1);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(Text::tr("Another table:")));
    addressRow->addWidget(addressEdit_, 1);
    addressRow->addWidget(addButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hostButton_);
    buttons->addWidget(joinButton_);
    buttons->addWidget(watchButton_);
    buttons->addWidget(soloButton_);
    buttons->addStretch(1);
    buttons->addWidget(refreshButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    lists_->addTab(tableList_, tr("Local Network"));
    lists_->addTab(internetPanel_, tr("Internet"));
    layout->addWidget(lists_, 1);
    layout->addLayout(addressRow);
    layout->addLayout(buttons);
    layout->addWidget(statusLabel_);

    // Every keystroke updates the lobby's name; it is stored only when a game starts or the window
    // closes.
    connect(nameEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { lobby_.setPlayerName(text); });
    connect(hostButton_, &QPushButton::clicked, this, [this] { lobby_.hostTable(); });
    connect(joinButton_, &QPushButton::clicked, this, [this] { join(false); });
    watchButton_->setToolTip(Text::tr("Join only to watch: from a free seat, where the "
                                      "computer plays for you, or as a spectator"));
    connect(watchButton_, &QPushButton::clicked, this, [this] { join(true); });
    connect(tableList_, &QTableView::activated, this,
            [this](const QModelIndex& index) { lobby_.joinTable(index.row()); });
    connect(soloButton_, &QPushButton::clicked, this, [this] { lobby_.playSolo(); });
    connect(refreshButton_, &QPushButton::clicked, this, [this] {
        // Refresh acts only on the tab being shown.
        if (onInternetList())
            internetPanel_->refresh();
        else
            lobby_.refresh();
    });
    connect(internetPanel_, &InternetPanel::activated, this,
            [this](int row) { lobby_.joinInternetTable(row, false); });
    connect(internetPanel_, &InternetPanel::selectionChanged, this, &LobbyWindow::updateJoin);
    // Switching tabs changes which selection counts, so the buttons are checked again.
    connect(lists_, &QTabWidget::currentChanged, this, &LobbyWindow::updateJoin);
    connect(addButton_, &QPushButton::clicked, this, &LobbyWindow::addAddress);
    connect(addressEdit_, &QLineEdit::returnPressed, this, &LobbyWindow::addAddress);
    connect(&lobby_, &Lobby::status, statusLabel_, &QLabel::setText);
    connect(&lobby_, &Lobby::problem, this, &LobbyWindow::showProblem);
    connect(tableList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LobbyWindow::updateJoin);
    // Rows can vanish or the model can be reset under the selection, so the buttons are checked
    // again then too.
    connect(&lobby_.tables(), &QAbstractItemModel::rowsRemoved, this, &LobbyWindow::updateJoin);
    connect(&lobby_.tables(), &QAbstractItemModel::modelReset, this, &LobbyWindow::updateJoin);
    // Sets the buttons' first state, disabled while nothing is chosen.
    updateJoin();
    // With no targets, for example no broadcast address, the local list can only be filled by
    // typing an address.
    statusLabel_->setText(lobby_.finder().targets().isEmpty()
                              ? Text::tr("No local network to look on: add a table by its "
                                         "address below.")
                              : Text::tr("Looking for tables on the local network..."));
}

void LobbyWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateActive();
}

void LobbyWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateActive();
}

void LobbyWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimising is a change of window state, not a hide, so it is caught here.
    if (event->type() == QEvent::WindowStateChange)
        updateActive();
}

void LobbyWindow::closeEvent(QCloseEvent* event)
{
    // Closing stores the name even if no game was started.
    lobby_.saveName();
    QWidget::closeEvent(event);
}

void LobbyWindow::updateActive()
{
    // A minimised window counts as hidden, so the lobby stops asking.
    lobby_.setVisible(isVisible() && !isMinimized());
}

void LobbyWindow::updateJoin()
{
    joinButton_->setEnabled(selectedRow() >= 0);
    watchButton_->setEnabled(selectedRow() >= 0);
}

int LobbyWindow::selectedRow() const
{
    if (onInternetList())
        return internetPanel_->selectedRow();
    const QModelIndexList rows = tableList_->selectionModel()->selectedRows();
    // Single selection, so there is at most one chosen row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool LobbyWindow::onInternetList() const
{
    return lists_->currentWidget() == internetPanel_;
}

void LobbyWindow::join(bool watch)
{
    if (onInternetList())
        lobby_.joinInternetTable(selectedRow(), watch);
    else if (watch)
        lobby_.watchTable(selectedRow());
    else
        lobby_.joinTable(selectedRow());
}

void LobbyWindow::addAddress()
{
    lobby_.addAddress(addressEdit_->text());
}

void LobbyWindow::showProblem(const QString& text)
{
    statusLabel_->setText(text);
    // Only one box at a time: a later problem replaces its text and brings it to the front.
    if (box_) {
        box_->setText(text);
        box_->raise();
        return;
    }
    box_ = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box_->setObjectName(QStringLiteral("box_problem"));
    box_->setTextFormat(Qt::PlainText);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    // Non-modal, so the lobby window can still be used while the warning is open.
    box_->setWindowModality(Qt::NonModal);
    box_->show();
}

} // namespace quintara::lobby
