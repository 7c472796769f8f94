#pragma once

// The nine phrase buttons' texts, the chatter-sound menu, and the gate that lets a phrase
// through at most once every two seconds. No widgets here.

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace quintara::talk {

inline constexpr int kPhraseCount = 9;
inline constexpr int kPhraseMaxLength = 50;
inline constexpr int kChatterSoundCount = 20;

// P1 .. P9 as the game ships them.
QStringList builtinPhrases();

// The action text a phrase posts: a phrase beginning with "/me " (with the blank) loses those
// four characters, any other is said: "says: " and the phrase.
QString phraseAction(const QString& phrase);

// The sound menu's caption of entry n: 0 is "<Cancel>", 1 .. 20 the sounds; empty beyond.
QString chatterCaption(int entry);
// The sound name of entry 1 .. 20: "wave" and the number.
QString chatterSoundName(int entry);
// The entry of a sound name ("wave14", in any case), or 0 when no entry has that name.
int chatterEntry(const QString& soundName);

// Phrase buttons share one gate: a phrase that goes through closes it, and it opens again on
// its own once `span` has passed on the clock. Clicks while it is closed are lost, and do not
// keep it closed longer.
class PhraseGate
{
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds kSpan{2000};

    // Without a clock the gate reads a steady clock of its own.
    explicit PhraseGate(std::chrono::milliseconds span = kSpan, Clock clock = {});

    bool ready() const;
    // True when the gate was open; it is closed afterwards either way.
    bool pass();

private:
    std::chrono::milliseconds span_;
    Clock clock_;
    std::chrono::milliseconds closedAt_{0};
    bool closed_ = false;
};

} // namespace quintara::talk
