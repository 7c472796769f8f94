#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenuBar;

namespace quintara::app {

// The main window's menu bar, every item named as the game names it. The window connects the
// commands; this only builds the bar with its captions, shortcuts, ticks and enabled states.
struct MainMenu
{
    explicit MainMenu(QMenuBar* bar);

    QAction* StartGame1;
    QAction* Exit1;
    QAction* PlaySounds1;
    QAction* PlayerPhraseSounds1;
    QAction* Classic1;
    QAction* New1;
    QAction* Slow1;
    QAction* Normal1;
    QAction* Fast1;
    QAction* Classic2;
    QAction* Expert1;
    QAction* TextColor1;
    QAction* N8;
    QAction* N10;
    QAction* N12;
    QAction* N14;
    QAction* ScrollChatOff2;
    QAction* ClearMainChat1;
    QAction* ResetScreenLocation1;
    QAction* JustWatch1;
    QAction* ViewTally1;
    QAction* SpyList1;
    QAction* PrhaseList1;
    QAction* Help2;
    QAction* About1;
};

} // namespace quintara::app
