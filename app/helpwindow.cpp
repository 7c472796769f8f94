/*
 * Builds a help dialog with a side panel of checkable page buttons, a bold caption band and a
 * stack of page browsers. `pages_` holds the list from helpPages(), and `pageTexts_` holds one
 * slot per page, indexed by tag minus one. A slot stays null until pageText() first needs that
 * page; it is filled on a button click through showPage(), on a currentPage() call, or when the
 * window is shown. The About and Done buttons only emit aboutRequested() or hide the dialog, so
 * the same window can be shown again with its built pages kept.
 */
#include "app/helpwindow.h"

#include "app/helppages.h"
#include "app/weblink.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives tr() the context "HelpWindow", so these strings are translated as the window's own
    // even though they live in an anonymous struct.
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};

} // namespace

namespace {

constexpr int kSidePanelWidth = 137;
const QColor kCaptionBand(218, 216, 205);
const QColor kPaper(245, 235, 216);

// Builds the browser for one page. The page's html() and pictures() functions are called here and
// nowhere else, so their cost is paid only when a page is first shown.
QTextBrowser* makeMemo(int tag, const HelpPage& page, QWidget* parent)
{
    auto* memo = new QTextBrowser(parent);
    memo->setObjectName(QStringLiteral("memo%1").arg(tag));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab reaches the page, so the keys scroll it and a screen reader reads it.
    memo->setFocusPolicy(Qt::StrongFocus);
    // Links open in the browser; one that cannot says so (see below).
    memo->setOpenLinks(false);
    // Base and Text are both set so the paper colour and black text hold whatever palette the
    // desktop uses.
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, kPaper);
    p.setColor(QPalette::Text, Qt::black);
    memo->setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    memo->document()->setDefaultFont(f);
    memo->document()->setDocumentMargin(5);
    // The pictures are registered before setHtml(), so each <img src="name"> in the text already
    // finds its image when the HTML is laid out. A page whose pictures pointer is null just shows
    // text.
    if (page.pictures)
        for (const HelpPicture& picture : page.pictures())
            memo->document()->addResource(QTextDocument::ImageResource, QUrl(picture.name),
                                          picture.image);
    memo->setHtml(page.html());
    memo->setAccessibleName(page.button);
    // This connection only works because setOpenLinks(false) stops the browser from following
    // links itself. The dialog's top window is passed to openAddress() as the parent for anything
    // it shows.
    QObject::connect(memo, &QTextBrowser::anchorClicked, memo,
                     [memo](const QUrl& url) { openAddress(url, memo->window()); });
    return memo;
}

QPushButton* sideButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(26);
    return button;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent, QDate today) : QDialog(parent)
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(Text::tr("Help"));
    setSizeGripEnabled(true);
    resize(560, 500);

    // The side panel starts at the default width. Its real width is measured once all its contents
    // are in place.
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("panel_side"));
    side->setFixedWidth(kSidePanelWidth);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(8, 8, 8, 8);
    sideLayout->setSpacing(4);

    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("panel_main"));
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    caption_ = new QLabel(main);
    caption_->setObjectName(QStringLiteral("label_caption"));
    // A caption is shown as plain text, so any '<' in a translated caption appears as it stands.
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAutoFillBackground(true);
    caption_->setContentsMargins(8, 4, 8, 4);
    QPalette band = caption_->palette();
    band.setColor(QPalette::Window, kCaptionBand);
    band.setColor(QPalette::WindowText, Qt::black);
    caption_->setPalette(band);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    stack_ = new QStackedWidget(main);
    stack_->setObjectName(QStringLiteral("pages"));
    mainLayout->addWidget(caption_);
    mainLayout->addWidget(stack_, 1);

    pages_ = helpPages();
    pageTexts_.resize(pages_.size());

    // QButtonGroup is exclusive by default, so checking one page button unchecks the one checked
    // before.
    auto* group = new QButtonGroup(this);
    // Object names come from each button's position (SelButton1, SelButton2, ...), while the tag
    // it carries comes from the page. The two agree only while helpPages() lists the pages in tag
    // order.
    int number = 1;
    for (const HelpPage& page : std::as_const(pages_)) {
        QPushButton* button =
            sideButton(page.button, QStringLiteral("SelButton%1").arg(number++).toLatin1(), side);
        button->setProperty("tag", page.tag);
        button->setCheckable(true);
        group->addButton(button);
        sideLayout->addWidget(button);
        // The tag and caption are copied into the lambda, so each button keeps its own values
        // after the loop ends.
        connect(button, &QPushButton::clicked, this,
                [this, tag = page.tag, caption = page.button] { showPage(tag, caption); });
        // This matches currentTag_'s starting value of 1, so the checked button and the page shown
        // first agree.
        if (page.tag == 1)
            button->setChecked(true);
    }
    sideLayout->addSpacing(6);
    QPushButton* about = sideButton(Text::tr("About"), "button_about", side);
    sideLayout->addWidget(about);
    connect(about, &QPushButton::clicked, this, &HelpWindow::onAboutClicked);

    sideLayout->addSpacing(10);
    for (const QString& line : {QStringLiteral("Quintara"),
                                //: Under the game's name in the help's side panel
                                Text::tr("by the Quintara developers")}) {
        auto* label = new QLabel(line, side);
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        sideLayout->addWidget(label);
    }
    auto* copyright = new QWidget(side);
    auto* copyrightLayout = new QHBoxLayout(copyright);
    copyrightLayout->setContentsMargins(0, 0, 0, 0);
    copyrightLayout->setSpacing(4);
    copyrightLayout->addStretch();
    copyrightLayout->addWidget(new QLabel(Text::tr("Copyright \u00a9"), copyright));
    // The year comes from `today` rather than the clock, so a caller can fix the date.
    auto* year = new QLabel(QString::number(today.year()), copyright);
    year->setObjectName(QStringLiteral("label_year"));
    copyrightLayout->addWidget(year);
    copyrightLayout->addStretch();
    sideLayout->addWidget(copyright);

    sideLayout->addStretch(1);
    QPushButton* done = sideButton(Text::tr("Done"), "button_done", side);
    sideLayout->addWidget(done);
    connect(done, &QPushButton::clicked, this, &HelpWindow::onDoneClicked);

    // As wide as the longest caption needs, in whatever font the desktop gives; the page keeps
    // its width beside it.
    const int sideWidth = std::max(kSidePanelWidth, sideLayout->sizeHint().width());
    side->setFixedWidth(sideWidth);
    resize(width() + sideWidth - kSidePanelWidth, height());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(side);
    layout->addWidget(main, 1);

    // The first page is made when the window is first shown.
    caption_->setText(pages_.first().button);
}

void HelpWindow::showPage(int tag, const QString& caption)
{
    // pageText() indexes `pageTexts_` without a check, so tags outside 1 to the number of pages
    // must stop here.
    if (tag < 1 || tag > pageTexts_.size())
        return;
    currentTag_ = tag;
    stack_->setCurrentWidget(pageText(tag));
    caption_->setText(caption);
}

// This may build the current page on the spot, so a caller can read or search it before the window
// has ever been shown.
QTextBrowser* HelpWindow::currentPage()
{
    return pageText(currentTag_);
}

QTextBrowser* HelpWindow::pageText(int tag)
{
    // This is a reference into the list, so the browser assigned below is stored in its slot and
    // is not built again later.
    QTextBrowser*& text = pageTexts_[tag - 1];
    if (!text) {
        // The page is found by its tag and not by its position in the list.
        for (const HelpPage& page : std::as_const(pages_))
            if (page.tag == tag)
                text = makeMemo(tag, page, stack_);
        stack_->addWidget(text);
    }
    return text;
}

void HelpWindow::showEvent(QShowEvent* event)
{
    // The first page is built here rather than in the constructor. A window that is created but
    // never shown therefore never calls html() or pictures().
    stack_->setCurrentWidget(pageText(currentTag_));
    QDialog::showEvent(event);
}

} // namespace quintara::app
