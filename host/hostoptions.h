#pragma once

#include "host/relaybudget.h"
#include "host/ticker.h"
#include "net/protocol.h"
#include "rules/cards.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quintara::host {

// Interval of the computer player's tick in milliseconds, as the Bot Speed menu names them.
enum class BotSpeed : int { Fast = 500, Normal = 1000, Slow = 2000 };

// "slow", "normal" or "fast" (any case); nullopt for anything else.
std::optional<BotSpeed> botSpeedFromText(const QString& text);

// How the computer players play: Klot's fixed rules, or the expert's search.
enum class BotSkill : int { Classic = 0, Expert = 1 };

// "classic" or "expert" (any case); nullopt for anything else.
std::optional<BotSkill> botSkillFromText(const QString& text);

// How much slower or faster than real time the clocks may run: below a thousandth every interval
// is a millisecond anyway, and a hundred times slower already makes a round last hours.
inline constexpr double kMinTimeScale = 0.001;
inline constexpr double kMaxTimeScale = 100;

// A time scale as given on a command line or in the environment: a number from kMinTimeScale to
// kMaxTimeScale; nullopt for anything else.
std::optional<double> timeScaleFromText(const QString& text);
// What to tell whoever gave a time scale that was refused; `source` names where it came from.
QString timeScaleRefused(const QString& source, const QString& text);
// A time scale as the clocks use it: one that is no number above zero runs them at their own
// pace, others are held within the bounds.
double boundedTimeScale(double scale);

// What the host takes from outside. The defaults are those of a real table; tests shrink the
// time scale and fix the seed, and the hosting window supplies its Bot Speed choice.
struct HostOptions
{
    quint16 port = net::kDefaultPort;
    // Multiplies every host timer interval (the round clock and the computer player's tick);
    // held within kMinTimeScale..kMaxTimeScale.
    double timeScale = 1.0;
    // Where those two clocks come from: timers unless a test drives them by hand.
    TickerFactory tickers;
    std::optional<quint32> seed;
    // Read each time the computer player's timer is restarted; Normal when unset.
    std::function<int()> botSpeed;
    // Read at each computer move; Classic when unset.
    std::function<BotSkill()> botSkill;
    // Read at each shuffle: a deck to deal as it is (the day's deal, first card first), or
    // nothing for a shuffled one. Shuffled when unset.
    std::function<std::optional<std::array<int, kCardCount>>()> fixedDeck;
    // How much chat, action and sound one seat may have relayed, and the clock that measures
    // it (a steady clock unless a test steps its own).
    RelayLimits relayLimits;
    RelayBudget::Clock relayClock;
    // A table of its own (quintara-host): the hosting rights pass from player to player. At a
    // table a player's window hosts, that window's seat keeps them.
    bool dedicated = false;
};

} // namespace quintara::host
