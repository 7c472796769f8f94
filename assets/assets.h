#pragma once

// Every picture of the game, painted by our own code; nothing is loaded from image files.
// Each picture comes two ways: paintX(ratio) paints a fresh QImage, x(ratio) returns a QPixmap
// from Qt's pixmap cache. Both are logical size times the device pixel ratio and carry it.
//
//   cardpainter.h    the 53 card pictures at two sizes; CardPictures, a per-window card set
//   boardgeometry.h  where squares, score boxes and buttons sit on both boards
//   boardpicture.h   the main window's board and the best-round window's background
//   felt.h           the seamless green baize tile behind every window
//   buttons.h        START GAME (main window and options dialog) and DONE, in three states
//   badges.h         logo, THE PLAYERS heading, REPLACEMENT marker, eyes, clock bar
//   sidepictures.h   the about window's banner and the lobby window's poster
//   smilies.h        the chat's 18 smiley faces and the chatter-sound button's note
//   sheet.h          one review image of all of the above
//   appicon.h        the program's icon, for windows and for the installed icon theme

#include "assets/appicon.h"
#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#include "assets/sidepictures.h"
#include "assets/smilies.h"
