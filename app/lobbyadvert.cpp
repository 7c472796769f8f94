/*
 * Decides from plain flags whether the lobby window opens by itself, and which texts and download
 * button it offers.
 */
#include "app/lobbyadvert.h"

#include <QCoreApplication>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LobbyAdvert)
};

} // namespace

bool advertShows(const AdvertFacts& facts)
{
    // All three facts must agree: a solo start, not made by the lobby, and never offered before.
    return facts.soloStart && !facts.startedByLobby && !facts.shownBefore;
}

AdvertOffer advertOffer(bool digestConfigured, bool lobbyInstalled)
{
    AdvertOffer offer;
    // There are three cases. If the lobby is installed, there is no download and the panel says
    // so. If it is not installed and there is no digest, there is no download and the panel
    // explains why. If it is not installed and a digest exists, the download is offered and
    // lobbyState stays empty.
    offer.download = digestConfigured && !lobbyInstalled;
    if (lobbyInstalled) {
        offer.lobbyState = Text::tr("The Quintara Lobby is installed beside this game.");
        offer.others = Text::tr("To play with others, click the button below: this game "
                                "closes and the Quintara Lobby opens.");
        return offer;
    }
    if (!digestConfigured)
        offer.lobbyState = Text::tr(
            "The Quintara Lobby is not installed, and this copy of the game cannot download it: "
            "it was built without the installer's checksum. The lobby comes with the game's "
            "package as quintara-lobby.");
    offer.others = Text::tr("Once the Quintara Lobby is installed, click the button below "
                            "to close this game and open the lobby.");
    return offer;
}

} // namespace quintara::app
