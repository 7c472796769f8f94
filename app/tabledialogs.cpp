/*
 * Builds three dialogs for moving between tables, and the name check that two of them share. The
 * connection-ended dialog shows a report and hides itself before it emits the way on that the
 * player chose. The join and host dialogs are filled by ask and check their fields on submit. They
 * show any problem in a red label inside the dialog, and they hide and emit only once the input
 * passes. None of the dialogs acts on its own signals.
 */
#include "app/tabledialogs.h"

#include "net/discovery.h"
#include "net/protocol.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TableDialogs)
};

} // namespace

namespace {

// Creates any widget from the given constructor arguments and gives it an object name, so each
// control can be found by that name. The widget gets its parent when it is laid out.
template <typename W, typename... Args> W* named(const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The shared problem line is plain text, so a typed address is shown as typed and never as rich
// text. It wraps long reasons and stays hidden until showProblem gives it text.
QLabel* problemLabel()
{
    auto* label = named<QLabel>("label_problem");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(160, 0, 0));
    label->setPalette(p);
    label->hide();
    return label;
}

void showProblem(QLabel* label, const QString& text)
{
    label->setText(text);
    // An empty text both clears and hides the label, so passing {} is how the dialogs reset it.
    label->setVisible(!text.isEmpty());
}

} // namespace

QString checkedPlayerName(const QString& typed, QString* problem)
{
    // The name is cleaned with net::kMaxTableName as its limit. An empty result is the only
    // failure, and problem is written only then, and only if a pointer was given.
    QString name = net::cleanPeerName(typed, net::kMaxTableName);
    if (name.isEmpty() && problem)
        *problem = Text::tr("Type your name first: it is what the others at the table see.");
    return name;
}

ConnectionEndedDialog::ConnectionEndedDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog_tableend"));
    setModal(false);
    setWindowModality(Qt::NonModal);
    text_ = named<QLabel>("label_tableend");
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(360);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    retry_ = named<QPushButton>("button_retry", Text::tr("Reconnect"));
    auto* join = named<QPushButton>("button_joinother", Text::tr("Join Another Table..."));
    auto* host = named<QPushButton>("button_hosttable", Text::tr("Host a Table..."));
    auto* solo = named<QPushButton>("button_playsolo", Text::tr("Play Solo"));
    auto* close = named<QPushButton>("button_close", Text::tr("Close"));
    close->setToolTip(Text::tr("Stay here; the File menu offers the same choices"));

    auto* buttons = new QHBoxLayout;
    // Auto-default is off on the four choices, so Enter does not fall to whichever button has
    // focus. showReport sets the one default itself.
    for (QPushButton* b : {retry_, join, host, solo}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    // Each choice hides the dialog before it emits, so whatever handles the signal finds the
    // dialog already out of the way.
    connect(retry_, &QPushButton::clicked, this, [this] {
        hide();
        emit retryRequested();
    });
    connect(join, &QPushButton::clicked, this, [this] {
        hide();
        emit joinRequested();
    });
    connect(host, &QPushButton::clicked, this, [this] {
        hide();
        emit hostRequested();
    });
    connect(solo, &QPushButton::clicked, this, [this] {
        hide();
        emit soloRequested();
    });
    // Close only hides the dialog and emits nothing. The next showReport refills and shows it
    // again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

void ConnectionEndedDialog::showReport(const client::TableEndReport& report)
{
    setWindowTitle(report.title);
    text_->setText(report.text);
    retry_->setText(report.retryLabel);
    // An empty retry label means no retry is offered. The button is hidden, and Join Another
    // Table, found by its object name, becomes the default instead.
    retry_->setVisible(!report.retryLabel.isEmpty());
    (report.retryLabel.isEmpty() ? findChild<QPushButton*>(QStringLiteral("button_joinother"))
                                 : retry_)
        ->setDefault(true);
    // adjustSize comes before show because the title, the text and the retry label change with
    // each report.
    adjustSize();
    show();
    raise();
}

QString ConnectionEndedDialog::text() const
{
    return text_->text();
}

JoinTableDialog::JoinTableDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog_join"));
    setWindowTitle(Text::tr("Join a Table"));
    name_ = named<QLineEdit>("edit_name");
    // The field's limit matches the name check's, so the field never holds more than the check
    // would keep.
    name_->setMaxLength(static_cast<int>(net::kMaxTableName));
    address_ = named<QLineEdit>("edit_address");
    address_->setPlaceholderText(
        Text::tr("host name or address, and :port if not %1").arg(net::kDefaultPort));
    address_->setMinimumWidth(260);
    problem_ = problemLabel();

    auto* join = named<QPushButton>("button_join", Text::tr("Join"));
    auto* watch = named<QPushButton>("button_watch", Text::tr("Watch"));
    watch->setToolTip(Text::tr("Join only to watch: the computer plays your seat, or you "
                               "take a spectator's seat at a full table"));
    auto* cancel = named<QPushButton>("button_cancel", Text::tr("Cancel"));
    join->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(join, QDialogButtonBox::AcceptRole);
    buttons->addButton(watch, QDialogButtonBox::ActionRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* form = new QFormLayout;
    form->addRow(Text::tr("Your name:"), name_);
    form->addRow(Text::tr("Table address:"), address_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);

    connect(join, &QPushButton::clicked, this, [this] { submit(false); });
    connect(watch, &QPushButton::clicked, this, [this] { submit(true); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Editing the address clears an old problem, but editing the name does not.
    connect(address_, &QLineEdit::textEdited, this, [this] { showProblem(problem_, {}); });
}

void JoinTableDialog::ask(const QString& name, const QString& address)
{
    name_->setText(name);
    address_->setText(address);
    showProblem(problem_, {});
    (name.isEmpty() ? name_ : address_)->setFocus();
    address_->selectAll();
    show();
    raise();
    activateWindow();
}

QString JoinTableDialog::problem() const
{
    return problem_->text();
}

void JoinTableDialog::submit(bool watch)
{
    QString problem;
    const QString name = checkedPlayerName(name_->text(), &problem);
    // The address is parsed only when the name passed. So problem carries the name's reason in one
    // case and the parser's reason in the other, and a bad name reaches the same early return
    // through nullopt.
    const auto address =
        name.isEmpty() ? std::nullopt : net::parseHostAndPort(address_->text(), &problem);
    if (!address) {
        showProblem(problem_, problem);
        return;
    }
    hide();
    // watch tells Join from Watch. The address sent is the parsed host and port, not the typed
    // text.
    emit joinRequested(name, *address, watch);
}

HostTableDialog::HostTableDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog_host"));
    setWindowTitle(Text::tr("Host a Table"));
    name_ = named<QLineEdit>("edit_name");
    name_->setMaxLength(static_cast<int>(net::kMaxTableName));
    port_ = named<QSpinBox>("edit_port");
    // The range 1 to 65535 keeps 0 from ever being submitted, and every value fits in a quint16.
    port_->setRange(1, 65535);
    // A screen reader names the field, not only its number.
    port_->setAccessibleName(Text::tr("Port"));
    if (auto* digits = port_->findChild<QLineEdit*>())
        digits->setAccessibleName(Text::tr("Port"));
    port_->setToolTip(
        Text::tr("The others join you at this port; %1 unless it is taken").arg(net::kDefaultPort));
    problem_ = problemLabel();

    auto* host = named<QPushButton>("button_host", Text::tr("Host"));
    auto* cancel = named<QPushButton>("button_cancel", Text::tr("Cancel"));
    host->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(host, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto* form = new QFormLayout;
    form->addRow(Text::tr("Your name:"), name_);
    form->addRow(Text::tr("Port:"), port_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);

    connect(host, &QPushButton::clicked, this, &HostTableDialog::submit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void HostTableDialog::ask(const QString& name, quint16 port)
{
    name_->setText(name);
    // A port of 0 means none was given, so the field falls back to net::kDefaultPort.
    port_->setValue(port == 0 ? net::kDefaultPort : port);
    showProblem(problem_, {});
    name_->setFocus();
    show();
    raise();
    activateWindow();
}

QString HostTableDialog::problem() const
{
    return problem_->text();
}

void HostTableDialog::submit()
{
    QString problem;
    const QString name = checkedPlayerName(name_->text(), &problem);
    if (name.isEmpty()) {
        showProblem(problem_, problem);
        return;
    }
    hide();
    // The spin box's range guarantees that this cast keeps the value unchanged.
    emit hostRequested(name, static_cast<quint16>(port_->value()));
}

} // namespace quintara::app
