#include "translations/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quintara::translations {

namespace {

const QString kEnglish = QStringLiteral("en");

// The language part of a code: "pt" of "pt_BR".
QString languageOf(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

bool installOne(QCoreApplication* application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(application);
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

QList<Language> shippedLanguages()
{
    return {
        {kEnglish, QStringLiteral("English"), QStringLiteral("&English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("&Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Es&pañol")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("&Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("&Italiano")},
        {QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("P&olski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)"),
         QStringLiteral("Português (&Brasil)")},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("日本語 (&J)")},
    };
}

QString pickLanguage(const QString& chosen, const QLocale& system)
{
    const QList<Language> shipped = shippedLanguages();
    for (const Language& language : shipped) {
        if (language.code == chosen)
            return chosen;
    }
    const QStringList preferred = system.uiLanguages();
    // The exact language and country first ("pt-BR"), then the language alone.
    for (const QString& wanted : preferred) {
        const QString code = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const Language& language : shipped) {
            if (language.code.compare(code, Qt::CaseInsensitive) == 0)
                return language.code;
        }
    }
    for (const QString& wanted : preferred) {
        const QString code = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const Language& language : shipped) {
            if (languageOf(language.code) == languageOf(code))
                return language.code;
        }
    }
    return kEnglish;
}

void installTranslations(QCoreApplication* application, const QString& code)
{
    // Installed later means asked first: the chosen language, then English for its counts.
    installOne(application, QStringLiteral("quintara_en"), QStringLiteral(":/i18n"));
    if (code == kEnglish)
        return;
    installOne(application, QStringLiteral("quintara_") + code, QStringLiteral(":/i18n"));
    // Qt's own texts (standard buttons such as Cancel), where the system has them.
    installOne(application, QStringLiteral("qtbase_") + code,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace quintara::translations
