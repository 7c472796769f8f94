#pragma once

#include "sound/soundoutput.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace quintara::sound {

// Plays the game's sounds by name, without regard to case. Every sound is loaded once up front,
// so a tick never waits for its file; a new sound stops the one still playing. Without an audio
// output the player stays silent: no error, no delay, no warning per sound.
class SoundPlayer : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit SoundPlayer(const QList<SoundFile>& sounds, QObject* parent = nullptr);

    void play(const QString& name) override;
    bool hasOutput() const override { return !effects_.isEmpty(); }

private:
    QHash<QString, QSoundEffect*> effects_;
    QPointer<QSoundEffect> playing_;
};

// The sound part's entry, found by the game's loader.
class SoundPart : public QObject, public SoundOutputMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUINTARA_SOUND_OUTPUT_MAKER_IID)
    Q_INTERFACES(quintara::sound::SoundOutputMaker)

public:
    std::unique_ptr<SoundOutput> makeOutput(const QList<SoundFile>& sounds) override;
};

} // namespace quintara::sound
