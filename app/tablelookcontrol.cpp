/*
 * Keeps the table look in step with the menu's tick marks, the window's appearance and the
 * settings. A menu choice builds a changed copy of the current look and hands it to chooseLook,
 * which shows it and saves. The settings part loads the four stored values into setLook and writes
 * look_ back when the settings are saved. setLook is the one place where look_, the ticks and the
 * window are updated together.
 */
#include "app/tablelookcontrol.h"

#include "app/mainmenu.h"
#include "app/preferences.h"
#include "client/tablelookview.h"

#include <QAction>
#include <QSignalBlocker>
#include <QWidget>

namespace quintara::app {

namespace {

// The action's signals are blocked while its mark is set from code, so setting a tick sends no
// signal back out.
void tick(QAction* action, bool on)
{
    const QSignalBlocker quiet(action);
    action->setChecked(on);
}

} // namespace

TableLookControl::TableLookControl(QWidget* window, MainMenu& menu, Preferences& preferences)
    : QObject(window), window_(window), menu_(menu), preferences_(preferences)
{
    using assets::CardBack;
    using assets::Felt;
    using assets::TableStyle;
    // Each menu action copies the current look, lets its lambda change one part, and passes the
    // whole look on, so every other part keeps its value. checked is used only by the four-colour
    // toggle; the other choices ignore it.
    const auto choice = [this](QAction* action, auto change) {
        connect(action, &QAction::triggered, this, [this, change](bool checked) {
            assets::TableLook look = look_;
            change(look, checked);
            chooseLook(look);
        });
    };
    choice(menu.fourColorDeckAction,
           [](assets::TableLook& l, bool checked) { l.fourColourDeck = checked; });
    choice(menu.blueBackAction, [](assets::TableLook& l, bool) { l.back = CardBack::Blue; });
    choice(menu.redBackAction, [](assets::TableLook& l, bool) { l.back = CardBack::Red; });
    choice(menu.greenBackAction, [](assets::TableLook& l, bool) { l.back = CardBack::Green; });
    choice(menu.normalTableAction,
           [](assets::TableLook& l, bool) { l.style = TableStyle::Normal; });
    choice(menu.darkTableAction, [](assets::TableLook& l, bool) { l.style = TableStyle::Dark; });
    choice(menu.highContrastAction,
           [](assets::TableLook& l, bool) { l.style = TableStyle::HighContrast; });
    choice(menu.greenFeltAction, [](assets::TableLook& l, bool) { l.felt = Felt::Green; });
    choice(menu.blueFeltAction, [](assets::TableLook& l, bool) { l.felt = Felt::Blue; });
    choice(menu.redFeltAction, [](assets::TableLook& l, bool) { l.felt = Felt::Red; });

    // The first function loads from the settings and the second writes into them. Stored ints are
    // cast straight to the enums, and the deck flag counts as on only when it is exactly 1.
    preferences.addPart({[this](const store::GameSettings& s) {
                             assets::TableLook look;
                             look.fourColourDeck = s.fourColourDeck == 1;
                             look.back = CardBack(s.cardBack);
                             look.style = TableStyle(s.tableStyle);
                             look.felt = Felt(s.felt);
                             setLook(look);
                         },
                         [this](store::GameSettings& s) {
                             s.fourColourDeck = look_.fourColourDeck ? 1 : 0;
                             s.cardBack = int(look_.back);
                             s.tableStyle = int(look_.style);
                             s.felt = int(look_.felt);
                         }});
}

void TableLookControl::setLook(const assets::TableLook& look)
{
    look_ = look;
    tick(menu_.fourColorDeckAction, look.fourColourDeck);
    tick(menu_.blueBackAction, look.back == assets::CardBack::Blue);
    tick(menu_.redBackAction, look.back == assets::CardBack::Red);
    tick(menu_.greenBackAction, look.back == assets::CardBack::Green);
    tick(menu_.normalTableAction, look.style == assets::TableStyle::Normal);
    tick(menu_.darkTableAction, look.style == assets::TableStyle::Dark);
    tick(menu_.highContrastAction, look.style == assets::TableStyle::HighContrast);
    tick(menu_.greenFeltAction, look.felt == assets::Felt::Green);
    tick(menu_.blueFeltAction, look.felt == assets::Felt::Blue);
    tick(menu_.redFeltAction, look.felt == assets::Felt::Red);
    client::applyLook(window_, look);
}

void TableLookControl::chooseLook(const assets::TableLook& look)
{
    setLook(look);
    // Saving comes after setLook, so the settings writer reads the look_ that was just stored.
    preferences_.saveSettings();
}

} // namespace quintara::app
