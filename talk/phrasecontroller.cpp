/*
 * Builds the phrase buttons and the chatter-sound button on the given panel and wires them to the
 * table link. Each phrase lives only as its button's tooltip, so phrases(), sayPhrase and the
 * round trip through the editor all read and write it there. A phrase click must pass the range
 * check and PhraseGate before it is sent with the own seat and chat colour. The sound button opens
 * its menu from an event filter, the menu's entries send chatter sounds, and showChatterSound
 * writes arriving ones to the ChatSink as status lines.
 */
#include "talk/phrasecontroller.h"

#include "assets/paintedicon.h"
#include "assets/smilies.h"
#include "net/clientmessages.h"
#include "talk/chatcontroller.h"
#include "talk/chatsink.h"
#include "talk/phraseeditor.h"
#include "talk/tablelink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PhraseController)
};

} // namespace

namespace {

constexpr int kButtonTop = 217;
constexpr QSize kButtonSize{29, 23};

QToolButton* flatButton(QWidget* panel, const QString& name, int left)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(name);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    button->setAutoRaise(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: #fbe9b0; font-weight: bold; border: 1px solid #8d6a1e;"
                       " border-radius: 3px; background: rgba(12, 40, 24, 150); }"
                       " QToolButton:hover { background: rgba(233, 194, 90, 90); }"
                       " QToolButton:pressed { background: rgba(233, 194, 90, 160); }"
                       " QToolButton:focus { border: 2px solid #ffd640; }"));
    return button;
}

// A button's phrase is its hint, and what a screen reader calls it: its face only says "P1".
void showPhrase(QToolButton* button, const QString& phrase)
{
    button->setToolTip(phrase);
    // With no phrase, the accessible name falls back to the description set beforehand, such as
    // "Phrase button 3", which is why the constructor sets the description first.
    button->setAccessibleName(phrase.isEmpty() ? button->accessibleDescription() : phrase);
}

} // namespace

PhraseController::PhraseController(TableLink& link, const ChatController& chat, ChatSink& lines,
                                   QWidget* panel, PhraseGate::Clock clock)
    : QObject(panel), link_(link), chat_(chat), lines_(lines),
      gate_(PhraseGate::kSpan, std::move(clock))
{
    const QStringList builtin = builtinPhrases();
    for (int n = 1; n <= kPhraseCount; ++n) {
        // P1 at 467 to P9 at 710, evenly.
        const int left = 467 + ((n - 1) * (710 - 467) + 4) / 8;
        QToolButton* button = flatButton(panel, QStringLiteral("b_phrase%1").arg(n), left);
        button->setText(QStringLiteral("P%1").arg(n));
        button->setAccessibleDescription(Text::tr("Phrase button %1").arg(n));
        showPhrase(button, builtin[n - 1]);
        connect(button, &QToolButton::clicked, this, [this, n] { sayPhrase(n); });
        buttons_[static_cast<unsigned>(n - 1)] = button;
    }

    soundButton_ = flatButton(panel, QStringLiteral("b_phrase10"), 740);
    soundButton_->setToolTip(Text::tr("Chatter Sounds"));
    soundButton_->setAccessibleName(Text::tr("Chatter sounds"));
    soundButton_->setIcon(assets::paintedIcon(assets::kNoteSize, assets::note));
    soundButton_->setIconSize(assets::kNoteSize);
    soundButton_->installEventFilter(this);
    soundMenu_ = new QMenu(soundButton_);
    soundMenu_->setObjectName(QStringLiteral("popup_sounds"));
    soundMenu_->setToolTipsVisible(true);
    // Entry 0 is the Cancel item; entries 1 .. kChatterSoundCount are the sounds, each carrying
    // its number as data.
    for (int entry = 0; entry <= kChatterSoundCount; ++entry) {
        QAction* item = soundMenu_->addAction(chatterCaption(entry), this,
                                              [this, entry] { playChatterSound(entry); });
        item->setObjectName(entry == 0 ? QStringLiteral("Cancel1")
                                       : QStringLiteral("wave%1").arg(entry));
        item->setToolTip(item->text());
        item->setData(entry);
    }
}

QStringList PhraseController::phrases() const
{
    QStringList all;
    for (const QToolButton* button : buttons_)
        all.append(button->toolTip());
    return all;
}

void PhraseController::setPhrases(const QStringList& phrases)
{
    // QStringList::value gives an empty string for a missing index, so a shorter list blanks the
    // remaining buttons.
    for (int n = 1; n <= kPhraseCount; ++n)
        showPhrase(buttons_[static_cast<unsigned>(n - 1)], phrases.value(n - 1));
}

void PhraseController::setPhrase(int n, const QString& phrase)
{
    // No longer than the editor lets a phrase be, whatever a hand-edited file holds.
    if (n >= 1 && n <= kPhraseCount && !phrase.isEmpty())
        showPhrase(buttons_[static_cast<unsigned>(n - 1)], phrase.left(kPhraseMaxLength));
}

void PhraseController::setEditor(PhraseEditor* editor)
{
    editor_ = editor;
    if (editor) {
        // Done updates the buttons and then reports the phrases as the buttons hold them after
        // setPhrases.
        connect(editor, &PhraseEditor::phrasesEdited, this, [this](const QStringList& edited) {
            setPhrases(edited);
            emit phrasesSaved(phrases());
        });
    }
}

void PhraseController::sayPhrase(int n)
{
    // An out-of-range number returns before the gate is asked, and a phrase is only sent while
    // logged in.
    if (n < 1 || n > kPhraseCount || !gate_.pass())
        return;
    if (link_.loggedIn()) {
        const QString phrase = buttons_[static_cast<unsigned>(n - 1)]->toolTip();
        link_.send(
            net::writeAction({link_.ownSeat(), phraseAction(phrase), chat_.chatColourText()}));
    }
}

void PhraseController::playChatterSound(int entry)
{
    // Entry 0, the menu's Cancel item, and any number past the sound list send nothing, and
    // neither does a click while logged out.
    if (entry < 1 || entry > kChatterSoundCount || !link_.loggedIn())
        return;
    link_.send(net::writePlayASound({link_.ownSeat(), chatterSoundName(entry)}));
}

void PhraseController::showChatterSound(const net::ChatterSound& sound)
{
    const QString name = link_.seatName(sound.seat);
    const int entry = chatterEntry(sound.name);
    // Nothing is written for a seat with no name or for a sound name that maps to entry 0.
    if (name.isEmpty() || entry == 0)
        return;
    lines_.addStatusLineAbout(name, Text::tr("<Chatter Sound> %1").arg(chatterCaption(entry)),
                              statusColour());
}

void PhraseController::showPhraseEditor()
{
    // The QPointer becomes null once the editor is destroyed, so the call then does nothing.
    if (editor_)
        editor_->showPhrases(phrases());
}

bool PhraseController::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release inside the button opens the menu, at its lower right corner; the event is
    // then handed on, so the button still handles it as usual.
    if (watched == soundButton_ && event->type() == QEvent::MouseButtonRelease &&
        soundButton_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        soundMenu_->popup(
            soundButton_->mapToGlobal(QPoint(soundButton_->width(), soundButton_->height())));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quintara::talk
