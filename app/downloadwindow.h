#pragma once

// The lobby window: offered beside a player's first solo game, it gets the lobby program
// (download and install, where this build can check the installer), lets the player go on alone,
// or closes the game and opens the lobby to play with others.

#include "app/lobbyadvert.h"
#include "app/lobbysetup.h"
#include "client/messageboxes.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace quintara::app {

class LobbyDownload;

class DownloadWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadWindow(QWidget* parent);

    void setSetup(const LobbySetup& setup);
    LobbyDownload& download() { return *download_; }
    // Whether a game is under way, so "Play with Others" asks before closing it.
    void setGameRunning(std::function<bool()> running) { gameRunning_ = std::move(running); }

    // A solo start: shows the window beside the table, without taking the keyboard from it, if
    // the facts say so, and notes in the settings file that it has been shown.
    void offer(const AdvertFacts& facts);
    // The menu command: shows the window and brings it forward.
    void showAndRaise();
    // The player started a game: the window steps aside unless it is downloading.
    void stepAside();

    void onGetClicked();
    void onAbortClicked();
    void onPlayClicked() { hide(); }
    void onLobbyClicked();
    // The game is closing: a running download ends and nothing is installed.
    void cancelDownload();

signals:
    // The game should close the way File, Exit closes it.
    void exitRequested();

private:
    void placeBesideTheTable();
    void openLobby(const QString& lobby);

    LobbyDownload* download_;
    client::MessageBoxes errors_;
    client::MessageBoxes failures_;
    client::MessageBoxes notices_;
    QPushButton* getButton_;
    QPushButton* abortButton_;
    QLabel* lobbyState_;
    QLabel* others_;
    QLabel* progressLabel_;
    QLabel* fileNameLabel_;
    QLabel* activityLabel_;
    std::function<bool()> gameRunning_;
};

} // namespace quintara::app
