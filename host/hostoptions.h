#pragma once

#include "host/relaybudget.h"
#include "net/protocol.h"

#include <QString>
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

// What the host takes from outside. The defaults are those of a real table; tests shrink the
// time scale and fix the seed, and the hosting window supplies its Bot Speed choice.
struct HostOptions
{
    quint16 port = net::kDefaultPort;
    // Multiplies every host timer interval (the round clock and the computer player's tick).
    double timeScale = 1.0;
    std::optional<quint32> seed;
    // Read each time the computer player's timer is restarted; Normal when unset.
    std::function<int()> botSpeed;
    // Read at each computer move; Classic when unset.
    std::function<BotSkill()> botSkill;
    // How much chat, action and sound one seat may have relayed, and the clock that measures
    // it (a steady clock unless a test steps its own).
    RelayLimits relayLimits;
    RelayBudget::Clock relayClock;
};

} // namespace quintara::host
