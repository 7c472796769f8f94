#pragma once

// The about window: the banner, the game's web site, the credits and the version.

#include <QDate>
#include <QDialog>

namespace quintara::app {

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // `today` gives the credits' year.
    explicit AboutWindow(QWidget* parent, QDate today = QDate::currentDate());

    void onBannerClicked();
    void onDoneClicked() { hide(); }
};

} // namespace quintara::app
