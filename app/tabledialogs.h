#pragma once

// The dialogs that take the window to a table: what happened to the last one, and where to go
// next. They only show and forward; the table switcher acts on their requests.

#include "client/tablestatus.h"
#include "net/hostaddress.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quintara::app {

// Says why the window is not at a table any more and offers the ways on. It never blocks the
// window: the table, the chat and the menus stay usable behind it.
class ConnectionEndedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectionEndedDialog(QWidget* parent = nullptr);

    void showReport(const client::TableEndReport& report);
    QString text() const;

signals:
    void retryRequested();
    void joinRequested();
    void hostRequested();
    void soloRequested();

private:
    QLabel* text_;
    QPushButton* retry_;
};

// The player's name and a table's address in any form; Join or Watch.
class JoinTableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit JoinTableDialog(QWidget* parent = nullptr);

    // Fills the fields and shows the dialog.
    void ask(const QString& name, const QString& address);
    QString problem() const;

signals:
    void joinRequested(const QString& name, const quintara::net::HostAndPort& address, bool watch);

private:
    void submit(bool watch);

    QLineEdit* name_;
    QLineEdit* address_;
    QLabel* problem_;
};

// The player's name and the port to host a table on.
class HostTableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HostTableDialog(QWidget* parent = nullptr);

    void ask(const QString& name, quint16 port);
    QString problem() const;

signals:
    void hostRequested(const QString& name, quint16 port);

private:
    void submit();

    QLineEdit* name_;
    QSpinBox* port_;
    QLabel* problem_;
};

// The name as a table shows it, or empty with the reason in `problem`.
QString checkedPlayerName(const QString& typed, QString* problem);

} // namespace quintara::app
