#pragma once

#include "assets/tablelook.h"

#include <QObject>

class QWidget;

namespace quintara::app {

struct MainMenu;
class Preferences;

// The player's choice of the table's look: Options, Cards and Options, Table in the menu, the
// look of the window and its side windows, and the four keys of the settings file that keep it.
class TableLookControl : public QObject
{
    Q_OBJECT

public:
    TableLookControl(QWidget* window, MainMenu& menu, Preferences& preferences);

    assets::TableLook look() const { return look_; }
    // Takes the look, ticks its menu items and shows it, without saving.
    void setLook(const assets::TableLook& look);
    // The same, saved at once (a menu choice).
    void chooseLook(const assets::TableLook& look);

private:
    QWidget* window_;
    MainMenu& menu_;
    Preferences& preferences_;
    assets::TableLook look_;
};

} // namespace quintara::app
