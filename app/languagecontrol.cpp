/*
 * Keeps the Language menu's ticks, the saved language code and the player's notice in step. A menu
 * choice updates chosen_, saves the settings and announces the change. The preferences part fills
 * chosen_ from loaded settings and writes it back on save.
 */
#include "app/languagecontrol.h"

#include "app/mainmenu.h"
#include "app/preferences.h"
#include "client/clientcontext.h"
#include "translations/languages.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LanguageControl)
};

// Looks up a language's own name among the shipped languages; an unknown code is shown as the code
// itself.
QString ownName(const QString& code)
{
    for (const translations::Language& l : translations::shippedLanguages()) {
        if (l.code == code)
            return l.ownName;
    }
    return code;
}

} // namespace

LanguageControl::LanguageControl(QObject* owner, MainMenu& menu, Preferences& preferences,
                                 client::ClientContext& context)
    : QObject(owner), menu_(menu)
{
    for (QAction* action : menu.languageActions) {
        connect(action, &QAction::triggered, this, [this, action, &preferences, &context] {
            const QString code = action->data().toString();
            // Choosing the language already in effect does nothing: there is no save and no
            // notice.
            if (code == chosen_)
                return;
            chosen_ = code;
            // Saved only after chosen_ changes, so the saving part below writes the new code.
            preferences.saveSettings();
            context.notifier().showNotice(
                Text::tr("The game speaks %1 from its next start.")
                    .arg(code.isEmpty() ? Text::tr("the system's language") : ownName(code)),
                {});
        });
    }
    // On load, a saved code that is not among the shipped languages leaves chosen_ empty, so the
    // system language item is ticked instead.
    preferences.addPart({[this](const store::GameSettings& s) {
                             chosen_.clear();
                             for (const translations::Language& l :
                                  translations::shippedLanguages()) {
                                 if (l.code == s.language)
                                     chosen_ = s.language;
                             }
                             tickChosen();
                         },
                         [this](store::GameSettings& s) { s.language = chosen_; }});
    tickChosen();
}

void LanguageControl::tickChosen()
{
    for (QAction* action : menu_.languageActions) {
        // Blocks the action's signals while its check state is set, so ticking from code emits
        // nothing to listeners.
        const QSignalBlocker quiet(action);
        action->setChecked(action->data().toString() == chosen_);
    }
}

} // namespace quintara::app
