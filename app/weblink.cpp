#include "app/weblink.h"

#include "app/siteconfig.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WebLink)
};

} // namespace

QString siteText(const QString& address)
{
    QString text = address.trimmed();
    for (const QLatin1String scheme : {QLatin1String("https://"), QLatin1String("http://")}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive)) {
            text = text.mid(scheme.size());
            break;
        }
    }
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// Whatever scheme the address was given with, the site opens encrypted.
QUrl siteUrl(const QString& address)
{
    return QUrl(QStringLiteral("https://") + siteText(address), QUrl::StrictMode);
}

QString homepageText()
{
    return siteText(QString::fromUtf8(site::kHomepage));
}

QUrl homepageUrl()
{
    return siteUrl(QString::fromUtf8(site::kHomepage));
}

bool openAddress(const QUrl& url, QWidget* parent)
{
    if (url.isValid() && !url.host().isEmpty() && QDesktopServices::openUrl(url))
        return true;
    const QString address = url.toString();
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quintara"),
                                Text::tr("Cannot open Webpage"), QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("box_cannotopen"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(
        Text::tr("No web browser would open %1. You can copy the address and open it "
                 "yourself.")
            .arg(address));
    QPushButton* copy = box->addButton(Text::tr("Copy Address"), QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("button_copyaddress"));
    QObject::connect(copy, &QPushButton::clicked, box,
                     [address] { QGuiApplication::clipboard()->setText(address); });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void openHomepage(QWidget* parent)
{
    openAddress(homepageUrl(), parent);
}

WebLink::WebLink(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("label_url"));
    setTextFormat(Qt::PlainText);
    setText(homepageText());
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    connect(this, &WebLink::clicked, this, [this] { openHomepage(window()); });
}

void WebLink::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void WebLink::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace quintara::app
