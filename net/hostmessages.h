#pragma once

// The host's messages as the client reads them. Each reader takes the remainder after the name
// and returns nothing when a number does not parse or a seat, square, line or card lies out of
// range: such a message is dropped whole, so it never indexes a window element that does not
// exist and never half-applies.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace quintara::net {

// Peer text arrives as 8-bit characters; each byte is one character.
QString peerText(QByteArrayView bytes);
// Our own text for the wire: one byte per character. Characters that have no byte, and the
// terminator byte itself, become "?", so a name can never cut its message in two.
QByteArray wireText(const QString& text);

struct SeatName
{
    int seat = 0; // 1..9
    QString name;
};
// newplayerinfo, existingplayers, playerdisconnected: seat, then the name as the whole rest.
std::optional<SeatName> readSeatName(QByteArrayView remainder);

// sendlogininfo: the seat given to this window, 1..9.
std::optional<int> readLoginSeat(QByteArrayView remainder);

struct NextPlayer
{
    int seat = 0; // 1..6
    int round = 0;
};
std::optional<NextPlayer> readNextPlayer(QByteArrayView remainder);

struct FirstCard
{
    int seat = 0;
    int card = 0; // 0..52
};
std::optional<FirstCard> readFirstCard(QByteArrayView remainder);

struct Placement
{
    int seat = 0;
    int cell = 0; // 11..55
    int cardsLeft = 0;
    int placed = 0; // 0..52
    int next = 0;   // 0..52
    bool more = false;
    int replaceFlag = 0;
};
std::optional<Placement> readPlacement(QByteArrayView remainder);

struct LinePoints
{
    int line = 0; // 1..10
    int points = 0;
};

struct OwnScore
{
    int seat = 0; // 1..6
    int total = 0;
    int round = 0;
    std::vector<LinePoints> lines;
};
std::optional<OwnScore> readOwnScore(QByteArrayView remainder);

struct GameStart
{
    QString starter;
    int rounds = 10; // a rounds field that is not a number gives 10
    int timeLimit = 0;
};
std::optional<GameStart> readGameStart(QByteArrayView remainder);

struct SeatResult
{
    int seat = 0; // 1..6
    int points = 0;
    int total = 0;
};
std::optional<std::vector<SeatResult>> readRoundResults(QByteArrayView remainder);

struct SeatTotal
{
    int seat = 0; // 1..6
    int total = 0;
};

struct GameStats
{
    int seat = 0;
    int rounds = 0;
    int round = 0;
    int timeLimit = 0;
    int secondsLeft = 0;
    std::vector<SeatTotal> totals;
};
std::optional<GameStats> readGameStats(QByteArrayView remainder);

struct SquareCard
{
    int row = 0; // 1..5
    int column = 0;
    int card = 0; // 0..52
};

struct SavedBoard
{
    int seat = 0;
    int next = 0; // 0..52
    int cardsLeft = 0;
    std::vector<SquareCard> squares; // the empty grid's 0, 0, 0 is left out
};
std::optional<SavedBoard> readSavedBoard(QByteArrayView remainder);

struct BestSquare
{
    int cell = 0; // 11..55
    int card = 0; // 0..52
};

struct BestRound
{
    int seat = 0; // 1..6
    int points = 0;
    std::vector<BestSquare> squares;
    std::vector<LinePoints> lines;
};
// Triples of another kind than "c" and "s" are skipped.
std::optional<BestRound> readBestRound(QByteArrayView remainder);

// The winner's name: the first field.
QString readWinner(QByteArrayView remainder);

struct JustWatching
{
    int seat = 0;          // 1..6
    bool watching = false; // "1"; any other state plays again
};
std::optional<JustWatching> readJustWatching(QByteArrayView remainder);

struct ChatterSound
{
    int seat = 0; // 1..9
    QString name;
};
std::optional<ChatterSound> readChatterSound(QByteArrayView remainder);

} // namespace quintara::net
