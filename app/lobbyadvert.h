#pragma once

// When the lobby window offers itself beside a solo game, and what it offers then. No widgets:
// the window shows what this decides.

#include <QString>

namespace quintara::app {

struct AdvertFacts
{
    bool soloStart = false;      // started without arguments
    bool startedByLobby = false; // our lobby started this game (it says so in QUINTARA_LOBBY)
    bool shownBefore = false;    // the settings file says it has been offered once
};

// Only a player's very first solo start, and never one the lobby itself made, brings the window
// up by itself; later it is a menu command away.
bool advertShows(const AdvertFacts& facts);

struct AdvertOffer
{
    // "Download And Install": only a build that knows the installer's checksum can offer it,
    // and only while the lobby is not installed.
    bool download = false;
    // What the download panel says instead of its button, or empty.
    QString lobbyState;
    // The paragraph above "Play with Others".
    QString others;
};

AdvertOffer advertOffer(bool digestConfigured, bool lobbyInstalled);

// The environment variable our lobby sets for a game it starts.
inline constexpr char kStartedByLobbyVariable[] = "QUINTARA_LOBBY";

} // namespace quintara::app
