#include "client/gameclient.h"

#include "assets/buttons.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameoptionsdialog.h"
#include "client/gameresults.h"
#include "client/picturewidgets.h"
#include "client/seatsview.h"
#include "net/hostmessages.h"
#include "net/message.h"
#include "net/protocol.h"

namespace quintara::client {

GameClient::GameClient(ClientContext& context, QWidget* panel)
    : QObject(panel), context_(context), seats_(new SeatsView(context, panel)),
      board_(new BoardView(context, *seats_, panel)),
      results_(new GameResults(context, *board_, *seats_, this)),
      session_(new ClientSession(context, this))
{
    startButton_ = new PictureButton(assets::startGameButton, panel);
    startButton_->setObjectName(QStringLiteral("button_start"));
    startButton_->setGeometry(QRect(QPoint(388, 3), assets::kStartGameSize));
    startButton_->setAccessibleName(QStringLiteral("Start Game"));
    startButton_->hide();
    connect(startButton_, &PictureButton::clicked, this, &GameClient::onStartClicked);

    connect(session_, &ClientSession::startOffered, this, [this](bool offered) {
        startButton_->setVisible(offered);
        emit startOffered(offered);
    });
    connect(results_, &GameResults::gameStarted, this, [this] {
        startButton_->hide();
        emit gameStarted();
    });
    connect(results_, &GameResults::gameOver, this, [this] {
        if (context_.state.hostingRights()) {
            startButton_->show();
            startButton_->raise();
        }
    });
    connect(board_, &BoardView::placementRequested, this, [this](int cell) {
        session_->send(net::buildMessage(net::cmd::placecard, {context_.state.ownSeat, cell},
                                         net::Closing::Plus));
    });
    connect(board_, &BoardView::roundStarted, this, [this] {
        if (bestRoundWindow_)
            bestRoundWindow_->close();
    });
    fillDispatchTable();
}

void GameClient::attach(GameOptionsDialog* optionsDialog, BestRoundWindow* bestRoundWindow,
                        talk::SpectatorRoll* spies)
{
    optionsDialog_ = optionsDialog;
    bestRoundWindow_ = bestRoundWindow;
    results_->setBestRoundWindow(bestRoundWindow);
    seats_->setSpectatorRoll(spies);
    if (optionsDialog)
        connect(optionsDialog, &GameOptionsDialog::startRequested, this, &GameClient::sendStart);
}

void GameClient::onStartClicked()
{
    if (!context_.state.loggedIn) {
        context_.notifier().showError(QStringLiteral("You are not connected"));
        return;
    }
    if (optionsDialog_) {
        optionsDialog_->show();
        optionsDialog_->raise();
        optionsDialog_->activateWindow();
    }
}

void GameClient::sendStart(const QString& rounds)
{
    session_->send(net::buildMessage(
        net::cmd::startgame, {net::wireText(context_.state.playerName), net::wireText(rounds)},
        net::Closing::Plus));
    context_.settings().saveSettings();
}

void GameClient::setChatHandler(std::function<void(const QByteArray&)> handler)
{
    chat_ = std::move(handler);
}

void GameClient::setJustWatchingHandler(std::function<void(const QByteArray&)> handler)
{
    justWatchingHandler_ = std::move(handler);
}

void GameClient::setPlayASoundHandler(std::function<void(const QByteArray&)> handler)
{
    playSoundHandler_ = std::move(handler);
}

void GameClient::fillDispatchTable()
{
    namespace cmd = net::cmd;
    Dispatcher& d = session_->dispatcher();
    auto chat = [this](const QByteArray& data) {
        if (chat_)
            chat_(data);
    };
    d.add(cmd::sendlogininfo, [this](const QByteArray& data) { session_->onLoginRequest(data); });
    d.add(cmd::chat, chat);
    d.add(cmd::action, chat);
    d.add(cmd::newplayerinfo, [this](const QByteArray& data) { seats_->onPlayerInfo(data); });
    d.add(cmd::havewrongversion,
          [this](const QByteArray& data) { session_->onPeerWrongVersion(data); });
    d.add(cmd::wrongversion, [this](const QByteArray&) { session_->onWrongVersion(); });
    d.add(cmd::existingplayers, [this](const QByteArray& data) { seats_->onPlayerInfo(data); });
    d.add(cmd::playerdisconnected, [this](const QByteArray& data) { seats_->onPlayerLeft(data); });
    d.add(cmd::full, [this](const QByteArray&) { session_->onFull(); });
    d.add(cmd::justwatching, [this](const QByteArray& data) {
        if (justWatchingHandler_)
            justWatchingHandler_(data);
    });
    d.add(cmd::startgame, [this](const QByteArray& data) { results_->onGameStart(data); });
    d.add(cmd::nextplayer, [this](const QByteArray& data) { board_->onNextPlayer(data); });
    d.add(cmd::winner, [this](const QByteArray& data) { results_->onWinner(data); });
    d.add(cmd::acard, [this](const QByteArray& data) { board_->onFirstCard(data); });
    d.add(cmd::placecard, [this](const QByteArray& data) { board_->onPlacement(data); });
    d.add(cmd::myscore, [this](const QByteArray& data) { board_->onOwnScore(data); });
    d.add(cmd::endround, [this](const QByteArray& data) { results_->onRoundEnd(data); });
    d.add(cmd::tie, [this](const QByteArray&) { results_->onTie(); });
    d.add(cmd::timeup, [this](const QByteArray&) { board_->onTimeUp(); });
    d.add(cmd::thebestround, [this](const QByteArray& data) { results_->onBestRound(data); });
    d.add(cmd::playasound, [this](const QByteArray& data) {
        if (playSoundHandler_)
            playSoundHandler_(data);
    });
    d.add(cmd::loadstats, [this](const QByteArray& data) { results_->onGameStats(data); });
    d.add(cmd::loadboard, [this](const QByteArray& data) { results_->onSavedBoard(data); });
}

} // namespace quintara::client
