#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace quintara::sound {

// Plays the game's built-in sounds by name, without regard to case. Every sound is loaded once
// up front, so a tick never waits for its file; a new sound stops the one still playing. Without
// an audio output the player stays silent: no error, no delay, no warning per sound.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);

    void play(const QString& name);
    bool hasOutput() const { return !effects_.isEmpty(); }

private:
    QHash<QString, QSoundEffect*> effects_;
    QPointer<QSoundEffect> playing_;
};

} // namespace quintara::sound
