#include "sound/soundplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace quintara::sound {

SoundPlayer::SoundPlayer(const QList<SoundFile>& sounds, QObject* parent) : QObject(parent)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (const SoundFile& sound : sounds) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(sound.source);
        effects_.insert(sound.name.toLower(), effect);
    }
}

void SoundPlayer::play(const QString& name)
{
    QSoundEffect* effect = effects_.value(name.toLower());
    if (!effect || effect->status() == QSoundEffect::Error)
        return;
    if (playing_ && playing_ != effect)
        playing_->stop();
    effect->stop();
    effect->play();
    playing_ = effect;
}

std::unique_ptr<SoundOutput> SoundPart::makeOutput(const QList<SoundFile>& sounds)
{
    return std::make_unique<SoundPlayer>(sounds);
}

} // namespace quintara::sound
