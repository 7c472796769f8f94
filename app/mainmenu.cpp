/*
 * Builds the main window's menu bar (File, Options, View, Help) out of Qt actions, keeping every
 * action in a MainMenu field so the window can connect it later. Three helpers do the repeated
 * work: one adds a named action with its tick state, one makes a named submenu owned by its parent
 * widget, and one joins actions into an exclusive group. Each submenu is filled before it is added
 * to its parent menu, and each group is formed only after all its members exist. The constructor
 * sets captions, shortcuts, starting ticks and the enabled state; it connects no commands.
 */
#include "app/mainmenu.h"

#include "translations/languages.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives Text a static tr() under the context MainMenu, so every caption here is looked up in
    // the translations under that one name.
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

} // namespace

namespace {

// The action is made by the menu's addAction, which makes the menu its parent and owner. The
// checked argument only counts when checkable is true, because Qt does not tick an action that is
// not checkable.
QAction* item(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
              bool checked = false)
{
    QAction* action = menu->addAction(caption);
    // findChild looks actions up by this name. Passing an empty name leaves the action unnamed
    // until the caller names it.
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

// The submenu is owned by the parent widget but does not appear anywhere yet; the caller must
// still addMenu it once it is filled.
QMenu* submenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Because the group is exclusive, ticking one member unticks the others. The group's parent keeps
// it alive, so callers can ignore the returned pointer, as every caller here does.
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

    QMenu* file = submenu(bar, "File1", Text::tr("&File"));
    startGameAction = item(file, "StartGame1", Text::tr("&Start Game"));
    startGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Start Game stays greyed until the game offers a start. MainWindow wires
    // GameClient::startOffered to this action's setEnabled.
    startGameAction->setEnabled(false);
    // The table items go after the game's own, between these separators.
    file->addSeparator();
    playWithOthersAction = item(file, "PlayWithOthers1", Text::tr("&Play with Others..."));
    file->addSeparator();
    exitAction = item(file, "Exit1", Text::tr("E&xit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    bar->addMenu(file);

    QMenu* options = submenu(bar, "Options1", Text::tr("&Options"));
    // Sounds start on and chatter sounds start off. These are only the ticks the menu opens with.
    playSoundsAction = item(options, "PlaySounds1", Text::tr("&Play Sounds"), true, true);
    chatterSoundsAction =
        item(options, "PlayerPhraseSounds1", Text::tr("Play &Chatter Sounds"), true, false);
    QMenu* turn = submenu(options, "TurnSound1", Text::tr("&Turn Sound"));
    classicTurnSoundAction = item(turn, "Classic1", Text::tr("&Classic"), true, true);
    newTurnSoundAction = item(turn, "New1", Text::tr("&New"), true, false);
    // Classic is ticked at the start, so the group opens with exactly one item checked.
    radio(turn, {classicTurnSoundAction, newTurnSoundAction});
    options->addMenu(turn);
    QMenu* speed = submenu(options, "BotSpeed1", Text::tr("&Bot Speed"));
    slowBotAction = item(speed, "Slow1", Text::tr("&Slow"), true, false);
    // Normal is ticked first to match MainWindow's starting botSpeed_ of 1000 ms.
    normalBotAction = item(speed, "Normal1", Text::tr("&Normal"), true, true);
    fastBotAction = item(speed, "Fast1", Text::tr("&Fast"), true, false);
    radio(speed, {slowBotAction, normalBotAction, fastBotAction});
    options->addMenu(speed);
    QMenu* skill = submenu(options, "BotSkill1", Text::tr("Bot S&kill"));
    // The name Classic1 is already taken by the turn sound item, so this item is named Classic2.
    classicSkillAction = item(skill, "Classic2", Text::tr("&Classic"), true, true);
    expertSkillAction = item(skill, "Expert1", Text::tr("&Expert"), true, false);
    radio(skill, {classicSkillAction, expertSkillAction});
    options->addMenu(skill);
    options->addSeparator();
    QMenu* cards = submenu(options, "CardLook1", Text::tr("C&ards"));
    fourColorDeckAction = item(cards, "FourColorDeck1", Text::tr("&Four-Colour Deck"), true, false);
    QMenu* back = submenu(cards, "CardBack1", Text::tr("Card &Back"));
    blueBackAction = item(back, "BlueBack1", Text::tr("&Blue"), true, true);
    redBackAction = item(back, "RedBack1", Text::tr("&Red"), true, false);
    greenBackAction = item(back, "GreenBack1", Text::tr("&Green"), true, false);
    radio(back, {blueBackAction, redBackAction, greenBackAction});
    cards->addMenu(back);
    options->addMenu(cards);
    QMenu* table = submenu(options, "TableLook1", Text::tr("Tab&le"));
    normalTableAction = item(table, "NormalTable1", Text::tr("&Normal"), true, true);
    darkTableAction = item(table, "DarkTable1", Text::tr("&Dark"), true, false);
    highContrastAction = item(table, "HighContrast1", Text::tr("&High Contrast"), true, false);
    radio(table, {normalTableAction, darkTableAction, highContrastAction});
    // The felt colours get a group of their own, apart from the three looks above. That way one
    // look and one felt colour can both be ticked at once.
    table->addSeparator();
    QMenu* felt = submenu(table, "Felt1", Text::tr("&Felt"));
    greenFeltAction = item(felt, "GreenFelt1", Text::tr("&Green"), true, true);
    blueFeltAction = item(felt, "BlueFelt1", Text::tr("&Blue"), true, false);
    redFeltAction = item(felt, "RedFelt1", Text::tr("&Red"), true, false);
    radio(felt, {greenFeltAction, blueFeltAction, redFeltAction});
    table->addMenu(felt);
    options->addMenu(table);
    options->addSeparator();
    textColourAction = item(options, "TextColor1", Text::tr("Text C&olour"));
    QMenu* size = submenu(options, "TextSize1", Text::tr("Text Si&ze"));
    // The captions are plain numbers, so they are not translated. The ampersand puts each mnemonic
    // on a different digit: 8, 0, 2 and 4. None is ticked here, so no size shows a tick until
    // something checks one.
    textSize8Action = item(size, "N8", QStringLiteral("&8"), true);
    textSize10Action = item(size, "N10", QStringLiteral("1&0"), true);
    textSize12Action = item(size, "N12", QStringLiteral("1&2"), true);
    textSize14Action = item(size, "N14", QStringLiteral("1&4"), true);
    radio(size, {textSize8Action, textSize10Action, textSize12Action, textSize14Action});
    options->addMenu(size);
    // Ctrl+S toggles this item. MainWindow keeps its tick in step with the chat view's own item.
    scrollChatOffAction = item(options, "ScrollChatOff2", Text::tr("Sc&roll Chat Off"), true);
    scrollChatOffAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    clearChatAction = item(options, "ClearMainChat1", Text::tr("Clear &Main Chat"));
    speakChatAction = item(options, "SpeakChat1", Text::tr("&Speak Chat Lines"), true, true);
    resetScreenLocationAction =
        item(options, "ResetScreenLocation1", Text::tr("R&eset Screen Location"));
    options->addSeparator();
    justWatchAction = item(options, "JustWatch1", Text::tr("&Just Watch"), true, false);
    options->addSeparator();
    QMenu* language = submenu(options, "Language1", Text::tr("Lan&guage"));
    QAction* systemLanguage = item(language, "LanguageSystem1", Text::tr("&System Default"), true);
    systemLanguage->setData(QString());
    // The system default goes in first, so it is always index 0 of languageActions, ahead of the
    // shipped languages.
    languageActions.append(systemLanguage);
    language->addSeparator();
    // Each in its own name, so a player finds theirs whatever the window speaks now.
    for (const translations::Language& shipped : translations::shippedLanguages()) {
        // The action is created unnamed and then named from the language code. For example, code
        // de gives the object name Language_de.
        QAction* choice = item(language, "", shipped.menuCaption, true);
        choice->setObjectName(QStringLiteral("Language_") + shipped.code);
        choice->setData(shipped.code);
        languageActions.append(choice);
    }
    // The group is built by hand rather than with radio(), because the list of languages is only
    // known at run time and radio() takes a fixed initializer list. No language is ticked here.
    auto* languageGroup = new QActionGroup(language);
    languageGroup->setExclusive(true);
    for (QAction* choice : languageActions)
        languageGroup->addAction(choice);
    options->addMenu(language);
    bar->addMenu(options);

    QMenu* view = submenu(bar, "View1", Text::tr("&View"));
    viewTallyAction = item(view, "ViewTally1", Text::tr("View &Tally"));
    spyListAction = item(view, "SpyList1", Text::tr("S&py List"));
    phraseListAction = item(view, "PrhaseList1", Text::tr("Ph&rase List"));
    view->addSeparator();
    bestRoundAction = item(view, "BestRound1", Text::tr("&Best Round"));
    // Ctrl+B, Ctrl+G and Ctrl+T do not clash with Ctrl+N, Ctrl+Q or Ctrl+S in the other menus.
    bestRoundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    goToGridAction = item(view, "GoToGrid1", Text::tr("Go to &Grid"));
    goToGridAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    goToChatAction = item(view, "GoToChat1", Text::tr("Go to &Chat"));
    goToChatAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    sayTableStateAction = item(view, "SayTableState1", Text::tr("&Say Table State"));
    // F2 and F3 sit next to Help's F1 and work without a modifier.
    sayTableStateAction->setShortcut(QKeySequence(Qt::Key_F2));
    sayLastChatAction = item(view, "SayLastChat1", Text::tr("Say &Last Chat Line"));
    sayLastChatAction->setShortcut(QKeySequence(Qt::Key_F3));
    bar->addMenu(view);

    QMenu* help = submenu(bar, "Help1", Text::tr("&Help"));
    helpAction = item(help, "Help2", Text::tr("&Contents"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    aboutAction = item(help, "About1", Text::tr("&About"));
    bar->addMenu(help);
}

} // namespace quintara::app
