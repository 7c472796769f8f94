/*
 * Builds the play panel's parts, wires their signals together and registers a handler for each
 * host message with the session's dispatcher. Messages flow from ClientSession through the
 * dispatcher to the board, seats, results or chat. Placements and game starts go back out through
 * session_->send. The start button and the summary window follow the hosting rights and the start
 * and end of each game, and TableWatch is told when a round runs or is over, so it can notice a
 * silent table. attach() supplies the options dialog and the best-round window, either of which
 * may be null.
 */
#include "client/gameclient.h"

#include "assets/buttons.h"
#include "client/announcer.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/focuskeeper.h"
#include "client/gameoptionsdialog.h"
#include "client/gameresults.h"
#include "client/gamesummarywindow.h"
#include "client/narrator.h"
#include "client/picturewidgets.h"
#include "client/seatsview.h"
#include "client/sideplacement.h"
#include "client/tablewatch.h"
#include "client/talkbridge.h"
#include "net/clientmessages.h"
#include "net/hostmessages.h"
#include "net/plaintext.h"
#include "net/protocol.h"
#include "talk/chatcontroller.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "talk/spectatorcontroller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives Text::tr the GameClient context, so these strings are translated as one group without
    // Text being a QObject.
    Q_DECLARE_TR_FUNCTIONS(GameClient)
};

} // namespace

// Each part takes references to parts built earlier in this list, so they must exist in this
// order; those parented to panel or this are deleted by Qt, and talkLink_ by its unique_ptr.
GameClient::GameClient(ClientContext& context, QWidget* panel)
    : QObject(panel), context_(context), panel_(panel), announcer_(new Announcer(panel)),
      seats_(new SeatsView(context, panel)),
      board_(new BoardView(context, *seats_, *announcer_, panel)),
      results_(new GameResults(context, *board_, *seats_, this)),
      session_(new ClientSession(context, this)),
      talkLink_(std::make_unique<TalkBridge>(context, *session_, *seats_)),
      chat_(new talk::ChatController(*talkLink_, panel)),
      phrases_(new talk::PhraseController(*talkLink_, *chat_, chat_->view(), panel)),
      spectators_(new talk::SpectatorController(*talkLink_, chat_->view(), panel)),
      narrator_(new Narrator(context, *board_, *seats_, *results_, *announcer_, this)),
      focus_(new FocusKeeper(*board_, this))
{
    context_.setChat(&chat_->view());
    watch_ = new TableWatch(context_.options, this);
    // Seats are numbered from 1, so the loop runs from 1 to kSeats inclusive.
    for (int seat = 1; seat <= SeatsView::kSeats; ++seat)
        spectators_->addNameLabel(seats_->nameLabel(seat));

    startButton_ = new PictureButton(assets::startGameButton, panel);
    startButton_->setObjectName(QStringLiteral("button_start"));
    startButton_->setGeometry(QRect(QPoint(388, 3), assets::kStartGameSize));
    startButton_->setAccessibleName(Text::tr("Start Game"));
    // Hidden until the session offers the start, or until a game ends while this window holds the
    // rights.
    startButton_->hide();
    connect(startButton_, &PictureButton::clicked, this, &GameClient::onStartClicked);

    connect(session_, &ClientSession::startOffered, this, [this](bool offered) {
        // Rights handed over in the middle of a game show the button once it is over.
        startButton_->setVisible(offered && !results_->gameRunning());
        // The offer is passed on unfiltered, so the menu follows it even while the button is held
        // back during a game.
        emit startOffered(offered);
    });
    // heard comes before each message is handled, so any message, not only a clock one, tells the
    // watch that the table is alive.
    connect(session_, &ClientSession::heard, watch_, &TableWatch::heard);
    connect(session_, &ClientSession::rejoinStarted, seats_, &SeatsView::startRecount);
    connect(watch_, &TableWatch::silenceNoticed, this, [this] {
        context_.statusLine(
            Text::tr("The table is not answering. Your placements wait for it; if it stays silent, "
                     "reconnect or join another table."));
        board_->tableSilent();
    });
    connect(watch_, &TableWatch::answeringAgain, this,
            [this] { context_.statusLine(Text::tr("The table answers again.")); });
    // The watch gets the board's full time limit in seconds for a new round; a joined game uses
    // the time left instead, and only when some remains.
    connect(board_, &BoardView::roundStarted, this,
            [this] { watch_->roundRunning(std::chrono::seconds(board_->state().timeLimit)); });
    connect(results_, &GameResults::gameJoined, this, [this] {
        if (context_.state.timeLeft > 0)
            watch_->roundRunning(std::chrono::seconds(context_.state.timeLeft));
    });
    connect(results_, &GameResults::gameStarted, this, [this] {
        // Off START GAME before it goes, so the focus never falls onto the phrase buttons.
        if (context_.state.seated())
            focus_->bringToPlay();
        startButton_->hide();
        // A game start ends every just-watch without a word.
        spectators_->gameStarted();
        // Every seat from 1 to kSeats loses its just-watching mark, matching the spectators' reset
        // above.
        for (int seat = 1; seat <= SeatsView::kSeats; ++seat)
            seats_->setWatching(seat, false);
        if (summary_)
            summary_->close();
        emit gameStarted();
    });
    connect(board_, &BoardView::firstCardShown, focus_, &FocusKeeper::bringToPlay);
    connect(session_, &ClientSession::ended, results_, &GameResults::onConnectionEnded);
    connect(results_, &GameResults::gameOver, this, [this](const QString& winnerText) {
        watch_->roundOver();
        // The rights are read at the end of the game, so a player who took them over mid-game gets
        // the start button now.
        const bool rights = context_.state.hostingRights();
        if (rights) {
            startButton_->show();
            startButton_->raise();
        }
        showSummary(winnerText, rights);
    });
    connect(board_, &BoardView::placementRequested, this, [this](int cell) {
        // A placement always carries this window's own seat; the board supplies only the cell.
        session_->send(net::writePlaceCard({context_.state.ownSeat, cell}));
    });
    connect(board_, &BoardView::roundStarted, this, [this] {
        if (bestRoundWindow_)
            bestRoundWindow_->close();
    });
    // The handlers are registered last, once every object they call into exists.
    fillDispatchTable();
}

void GameClient::attach(GameOptionsDialog* optionsDialog, BestRoundWindow* bestRoundWindow,
                        talk::SpectatorRoll* spies)
{
    optionsDialog_ = optionsDialog;
    bestRoundWindow_ = bestRoundWindow;
    results_->setBestRoundWindow(bestRoundWindow);
    // The best round opens beside the table, never over the player's own grid.
    if (bestRoundWindow)
        bestRoundWindow->setPlacer([this](QPoint preferred, QSize frame) {
            QList<QRect> screens;
            for (const QScreen* screen : QGuiApplication::screens())
                screens.append(screen->availableGeometry());
            // The grid's rectangle and the window frame are read each time the placer runs, so a
            // window moved since attach is taken into account.
            return placeClearOf(board_->gridOnScreen(), panel_->window()->frameGeometry(), frame,
                                screens, preferred);
        });
    seats_->setSpectatorRoll(spies);
    // Only a dialog that is given gets connected; with none, the start button passes the login
    // check and then does nothing.
    if (optionsDialog)
        connect(optionsDialog, &GameOptionsDialog::startRequested, this, &GameClient::sendStart);
}

bool GameClient::gameRunning() const
{
    // Counts as running only for a seated player; a spectator watching a game gets false.
    return results_->gameRunning() && context_.state.seated();
}

void GameClient::onStartClicked()
{
    // Without a login the options dialog never opens, so no start can be sent before the table
    // knows this player.
    if (!context_.state.loggedIn) {
        context_.notifier().showError(Text::tr("You are not connected"));
        return;
    }
    if (optionsDialog_) {
        optionsDialog_->show();
        optionsDialog_->raise();
        optionsDialog_->activateWindow();
    }
}

void GameClient::leaveTable()
{
    // The session lets go with detach(), which reports no end, so the results are told by hand
    // that the connection ended.
    watch_->roundOver();
    session_->detach();
    results_->onConnectionEnded();
    board_->reset();
    seats_->clearTable();
    startButton_->hide();
    emit startOffered(false);
    if (optionsDialog_)
        optionsDialog_->hide();
    if (bestRoundWindow_)
        bestRoundWindow_->hide();
    // The last game's summary belongs to the table left behind.
    if (summary_)
        summary_->close();
}

void GameClient::tableGone(const QString& status)
{
    // Unlike leaveTable, the board and the seats keep their contents; only placing stops, so the
    // last position stays on show under the status.
    watch_->roundOver();
    board_->endPlacing();
    board_->setStatus(status);
    startButton_->hide();
    emit startOffered(false);
    if (optionsDialog_)
        optionsDialog_->hide();
}

void GameClient::showBestRound()
{
    if (!bestRoundWindow_ || !bestRoundWindow_->hasRound()) {
        announcer_->announce(Text::tr("No round has been scored yet."));
        return;
    }
    bestRoundWindow_->show();
    bestRoundWindow_->raise();
    bestRoundWindow_->activateWindow();
}

GameSummaryWindow* GameClient::summaryWindow() const
{
    return summary_;
}

void GameClient::showSummary(const QString& winnerText, bool canStartNew)
{
    // Created once and reused; its new-game request goes through the same login check and dialog
    // as START GAME.
    if (!summary_) {
        summary_ = new GameSummaryWindow(panel_->window());
        connect(summary_, &GameSummaryWindow::newGameRequested, this, &GameClient::onStartClicked);
    }
    const GameRecord& record = results_->record();
    summary_->showSummary(winnerText, record.standings(), record.roundCount(), canStartNew);
}

void GameClient::sendStart(const QString& rounds)
{
    // A text that is not a number leaves rounds unset: "10" sends 10, while "" or "ten" sends
    // none.
    bool number = false;
    const int count = rounds.toInt(&number);
    net::StartGame start{context_.state.playerName, std::nullopt, {}};
    if (number)
        start.rounds = count;
    session_->send(net::writeStartGame(start));
    context_.settings().saveSettings();
}

void GameClient::onRenamed(const QByteArray& data)
{
    const auto name = net::readRenamed(data);
    // Names that do not read, empty names and the current name are ignored, so no status line or
    // renamed() follows them.
    if (!name || name->isEmpty() || *name == context_.state.playerName)
        return;
    context_.statusLine(
        Text::tr("Someone at this table is already called %1, so you play as %2 here.")
            .arg(net::isolated(context_.state.playerName), net::isolated(*name)));
    context_.state.playerName = *name;
    emit renamed();
}

void GameClient::onRightsHolder(const QByteArray& data)
{
    const auto holder = net::readSeatName(data);
    // At a table without players a spectator may hold them.
    if (!holder || !net::isSeat(holder->seat))
        return;
    seats_->onRightsHolder(*holder);
    session_->onRightsHolder(holder->seat);
}

GameClient::~GameClient() = default;

void GameClient::fillDispatchTable()
{
    namespace cmd = net::cmd;
    Dispatcher& d = session_->dispatcher();
    // The name is looked up in the seat model when each line is read, so a line shows the seat's
    // name as it is then.
    const net::SeatNames names = [this](int seat) { return seats_->model().knownName(seat); };
    // Builds one handler per talk kind, all sharing the name lookup; a line that does not read is
    // dropped.
    auto talkLine = [this, names](net::TalkKind kind) {
        return [this, names, kind](const QByteArray& data) {
            if (const auto line = net::readRelayedLine(kind, data, names))
                chat_->showLine(*line);
        };
    };
    // The dispatcher stops at the first matching name, so each command is added once here.
    d.add(cmd::sendlogininfo, [this](const QByteArray& data) { session_->onLoginRequest(data); });
    d.add(cmd::chat, talkLine(net::TalkKind::Chat));
    d.add(cmd::action, talkLine(net::TalkKind::Action));
    // newplayerinfo and existingplayers go through the same onPlayerInfo, so a player is handled
    // the same whether announced on arrival or listed on joining.
    d.add(cmd::newplayerinfo, [this](const QByteArray& data) { seats_->onPlayerInfo(data); });
    d.add(cmd::havewrongversion,
          [this](const QByteArray& data) { session_->onPeerWrongVersion(data); });
    d.add(cmd::wrongversion, [this](const QByteArray&) { session_->onWrongVersion(); });
    d.add(cmd::existingplayers, [this](const QByteArray& data) { seats_->onPlayerInfo(data); });
    d.add(cmd::playerdisconnected, [this](const QByteArray& data) { seats_->onPlayerLeft(data); });
    d.add(cmd::full, [this](const QByteArray&) { session_->onFull(); });
    d.add(cmd::removed, [this](const QByteArray&) { session_->onRemoved(); });
    d.add(cmd::justwatching, [this](const QByteArray& data) {
        const auto watching = net::readJustWatching(data);
        // Entries for seats past playerSeats are dropped before they reach the seat labels or the
        // spectators' controller.
        if (!watching || watching->seat > context_.state.playerSeats)
            return;
        seats_->setWatching(watching->seat, watching->watching);
        spectators_->onJustWatching(*watching);
    });
    d.add(cmd::startgame, [this](const QByteArray& data) { results_->onGameStart(data); });
    d.add(cmd::nextplayer, [this](const QByteArray& data) { board_->onNextPlayer(data); });
    d.add(cmd::winner, [this](const QByteArray& data) { results_->onWinner(data); });
    d.add(cmd::nowinner, [this](const QByteArray&) { results_->onNoWinner(); });
    d.add(cmd::acard, [this](const QByteArray& data) { board_->onFirstCard(data); });
    d.add(cmd::placecard, [this](const QByteArray& data) { board_->onPlacement(data); });
    d.add(cmd::myscore, [this](const QByteArray& data) { board_->onOwnScore(data); });
    d.add(cmd::endround, [this](const QByteArray& data) {
        // Both the round's end and time-up stop the watch's round timer before the results or the
        // board react.
        watch_->roundOver();
        results_->onRoundEnd(data);
    });
    d.add(cmd::tie, [this](const QByteArray&) { results_->onTie(); });
    d.add(cmd::timeup, [this](const QByteArray&) {
        watch_->roundOver();
        board_->onTimeUp();
    });
    d.add(cmd::thebestround, [this](const QByteArray& data) { results_->onBestRound(data); });
    d.add(cmd::playasound, [this](const QByteArray& data) {
        const auto sound = net::readChatterSound(data);
        if (!sound)
            return;
        // With chatter on it plays, whatever the game sounds' switch says; with it off the chat
        // says who played which.
        if (phrases_->chatterSounds())
            context_.sounds().play(sound->name);
        else
            phrases_->showChatterSound(*sound);
    });
    d.add(cmd::invalid, [this](const QByteArray& data) { board_->onRefused(data); });
    d.add(cmd::seatsecret, [this](const QByteArray& data) {
        session_->onSeatSecret(data);
        // The table names everybody before it hands over the secret of a seating.
        seats_->finishRecount();
    });
    d.add(cmd::renamed, [this](const QByteArray& data) { onRenamed(data); });
    // The same remaining time feeds the silence watch and the board's clock; a value that does not
    // read is ignored.
    d.add(cmd::timeleft, [this](const QByteArray& data) {
        const auto left = net::readTimeLeft(data);
        if (!left)
            return;
        watch_->clockHeard(std::chrono::milliseconds(*left));
        board_->followTableClock(std::chrono::milliseconds(*left));
    });
    d.add(cmd::playeraway, [this](const QByteArray& data) { seats_->onPlayerAway(data); });
    d.add(cmd::playerback, [this](const QByteArray& data) {
        const auto back = net::readSeatName(data);
        if (!back)
            return;
        // The seats view is updated first, then the session, which, after a reclaim, learns
        // whether the seat given back is this window's own.
        seats_->onPlayerBack(*back);
        session_->onPlayerBack(back->seat);
    });
    d.add(cmd::tablehost, [this](const QByteArray& data) { onRightsHolder(data); });
    d.add(cmd::loadstats, [this](const QByteArray& data) { results_->onGameStats(data); });
    d.add(cmd::loadboard, [this](const QByteArray& data) { results_->onSavedBoard(data); });
}

} // namespace quintara::client
