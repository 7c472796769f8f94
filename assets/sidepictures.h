#pragma once

// The side windows' pictures: the banner across the top of the about window, and the poster
// in the lobby window that invites a solo player to tables with others.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace quintara::assets {

inline constexpr QSize kAboutBannerSize{265, 59};
inline constexpr QSize kLobbyPosterSize{436, 360};

// A felt plaque in a gold frame: a small fan of cards and the QUINTARA lettering.
QImage paintAboutBanner(qreal devicePixelRatio = 1.0);
QPixmap aboutBanner(qreal devicePixelRatio = 1.0);

// Three card tables seen from above, their seats taken, under a gold title; the lower edge
// stays dark and calm, since the window writes its invitation over it.
QImage paintLobbyPoster(qreal devicePixelRatio = 1.0);
QPixmap lobbyPoster(qreal devicePixelRatio = 1.0);

} // namespace quintara::assets
