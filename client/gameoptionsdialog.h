#pragma once

#include <QDialog>

class QLineEdit;

namespace quintara::client {

class UpDown;

// The hosting player's game options: the number of rounds, and START GAME.
class GameOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameOptionsDialog(QWidget* parent = nullptr);

    int rounds() const;
    void setRounds(int rounds); // brought into 1..10
    QString roundsText() const;

    void onStartClicked();

signals:
    void startRequested(const QString& rounds);
    // Once the dialog has closed after a start.
    void started();

protected:
    // Up and Down step the rounds as the arrows do; Enter starts the game, as the start
    // button (which has the focus) does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* edit_;
    UpDown* roundsUpDown_;
};

} // namespace quintara::client
