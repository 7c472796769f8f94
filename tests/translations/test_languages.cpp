#include "translations/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace quintara;

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void picksTheLanguage_data();
    void picksTheLanguage();
    void everyLanguageHasItsOwnNameAndCode();
    void englishCountsAreSingularAndPlural();
};

void TestLanguages::picksTheLanguage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("picked");
    QTest::newRow("the system's") << QString() << "de_DE"
                                  << "de";
    QTest::newRow("chosen over the system's") << "ja"
                                              << "de_DE"
                                              << "ja";
    QTest::newRow("English chosen") << "en"
                                    << "fr_FR"
                                    << "en";
    QTest::newRow("language and country") << QString() << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("another country's Portuguese") << QString() << "pt_PT"
                                                  << "pt_BR";
    QTest::newRow("another country's Spanish") << QString() << "es_MX"
                                               << "es";
    QTest::newRow("a language the game lacks") << QString() << "sv_SE"
                                               << "en";
    QTest::newRow("an unknown choice") << "xx"
                                       << "pl_PL"
                                       << "pl";
    QTest::newRow("a path as choice") << "../../etc/passwd"
                                      << "it_IT"
                                      << "it";
    QTest::newRow("a code in another case") << "DE"
                                            << "C"
                                            << "en";
}

void TestLanguages::picksTheLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, system);
    QFETCH(QString, picked);
    QCOMPARE(translations::pickLanguage(chosen, QLocale(system)), picked);
}

void TestLanguages::everyLanguageHasItsOwnNameAndCode()
{
    const QList<translations::Language> shipped = translations::shippedLanguages();
    QCOMPARE(shipped.first().code, QStringLiteral("en"));
    QStringList codes;
    for (const translations::Language& language : shipped) {
        QVERIFY2(!codes.contains(language.code), qPrintable(language.code));
        codes.append(language.code);
        QVERIFY(!language.ownName.isEmpty());
        // Its translation is built into the program.
        if (language.code != QLatin1String("en"))
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/quintara_%1.qm").arg(language.code)),
                     qPrintable(language.code));
    }
}

void TestLanguages::englishCountsAreSingularAndPlural()
{
    translations::installTranslations(QCoreApplication::instance(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("SpokenText", "%n points", nullptr, 1),
             QStringLiteral("1 point"));
    QCOMPARE(QCoreApplication::translate("SpokenText", "%n points", nullptr, 7),
             QStringLiteral("7 points"));
    QCOMPARE(
        QCoreApplication::translate("SpokenText", "Time is up: %n squares stay empty.", nullptr, 1),
        QStringLiteral("Time is up: 1 square stays empty."));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
