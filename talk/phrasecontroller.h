#pragma once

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
class TableLink;
class PhraseEditor;

// The row of phrase buttons P1 .. P9 and the chatter-sound button with its menu: posting
// phrases through the gate, sending chatter sounds, and playing or announcing those that
// arrive.
class PhraseController : public QObject
{
    Q_OBJECT

public:
    PhraseController(TableLink& link, const ChatController& chat, QWidget* panel,
                     PhraseGate::Clock clock = {});

    // Phrase n (1..9) as its button holds it.
    QStringList phrases() const;
    void setPhrases(const QStringList& phrases);
    // Sets phrase n (1..9) unless the text is empty: an empty setting keeps the button's phrase.
    void setPhrase(int n, const QString& phrase);

    // Play Chatter Sounds: arriving chatter plays; otherwise it is written into the chat.
    bool chatterSounds() const { return chatterSounds_; }
    void setChatterSounds(bool on) { chatterSounds_ = on; }

    void setEditor(PhraseEditor* editor);

    void sayPhrase(int n);
    void playChatterSound(int entry);
    void onChatterSound(const QByteArray& data);
    void showPhraseEditor();

    bool phraseReady() const { return gate_.ready(); }

signals:
    // The editor's Done changed the phrases: the nine phrase keys are saved.
    void phrasesSaved(const QStringList& phrases);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    TableLink& link_;
    const ChatController& chat_;
    PhraseGate gate_;
    std::array<QToolButton*, kPhraseCount> buttons_{};
    QToolButton* soundButton_;
    QMenu* soundMenu_;
    QPointer<PhraseEditor> editor_;
    bool chatterSounds_ = false;
};

} // namespace quintara::talk
