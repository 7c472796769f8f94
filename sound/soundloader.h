#pragma once

#include "sound/soundoutput.h"

#include <QStringList>
#include <memory>

namespace quintara::sound {

// Loads the sound part and makes an output that plays the game's sounds; null when the part is
// neither installed beside the program nor built beside it, or does not load (the game is then
// silent, as it is without an audio output).
std::unique_ptr<SoundOutput> loadSoundOutput();

// Where the sound part is looked for, in order, for a program in `programFolder`: the library
// folder of an installed game, and for a program run from the build folder, the part built
// there (never for one outside it, so an installed game loads nothing from a build folder).
QStringList soundPartFolders(const QString& programFolder);

} // namespace quintara::sound
