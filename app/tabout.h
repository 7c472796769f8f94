#pragma once

// The about window: the banner, the game's web site, the credits and the version.

#include <QDate>
#include <QDialog>

namespace quintara::app {

class Tabout : public QDialog
{
    Q_OBJECT

public:
    // `today` gives the credits' year.
    explicit Tabout(QWidget* parent, QDate today = QDate::currentDate());

    void label_urlClick();
    void Button1Click() { hide(); }
};

} // namespace quintara::app
