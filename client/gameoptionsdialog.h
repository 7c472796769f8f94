#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace quintara::client {

class UpDown;

// The hosting player's game options: the number of rounds, whether the table is listed
// publicly, and START GAME.
class GameOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameOptionsDialog(QWidget* parent = nullptr);

    int rounds() const;
    void setRounds(int rounds); // brought into 1..10
    QString roundsText() const;

    void onStartClicked();

    // The choice to list the table in the public directory, offered only at a table other
    // machines can reach; taking the offer away clears the choice.
    void offerPublic(bool offered);
    bool listedPublicly() const;

signals:
    void startRequested(const QString& rounds);
    // Once the dialog has closed after a start.
    void started();
    void publicChanged(bool listed);

protected:
    // Up and Down step the rounds as the arrows do; Enter starts the game, as the start
    // button (which has the focus) does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* edit_;
    UpDown* roundsUpDown_;
    QCheckBox* publicBox_;
};

} // namespace quintara::client
