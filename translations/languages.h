#pragma once

// The languages the game is translated into, which of them a player gets, and loading their
// translations (the game's own, built into the program, and Qt's for its standard buttons).

#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace quintara::translations {

struct Language
{
    // As in the settings file and the translation's file name: "de", "pt_BR".
    QString code;
    // In the language itself, as a player looks for it in a list: "Deutsch", "日本語".
    QString ownName;
    // The same with the letter that picks it in a menu, one of its own whatever the window
    // speaks ("S" is left for the system's language).
    QString menuCaption;
};

// English (the language the game is written in) first, then every translation shipped.
QList<Language> shippedLanguages();

// The language a player gets: `chosen` when it names a shipped language, otherwise the first of
// the system's preferred languages that is shipped (a Portuguese from Portugal reads the
// Brazilian translation rather than English), otherwise English.
QString pickLanguage(const QString& chosen, const QLocale& system);

// Installs the translators for `code` on the application, which owns them. English installs
// only the singular and plural forms of its counted sentences; every other language falls back
// on those for any text it lacks.
void installTranslations(QCoreApplication* application, const QString& code);

} // namespace quintara::translations
