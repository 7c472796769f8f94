#pragma once

// The host's messages, each with its writer (what the host sends) beside the client's reader.
// Each reader takes the remainder after the name and returns nothing when a number does not
// parse or a seat, square, line or card lies out of range: such a message is dropped whole, so
// it never indexes a window element that does not exist and never half-applies. A message whose
// name a window does not know is dropped by its dispatcher, so a table may send messages that
// older windows have never heard of.

#include "net/message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quintara::net {

// CMD_sendlogininfo: the seat given to this connection, 1..9; the window answers with its login.
QByteArray writeLoginRequest(int seat);
std::optional<int> readLoginSeat(QByteArrayView remainder);

// CMD_full: the table has no seat left; the connection closes after it.
QByteArray writeTableFull();

// CMD_newplayerinfo (to everybody), CMD_existingplayers (to a newcomer, once per other seat) and
// CMD_playerdisconnected (to the others): seat, then the name as the whole rest.
struct SeatName
{
    int seat = 0; // 1..9
    QString name;
    bool operator==(const SeatName&) const = default;
};
QByteArray writeNewPlayer(const SeatName& player);
QByteArray writeExistingPlayer(const SeatName& player);
QByteArray writePlayerLeft(const SeatName& player);
std::optional<SeatName> readSeatName(QByteArrayView remainder);

// CMD_havewrongversion (to the hosting seat: the newcomer's name) and CMD_wrongversion (to the
// newcomer): versions differ, play goes on.
QByteArray writePeerWrongVersion(const QString& name);
QString readPeerWrongVersion(QByteArrayView remainder);
QByteArray writeWrongVersion();

// CMD_nextplayer: a round starts; the recipient's own seat (1 for spectators) and its number.
struct NextPlayer
{
    int seat = 0; // 1..6
    int round = 0;
    bool operator==(const NextPlayer&) const = default;
};
QByteArray writeNextPlayer(const NextPlayer& next);
std::optional<NextPlayer> readNextPlayer(QByteArrayView remainder);

// CMD_acard: the seat's first card of the round.
struct FirstCard
{
    int seat = 0;
    int card = 0; // 0..52
    bool operator==(const FirstCard&) const = default;
};
QByteArray writeFirstCard(const FirstCard& first);
std::optional<FirstCard> readFirstCard(QByteArrayView remainder);

// CMD_placecard: a placement was accepted; the card placed and the next one.
struct Placement
{
    int seat = 0;
    int cell = 0; // 11..55
    int cardsLeft = 0;
    int placed = 0; // 0..52
    int next = 0;   // 0..52
    bool more = false;
    int replaceFlag = 0;
    bool operator==(const Placement&) const = default;
};
QByteArray writePlacement(const Placement& placement);
std::optional<Placement> readPlacement(QByteArrayView remainder);

// CMD_invalid: a placement on a filled square after the replacement was refused.
QByteArray writeInvalid(int seat);
std::optional<int> readInvalid(QByteArrayView remainder);

struct LinePoints
{
    int line = 0; // 1..10
    int points = 0;
    bool operator==(const LinePoints&) const = default;
};

// CMD_myscore: the seat's grid is finished and scored.
struct OwnScore
{
    int seat = 0; // 1..6
    int total = 0;
    int round = 0;
    std::vector<LinePoints> lines;
    bool operator==(const OwnScore&) const = default;
};
QByteArray writeOwnScore(const OwnScore& score);
std::optional<OwnScore> readOwnScore(QByteArrayView remainder);

// CMD_startgame from the host: a game starts. The fourth field is passed on from the start the
// host was asked for; it is empty.
struct GameStart
{
    QString starter;
    int rounds = 10; // a rounds field that is not a number gives 10
    int timeLimit = 0;
    QString fourth;
    bool operator==(const GameStart&) const = default;
};
QByteArray writeGameStart(const GameStart& start);
std::optional<GameStart> readGameStart(QByteArrayView remainder);

// CMD_timeup: the round's placing time is over.
QByteArray writeTimeUp();

// CMD_endround: every player seat's round score and game total.
struct SeatResult
{
    int seat = 0; // 1..6
    int points = 0;
    int total = 0;
    bool operator==(const SeatResult&) const = default;
};
QByteArray writeRoundResults(const std::vector<SeatResult>& results);
std::optional<std::vector<SeatResult>> readRoundResults(QByteArrayView remainder);

struct SeatTotal
{
    int seat = 0; // 1..6
    int total = 0;
    bool operator==(const SeatTotal&) const = default;
};

// CMD_loadstats: a game runs; its shape and the totals, for a window that has just logged in.
struct GameStats
{
    int seat = 0;
    int rounds = 0;
    int round = 0;
    int timeLimit = 0;
    int secondsLeft = 0;
    std::vector<SeatTotal> totals;
    bool operator==(const GameStats&) const = default;
};
QByteArray writeGameStats(const GameStats& stats);
std::optional<GameStats> readGameStats(QByteArrayView remainder);

struct SquareCard
{
    int row = 0; // 1..5
    int column = 0;
    int card = 0; // 0..52
    bool operator==(const SquareCard&) const = default;
};

// CMD_loadboard: the grid this window plays on in the running round, and the card it places
// next.
struct SavedBoard
{
    int seat = 0;
    int next = 0; // 0..52
    int cardsLeft = 0;
    std::vector<SquareCard> squares; // the empty grid's 0, 0, 0 is left out
    bool operator==(const SavedBoard&) const = default;
};
QByteArray writeSavedBoard(const SavedBoard& board);
std::optional<SavedBoard> readSavedBoard(QByteArrayView remainder);

struct BestSquare
{
    int cell = 0; // 11..55
    int card = 0; // 0..52
    bool operator==(const BestSquare&) const = default;
};

// CMD_thebestround: the grid that scored most in the round.
struct BestRound
{
    int seat = 0; // 1..6
    int points = 0;
    std::vector<BestSquare> squares;
    std::vector<LinePoints> lines;
    bool operator==(const BestRound&) const = default;
};
QByteArray writeBestRound(const BestRound& best);
// Triples of another kind than "c" and "s" are skipped.
std::optional<BestRound> readBestRound(QByteArrayView remainder);

// CMD_tie: the lead is shared after the last round; another round follows.
QByteArray writeTie();

// CMD_nowinner: after the last round nobody placed a card in the round just played, so the
// game ends without a winner. Peers that do not know it ignore it.
QByteArray writeNoWinner();

// CMD_winner: the winner's name, the first field.
QByteArray writeWinner(const QString& name);
QString readWinner(QByteArrayView remainder);

// CMD_justwatching: a seat's just-watch as the host switched it.
struct JustWatching
{
    int seat = 0;          // 1..6
    bool watching = false; // "1"; any other state plays again
    bool operator==(const JustWatching&) const = default;
};
QByteArray writeJustWatching(const JustWatching& watching);
std::optional<JustWatching> readJustWatching(QByteArrayView remainder);

// CMD_playasound from the host: a player's chatter sound, for everybody.
struct ChatterSound
{
    int seat = 0; // 1..9
    QString name;
    bool operator==(const ChatterSound&) const = default;
};
QByteArray writeChatterSound(const ChatterSound& sound);
std::optional<ChatterSound> readChatterSound(QByteArrayView remainder);

// CMD_chat and CMD_action from the host: a line of talk as the table relays it, the speaker's
// name in front, joined by " chats: " (chat) or a blank (action). Seat 0 carries a notice of
// the table itself, without a speaker.
enum class TalkKind { Chat, Action };
struct RelayedLine
{
    int seat = 0; // 0..9
    TalkKind kind = TalkKind::Chat;
    QString speaker; // empty when the speaker could not be told from the text
    QString text;
    std::optional<QString> colourText; // what follows the line's first "|"
    bool operator==(const RelayedLine&) const = default;
};
QByteArray writeRelayedLine(const RelayedLine& line);
// The name this window knows for a seat; the speaker is cut off the line by it when it matches,
// so a name holding blanks or " chats: " is still told whole.
using SeatNames = std::function<QString(int seat)>;
std::optional<RelayedLine> readRelayedLine(TalkKind kind, QByteArrayView remainder,
                                           const SeatNames& names = {});

// CMD_seatsecret, to one connection only, after each seating (a login or a reclaim): the
// secret its window shows when it comes back to reclaim the seat after losing the connection.
// The window keeps it in memory only.
QByteArray writeSeatSecret(QByteArrayView secret);
std::optional<QByteArray> readSeatSecret(QByteArrayView remainder);

// CMD_renamed: the host changed this player's name to keep names unique at the table; the
// window uses the new one from now on.
QByteArray writeRenamed(const QString& name);
std::optional<QString> readRenamed(QByteArrayView remainder);

// CMD_timeleft: milliseconds of placing time left in the running round. Sent to a window that
// logs in or reclaims mid-round, and to everybody every few seconds while the placing time runs,
// so a window notices a host that has stopped answering.
QByteArray writeTimeLeft(int milliseconds);
std::optional<int> readTimeLeft(QByteArrayView remainder);

// CMD_playeraway: the seat's connection dropped during a game; the seat is kept that many
// seconds for its player to come back.
struct SeatAway
{
    int seat = 0; // 1..6
    int seconds = 0;
    bool operator==(const SeatAway&) const = default;
};
QByteArray writePlayerAway(const SeatAway& away);
std::optional<SeatAway> readPlayerAway(QByteArrayView remainder);

// CMD_playerback: a kept seat was reclaimed by its player. CMD_tablehost: the seat that now
// holds the hosting rights (starts games, removes players). Both read with readSeatName.
QByteArray writePlayerBack(const SeatName& player);
QByteArray writeTableHost(const SeatName& holder);

// CMD_removed, to one connection only, right before the host closes it: the holder of the
// hosting rights removed this player. The seat is not kept, so the window does not come back.
QByteArray writeRemoved();

// A notice of the table to one window (seat 0 of CMD_chat), in the status colour.
QByteArray writeTableNotice(const QString& text);

} // namespace quintara::net
