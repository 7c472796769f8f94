// Every shipped translation is complete and says what its source says: no entry unfinished or
// left over from an older source, the same placeholders, the same number of menu letters, the
// language's plural forms, and nothing in the sources that the translations lack.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString context;
    QString source;
    bool counted = false;
    QString state; // the translation's type attribute: empty when finished
    QStringList forms;
};

QList<Entry> readCatalogue(const QString& path, QString* language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{
                context, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            entry.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.counted)
                entry.forms = {xml.readElementText()};
            else
                entries.append(entry); // the forms follow
            if (!entry.counted)
                entries.append(entry);
        } else if (name == u"numerusform") {
            entries.last().forms.append(xml.readElementText());
        }
    }
    return entries;
}

// %1 to %99 and %n, each as often as it occurs.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const auto& m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// Menu letters: an ampersand that is neither doubled nor the start of an HTML entity.
int menuLetters(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("&(?![&#]|[a-z]+;)"));
    return static_cast<int>(text.count(letter));
}

QString catalogue(const QString& code)
{
    return QStringLiteral(QUINTARA_TRANSLATIONS_DIR "/quintara_%1.ts").arg(code);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void catalogueFollowsTheSources();
};

void TestCatalogues::everyEntryTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("forms");
    QTest::newRow("German") << "de" << 2;
    QTest::newRow("Spanish") << "es" << 2;
    QTest::newRow("French") << "fr" << 2;
    QTest::newRow("Italian") << "it" << 2;
    QTest::newRow("Polish") << "pl" << 3;
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << 2;
    QTest::newRow("Japanese") << "ja" << 1;
    QTest::newRow("English counts") << "en" << 2;
}

void TestCatalogues::everyEntryTranslated()
{
    QFETCH(QString, code);
    QFETCH(int, forms);
    QString language;
    const QList<Entry> entries = readCatalogue(catalogue(code), &language);
    QVERIFY(!entries.isEmpty());
    QCOMPARE(language, code);
    for (const Entry& e : entries) {
        const QString where = e.context + QStringLiteral(": ") + e.source.left(60);
        QVERIFY2(e.state.isEmpty(), qPrintable(e.state + QStringLiteral(" ") + where));
        QCOMPARE(e.forms.size(), e.counted ? forms : 1);
        for (const QString& form : e.forms) {
            QVERIFY2(!form.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(form) == placeholders(e.source),
                     qPrintable(where + " / " + form));
            QVERIFY2(menuLetters(form) == menuLetters(e.source), qPrintable(where + " / " + form));
        }
    }
}

// lupdate run over the sources into a copy of a catalogue adds nothing and drops nothing: a new
// text in the code fails here until every language has it.
void TestCatalogues::catalogueFollowsTheSources()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("quintara_de.ts"));
    QVERIFY(QFile::copy(catalogue(QStringLiteral("de")), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUINTARA_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-I"),
                   QStringLiteral(QUINTARA_SOURCE_DIR),
                   QStringLiteral("@" QUINTARA_TRANSLATED_SOURCES), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QString language;
    int before = 0;
    for (const Entry& e : readCatalogue(catalogue(QStringLiteral("de")), &language))
        before += e.state.isEmpty() ? 1 : 0;
    const QList<Entry> after = readCatalogue(copy, &language);
    for (const Entry& e : after)
        QVERIFY2(e.state.isEmpty(), qPrintable(QStringLiteral("not in the catalogues yet: ") +
                                               e.context + QStringLiteral(": ") + e.source));
    QCOMPARE(after.size(), before);
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
