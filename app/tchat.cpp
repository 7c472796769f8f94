#include "app/tchat.h"

#include "app/mainmenu.h"
#include "app/preferences.h"
#include "app/weblink.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "assets/badges.h"
#include "assets/felt.h"
#include "client/picturewidgets.h"
#include "client/quietcursor.h"
#include "client/scaledpanel.h"
#include "client/seatsview.h"
#include "client/talkbridge.h"
#include "client/tbestround.h"
#include "client/tgamestart.h"
#include "client/ttallylist.h"
#include "talk/chatcontroller.h"
#include "talk/chatentry.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "talk/spectatorcontroller.h"
#include "talk/tphrases.h"
#include "talk/tspylist.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace quintara::app {

namespace {

// The window's ground: the felt tile repeated, painted for the screen the window is on.
class FeltGround : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawTiledPixmap(event->rect(), assets::feltTile(devicePixelRatioF()),
                          event->rect().topLeft());
    }
};

// Tab goes round the table: the grid, START GAME, the phrase and sound buttons, the chat entry,
// the smiley button and the chat itself.
void orderTabStops(QWidget* panel)
{
    QStringList stops{QStringLiteral("image_card55"), QStringLiteral("button_start")};
    for (int n = 1; n <= 10; ++n)
        stops.append(QStringLiteral("b_phrase%1").arg(n));
    stops << QStringLiteral("mychat") << QStringLiteral("button_smilies")
          << QStringLiteral("mainchat");
    QWidget* previous = nullptr;
    for (const QString& name : stops) {
        auto* stop = panel->findChild<QWidget*>(name);
        if (!stop)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void showWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Tchat::Tchat(const client::ClientOptions& options, QWidget* parent)
    : QMainWindow(parent), boxes_(this)
{
    setObjectName(QStringLiteral("chat"));
    setWindowTitle(QStringLiteral("Quintara"));
    context_.options = options;
    context_.setNotifier(&boxes_);

    auto* ground = new FeltGround(this);
    ground->setObjectName(QStringLiteral("ground"));
    // The board never shrinks: the client area stays at least the panel plus its margins.
    ground->setMinimumSize(kPanelSize.width() + 4, kPanelSize.height() + 4);
    setCentralWidget(ground);

    // The whole table, chat included, grows with the window as one picture; the chat keeps its
    // reader's text size and shows more lines.
    panel_ = new client::ScaledPanel(kPanelSize, QMargins(1, 1, 3, 3), ground);
    panel_->setObjectName(QStringLiteral("panel_board"));

    auto* logo = new client::PictureBox(panel_);
    logo->setObjectName(QStringLiteral("image_logo"));
    logo->setGeometry(QRect(QPoint(526, 5), assets::kLogoSize));
    logo->setSource(assets::logo);
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &client::PictureBox::clicked, this, &openHomepage);

    game_ = new client::GameClient(context_, panel_);
    talkLink_ = std::make_unique<client::TalkBridge>(context_, game_->session(), game_->seats());
    chat_ = new talk::ChatController(*talkLink_, panel_);
    context_.setChat(&chat_->view());
    // Until the settings give the chat colour, the entry line writes in the status colour.
    QPalette entry = chat_->entry().palette();
    entry.setColor(QPalette::Text, context_.statuscolor);
    chat_->entry().setPalette(entry);
    phrases_ = new talk::PhraseController(*talkLink_, *chat_, panel_);
    spectators_ = new talk::SpectatorController(*talkLink_, panel_);
    for (int seat = 1; seat <= client::SeatsView::kSeats; ++seat)
        spectators_->addNameLabel(game_->seats().nameLabel(seat));
    game_->setChatHandler([this](const QByteArray& data) { chat_->chatrecieved(data); });
    game_->setPlayASoundHandler([this](const QByteArray& data) { phrases_->playasound(data); });
    game_->setJustWatchingHandler(
        [this](const QByteArray& data) { spectators_->justwatching(data); });

    connect(&game_->session(), &client::ClientSession::connectionEnded, this,
            &Tchat::connectionEnded);
    connect(&game_->session(), &client::ClientSession::gameFull, this, &Tchat::gameIsFull);
    connect(&game_->session(), &client::ClientSession::lobbyRequested, this,
            [this] { showWindow(windows_.download); });

    buildMenus();
    preferences_ = std::make_unique<Preferences>(*this, *menu_);
    context_.setSettings(preferences_.get());
    connect(phrases_, &talk::PhraseController::phrasesSaved, this,
            [this](const QStringList& texts) { preferences_->savePhrases(texts); });
    orderTabStops(panel_);
    // Typing goes to the chat until the player moves elsewhere.
    chat_->entry().setFocus();
    new client::QuietCursor(&chat_->entry());
    setBounds(QRect(3, 3, kDefaultWidth, kDefaultHeight));
}

Tchat::~Tchat()
{
    game_->session().detach();
}

void Tchat::buildMenus()
{
    menu_ = std::make_unique<MainMenu>(menuBar());
    MainMenu& m = *menu_;
    connect(m.StartGame1, &QAction::triggered, game_, &client::GameClient::button_startClick);
    connect(game_, &client::GameClient::startOffered, m.StartGame1, &QAction::setEnabled);
    connect(game_, &client::GameClient::gameStarted, spectators_,
            &talk::SpectatorController::gameStarted);
    connect(m.Exit1, &QAction::triggered, this, &Tchat::Exit1Click);

    connect(m.PlaySounds1, &QAction::toggled, this, [this](bool on) {
        context_.playSounds = on;
        context_.settings().saveinifile();
    });
    connect(m.PlayerPhraseSounds1, &QAction::toggled, this, [this](bool on) {
        phrases_->setChatterSounds(on);
        context_.settings().saveinifile();
    });
    auto turnSound = [this](client::TurnSound sound) {
        context_.turnSound = sound;
        context_.settings().saveinifile();
    };
    connect(m.Classic1, &QAction::triggered, this,
            [turnSound] { turnSound(client::TurnSound::Classic); });
    connect(m.New1, &QAction::triggered, this, [turnSound] { turnSound(client::TurnSound::New); });
    connect(m.Slow1, &QAction::triggered, this, [this] { Fast1Click(2000); });
    connect(m.Normal1, &QAction::triggered, this, [this] { Fast1Click(1000); });
    connect(m.Fast1, &QAction::triggered, this, [this] { Fast1Click(500); });
    connect(m.Classic2, &QAction::triggered, this, [this] { Expert1Click(0); });
    connect(m.Expert1, &QAction::triggered, this, [this] { Expert1Click(1); });

    connect(m.TextColor1, &QAction::triggered, chat_, &talk::ChatController::TextColor1Click);
    const std::pair<QAction*, int> sizes[] = {{m.N8, 8}, {m.N10, 10}, {m.N12, 12}, {m.N14, 14}};
    for (const auto& [action, points] : sizes)
        connect(action, &QAction::triggered, chat_,
                [this, points = points] { chat_->N14Click(points); });
    connect(chat_, &talk::ChatController::settingsChanged, this,
            [this] { context_.settings().saveinifile(); });
    // The Options item and the chat view's item keep one state.
    connect(m.ScrollChatOff2, &QAction::triggered, chat_, &talk::ChatController::setScrollOff);
    connect(chat_, &talk::ChatController::scrollOffChanged, m.ScrollChatOff2, &QAction::setChecked);
    connect(m.ClearMainChat1, &QAction::triggered, chat_,
            &talk::ChatController::ClearMainChat1Click);
    connect(m.ResetScreenLocation1, &QAction::triggered, this, &Tchat::ResetScreenLocation1Click);
    spectators_->setJustWatchItem(m.JustWatch1);

    connect(m.ViewTally1, &QAction::triggered, this, [this] {
        if (auto* tally = qobject_cast<client::Ttallylist*>(windows_.tallylist))
            tally->loadchecklist();
        showWindow(windows_.tallylist);
    });
    connect(m.SpyList1, &QAction::triggered, this,
            [this] { showWindow(static_cast<QWidget*>(windows_.spylist)); });
    connect(m.PrhaseList1, &QAction::triggered, phrases_,
            &talk::PhraseController::PrhaseList1Click);
    connect(m.Help2, &QAction::triggered, this, [this] { showWindow(windows_.help); });
    connect(m.About1, &QAction::triggered, this, [this] { showWindow(windows_.about); });
}

void Tchat::attach(const SideWindows& windows)
{
    windows_ = windows;
    game_->attach(windows.gamestart, windows.bestround, windows.spylist);
    phrases_->setEditor(qobject_cast<talk::Tphrases*>(windows.phrases));
    if (windows.spylist) {
        spectators_->setSpyList(windows.spylist);
        connect(&game_->session(), &client::ClientSession::rightsGranted, windows.spylist,
                [spylist = windows.spylist] { spylist->setRemoveEnabled(true); });
    }
    if (windows.gamestart)
        connect(windows.gamestart, &client::Tgamestart::started, this,
                [this] { context_.settings().saveinifile(); });
}

talk::ChatView& Tchat::chat()
{
    return chat_->view();
}

void Tchat::setGameHost(client::GameHost* host)
{
    game_->session().setHost(host);
}

QRect Tchat::bounds() const
{
    return frameGeometry();
}

void Tchat::setBounds(const QRect& outer)
{
    // The frame is whatever the window manager draws around the window; move() places the
    // frame, resize() the window inside it.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outer.size() - frame);
    move(outer.topLeft());
}

void Tchat::ResetScreenLocation1Click()
{
    setBounds(QRect(3, 3, kDefaultWidth, kDefaultHeight));
    if (windows_.bestround)
        windows_.bestround->setPlace(client::Tbestround::kDefaultTop,
                                     client::Tbestround::kDefaultLeft);
}

void Tchat::Fast1Click(int milliseconds)
{
    setBotSpeed(milliseconds);
    context_.settings().saveinifile();
}

void Tchat::setBotSpeed(int milliseconds)
{
    botspeed_ = milliseconds;
    menu_->Slow1->setChecked(milliseconds == 2000);
    menu_->Normal1->setChecked(milliseconds == 1000);
    menu_->Fast1->setChecked(milliseconds == 500);
}

QStringList Tchat::seatedOthers()
{
    return game_->seats().model().seatedOthers();
}

void Tchat::setBotSkill(int skill)
{
    botskill_ = skill == 1 ? 1 : 0;
    menu_->Classic2->setChecked(botskill_ == 0);
    menu_->Expert1->setChecked(botskill_ == 1);
}

void Tchat::Expert1Click(int skill)
{
    setBotSkill(skill);
    context_.settings().saveinifile();
}

void Tchat::comeForward()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Tchat::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (started_ || !startOnShow_)
        return;
    started_ = true;
    processparams();
}

void Tchat::processparams()
{
    game_->session().processparams(arguments_);
}

void Tchat::gameIsFull()
{
    noticeOpen_ = true;
    context_.notifier().showNotice(QStringLiteral("Game is full"), [this] {
        noticeOpen_ = false;
        close();
    });
}

// The host has gone, or has let this player go: the program ends with its window. A notice
// still open is read first.
void Tchat::connectionEnded()
{
    if (!noticeOpen_)
        close();
}

void Tchat::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    QRect now = bounds();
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
        remembered_ = now;
    }
    context_.settings().saveinifile();
    game_->session().detach();
    event->accept();
    emit closed();
}

} // namespace quintara::app
