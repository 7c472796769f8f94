#pragma once

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenuBar;

namespace quintara::app {

// The main window's menu bar, every item named as the game names it. The window connects the
// commands; this only builds the bar with its captions, shortcuts, ticks and enabled states.
// Every caption has a mnemonic of its own within its menu (the letter after "&").
struct MainMenu
{
    explicit MainMenu(QMenuBar* bar);

    QAction* startGameAction;
    QAction* playWithOthersAction;
    QAction* exitAction;
    QAction* playSoundsAction;
    QAction* chatterSoundsAction;
    QAction* classicTurnSoundAction;
    QAction* newTurnSoundAction;
    QAction* slowBotAction;
    QAction* normalBotAction;
    QAction* fastBotAction;
    QAction* classicSkillAction;
    QAction* expertSkillAction;
    QAction* fourColorDeckAction;
    QAction* blueBackAction;
    QAction* redBackAction;
    QAction* greenBackAction;
    QAction* normalTableAction;
    QAction* darkTableAction;
    QAction* highContrastAction;
    QAction* greenFeltAction;
    QAction* blueFeltAction;
    QAction* redFeltAction;
    QAction* textColourAction;
    QAction* textSize8Action;
    QAction* textSize10Action;
    QAction* textSize12Action;
    QAction* textSize14Action;
    QAction* scrollChatOffAction;
    QAction* clearChatAction;
    QAction* speakChatAction;
    QAction* resetScreenLocationAction;
    QAction* justWatchAction;
    // Options, Language: the system's language first (its data an empty code), then each
    // language the game has, in its own name, with its code as data.
    QList<QAction*> languageActions;
    QAction* viewTallyAction;
    QAction* spyListAction;
    QAction* phraseListAction;
    QAction* bestRoundAction;
    QAction* goToGridAction;
    QAction* goToChatAction;
    QAction* sayTableStateAction;
    QAction* sayLastChatAction;
    QAction* helpAction;
    QAction* aboutAction;
};

} // namespace quintara::app
