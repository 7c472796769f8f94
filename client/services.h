#pragma once

// What the client asks of the parts around it: the game sounds, the settings file, the tally
// and the message boxes. Each has a do-nothing implementation so the window runs before those
// parts exist and tests can record the calls instead.

#include <QString>
#include <functional>

namespace quintara::client {

class GameSounds
{
public:
    virtual ~GameSounds() = default;
    // Names as the game uses them: "entered", "turn", "placecard", ...
    virtual void play(const QString& name) { Q_UNUSED(name); }
};

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual void loadSettings() {}
    virtual void saveSettings() {}
};

class TallyRecorder
{
public:
    virtual ~TallyRecorder() = default;
    // The player's own figure in `column` of the tally as stored (3: highest round score).
    virtual QString mine(int column) const
    {
        Q_UNUSED(column);
        return {};
    }
    virtual void setOwn(int column, const QString& value)
    {
        Q_UNUSED(column);
        Q_UNUSED(value);
    }
    // One finished game; `localWon` says whether this player won it, whatever the names.
    virtual void countGame(bool localWon, const QString& winner)
    {
        Q_UNUSED(localWon);
        Q_UNUSED(winner);
    }
};

inline constexpr int kTallyHighestRound = 3;

class Notifier
{
public:
    virtual ~Notifier() = default;
    // An error the player should see; at most one such box is open at a time.
    virtual void showError(const QString& text) = 0;
    // A notice the player must take note of; `done` runs once it is dismissed.
    virtual void showNotice(const QString& text, std::function<void()> done) = 0;
};

} // namespace quintara::client
