#pragma once

// What the game asks of its sound part, a library of its own loaded at the first sound: the
// audio libraries it brings weigh on the start and on the memory of a game that is never heard.

#include <QList>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <memory>

namespace quintara::sound {

// A sound by its name and where its file is (the game's own resources).
struct SoundFile
{
    QString name;
    QUrl source;
};

// Plays sounds by name, without regard to case; without an audio output it stays silent.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& name) = 0;
    virtual bool hasOutput() const = 0;
};

// The sound part's entry: makes an output that plays `sounds`.
class SoundOutputMaker
{
public:
    virtual ~SoundOutputMaker() = default;
    virtual std::unique_ptr<SoundOutput> makeOutput(const QList<SoundFile>& sounds) = 0;
};

} // namespace quintara::sound

#define QUINTARA_SOUND_OUTPUT_MAKER_IID "org.quintara.Quintara.SoundOutputMaker/1"
Q_DECLARE_INTERFACE(quintara::sound::SoundOutputMaker, QUINTARA_SOUND_OUTPUT_MAKER_IID)
