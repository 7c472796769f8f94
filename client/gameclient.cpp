#include "client/gameclient.h"

#include "assets/buttons.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameresults.h"
#include "client/picturewidgets.h"
#include "client/seatsview.h"
#include "client/tbestround.h"
#include "client/tgamestart.h"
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
    connect(startButton_, &PictureButton::clicked, this, &GameClient::button_startClick);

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
        session_->send(net::buildMessage(net::cmd::placecard, {context_.state.mynumber, cell},
                                         net::Closing::Plus));
    });
    connect(board_, &BoardView::roundStarted, this, [this] {
        if (bestround_)
            bestround_->close();
    });
    fillDispatchTable();
}

void GameClient::attach(Tgamestart* gamestart, Tbestround* bestround, talk::SpectatorRoll* spies)
{
    gamestart_ = gamestart;
    bestround_ = bestround;
    results_->setBestRoundWindow(bestround);
    seats_->setSpectatorRoll(spies);
    if (gamestart)
        connect(gamestart, &Tgamestart::startRequested, this, &GameClient::sendStart);
}

void GameClient::button_startClick()
{
    if (!context_.state.loggedIn) {
        context_.notifier().showError(QStringLiteral("You are not connected"));
        return;
    }
    if (gamestart_) {
        gamestart_->show();
        gamestart_->raise();
        gamestart_->activateWindow();
    }
}

void GameClient::sendStart(const QString& rounds)
{
    session_->send(net::buildMessage(
        net::cmd::startgame, {net::wireText(context_.state.playername), net::wireText(rounds)},
        net::Closing::Plus));
    context_.settings().saveinifile();
}

void GameClient::setChatHandler(std::function<void(const QByteArray&)> handler)
{
    chat_ = std::move(handler);
}

void GameClient::setJustWatchingHandler(std::function<void(const QByteArray&)> handler)
{
    justwatching_ = std::move(handler);
}

void GameClient::setPlayASoundHandler(std::function<void(const QByteArray&)> handler)
{
    playasound_ = std::move(handler);
}

void GameClient::fillDispatchTable()
{
    namespace cmd = net::cmd;
    Dispatcher& d = session_->dispatcher();
    auto chat = [this](const QByteArray& data) {
        if (chat_)
            chat_(data);
    };
    d.add(cmd::sendlogininfo, [this](const QByteArray& data) { session_->sendloginfo(data); });
    d.add(cmd::chat, chat);
    d.add(cmd::action, chat);
    d.add(cmd::newplayerinfo, [this](const QByteArray& data) { seats_->newplayerinfo(data); });
    d.add(cmd::havewrongversion,
          [this](const QByteArray& data) { session_->havewrongversion(data); });
    d.add(cmd::wrongversion, [this](const QByteArray&) { session_->wrongversion(); });
    d.add(cmd::existingplayers, [this](const QByteArray& data) { seats_->newplayerinfo(data); });
    d.add(cmd::playerdisconnected,
          [this](const QByteArray& data) { seats_->playerdisconnected(data); });
    d.add(cmd::full, [this](const QByteArray&) { session_->full(); });
    d.add(cmd::justwatching, [this](const QByteArray& data) {
        if (justwatching_)
            justwatching_(data);
    });
    d.add(cmd::startgame, [this](const QByteArray& data) { results_->startthegame(data); });
    d.add(cmd::nextplayer, [this](const QByteArray& data) { board_->getnextplayer(data); });
    d.add(cmd::winner, [this](const QByteArray& data) { results_->winner(data); });
    d.add(cmd::acard, [this](const QByteArray& data) { board_->acard(data); });
    d.add(cmd::placecard, [this](const QByteArray& data) { board_->placecard(data); });
    d.add(cmd::myscore, [this](const QByteArray& data) { board_->myscore(data); });
    d.add(cmd::endround, [this](const QByteArray& data) { results_->endround(data); });
    d.add(cmd::tie, [this](const QByteArray&) { results_->tie(); });
    d.add(cmd::timeup, [this](const QByteArray&) { board_->timeup(); });
    d.add(cmd::thebestround, [this](const QByteArray& data) { results_->thebestround(data); });
    d.add(cmd::playasound, [this](const QByteArray& data) {
        if (playasound_)
            playasound_(data);
    });
    d.add(cmd::loadstats, [this](const QByteArray& data) { results_->loadstats(data); });
    d.add(cmd::loadboard, [this](const QByteArray& data) { results_->loadboard(data); });
}

} // namespace quintara::client
