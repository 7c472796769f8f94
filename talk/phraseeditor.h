#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;

namespace quintara::talk {

// The phrase editor: nine fields of at most 50 characters, refilled from the buttons each time it
// opens. Done hands the texts back; closing it any other way changes nothing.
class PhraseEditor : public QDialog
{
    Q_OBJECT

public:
    explicit PhraseEditor(QWidget* parent = nullptr);

    // showPhraseEditor: the buttons' phrases into the fields, then shown.
    void showPhrases(const QStringList& phrases);
    QStringList fields() const;

    void onDoneClicked();

signals:
    // Not called done: that would hide QDialog::done(int), which closing the dialog goes through.
    void phrasesEdited(const QStringList& phrases);

private:
    std::array<QLineEdit*, 9> fields_{};
};

} // namespace quintara::talk
