#pragma once

#include <QLineEdit>

class QMenu;

namespace quintara::talk {

// The chat's entry line `mychat`: it shows a prompt until the first key, sends on Enter
// (swallowing the key), and pastes at the end of the line rather than at the caret.
class ChatEntry : public QLineEdit
{
    Q_OBJECT

public:
    static inline const QString kPrompt = QStringLiteral("<Enter Chat Here>");

    explicit ChatEntry(QWidget* parent = nullptr);

    // Paste: the clipboard's text, if any, at the end; the caret after it.
    void pasteAtEnd();
    // A smiley: ":)#" and the code at the end, replacing the prompt.
    void addSmiley(int code);

signals:
    void sendRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void caretToEnd();

    QMenu* menu_;
};

} // namespace quintara::talk
