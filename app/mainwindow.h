#pragma once

#include "client/clientcontext.h"
#include "client/messageboxes.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <memory>

namespace quintara::talk {
class ChatController;
class ChatView;
class PhraseController;
class SpectatorController;
class SpyListWindow;
} // namespace quintara::talk

namespace quintara::client {
class GameClient;
class GameHost;
class BestRoundWindow;
class GameOptionsDialog;
} // namespace quintara::client

namespace quintara::app {

struct MainMenu;
class Preferences;
class QuitQuestion;
class WindowPlacer;
class TableLookControl;

// The main window: a frame around the board panel, the chat and the menus. The client, the
// board, the seats and the chat are parts of their own; this window lays them out, carries the
// menu commands and owns the window's own behaviour (minimum size, place, closing).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 785;
    static constexpr int kDefaultHeight = 587;
    static constexpr QSize kPanelSize{775, 537};

    explicit MainWindow(const client::ClientOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The side windows the main window works with; they are created after it.
    struct SideWindows
    {
        client::GameOptionsDialog* optionsDialog = nullptr;
        client::BestRoundWindow* bestRoundWindow = nullptr;
        talk::SpyListWindow* spyListWindow = nullptr;
        QWidget* about = nullptr;
        QWidget* help = nullptr;
        QWidget* phrases = nullptr;
        QWidget* download = nullptr;
        QWidget* tallyWindow = nullptr;
    };
    void attach(const SideWindows& windows);
    const SideWindows& sideWindows() const { return windows_; }
    void setGameHost(client::GameHost* host);
    // The command line the window starts with when first shown (without the program name).
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }
    // Off for a window that is only looked at (the screenshot tool): showing it then starts
    // nothing.
    void setStartOnShow(bool start) { startOnShow_ = start; }

    client::ClientContext& context() { return context_; }
    client::GameClient& game() { return *game_; }
    talk::ChatView& chat();
    talk::ChatController& talk() { return *chat_; }
    talk::PhraseController& phrases() { return *phrases_; }
    talk::SpectatorController& spectators() { return *spectators_; }
    QWidget* boardPanel() const { return panel_; }

    // Computer players' move interval in milliseconds: 2000, 1000 or 500.
    int botSpeed() const { return botSpeed_; }
    // Sets the value and ticks its item, without saving.
    void setBotSpeed(int milliseconds);
    // How computer players play: 0 Classic (Klot's rules), 1 Expert.
    int botSkill() const { return botSkill_; }
    // Sets the skill and its tick without saving; anything but 1 is Classic.
    void setBotSkill(int skill);
    // The names shown for the other players' seats, from the top seat down; empty seats left out.
    QStringList seatedOthers();

    // The settings file: loaded when the host announces this player, saved on every change.
    Preferences& preferences() { return *preferences_; }
    // What closing asks while a game is in progress.
    QuitQuestion& quitQuestion() { return *quitQuestion_; }
    // The look of the table and its side windows.
    TableLookControl& looks() { return *looks_; }

    // The window's outer bounds, frame included; set before the frame is known, they are made
    // exact once it is.
    QRect bounds() const;
    void setBounds(const QRect& outer);
    // The place and size the window opens with, and Reset Screen Location restores.
    static constexpr QRect kFirstBounds{3, 3, kDefaultWidth, kDefaultHeight};
    // The bounds as last applied from the settings file; all 0 until then.
    QRect rememberedBounds() const { return remembered_; }
    void setRememberedBounds(const QRect& bounds) { remembered_ = bounds; }

    void quit() { close(); }
    // Closes without the quit question: the player already chose to leave for the lobby.
    void leaveForLobby();
    void resetScreenLocation();
    void chooseBotSpeed(int milliseconds);
    void chooseBotSkill(int skill);
    // A later start of the game asked this one to come forward.
    void comeForward();

signals:
    // The window has closed; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void startFromArguments();

    client::ClientContext context_;
    client::MessageBoxes boxes_;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<Preferences> preferences_;
    WindowPlacer* placer_;
    TableLookControl* looks_;
    QWidget* panel_;
    client::GameClient* game_;
    talk::ChatController* chat_;
    talk::PhraseController* phrases_;
    talk::SpectatorController* spectators_;
    QuitQuestion* quitQuestion_;
    SideWindows windows_;
    QStringList arguments_;
    QRect remembered_;
    int botSpeed_ = 1000;
    int botSkill_ = 0;
    bool started_ = false;
    bool startOnShow_ = true;
    bool closing_ = false;
};

} // namespace quintara::app
