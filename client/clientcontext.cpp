/*
 * Holds the client's shared state and services. Each service pointer falls back to a do-nothing
 * object that the context owns, so a getter never returns null. The chat is the exception: it may
 * be null, and the status-line calls then do nothing. Time intervals pass through scaled() so
 * tests can run the clocks faster.
 */
#include "client/clientcontext.h"

#include "client/messageboxes.h"

#include <algorithm>
#include <cmath>

namespace quintara::client {

// A scale that is not finite or not positive counts as 1. The result is clamped to between 1 ms
// and 1e9 ms. For example, 2000 ms at 0.01 gives 20 ms, while 50 ms at 0.001 gives 0.05, which is
// raised to 1 ms.
std::chrono::milliseconds ClientOptions::scaled(std::chrono::milliseconds interval) const
{
    const double scale = std::isfinite(timeScale) && timeScale > 0 ? timeScale : 1.0;
    const double ms = std::clamp(static_cast<double>(interval.count()) * scale, 1.0, 1e9);
    return std::chrono::milliseconds(static_cast<long long>(std::llround(ms)));
}

// The owned fallbacks are declared before the raw pointers, so they are built first and their
// get() values are valid here.
ClientContext::ClientContext()
    : silentSounds_(std::make_unique<GameSounds>()), noSettings_(std::make_unique<SettingsStore>()),
      noTally_(std::make_unique<TallyRecorder>()), boxes_(std::make_unique<MessageBoxes>()),
      sounds_(silentSounds_.get()), settings_(noSettings_.get()), tally_(noTally_.get()),
      notifier_(boxes_.get())
{
}

ClientContext::~ClientContext() = default;

void ClientContext::setSounds(GameSounds* sounds)
{
    // Passing null restores the silent default instead of storing a null pointer.
    sounds_ = sounds ? sounds : silentSounds_.get();
}

void ClientContext::setSettings(SettingsStore* settings)
{
    settings_ = settings ? settings : noSettings_.get();
}

void ClientContext::setTally(TallyRecorder* tally)
{
    tally_ = tally ? tally : noTally_.get();
}

void ClientContext::setChat(talk::ChatSink* chat)
{
    chat_ = chat;
}

void ClientContext::setNotifier(Notifier* notifier)
{
    notifier_ = notifier ? notifier : boxes_.get();
}

void ClientContext::statusLine(const QString& text) const
{
    if (chat_)
        chat_->addStatusLine(text, statusColour);
}

void ClientContext::withdrawStatusLine(const QString& text) const
{
    if (chat_)
        chat_->withdrawLastLine(text);
}

void ClientContext::playSound(const QString& name) const
{
    // The Play Sounds switch is checked here only. Code calling sounds() directly bypasses it.
    if (playSounds)
        sounds_->play(name);
}

} // namespace quintara::client
