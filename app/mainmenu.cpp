#include "app/mainmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quintara::app {

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
              bool checked = false)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

QMenu* submenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QActionGroup* radio(QObject* parent, std::initializer_list<QAction*> actions)
{
    auto* group = new QActionGroup(parent);
    group->setExclusive(true);
    for (QAction* a : actions)
        group->addAction(a);
    return group;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = submenu(bar, "File1", QStringLiteral("&File"));
    startGameAction = item(file, "StartGame1", QStringLiteral("&Start Game"));
    startGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    startGameAction->setEnabled(false);
    // The table items go after the game's own, between these separators.
    file->addSeparator();
    playWithOthersAction = item(file, "PlayWithOthers1", QStringLiteral("&Play with Others..."));
    file->addSeparator();
    exitAction = item(file, "Exit1", QStringLiteral("E&xit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    bar->addMenu(file);

    QMenu* options = submenu(bar, "Options1", QStringLiteral("&Options"));
    playSoundsAction = item(options, "PlaySounds1", QStringLiteral("&Play Sounds"), true, true);
    chatterSoundsAction =
        item(options, "PlayerPhraseSounds1", QStringLiteral("Play &Chatter Sounds"), true, false);
    QMenu* turn = submenu(options, "TurnSound1", QStringLiteral("&Turn Sound"));
    classicTurnSoundAction = item(turn, "Classic1", QStringLiteral("&Classic"), true, true);
    newTurnSoundAction = item(turn, "New1", QStringLiteral("&New"), true, false);
    radio(turn, {classicTurnSoundAction, newTurnSoundAction});
    options->addMenu(turn);
    QMenu* speed = submenu(options, "BotSpeed1", QStringLiteral("&Bot Speed"));
    slowBotAction = item(speed, "Slow1", QStringLiteral("&Slow"), true, false);
    normalBotAction = item(speed, "Normal1", QStringLiteral("&Normal"), true, true);
    fastBotAction = item(speed, "Fast1", QStringLiteral("&Fast"), true, false);
    radio(speed, {slowBotAction, normalBotAction, fastBotAction});
    options->addMenu(speed);
    QMenu* skill = submenu(options, "BotSkill1", QStringLiteral("Bot S&kill"));
    classicSkillAction = item(skill, "Classic2", QStringLiteral("&Classic"), true, true);
    expertSkillAction = item(skill, "Expert1", QStringLiteral("&Expert"), true, false);
    radio(skill, {classicSkillAction, expertSkillAction});
    options->addMenu(skill);
    options->addSeparator();
    QMenu* cards = submenu(options, "CardLook1", QStringLiteral("C&ards"));
    fourColorDeckAction =
        item(cards, "FourColorDeck1", QStringLiteral("&Four-Color Deck"), true, false);
    QMenu* back = submenu(cards, "CardBack1", QStringLiteral("Card &Back"));
    blueBackAction = item(back, "BlueBack1", QStringLiteral("&Blue"), true, true);
    redBackAction = item(back, "RedBack1", QStringLiteral("&Red"), true, false);
    greenBackAction = item(back, "GreenBack1", QStringLiteral("&Green"), true, false);
    radio(back, {blueBackAction, redBackAction, greenBackAction});
    cards->addMenu(back);
    options->addMenu(cards);
    QMenu* table = submenu(options, "TableLook1", QStringLiteral("Tab&le"));
    normalTableAction = item(table, "NormalTable1", QStringLiteral("&Normal"), true, true);
    darkTableAction = item(table, "DarkTable1", QStringLiteral("&Dark"), true, false);
    highContrastAction =
        item(table, "HighContrast1", QStringLiteral("&High Contrast"), true, false);
    radio(table, {normalTableAction, darkTableAction, highContrastAction});
    table->addSeparator();
    QMenu* felt = submenu(table, "Felt1", QStringLiteral("&Felt"));
    greenFeltAction = item(felt, "GreenFelt1", QStringLiteral("&Green"), true, true);
    blueFeltAction = item(felt, "BlueFelt1", QStringLiteral("&Blue"), true, false);
    redFeltAction = item(felt, "RedFelt1", QStringLiteral("&Red"), true, false);
    radio(felt, {greenFeltAction, blueFeltAction, redFeltAction});
    table->addMenu(felt);
    options->addMenu(table);
    options->addSeparator();
    textColourAction = item(options, "TextColor1", QStringLiteral("Text C&olor"));
    QMenu* size = submenu(options, "TextSize1", QStringLiteral("Text Si&ze"));
    textSize8Action = item(size, "N8", QStringLiteral("&8"), true);
    textSize10Action = item(size, "N10", QStringLiteral("1&0"), true);
    textSize12Action = item(size, "N12", QStringLiteral("1&2"), true);
    textSize14Action = item(size, "N14", QStringLiteral("1&4"), true);
    radio(size, {textSize8Action, textSize10Action, textSize12Action, textSize14Action});
    options->addMenu(size);
    scrollChatOffAction = item(options, "ScrollChatOff2", QStringLiteral("Sc&roll Chat Off"), true);
    scrollChatOffAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    clearChatAction = item(options, "ClearMainChat1", QStringLiteral("Clear &Main Chat"));
    speakChatAction = item(options, "SpeakChat1", QStringLiteral("&Speak Chat Lines"), true, true);
    resetScreenLocationAction =
        item(options, "ResetScreenLocation1", QStringLiteral("R&eset Screen Location"));
    options->addSeparator();
    justWatchAction = item(options, "JustWatch1", QStringLiteral("&Just Watch"), true, false);
    bar->addMenu(options);

    QMenu* view = submenu(bar, "View1", QStringLiteral("&View"));
    viewTallyAction = item(view, "ViewTally1", QStringLiteral("View &Tally"));
    spyListAction = item(view, "SpyList1", QStringLiteral("S&py List"));
    phraseListAction = item(view, "PrhaseList1", QStringLiteral("Ph&rase List"));
    view->addSeparator();
    bestRoundAction = item(view, "BestRound1", QStringLiteral("&Best Round"));
    bestRoundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    goToGridAction = item(view, "GoToGrid1", QStringLiteral("Go to &Grid"));
    goToGridAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    goToChatAction = item(view, "GoToChat1", QStringLiteral("Go to &Chat"));
    goToChatAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    sayTableStateAction = item(view, "SayTableState1", QStringLiteral("&Say Table State"));
    sayTableStateAction->setShortcut(QKeySequence(Qt::Key_F2));
    sayLastChatAction = item(view, "SayLastChat1", QStringLiteral("Say &Last Chat Line"));
    sayLastChatAction->setShortcut(QKeySequence(Qt::Key_F3));
    bar->addMenu(view);

    QMenu* help = submenu(bar, "Help1", QStringLiteral("&Help"));
    helpAction = item(help, "Help2", QStringLiteral("&Contents"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    aboutAction = item(help, "About1", QStringLiteral("&About"));
    bar->addMenu(help);
}

} // namespace quintara::app
