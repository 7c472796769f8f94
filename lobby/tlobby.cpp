/*
 * Builds the lobby window over a Lobby object: a name field, the lobby's own table model shown
 * read-only, a row for adding a table by address, and the action buttons. Each control forwards to
 * a Lobby call, with the selected row as the only state the window adds. The lobby's signals come
 * back as status text in the label and problems in a non-modal warning box. Show, hide and
 * minimise events keep the lobby told whether the window can be seen, and closing saves the
 * player's name.
 */
#include "lobby/tlobby.h"

#include "lobby/lobby.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

namespace quintara::lobby {

namespace {

// Creates a W from the given constructor arguments and sets its object name, so the constructor
// can build and name each child in its initialiser list; the widget has no parent until the layout
// at the end of the constructor places it in this window.
template <typename W, typename... Args> W* named(const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

Tlobby::Tlobby(Lobby& lobby, QWidget* parent)
    : QWidget(parent), lobby_(lobby), edit_name(named<QLineEdit>("edit_name")),
      list_tables(named<QTableView>("list_tables")), edit_address(named<QLineEdit>("edit_address")),
      button_add(named<QPushButton>("button_add", QStringLiteral("Add"))),
      button_host(named<QPushButton>("button_host", QStringLiteral("Host a Table"))),
      button_join(named<QPushButton>("button_join", QStringLiteral("Join"))),
      button_solo(named<QPushButton>("button_solo", QStringLiteral("Play Solo"))),
      button_refresh(named<QPushButton>("button_refresh", QStringLiteral("Refresh"))),
      label_status(named<QLabel>("label_status"))
{
    setObjectName(QStringLiteral("lobby"));
    setWindowTitle(QStringLiteral("Quintara Lobby"));
    resize(720, 420);

    // The field caps typed names at the lobby's own bound, so the text handed on at every
    // keystroke never exceeds it.
    edit_name->setMaxLength(Lobby::kMaxNameLength);
    // The saved name is filled in before textChanged is connected below, so this initial fill is
    // not sent back to setPlayerName.
    edit_name->setText(lobby_.playerName());
    edit_name->setPlaceholderText(QStringLiteral("the name the others see"));
    edit_address->setPlaceholderText(QStringLiteral("host name or address, and :port if not 7772"));
    // Plain text, so status and problem text is shown as it stands and never read as markup.
    label_status->setTextFormat(Qt::PlainText);

    // The view shows the lobby's model directly, so a row number taken from the view is the row
    // joinTable expects.
    list_tables->setModel(&lobby_.tables());
    list_tables->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_tables->setSelectionMode(QAbstractItemView::SingleSelection);
    list_tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_tables->setAlternatingRowColors(true);
    list_tables->setWordWrap(false);
    list_tables->verticalHeader()->hide();
    list_tables->horizontalHeader()->setStretchLastSection(true);
    list_tables->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Your name:")));
    nameRow->addWidget(edit_name, 1);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(QStringLiteral("Another table:")));
    addressRow->addWidget(edit_address, 1);
    addressRow->addWidget(button_add);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button_host);
    buttons->addWidget(button_join);
    buttons->addWidget(button_solo);
    buttons->addStretch(1);
    buttons->addWidget(button_refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(list_tables, 1);
    layout->addLayout(addressRow);
    layout->addLayout(buttons);
    layout->addWidget(label_status);

    // Every edit updates the lobby's name at once; saveName is called only when the window closes.
    connect(edit_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { lobby_.setPlayerName(text); });
    connect(button_host, &QPushButton::clicked, this, [this] { lobby_.hostTable(); });
    // With no row selected this passes -1, but updateJoin keeps the button disabled in that case.
    connect(button_join, &QPushButton::clicked, this, [this] { lobby_.joinTable(selectedRow()); });
    // Activating a row (double-click or Enter) joins it without going through the Join button.
    connect(list_tables, &QTableView::activated, this,
            [this](const QModelIndex& index) { lobby_.joinTable(index.row()); });
    connect(button_solo, &QPushButton::clicked, this, [this] { lobby_.playSolo(); });
    connect(button_refresh, &QPushButton::clicked, this, [this] { lobby_.refresh(); });
    connect(button_add, &QPushButton::clicked, this, &Tlobby::addAddress);
    connect(edit_address, &QLineEdit::returnPressed, this, &Tlobby::addAddress);
    connect(&lobby_, &Lobby::status, label_status, &QLabel::setText);
    connect(&lobby_, &Lobby::problem, this, &Tlobby::showProblem);
    // The selection model only exists once setModel has run, so this connection must follow it.
    connect(list_tables->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tlobby::updateJoin);
    // A removal or reset can take the selected row away, so the Join button is checked again then
    // as well.
    connect(&lobby_.tables(), &QAbstractItemModel::rowsRemoved, this, &Tlobby::updateJoin);
    connect(&lobby_.tables(), &QAbstractItemModel::modelReset, this, &Tlobby::updateJoin);
    // Sets the initial state: nothing is selected yet, so Join starts disabled.
    updateJoin();
    // With no network targets to search, the first status tells the user to add tables by address.
    label_status->setText(lobby_.finder().targets().isEmpty()
                              ? QStringLiteral("No local network to look on: add a table by its "
                                               "address below.")
                              : QStringLiteral("Looking for tables on the local network..."));
}

// Each of these events passes through to the base class and then tells the lobby whether the
// window can currently be seen.
void Tlobby::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateActive();
}

void Tlobby::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateActive();
}

void Tlobby::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring arrive only as a window state change, not as hide or show.
    if (event->type() == QEvent::WindowStateChange)
        updateActive();
}

void Tlobby::closeEvent(QCloseEvent* event)
{
    // The name is saved before the base class handles the close.
    lobby_.saveName();
    QWidget::closeEvent(event);
}

void Tlobby::updateActive()
{
    // A minimised window counts as not visible, even though isVisible is still true.
    lobby_.setVisible(isVisible() && !isMinimized());
}

void Tlobby::updateJoin()
{
    button_join->setEnabled(selectedRow() >= 0);
}

int Tlobby::selectedRow() const
{
    // SingleSelection with SelectRows allows at most one selected row; an empty selection gives
    // -1.
    const QModelIndexList rows = list_tables->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Tlobby::addAddress()
{
    // The raw text goes to the lobby unparsed; interpreting it is Lobby::addAddress's job.
    lobby_.addAddress(edit_address->text());
}

void Tlobby::showProblem(const QString& text)
{
    // The status label also keeps the text, so it stays on view after the box is dismissed.
    label_status->setText(text);
    // While a box is still held, its text is replaced and it is raised, so repeated problems never
    // stack up as several boxes.
    if (box_) {
        box_->setText(text);
        box_->raise();
        return;
    }
    // The box is parented to this window, deletes itself when closed and is non-modal, so the
    // lobby stays usable while it is open.
    box_ = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box_->setObjectName(QStringLiteral("box_problem"));
    box_->setTextFormat(Qt::PlainText);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    box_->show();
}

} // namespace quintara::lobby
