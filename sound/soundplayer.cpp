#include "sound/soundplayer.h"

#include "assets/sounds.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quintara::sound {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (const QString& name : assets::soundNames()) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + assets::soundResource(name)));
        effects_.insert(name, effect);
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

} // namespace quintara::sound
