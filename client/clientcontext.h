#pragma once

#include "client/services.h"
#include "net/protocol.h"
#include "talk/chatsink.h"

#include <QColor>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace quintara::client {

// What differs between a player's start and a test: the port and how fast time runs.
struct ClientOptions
{
    quint16 port = net::kDefaultPort;
    QString presenceHost = QStringLiteral("127.0.0.1");
    quint16 presencePort = 9001;
    // 1 is real time; 0.01 runs every clock a hundred times faster. The in-process host takes
    // the same scale.
    double timeScale = 1.0;
    // The in-process host's shuffle, fixed for a reproducible game; from the clock when unset.
    std::optional<quint32> hostSeed;

    std::chrono::milliseconds scaled(std::chrono::milliseconds interval) const;
};

// The client's own state, shared by its parts for the life of the window.
struct ClientState
{
    QString playerName;
    QString hostAddress;
    bool isHost = false;
    // This window's own table against the computer, reachable from this machine alone.
    bool solo = false;
    bool loggedIn = false;
    int ownSeat = 0;
    int playerSeats = net::kPlayerSeats;
    int currentPlayer = 0;
    int timeLeft = 0;
    // The seat the table named as holding the hosting rights; 0 until it names one.
    int rightsSeat = 0;

    bool seated() const { return ownSeat >= 1 && ownSeat <= playerSeats; }
    // Start Game, removal and just-watch for others: the window that runs the host, or the one
    // in the seat the table names (seat 1 until it names another).
    bool hostingRights() const
    {
        return isHost || ownSeat == (rightsSeat != 0 ? rightsSeat : net::kHostingSeat);
    }
};

enum class TurnSound { Classic = 0, New = 1 };

// The state and services every part of the client reaches. Services not given are the
// do-nothing ones.
class ClientContext
{
public:
    ClientContext();
    ~ClientContext();
    ClientContext(const ClientContext&) = delete;
    ClientContext& operator=(const ClientContext&) = delete;

    ClientState state;
    ClientOptions options;
    QColor statusColour = talk::statusColour();
    bool playSounds = true;
    TurnSound turnSound = TurnSound::Classic;

    void setSounds(GameSounds* sounds);
    void setSettings(SettingsStore* settings);
    void setTally(TallyRecorder* tally);
    void setChat(talk::ChatSink* chat);
    void setNotifier(Notifier* notifier);

    SettingsStore& settings() const { return *settings_; }
    // The sounds themselves, whatever Play Sounds says (chatter has a switch of its own).
    GameSounds& sounds() const { return *sounds_; }
    TallyRecorder& tally() const { return *tally_; }
    Notifier& notifier() const { return *notifier_; }

    // A status line in the chat, in the status colour.
    void statusLine(const QString& text) const;
    // Takes the status line back if nothing has followed it.
    void withdrawStatusLine(const QString& text) const;
    // A game sound, unless sounds are off.
    void playSound(const QString& name) const;

private:
    std::unique_ptr<GameSounds> silentSounds_;
    std::unique_ptr<SettingsStore> noSettings_;
    std::unique_ptr<TallyRecorder> noTally_;
    std::unique_ptr<Notifier> boxes_;
    GameSounds* sounds_;
    SettingsStore* settings_;
    TallyRecorder* tally_;
    talk::ChatSink* chat_ = nullptr;
    Notifier* notifier_;
};

} // namespace quintara::client
