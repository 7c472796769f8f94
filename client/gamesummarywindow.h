#pragma once

#include "client/gamerecord.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quintara::client {

// The end of a game at a glance: who won, the standings with every round's points, and the way
// on (New Game for the player who may start one, Close for everybody). Escape closes it.
class GameSummaryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GameSummaryWindow(QWidget* parent = nullptr);

    // Fills the window; `canStartNew` offers New Game (the hosting player).
    void showSummary(const QString& winnerText, const QList<GameRecord::Standing>& standings,
                     int rounds, bool canStartNew);

signals:
    void newGameRequested();

private:
    QLabel* winner_;
    QTableWidget* table_;
    QPushButton* newGame_;
    QPushButton* close_;
};

} // namespace quintara::client
