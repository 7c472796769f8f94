#pragma once

// The lobby window: shown beside every solo game, it offers to download and install the lobby
// program, to go on alone, or to close the game and open the lobby to play with others.

#include "app/lobbysetup.h"
#include "client/messageboxes.h"

#include <QDialog>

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
    LobbyDownload* download_;
    client::MessageBoxes errors_;
    client::MessageBoxes failures_;
    client::MessageBoxes notices_;
    QPushButton* getButton_;
    QPushButton* abortButton_;
    QLabel* progressLabel_;
    QLabel* fileNameLabel_;
    QLabel* activityLabel_;
};

} // namespace quintara::app
