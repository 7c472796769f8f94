#include "app/lobbyadvert.h"

namespace quintara::app {

bool advertShows(const AdvertFacts& facts)
{
    return facts.soloStart && !facts.startedByLobby && !facts.shownBefore;
}

AdvertOffer advertOffer(bool digestConfigured, bool lobbyInstalled)
{
    AdvertOffer offer;
    offer.download = digestConfigured && !lobbyInstalled;
    if (lobbyInstalled) {
        offer.lobbyState = QStringLiteral("The Quintara Lobby is installed beside this game.");
        offer.others = QStringLiteral("To play with others, click the button below: this game "
                                      "closes and the Quintara Lobby opens.");
        return offer;
    }
    if (!digestConfigured)
        offer.lobbyState = QStringLiteral(
            "The Quintara Lobby is not installed, and this copy of the game cannot download it: "
            "it was built without the installer's checksum. The lobby comes with the game's "
            "package as quintara-lobby.");
    offer.others = QStringLiteral("Once the Quintara Lobby is installed, click the button below "
                                  "to close this game and open the lobby.");
    return offer;
}

} // namespace quintara::app
