/*
 * Builds the fixed-size about dialog: a clickable banner that opens the homepage, a web link shown
 * in the palette's light gold, the credits, a year taken from the date the constructor is given,
 * and the version beside a Done button. The helpers below make plain-text labels and rows centred
 * between two stretches. Every widget is created with the dialog as its parent, directly or
 * through the layout it is added to.
 */
#include "app/aboutwindow.h"

#include "app/weblink.h"
#include "assets/palette.h"
#include "assets/sidepictures.h"
#include "client/picturewidgets.h"
#include "net/message.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AboutWindow)
};

} // namespace

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so a string holding markup characters is shown as typed instead of being read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Labels side by side, centred as one line.
QHBoxLayout* centredRow(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // A stretch on each side shares the spare width equally, which centres the widgets as one
    // group.
    row->addStretch();
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent, QDate today) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(Text::tr("About Quintara"));
    setFixedSize(304, 174);

    auto* banner = new client::PictureBox(this);
    banner->setObjectName(QStringLiteral("image_logo"));
    banner->setFixedSize(assets::kAboutBannerSize);
    banner->setSource(assets::aboutBanner);
    banner->setCursor(Qt::PointingHandCursor);
    connect(banner, &client::PictureBox::clicked, this, &AboutWindow::onBannerClicked);

    auto* link = new WebLink(this);
    // The link opens the site itself; the window's handler is for the banner.
    QPalette gold = link->palette();
    gold.setColor(QPalette::WindowText, assets::palette::color(assets::palette::kGoldLight));
    link->setPalette(gold);

    QLabel* credits = plainLabel(Text::tr("Written by the Quintara developers"), this);
    QLabel* copyright = plainLabel(Text::tr("Copyright \u00a9"), this);
    QLabel* year = plainLabel(QString::number(today.year()), this, "label_year");

    // The same version the program prints for --version, and the one it logs in with.
    QLabel* versionCaption = plainLabel(Text::tr("Version"), this);
    QLabel* version =
        plainLabel(QString::fromLatin1(net::kVersionText.toByteArray()), this, "version");

    auto* done = new QPushButton(Text::tr("Done"), this);
    done->setObjectName(QStringLiteral("Button1"));
    // As the default button it answers Enter, and onDoneClicked only hides the dialog without
    // destroying it.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &AboutWindow::onDoneClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(banner, 0, Qt::AlignHCenter);
    layout->addWidget(link);
    layout->addWidget(credits, 0, Qt::AlignHCenter);
    layout->addLayout(centredRow({copyright, year}, 4));
    // The version row gets stretch factor 1, so it fills the width left of Done; the stretch added
    // above pushes this bottom row to the foot of the dialog.
    auto* versionRow = centredRow({versionCaption, version}, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(versionRow, 1);
    bottom->addWidget(done);
    layout->addStretch();
    layout->addLayout(bottom);
}

void AboutWindow::onBannerClicked()
{
    openHomepage(this);
}

} // namespace quintara::app
