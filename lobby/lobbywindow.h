#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QTableView;
class QTabWidget;

namespace quintara::lobby {

class InternetPanel;
class Lobby;

// The lobby's window: the player's name, the tables found, and one click to host, join or play
// alone. It only shows the lobby and forwards clicks; it asks for tables while it can be seen.
class LobbyWindow : public QWidget
{
    Q_OBJECT

public:
    explicit LobbyWindow(Lobby& lobby, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateActive();
    void updateJoin();
    int selectedRow() const;
    bool onInternetList() const;
    void join(bool watch);
    void addAddress();
    // One box at a time: a second problem replaces the text of the open one.
    void showProblem(const QString& text);

    Lobby& lobby_;
    QLineEdit* nameEdit_;
    QTableView* tableList_;
    QTabWidget* lists_;
    InternetPanel* internetPanel_;
    QLineEdit* addressEdit_;
    QPushButton* addButton_;
    QPushButton* hostButton_;
    QPushButton* joinButton_;
    QPushButton* watchButton_;
    QPushButton* soloButton_;
    QPushButton* refreshButton_;
    QLabel* statusLabel_;
    QPointer<QMessageBox> box_;
};

} // namespace quintara::lobby
