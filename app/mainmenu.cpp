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
    StartGame1 = item(file, "StartGame1", QStringLiteral("Start Game"));
    StartGame1->setEnabled(false);
    file->addSeparator();
    Exit1 = item(file, "Exit1", QStringLiteral("Exit"));
    bar->addMenu(file);

    QMenu* options = submenu(bar, "Options1", QStringLiteral("&Options"));
    PlaySounds1 = item(options, "PlaySounds1", QStringLiteral("Play Sounds"), true, true);
    PlayerPhraseSounds1 =
        item(options, "PlayerPhraseSounds1", QStringLiteral("Play Chatter Sounds"), true, false);
    QMenu* turn = submenu(options, "TurnSound1", QStringLiteral("Turn Sound"));
    Classic1 = item(turn, "Classic1", QStringLiteral("Classic"), true, true);
    New1 = item(turn, "New1", QStringLiteral("New"), true, false);
    radio(turn, {Classic1, New1});
    options->addMenu(turn);
    QMenu* speed = submenu(options, "BotSpeed1", QStringLiteral("Bot Speed"));
    Slow1 = item(speed, "Slow1", QStringLiteral("Slow"), true, false);
    Normal1 = item(speed, "Normal1", QStringLiteral("Normal"), true, true);
    Fast1 = item(speed, "Fast1", QStringLiteral("Fast"), true, false);
    radio(speed, {Slow1, Normal1, Fast1});
    options->addMenu(speed);
    QMenu* skill = submenu(options, "BotSkill1", QStringLiteral("Bot Skill"));
    Classic2 = item(skill, "Classic2", QStringLiteral("Classic"), true, true);
    Expert1 = item(skill, "Expert1", QStringLiteral("Expert"), true, false);
    radio(skill, {Classic2, Expert1});
    options->addMenu(skill);
    options->addSeparator();
    TextColor1 = item(options, "TextColor1", QStringLiteral("Text Color"));
    QMenu* size = submenu(options, "TextSize1", QStringLiteral("Text Size"));
    N8 = item(size, "N8", QStringLiteral("8"), true);
    N10 = item(size, "N10", QStringLiteral("10"), true);
    N12 = item(size, "N12", QStringLiteral("12"), true);
    N14 = item(size, "N14", QStringLiteral("14"), true);
    radio(size, {N8, N10, N12, N14});
    options->addMenu(size);
    ScrollChatOff2 = item(options, "ScrollChatOff2", QStringLiteral("Scroll Chat Off"), true);
    ScrollChatOff2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ClearMainChat1 = item(options, "ClearMainChat1", QStringLiteral("Clear Main Chat"));
    ResetScreenLocation1 =
        item(options, "ResetScreenLocation1", QStringLiteral("Reset Screen Location"));
    options->addSeparator();
    JustWatch1 = item(options, "JustWatch1", QStringLiteral("Just Watch"), true, false);
    bar->addMenu(options);

    QMenu* view = submenu(bar, "View1", QStringLiteral("&View"));
    ViewTally1 = item(view, "ViewTally1", QStringLiteral("View Tally"));
    SpyList1 = item(view, "SpyList1", QStringLiteral("Spy List"));
    PrhaseList1 = item(view, "PrhaseList1", QStringLiteral("Phrase List"));
    bar->addMenu(view);

    QMenu* help = submenu(bar, "Help1", QStringLiteral("&Help"));
    Help2 = item(help, "Help2", QStringLiteral("Content"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    About1 = item(help, "About1", QStringLiteral("About"));
    bar->addMenu(help);
}

} // namespace quintara::app
