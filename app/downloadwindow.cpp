/*
 * Builds the lobby window by hand from three coloured panels at fixed positions, then wires its
 * buttons and the LobbyDownload it owns. LobbyDownload drives the left panel through signals: its
 * progress and activity texts go straight into labels, its running state swaps the get and stop
 * buttons, and its failures come up in message boxes. setSetup decides from the saved setup
 * whether a download is offered at all, while offer, showAndRaise and stepAside decide when the
 * window shows or hides. Both the installer starting and the lobby starting end in exitRequested,
 * which asks the game to close.
 */
#include "app/downloadwindow.h"

#include "app/lobbydownload.h"
#include "assets/sidepictures.h"
#include "client/picturewidgets.h"
#include "client/sideplacement.h"
#include "store/datafolder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // The context must stay DownloadWindow: the QT_TRANSLATE_NOOP marks below file their texts
    // under that name, and Text::tr looks them up under the same name when they are shown.
    Q_DECLARE_TR_FUNCTIONS(DownloadWindow)
};

} // namespace

namespace {

// Only marked for translation here; each use passes it through Text::tr, so the message follows
// the language in force when it is shown.
const char* const kError = QT_TRANSLATE_NOOP("DownloadWindow", "An Error has Occurred.");
const char* const kNoLobby = QT_TRANSLATE_NOOP(
    "DownloadWindow", "The Quintara Lobby is not installed. Once it is, open it from your "
                      "desktop's menu of games, or click Play with Others here.");
const char* const kCloseRunningGame = QT_TRANSLATE_NOOP(
    "DownloadWindow", "A game is under way. Close it and open the Quintara Lobby?");

const QColor kGround(0x1d, 0x3a, 0x2a);
const QColor kPanel(0x24, 0x4a, 0x35);
const QColor kText(0xf4, 0xf1, 0xe4);
const QColor kNoteGold(0xfb, 0xde, 0x78);

// Plain text, so a translation or a file name holding angle brackets prints as written; the object
// name is set only when one is given.
QLabel* textLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Off, so Enter does not press whichever button has focus; only Play Solo Game, made the
    // default below, answers Enter.
    b->setAutoDefault(false);
    b->setMinimumHeight(30);
    return b;
}

QFrame* panel(const char* name, const QRect& geometry, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    // The frame fills its own background from its palette, so each panel shows the panel colour
    // over the window's ground.
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, kPanel);
    frame->setPalette(p);
    return frame;
}

} // namespace

// download_ is parented to the window, so Qt deletes it with the window; the three MessageBoxes
// are separate members, each constructed with this window.
DownloadWindow::DownloadWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool), download_(new LobbyDownload(this)), errors_(this), failures_(this),
      notices_(this)
{
    setObjectName(QStringLiteral("download"));
    setWindowTitle(Text::tr("Quintara Lobby"));
    setFixedSize(724, 500);
    // It comes up beside the table; the keyboard stays with the game until the player clicks
    // here.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kGround);
    ground.setColor(QPalette::WindowText, kText);
    setPalette(ground);
    setAutoFillBackground(true);

    // Left: the poster, the invitation over its lower edge, the download and its progress.
    QFrame* left = panel("panel_download", QRect(8, 8, 452, 484), this);
    auto* poster = new client::PictureBox(left);
    poster->setObjectName(QStringLiteral("image_lobby"));
    poster->setGeometry(QRect(QPoint(8, 8), assets::kLobbyPosterSize));
    poster->setSource(assets::lobbyPoster);
    QLabel* invitation =
        textLabel(Text::tr("Play Quintara with others: the Quintara Lobby finds the tables "
                           "on your network and starts the game for you."),
                  left, "label_invitation");
    // Over the poster's lower edge: with the poster at y 8, the label starts 44 above the poster's
    // bottom and is 40 tall, so it ends 4 above that edge, and it is inset 8 on each side.
    invitation->setGeometry(16, 8 + assets::kLobbyPosterSize.height() - 44,
                            assets::kLobbyPosterSize.width() - 16, 40);
    invitation->setAlignment(Qt::AlignCenter);
    QFont strong = invitation->font();
    strong.setBold(true);
    strong.setPointSize(strong.pointSize() + 1);
    invitation->setFont(strong);

    getButton_ = button(Text::tr("Download And Install The Quintara Lobby"), "getbutton", left);
    getButton_->setGeometry(66, 376, 320, 32);
    // The get button and this label share the same spot; setSetup shows exactly one of them.
    lobbyState_ = textLabel(QString(), left, "label_lobbystate");
    lobbyState_->setGeometry(16, 368, 420, 48);
    lobbyState_->setAlignment(Qt::AlignCenter);
    progressLabel_ = textLabel(QString(), left, "infolabel");
    progressLabel_->setGeometry(8, 414, 436, 18);
    progressLabel_->setAlignment(Qt::AlignHCenter);
    // Single lines, so long progress or activity text is clipped rather than pushed into the label
    // below.
    progressLabel_->setWordWrap(false);
    activityLabel_ = textLabel(QString(), left, "infolabel3");
    activityLabel_->setGeometry(8, 432, 436, 18);
    activityLabel_->setAlignment(Qt::AlignHCenter);
    activityLabel_->setWordWrap(false);
    fileNameLabel_ = textLabel(QString(), left, "infolabel2");
    fileNameLabel_->hide();
    abortButton_ = button(Text::tr("Stop Download"), "abortbutton", left);
    abortButton_->setGeometry(161, 452, 130, 26);
    // Only a running download can be stopped.
    abortButton_->hide();

    // Upper right: go on alone.
    QFrame* solo = panel("panel_solo", QRect(468, 8, 248, 236), this);
    auto* soloLayout = new QVBoxLayout(solo);
    soloLayout->setContentsMargins(12, 12, 12, 12);
    soloLayout->addWidget(textLabel(Text::tr("To go on with this game against Klot, "
                                             "without other players, click the button "
                                             "below."),
                                    solo, "label_solo"));
    QPushButton* play = button(Text::tr("Play Solo Game"), "Button1", solo);
    play->setDefault(true);
    soloLayout->addWidget(play);
    QLabel* note = textLabel(Text::tr("Note: a solo game runs on this computer alone. It "
                                      "talks only to itself, over the computer's loopback "
                                      "connection, so it needs no internet connection and "
                                      "no change to your firewall."),
                             solo, "label_firewall");
    // Only this note is drawn in gold; its own palette overrides the ground's text colour.
    QPalette gold = note->palette();
    gold.setColor(QPalette::WindowText, kNoteGold);
    note->setPalette(gold);
    soloLayout->addWidget(note);
    soloLayout->addStretch();

    // Lower right: to the lobby.
    QFrame* others = panel("panel_others", QRect(468, 252, 248, 240), this);
    auto* othersLayout = new QVBoxLayout(others);
    othersLayout->setContentsMargins(12, 12, 12, 12);
    others_ = textLabel(QString(), others, "label_others");
    othersLayout->addWidget(others_);
    QPushButton* lobby = button(Text::tr("Play with Others"), "Button2", others);
    othersLayout->addWidget(lobby);
    othersLayout->addStretch();

    connect(getButton_, &QPushButton::clicked, this, &DownloadWindow::onGetClicked);
    connect(abortButton_, &QPushButton::clicked, this, &DownloadWindow::onAbortClicked);
    connect(play, &QPushButton::clicked, this, &DownloadWindow::onPlayClicked);
    connect(lobby, &QPushButton::clicked, this, &DownloadWindow::onLobbyClicked);

    connect(download_, &LobbyDownload::progressChanged, progressLabel_, &QLabel::setText);
    connect(download_, &LobbyDownload::activityChanged, activityLabel_, &QLabel::setText);
    connect(download_, &LobbyDownload::fileNameChanged, fileNameLabel_, &QLabel::setText);
    // While a download runs the get button is disabled and the stop button shown, so a second
    // start cannot begin over a running one.
    connect(download_, &LobbyDownload::runningChanged, this, [this](bool running) {
        getButton_->setEnabled(!running);
        abortButton_->setVisible(running);
    });
    // A failed install gives only the general error text; other failures show the text the
    // download supplies.
    connect(download_, &LobbyDownload::installFailed, this,
            [this] { errors_.showError(Text::tr(kError)); });
    connect(download_, &LobbyDownload::failed, this,
            [this](const QString& text) { failures_.showError(text); });
    // Once the installer runs, the game is asked to close, as it is when the lobby starts.
    connect(download_, &LobbyDownload::installerStarted, this, &DownloadWindow::exitRequested);

    // The saved setup decides at once whether the download is offered.
    setSetup(LobbySetup::load());
    // Centred on the primary screen first; offer and showAndRaise may move it beside the table
    // later. Without a primary screen it stays where Qt put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DownloadWindow::setSetup(const LobbySetup& setup)
{
    download_->setSetup(setup);
    // The two facts are whether the setup's checksum parses to something and whether the lobby
    // program can be found; advertOffer turns them into the button's visibility, the state text
    // and the text of the lower right panel.
    const AdvertOffer offer = advertOffer(!sha256FromHex(setup.sha256).isEmpty(),
                                          !findLobbyProgram(setup.lobbyProgram).isEmpty());
    getButton_->setVisible(offer.download);
    lobbyState_->setText(offer.lobbyState);
    lobbyState_->setVisible(!offer.download);
    others_->setText(offer.others);
}

void DownloadWindow::offer(const AdvertFacts& facts)
{
    AdvertFacts known = facts;
    // A showing already recorded in the setup counts too, so once noted in the settings the window
    // is not offered again.
    known.shownBefore = known.shownBefore || download_->setup().advertShown;
    if (!advertShows(known))
        return;
    placeBesideTheTable();
    show();
    // Offered once; a failure to note it only means it is offered again next time.
    rememberAdvertShown(store::settingsFilePath());
}

void DownloadWindow::showAndRaise()
{
    // Placed only when hidden, so a window the player has already moved stays where it is.
    if (!isVisible())
        placeBesideTheTable();
    show();
    raise();
    activateWindow();
}

void DownloadWindow::stepAside()
{
    // A running download keeps the window in view with its progress and its stop button.
    if (!download_->running())
        hide();
}

// Beside the main window, so the table stays in view; over it only where the screen has no
// room.
void DownloadWindow::placeBesideTheTable()
{
    const QWidget* table = parentWidget();
    // With no parent, or a hidden one, the window keeps its centred place.
    if (!table || !table->isVisible())
        return;
    QList<QRect> screens;
    // Every screen's available area goes to placeClearOf, so the place it picks can lie on any
    // screen.
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect tableFrame = table->frameGeometry();
    move(client::placeClearOf(tableFrame, tableFrame, frameGeometry().size(), screens));
}

void DownloadWindow::onGetClicked()
{
    download_->start();
}

void DownloadWindow::onAbortClicked()
{
    download_->stop();
}

void DownloadWindow::cancelDownload()
{
    download_->cancel();
}

// The lobby takes over: the game closes once the lobby has started, after the player agreed to
// end a game under way. Should the lobby not start, the player keeps the game and hears why.
void DownloadWindow::onLobbyClicked()
{
    const QString lobby = findLobbyProgram(download_->setup().lobbyProgram);
    // Without the lobby program there is nothing to open: the player is told how to get it, and
    // the game stays.
    if (lobby.isEmpty()) {
        notices_.showNotice(Text::tr(kNoLobby), {});
        return;
    }
    // With no running-game check set, or no game under way, the lobby opens straight away.
    if (!gameRunning_ || !gameRunning_()) {
        openLobby(lobby);
        return;
    }
    // Asked without blocking: the box deletes itself when closed, No is the default so Enter keeps
    // the game, and the lobby opens only on Yes.
    auto* question =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Quintara"),
                        Text::tr(kCloseRunningGame), QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("question_closegame"));
    question->setTextFormat(Qt::PlainText);
    question->setDefaultButton(QMessageBox::No);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // lobby is captured by value, because the path must outlive this call until the player
    // answers.
    connect(question, &QMessageBox::finished, this, [this, lobby](int answer) {
        if (answer == QMessageBox::Yes)
            openLobby(lobby);
    });
    question->open();
}

void DownloadWindow::openLobby(const QString& lobby)
{
    // Started detached, with no arguments, so it outlives the game; if it cannot start, the game
    // stays open and shows the error.
    if (!QProcess::startDetached(lobby, {})) {
        errors_.showError(Text::tr(kError));
        return;
    }
    emit exitRequested();
}

} // namespace quintara::app
