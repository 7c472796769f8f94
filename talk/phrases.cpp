#include "talk/phrases.h"

#include <QCoreApplication>
#include <array>

namespace quintara::talk {

namespace {

// Shown in the player's language; the sound itself travels as its number.
const std::array<const char*, kChatterSoundCount + 1> kCaptions{
    QT_TRANSLATE_NOOP("ChatterSounds", "<Cancel>"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Doh"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Cough"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Hello"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Thank You"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Where have you been?"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Snoring"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Sneezing"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Sorry"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Welcome"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Yeehaa"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Yippee"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Oh No"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Applause"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Honk"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Oooh"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Razzberry"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Cheer"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Woman Laughing"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Man Laughing"),
    QT_TRANSLATE_NOOP("ChatterSounds", "Crying"),
};

} // namespace

QStringList builtinPhrases()
{
    return {QStringLiteral("Way To Go!"),
            QStringLiteral("Good One!"),
            QStringLiteral("Nice Try!"),
            QStringLiteral("Excellent!"),
            QStringLiteral("Brilliant!"),
            QStringLiteral("Wow, WTG!"),
            QStringLiteral("Thanks!"),
            QStringLiteral("Way To Go Teamie!"),
            QStringLiteral("Good Game Everyone!")};
}

QString phraseAction(const QString& phrase)
{
    if (phrase.startsWith(QStringLiteral("/me ")))
        return phrase.mid(4);
    return QStringLiteral("says: ") + phrase;
}

QString chatterCaption(int entry)
{
    if (entry < 0 || entry > kChatterSoundCount)
        return {};
    return QCoreApplication::translate("ChatterSounds", kCaptions[static_cast<unsigned>(entry)]);
}

QString chatterSoundName(int entry)
{
    return QStringLiteral("wave%1").arg(entry);
}

int chatterEntry(const QString& soundName)
{
    if (!soundName.startsWith(QStringLiteral("wave"), Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(soundName).mid(4);
    if (digits.isEmpty() || digits.size() > 2 || digits.front() == u'0')
        return 0;
    int n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n <= kChatterSoundCount ? n : 0;
}

PhraseGate::PhraseGate(std::chrono::milliseconds span, Clock clock)
    : span_(span), clock_(std::move(clock))
{
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
    }
}

bool PhraseGate::ready() const
{
    return !closed_ || clock_() - closedAt_ >= span_;
}

bool PhraseGate::pass()
{
    if (!ready())
        return false;
    closed_ = true;
    closedAt_ = clock_();
    return true;
}

} // namespace quintara::talk
