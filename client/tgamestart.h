#pragma once

#include <QDialog>

class QLineEdit;

namespace quintara::client {

class UpDown;

// The hosting player's game options: the number of rounds, and START GAME.
class Tgamestart : public QDialog
{
    Q_OBJECT

public:
    explicit Tgamestart(QWidget* parent = nullptr);

    int rounds() const;
    void setRounds(int rounds); // brought into 1..10
    QString roundsText() const;

    void button_startClick();

signals:
    void startRequested(const QString& rounds);
    // Once the dialog has closed after a start.
    void started();

private:
    QLineEdit* edit_;
    UpDown* updown_;
};

} // namespace quintara::client
