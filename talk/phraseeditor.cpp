/*
 * A non-modal dialog with one line edit per phrase button: showPhrases fills it and shows it, and
 * Done emits the edited texts through phrasesEdited before hiding it.
 */
#include "talk/phraseeditor.h"

#include "talk/phrases.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PhraseEditor)
};

} // namespace

PhraseEditor::PhraseEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("phrases"));
    setWindowTitle(Text::tr("Phrase Buttons"));
    setModal(false);
    auto* grid = new QGridLayout(this);
    for (int n = 1; n <= kPhraseCount; ++n) {
        auto* label = new QLabel(Text::tr("Phrase Button %1:").arg(n), this);
        QLineEdit*& field = fields_[static_cast<unsigned>(n - 1)];
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("phrase%1").arg(n));
        // The same limit that setPhrase applies to phrases coming from elsewhere.
        field->setMaxLength(kPhraseMaxLength);
        label->setBuddy(field);
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(field, n - 1, 1);
    }
    auto* note = new QLabel(Text::tr("Buttons can only be used once every 2 seconds"), this);
    note->setAlignment(Qt::AlignCenter);
    grid->addWidget(note, kPhraseCount, 0, 1, 2);
    auto* done = new QPushButton(Text::tr("Done"), this);
    done->setObjectName(QStringLiteral("button_done"));
    connect(done, &QPushButton::clicked, this, &PhraseEditor::onDoneClicked);
    grid->addWidget(done, kPhraseCount + 1, 0, 1, 2, Qt::AlignHCenter);
    setFixedWidth(360);
}

void PhraseEditor::showPhrases(const QStringList& phrases)
{
    for (int i = 0; i < kPhraseCount; ++i)
        fields_[static_cast<unsigned>(i)]->setText(phrases.value(i));
    // Without a parent, the window system places the dialog; with one, the dialog is sized to its
    // contents and centred on the parent's top-level window.
    if (parentWidget()) {
        adjustSize();
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

QStringList PhraseEditor::fields() const
{
    QStringList all;
    for (const QLineEdit* field : fields_)
        all.append(field->text());
    return all;
}

void PhraseEditor::onDoneClicked()
{
    emit phrasesEdited(fields());
    // The fields are emitted before hiding, while they still hold the edited text; closing the
    // dialog any other way emits nothing.
    hide();
}

} // namespace quintara::talk
