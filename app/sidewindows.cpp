/*
 * Builds the fixed frames of five side windows. Each constructor gives its window an object name,
 * a title and a size. Only the about box gets content: a bold centred title and a version line.
 * None of these constructors connects anything, so each window stays as built here.
 */
#include "app/sidewindows.h"

#include "net/message.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintara::app {

Tabout::Tabout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("Quintara - About"));
    // A fixed size means the user cannot stretch the box, and the two labels must fit within 300
    // by 160.
    setFixedSize(300, 160);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Quintara"), this);
    QFont f = title->font();
    f.setPixelSize(22);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    // net::kVersionText is turned into bytes and read as Latin-1, so each byte becomes one
    // character of the label.
    auto* version = new QLabel(
        QStringLiteral("Version ") + QString::fromLatin1(net::kVersionText.toByteArray()), this);
    version->setObjectName(QStringLiteral("label_version"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(version);
}

Thelp::Thelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Quintara - Help File"));
    resize(480, 400);
}

Tphrases::Tphrases(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("phrases"));
    setWindowTitle(QStringLiteral("Quintara - Phrase Buttons "));
    setFixedSize(330, 300);
}

// Unlike the others, this is a plain QWidget with the Qt::Tool flag, so it is a tool window over
// its parent rather than a dialog.
Tdownload::Tdownload(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("download"));
    setWindowTitle(QStringLiteral("Download The Vorbel Lobby"));
    setFixedSize(360, 200);
}

Ttallylist::Ttallylist(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tallylist"));
    setWindowTitle(QStringLiteral("Quintara - Tally List"));
    setFixedSize(420, 300);
}

} // namespace quintara::app
