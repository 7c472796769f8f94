#include "app/weblink.h"

#include "app/siteconfig.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace quintara::app {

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

void openHomepage()
{
    const QUrl url = homepageUrl();
    if (url.isValid() && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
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
    connect(this, &WebLink::clicked, this, &openHomepage);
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
