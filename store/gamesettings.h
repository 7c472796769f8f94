#pragma once

// The game's own section of the settings file as a plain value: what a load applies and what a
// save writes, with the file's reading rules. No widgets: the main window collects and applies.

#include "store/colortext.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace quintara::store {

class IniFile;

struct GameSettings
{
    static constexpr int kPhraseCount = 9;
    static constexpr int kMinRounds = 1;
    static constexpr int kMaxRounds = 10;
    // Chat text that stays legible and fits the chat: a size outside is brought to the nearer
    // end.
    static constexpr int kMinTextSize = 6;
    static constexpr int kMaxTextSize = 36;

    int textSize = 8;
    int top = 3;
    int left = 3;
    int width = 785;
    int height = 587;
    int bestTop = 63;
    int bestLeft = 45;
    ColorValue textColor = colors::clBlack;
    // Rounds per game in 1..10; nullopt when the file's value is not a number, which leaves the
    // options dialog as it is.
    std::optional<int> roundsPerGame = 5;
    int botSpeed = 1000; // 2000, 1000 or 500 milliseconds
    int turnSound = 0;   // 0 Classic, 1 New
    int botSkill = 0;    // 0 Classic, 1 the expert player
    // How the table looks: a four-colour deck (0 or 1), the card back (0 blue, 1 red, 2 green),
    // the table (0 normal, 1 dark, 2 high contrast) and the felt (0 green, 1 blue, 2 red).
    int fourColourDeck = 0;
    int cardBack = 0;
    int tableStyle = 0;
    int felt = 0;
    bool playSounds = true;
    bool playerPhraseSounds = true;
    // Chat lines are read out to screen readers as they come.
    bool speakChat = true;
    // The language the player chose, as a code such as "de" or "pt_BR"; empty follows the
    // system's. The window checks it against the languages it has.
    QString language;
    // Empty entries leave the button's built-in phrase in place. Written only by the phrase
    // editor, never by write().
    std::array<QString, kPhraseCount> phrases;

    // Every key of the section, each missing or unreadable one at its default.
    static GameSettings read(const IniFile& file, QStringView section);
    // Every key but the phrases, in the order the game writes them.
    void write(IniFile& file, QStringView section) const;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// The nine phrase keys, all at once.
void writePhrases(IniFile& file, QStringView section,
                  const std::array<QString, GameSettings::kPhraseCount>& phrases);

// The language kept in the game's section of the settings file at `path` (empty when none is,
// or the file cannot be read), read before any window is made.
QString savedLanguage(const QString& path);

// The message for a settings file that could not be written.
QString unableToWrite(const QString& path);

} // namespace quintara::store
