#pragma once

// The maker's web site: shown without its scheme, always opened over https.

#include <QLabel>
#include <QUrl>

namespace quintara::app {

// `address` with or without an http or https scheme; the text shows neither the scheme nor a
// closing "/".
QString siteText(const QString& address);
QUrl siteUrl(const QString& address);

// The game's own site, as the build configured it.
QString homepageText();
QUrl homepageUrl();
// Hands `url` to the desktop's browser. When there is none, or it refuses, a message box over
// `parent` says so and offers to copy the address instead. False when it did not open.
bool openAddress(const QUrl& url, QWidget* parent);
void openHomepage(QWidget* parent);

// A label that shows the game's site, centred, bold and underlined under a hand pointer, and
// opens it on a click.
class WebLink : public QLabel
{
    Q_OBJECT

public:
    explicit WebLink(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace quintara::app
