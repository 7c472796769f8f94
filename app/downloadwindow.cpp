#include "app/downloadwindow.h"

#include "app/lobbydownload.h"
#include "assets/sidepictures.h"
#include "client/picturewidgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quintara::app {

namespace {

const QString kError = QStringLiteral("An Error has Occurred.");
const QString kNoLobby =
    QStringLiteral("Please close the game and open the Vorbel Lobby using the icon on your "
                   "desktop or using the your Window's start-up menu.");

const QColor kGround(0x1d, 0x3a, 0x2a);
const QColor kPanel(0x24, 0x4a, 0x35);
const QColor kText(0xf4, 0xf1, 0xe4);
const QColor kNoteRed(0xff, 0x6b, 0x5e);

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
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, kPanel);
    frame->setPalette(p);
    return frame;
}

} // namespace

DownloadWindow::DownloadWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool), download_(new LobbyDownload(this)), errors_(this), failures_(this),
      notices_(this)
{
    setObjectName(QStringLiteral("download"));
    setWindowTitle(QStringLiteral("Download The Vorbel Lobby"));
    setFixedSize(724, 500);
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
    QLabel* invitation = textLabel(QStringLiteral("Download The Vorbel Lobby Now to play this  "
                                                  "and other exciting games online with other "
                                                  "players! "),
                                   left, "label_invitation");
    invitation->setGeometry(16, 8 + assets::kLobbyPosterSize.height() - 44,
                            assets::kLobbyPosterSize.width() - 16, 40);
    invitation->setAlignment(Qt::AlignCenter);
    QFont strong = invitation->font();
    strong.setBold(true);
    strong.setPointSize(strong.pointSize() + 1);
    invitation->setFont(strong);

    getButton_ =
        button(QStringLiteral("Download And Install The Vorbel Lobby Now"), "getbutton", left);
    getButton_->setGeometry(66, 376, 320, 32);
    progressLabel_ = textLabel(QString(), left, "infolabel");
    progressLabel_->setGeometry(8, 414, 436, 18);
    progressLabel_->setAlignment(Qt::AlignHCenter);
    progressLabel_->setWordWrap(false);
    activityLabel_ = textLabel(QString(), left, "infolabel3");
    activityLabel_->setGeometry(8, 432, 436, 18);
    activityLabel_->setAlignment(Qt::AlignHCenter);
    activityLabel_->setWordWrap(false);
    fileNameLabel_ = textLabel(QString(), left, "infolabel2");
    fileNameLabel_->hide();
    abortButton_ = button(QStringLiteral("Stop Download"), "abortbutton", left);
    abortButton_->setGeometry(161, 452, 130, 26);

    // Upper right: go on alone.
    QFrame* solo = panel("panel_solo", QRect(468, 8, 248, 236), this);
    auto* soloLayout = new QVBoxLayout(solo);
    soloLayout->setContentsMargins(12, 12, 12, 12);
    soloLayout->addWidget(textLabel(QStringLiteral("To proceed to the game without the ability "
                                                   "to play against others click the button "
                                                   "below."),
                                    solo, "label_solo"));
    QPushButton* play = button(QStringLiteral("Play Solo Game"), "Button1", solo);
    play->setDefault(true);
    soloLayout->addWidget(play);
    QLabel* note = textLabel(QStringLiteral("Note: Even if you are playing offline, you will "
                                            "need to configure your FIREWALL to allow the game "
                                            "to access the internet components."),
                             solo, "label_firewall");
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, kNoteRed);
    note->setPalette(red);
    soloLayout->addWidget(note);
    soloLayout->addStretch();

    // Lower right: to the lobby.
    QFrame* others = panel("panel_others", QRect(468, 252, 248, 240), this);
    auto* othersLayout = new QVBoxLayout(others);
    othersLayout->setContentsMargins(12, 12, 12, 12);
    othersLayout->addWidget(textLabel(QStringLiteral("If you already have The Vorbel Lobby and "
                                                     "you wish to play with others then click "
                                                     "the button below to close this game and "
                                                     "open The Vorbel Lobby."),
                                      others, "label_others"));
    QPushButton* lobby = button(QStringLiteral("Play with Others"), "Button2", others);
    othersLayout->addWidget(lobby);
    othersLayout->addStretch();

    connect(getButton_, &QPushButton::clicked, this, &DownloadWindow::onGetClicked);
    connect(abortButton_, &QPushButton::clicked, this, &DownloadWindow::onAbortClicked);
    connect(play, &QPushButton::clicked, this, &DownloadWindow::onPlayClicked);
    connect(lobby, &QPushButton::clicked, this, &DownloadWindow::onLobbyClicked);

    connect(download_, &LobbyDownload::progressChanged, progressLabel_, &QLabel::setText);
    connect(download_, &LobbyDownload::activityChanged, activityLabel_, &QLabel::setText);
    connect(download_, &LobbyDownload::fileNameChanged, fileNameLabel_, &QLabel::setText);
    connect(download_, &LobbyDownload::runningChanged, this, [this](bool running) {
        getButton_->setEnabled(!running);
        abortButton_->setEnabled(running);
    });
    connect(download_, &LobbyDownload::installFailed, this, [this] { errors_.showError(kError); });
    connect(download_, &LobbyDownload::failed, this,
            [this](const QString& text) { failures_.showError(text); });
    connect(download_, &LobbyDownload::installerStarted, this, &DownloadWindow::exitRequested);

    setSetup(LobbySetup::load());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DownloadWindow::setSetup(const LobbySetup& setup)
{
    download_->setSetup(setup);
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

// The lobby takes over: the game closes once the lobby has started. Should it not start, the
// player keeps the game and hears why.
void DownloadWindow::onLobbyClicked()
{
    const QString lobby = findLobbyProgram(download_->setup().lobbyProgram);
    if (lobby.isEmpty()) {
        notices_.showNotice(kNoLobby, {});
        return;
    }
    if (!QProcess::startDetached(lobby, {})) {
        errors_.showError(kError);
        return;
    }
    emit exitRequested();
}

} // namespace quintara::app
