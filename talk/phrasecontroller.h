#pragma once

#include "net/hostmessages.h"
#include "talk/phrases.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>

class QMenu;
class QToolButton;
class QWidget;

namespace quintara::talk {

class ChatController;
class ChatSink;
class TableLink;
class PhraseEditor;

// The row of phrase buttons P1 .. P9 and the chatter-sound button with its menu: posting
// phrases through the gate, sending chatter sounds, and announcing those that arrive while
// chatter is off.
class PhraseController : public QObject
{
    Q_OBJECT

public:
    // Lines about arriving chatter go to `lines`.
    PhraseController(TableLink& link, const ChatController& chat, ChatSink& lines, QWidget* panel,
                     PhraseGate::Clock clock = {});

    // Phrase n (1..9) as its button holds it.
    QStringList phrases() const;
    void setPhrases(const QStringList& phrases);
    // Sets phrase n (1..9) unless the text is empty: an empty setting keeps the button's phrase.
    void setPhrase(int n, const QString& phrase);

    // Play Chatter Sounds: arriving chatter plays (the client plays it); otherwise it is
    // written into the chat.
    bool chatterSounds() const { return chatterSounds_; }
    void setChatterSounds(bool on) { chatterSounds_ = on; }

    void setEditor(PhraseEditor* editor);

    void sayPhrase(int n);
    void playChatterSound(int entry);
    // A chatter sound from the host while chatter is off: who played which, in the chat.
    void showChatterSound(const net::ChatterSound& sound);
    void showPhraseEditor();

    bool phraseReady() const { return gate_.ready(); }

signals:
    // The editor's Done changed the phrases: the nine phrase keys are saved.
    void phrasesSaved(const QStringList& phrases);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    TableLink& link_;
    const ChatController& chat_;
    ChatSink& lines_;
    PhraseGate gate_;
    std::array<QToolButton*, kPhraseCount> buttons_{};
    QToolButton* soundButton_;
    QMenu* soundMenu_;
    QPointer<PhraseEditor> editor_;
    bool chatterSounds_ = false;
};

} // namespace quintara::talk
