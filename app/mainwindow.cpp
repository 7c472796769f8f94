/*
 * Builds the main window: a felt-painted ground holding a scaled board panel with the logo, the
 * game client and its chat, plus the menu bar wired to the game, the chat and the settings. The
 * constructor's order matters. The game client comes first because buildMenus connects to it and
 * to its chat, phrases and spectators. The menus must exist before Preferences, which takes them,
 * and Preferences must exist before the settings are set into the context and before the look and
 * language controls. Side windows arrive later through attach and may be null. Closing passes the
 * quit question, then settles the bounds, saves the settings, detaches the session and emits
 * closed.
 */
#include "app/mainwindow.h"

#include "app/downloadwindow.h"
#include "app/languagecontrol.h"
#include "app/mainmenu.h"
#include "app/preferences.h"
#include "app/quitquestion.h"
#include "app/tablelookcontrol.h"
#include "app/weblink.h"
#include "app/windowplacer.h"
#include "assets/badges.h"
#include "assets/felt.h"
#include "client/announcer.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/focuskeeper.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/narrator.h"
#include "client/picturewidgets.h"
#include "client/quietcursor.h"
#include "client/scaledpanel.h"
#include "client/seatsview.h"
#include "client/tablelookview.h"
#include "client/tallywindow.h"
#include "rules/grid.h"
#include "talk/chatcontroller.h"
#include "talk/chatentry.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "talk/phraseeditor.h"
#include "talk/spectatorcontroller.h"
#include "talk/spylistwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QtMath>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives Text a static tr() under the context MainWindow, so the logo's description is
    // translated under that name.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

namespace {

// The window's ground: the felt tile repeated, painted for the screen the window is on.
class FeltGround : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Only the exposed rectangle is painted. Passing its top-left corner as the offset anchors the
    // tiles to the widget's origin, so the pieces of a partial repaint line up. The tile is
    // fetched on every paint with the current device pixel ratio and table look.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawTiledPixmap(event->rect(),
                          assets::feltTile(devicePixelRatioF(), client::lookOf(this)),
                          event->rect().topLeft());
    }
};

// Tab goes round the table from the chat entry, where typing starts: the grid first (one Tab
// away), START GAME, the phrase and sound buttons, the smiley button and the chat itself.
void orderTabStops(QWidget* panel)
{
    QStringList stops{QStringLiteral("mychat")};
    // Covers every grid cell, kGridSize times kGridSize of them, named from cellCode.
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            stops.append(QStringLiteral("image_card%1").arg(cellCode(r, c)));
    stops << QStringLiteral("button_start");
    // The ten phrase buttons, b_phrase1 to b_phrase10.
    for (int n = 1; n <= 10; ++n)
        stops.append(QStringLiteral("b_phrase%1").arg(n));
    stops << QStringLiteral("button_smilies") << QStringLiteral("mainchat");
    QWidget* previous = nullptr;
    for (const QString& name : stops) {
        auto* stop = panel->findChild<QWidget*>(name);
        // A widget that is not found is skipped, and the chain carries on from the last one that
        // was found, so one missing button does not break the rest of the order.
        if (!stop)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void showWindow(QWidget* window)
{
    // Side windows may not be attached yet, so a null pointer does nothing.
    if (!window)
        return;
    window->show();
    // raise and activateWindow bring a window that is already open to the front and give it focus.
    window->raise();
    window->activateWindow();
}

} // namespace

MainWindow::MainWindow(const client::ClientOptions& options, QWidget* parent)
    : QMainWindow(parent), boxes_(this)
{
    setObjectName(QStringLiteral("chat"));
    // The table switcher names the player and the table here once the window starts.
    setWindowTitle(QStringLiteral("Quintara"));
    context_.options = options;
    // boxes_ is a member built with this window as its parent, so the notifier lives exactly as
    // long as the window.
    context_.setNotifier(&boxes_);

    auto* ground = new FeltGround(this);
    ground->setObjectName(QStringLiteral("ground"));
    // The table shrinks with the window down to its smallest scale, and no further.
    ground->setMinimumSize(qCeil(kPanelSize.width() * client::ScaledPanel::kSmallestScale) + 4,
                           qCeil(kPanelSize.height() * client::ScaledPanel::kSmallestScale) + 4);
    setCentralWidget(ground);

    // The whole table, chat included, grows with the window as one picture; the chat keeps its
    // reader's text size and shows more lines.
    panel_ = new client::ScaledPanel(kPanelSize, QMargins(1, 1, 3, 3), ground);
    panel_->setObjectName(QStringLiteral("panel_board"));

    auto* logo = new client::PictureBox(panel_);
    logo->setObjectName(QStringLiteral("image_logo"));
    // The logo is placed in the panel's unscaled coordinates; the panel scales it with everything
    // else.
    logo->setGeometry(QRect(QPoint(526, 5), assets::kLogoSize));
    logo->setSource(assets::logo);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setAccessibleName(QStringLiteral("Quintara"));
    logo->setAccessibleDescription(Text::tr("Opens the Quintara web site"));
    connect(logo, &client::PictureBox::clicked, this, [this] { openHomepage(this); });

    game_ = new client::GameClient(context_, panel_);
    // chat_, phrases_ and spectators_ point into the game client, so they stay valid only while
    // game_ does.
    chat_ = &game_->chat();
    phrases_ = &game_->phrases();
    spectators_ = &game_->spectators();
    game_->narrator().listenTo(chat_->view());
    game_->focus().setChatEntry(&chat_->entry());
    game_->announcer().setChatGap(context_.options.scaled(std::chrono::milliseconds(1500)));
    // Until the settings give the chat colour, the entry line writes in the status colour.
    QPalette entry = chat_->entry().palette();
    entry.setColor(QPalette::Text, context_.statusColour);
    chat_->entry().setPalette(entry);

    // The lambda runs at close time rather than now. It reads the session's last plan mode,
    // whether the player is at a table, and whether a game is running.
    quitQuestion_ = new QuitQuestion(this, [this] {
        const client::ClientSession& session = game_->session();
        return quitStake(session.lastPlan().mode, session.atTable(), game_->gameRunning());
    });
    // This must come after game_ and its parts exist, and before Preferences, which takes *menu_.
    buildMenus();
    preferences_ = std::make_unique<Preferences>(*this, *menu_);
    // From here on, the saveSettings calls in the menu handlers reach these Preferences.
    context_.setSettings(preferences_.get());
    looks_ = new TableLookControl(this, *menu_, *preferences_);
    // The control is parented to this window, so it needs no member to keep it alive.
    new LanguageControl(this, *menu_, *preferences_, context_);
    connect(phrases_, &talk::PhraseController::phrasesSaved, this,
            [this](const QStringList& texts) { preferences_->savePhrases(texts); });
    orderTabStops(panel_);
    // Typing goes to the chat until the player moves elsewhere.
    chat_->entry().setFocus();
    new client::QuietCursor(&chat_->entry());
    // reset places the window at kFirstBounds for the first show.
    placer_ = new WindowPlacer(this, kFirstBounds);
    placer_->reset();
}

MainWindow::~MainWindow()
{
    // Detaches the session even when the window is destroyed without going through closeEvent.
    game_->session().detach();
}

void MainWindow::buildMenus()
{
    menu_ = std::make_unique<MainMenu>(menuBar());
    MainMenu& m = *menu_;
    connect(m.startGameAction, &QAction::triggered, game_, &client::GameClient::onStartClicked);
    // startOffered's flag turns the File item on and off.
    connect(game_, &client::GameClient::startOffered, m.startGameAction, &QAction::setEnabled);
    connect(m.exitAction, &QAction::triggered, this, &MainWindow::quit);
    connect(m.playWithOthersAction, &QAction::triggered, this, [this] {
        // qobject_cast yields null when no download window is attached, or when it is of another
        // type, and then the item does nothing.
        if (auto* lobby = qobject_cast<DownloadWindow*>(windows_.download))
            lobby->showAndRaise();
    });

    // toggled fires on a programmatic setChecked as well as on a click. So whatever ticks this
    // item also sets playSounds and saves.
    connect(m.playSoundsAction, &QAction::toggled, this, [this](bool on) {
        context_.playSounds = on;
        context_.settings().saveSettings();
    });
    connect(m.chatterSoundsAction, &QAction::toggled, this, [this](bool on) {
        phrases_->setChatterSounds(on);
        context_.settings().saveSettings();
    });
    // The turn sound items use triggered, which fires only on a user's choice. The group's
    // automatic unticking of the other item therefore starts no second save.
    auto turnSound = [this](client::TurnSound sound) {
        context_.turnSound = sound;
        context_.settings().saveSettings();
    };
    connect(m.classicTurnSoundAction, &QAction::triggered, this,
            [turnSound] { turnSound(client::TurnSound::Classic); });
    connect(m.newTurnSoundAction, &QAction::triggered, this,
            [turnSound] { turnSound(client::TurnSound::New); });
    // The interval is in milliseconds. chooseBotSpeed stores it, ticks the matching item and
    // saves.
    connect(m.slowBotAction, &QAction::triggered, this, [this] { chooseBotSpeed(2000); });
    connect(m.normalBotAction, &QAction::triggered, this, [this] { chooseBotSpeed(1000); });
    connect(m.fastBotAction, &QAction::triggered, this, [this] { chooseBotSpeed(500); });
    connect(m.classicSkillAction, &QAction::triggered, this, [this] { chooseBotSkill(0); });
    connect(m.expertSkillAction, &QAction::triggered, this, [this] { chooseBotSkill(1); });

    connect(m.textColourAction, &QAction::triggered, chat_,
            &talk::ChatController::chooseTextColour);
    const std::pair<QAction*, int> sizes[] = {{m.textSize8Action, 8},
                                              {m.textSize10Action, 10},
                                              {m.textSize12Action, 12},
                                              {m.textSize14Action, 14}};
    for (const auto& [action, points] : sizes)
        connect(action, &QAction::triggered, chat_,
                [this, points = points] { chat_->setTextSizeFromMenu(points); });
    connect(chat_, &talk::ChatController::settingsChanged, this,
            [this] { context_.settings().saveSettings(); });
    // The Options item and the chat view's item keep one state.
    connect(m.scrollChatOffAction, &QAction::triggered, chat_, &talk::ChatController::setScrollOff);
    // When the chat view changes scrolling itself, this keeps the Options tick the same.
    connect(chat_, &talk::ChatController::scrollOffChanged, m.scrollChatOffAction,
            &QAction::setChecked);
    connect(m.clearChatAction, &QAction::triggered, chat_, &talk::ChatController::clearChat);
    connect(m.resetScreenLocationAction, &QAction::triggered, this,
            &MainWindow::resetScreenLocation);
    connect(m.speakChatAction, &QAction::toggled, this, [this](bool on) {
        game_->announcer().setChatSpoken(on);
        context_.settings().saveSettings();
    });
    connect(m.bestRoundAction, &QAction::triggered, game_, &client::GameClient::showBestRound);
    connect(m.goToGridAction, &QAction::triggered, &game_->focus(),
            &client::FocusKeeper::focusGrid);
    connect(m.goToChatAction, &QAction::triggered, &game_->focus(),
            &client::FocusKeeper::focusChat);
    connect(m.sayTableStateAction, &QAction::triggered, &game_->narrator(),
            &client::Narrator::sayTableState);
    connect(m.sayLastChatAction, &QAction::triggered, &game_->announcer(),
            &client::Announcer::sayLastChatLine);
    // The spectator controller gets the item itself, and manages its tick and effect.
    spectators_->setJustWatchItem(m.justWatchAction);

    connect(m.viewTallyAction, &QAction::triggered, this, [this] {
        // The follow list is refilled before the tally is shown, so it reflects the table as it is
        // now.
        if (auto* tally = qobject_cast<client::TallyWindow*>(windows_.tallyWindow))
            tally->fillFollowList();
        showWindow(windows_.tallyWindow);
    });
    connect(m.spyListAction, &QAction::triggered, this,
            [this] { showWindow(static_cast<QWidget*>(windows_.spyListWindow)); });
    connect(m.phraseListAction, &QAction::triggered, phrases_,
            &talk::PhraseController::showPhraseEditor);
    connect(m.helpAction, &QAction::triggered, this, [this] { showWindow(windows_.help); });
    connect(m.aboutAction, &QAction::triggered, this, [this] { showWindow(windows_.about); });
}

void MainWindow::attach(const SideWindows& windows)
{
    // The copy is kept for the menu handlers, which check each pointer before use.
    windows_ = windows;
    game_->attach(windows.optionsDialog, windows.bestRoundWindow, windows.spyListWindow);
    // qobject_cast gives null if no phrase window is given, or if it is not a PhraseEditor.
    phrases_->setEditor(qobject_cast<talk::PhraseEditor*>(windows.phrases));
    if (windows.spyListWindow) {
        spectators_->setSpyList(windows.spyListWindow);
        // The spy list is the connection's context object, so the connection ends if that window
        // is destroyed first.
        connect(&game_->session(), &client::ClientSession::rightsGranted, windows.spyListWindow,
                [spyListWindow = windows.spyListWindow] { spyListWindow->setRemoveEnabled(true); });
        connect(
            &game_->session(), &client::ClientSession::rightsWithdrawn, windows.spyListWindow,
            [spyListWindow = windows.spyListWindow] { spyListWindow->setRemoveEnabled(false); });
    }
    if (windows.optionsDialog)
        connect(windows.optionsDialog, &client::GameOptionsDialog::started, this,
                [this] { context_.settings().saveSettings(); });
}

talk::ChatView& MainWindow::chat()
{
    return chat_->view();
}

void MainWindow::setGameHost(client::GameHost* host)
{
    game_->session().setHost(host);
}

QRect MainWindow::bounds() const
{
    return placer_->bounds();
}

void MainWindow::setBounds(const QRect& outer)
{
    placer_->setBounds(outer);
}

void MainWindow::resetScreenLocation()
{
    placer_->reset();
    // The best-round window goes back to its default place along with the main window.
    if (windows_.bestRoundWindow)
        windows_.bestRoundWindow->setPlace(client::BestRoundWindow::kDefaultTop,
                                           client::BestRoundWindow::kDefaultLeft);
}

void MainWindow::chooseBotSpeed(int milliseconds)
{
    setBotSpeed(milliseconds);
    context_.settings().saveSettings();
}

void MainWindow::setBotSpeed(int milliseconds)
{
    // The value is stored as given, and each item is ticked only on an exact match. For example,
    // 750 is kept but leaves all three speed items unticked.
    botSpeed_ = milliseconds;
    menu_->slowBotAction->setChecked(milliseconds == 2000);
    menu_->normalBotAction->setChecked(milliseconds == 1000);
    menu_->fastBotAction->setChecked(milliseconds == 500);
}

QStringList MainWindow::seatedOthers()
{
    return game_->seats().model().seatedOthers();
}

void MainWindow::setBotSkill(int skill)
{
    botSkill_ = skill == 1 ? 1 : 0;
    // The ticks follow the stored value rather than the argument, so an out-of-range skill still
    // ticks Classic.
    menu_->classicSkillAction->setChecked(botSkill_ == 0);
    menu_->expertSkillAction->setChecked(botSkill_ == 1);
}

void MainWindow::chooseBotSkill(int skill)
{
    setBotSkill(skill);
    context_.settings().saveSettings();
}

void MainWindow::comeForward()
{
    // showNormal is only called when minimized, so a maximized window stays maximized when it
    // comes forward.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The game starts only on the first show, and never when startOnShow_ is off. started_ is set
    // before the call, so a show during the start does not start the game again.
    if (started_ || !startOnShow_)
        return;
    started_ = true;
    startFromArguments();
}

void MainWindow::startFromArguments()
{
    game_->session().startFromArguments(arguments_);
}

void MainWindow::leaveForLobby()
{
    // The agreement must come before close(), because closeEvent asks the quit question.
    quitQuestion_->agree();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Once a close has been accepted, a further close event is accepted without saving or
    // detaching again.
    if (closing_) {
        event->accept();
        return;
    }
    if (!quitQuestion_->mayClose()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QRect now = bounds();
    // The bounds are only adjusted when they differ from the last remembered ones. For example, on
    // a work area 1366 wide a 1400-wide window becomes 1385, still wider but brought in only the
    // once.
    if (now != remembered_) {
        // A window larger than the desktop is brought in once, by 15 pixels.
        if (const QScreen* s = screen()) {
            const QRect work = s->availableGeometry();
            if (now.width() > work.width())
                now.setWidth(now.width() - 15);
            if (now.height() > work.height())
                now.setHeight(now.height() - 15);
        }
        setBounds(now);
        // Remembering the new bounds keeps a later comparison from adjusting them again.
        remembered_ = now;
    }
    context_.settings().saveSettings();
    // The settings are saved before the session is detached and before closed tells the program to
    // end.
    game_->session().detach();
    event->accept();
    emit closed();
}

} // namespace quintara::app
