#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace quintara::lobby {

class Lobby;

// The Internet list of the lobby's window: the public tables from the directory, sortable by
// any column, filtered by name as the player types. It only shows them; joining goes through
// the lobby.
class InternetPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InternetPanel(Lobby& lobby, QWidget* parent = nullptr);

    // The chosen table's row in the lobby's Internet list, -1 when none is chosen.
    int selectedRow() const;
    void refresh();

signals:
    void selectionChanged();
    void activated(int row);

private:
    Lobby& lobby_;
    QLineEdit* filterEdit_;
    QTableView* tableList_;
    QLabel* statusLabel_;
    QSortFilterProxyModel* sorted_;
};

} // namespace quintara::lobby
