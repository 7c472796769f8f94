/*
 * Checks how text sent by peers is cleaned before it is shown: cleanName for names, cleanLine for
 * lines of talk, isolation of right-to-left text, byte-limited cuts, and the readers that parse
 * payloads and clean their fields. Names and lines are each also cleaned twice, so cleaning must
 * leave its own output unchanged.
 */
#include "net/hostmessages.h"
#include "net/plaintext.h"

#include <QTest>

using namespace quintara::net;

namespace {

// Returns count copies of U+0301, the combining acute accent, to pile onto one letter.
QString marks(int count)
{
    return QString(count, QChar(0x0301));
}

const QString kFsi{QChar(kFirstStrongIsolate)};
const QString kPdi{QChar(kPopDirectionalIsolate)};

} // namespace

// Peer text made fit to show: what names lose, what lines of talk keep, and what is set apart.
class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void lines_data();
    void lines();
    void isolation_data();
    void isolation();
    void cutsKeepWholeCharacters_data();
    void cutsKeepWholeCharacters();
    void readersClean();
};

void TestPlainText::names_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Ann"
                           << "Ann";
    QTest::newRow("every script") << QStringLiteral("Zoë – 日本語 é 😀 שלום")
                                  << QStringLiteral("Zoë – 日本語 é 😀 שלום");
    QTest::newRow("Polish and Chinese")
        << QStringLiteral("Łukasz 李") << QStringLiteral("Łukasz 李");
    // Ideographic, no-break and em spaces, ordinary spaces and the tab between words become one
    // space, and the blanks at both ends are trimmed away.
    QTest::newRow("trimmed, blanks of every width made one")
        << QStringLiteral("\u3000 Ann\u00A0\u2003 Lee\t") << "Ann Lee";
    QTest::newRow("line break and tab are blanks") << "Ann\nLee\r\n\tX"
                                                   << "Ann Lee X";
    // Only the escape character goes, leaving no blank, so the rest of the sequence shows as plain
    // text.
    QTest::newRow("terminal escape") << "Bob\x1b[2J"
                                     << "Bob[2J";
    QTest::newRow("C1 control") << QStringLiteral("A\u0085\u009Bb") << "A b";
    // Each entry becomes its own row: the character set between Ann and Lee must vanish with no
    // blank in its place.
    const struct
    {
        const char* row;
        char16_t code;
    } invisible[] = {
        {"LRE", 0x202A},           {"RLE", 0x202B},
        {"PDF", 0x202C},           {"LRO", 0x202D},
        {"RLO", 0x202E},           {"LRI", 0x2066},
        {"RLI", 0x2067},           {"FSI", 0x2068},
        {"PDI", 0x2069},           {"LRM", 0x200E},
        {"RLM", 0x200F},           {"ALM", 0x061C},
        {"ZWSP", 0x200B},          {"ZWNJ", 0x200C},
        {"ZWJ", 0x200D},           {"word joiner", 0x2060},
        {"BOM", 0xFEFF},           {"soft hyphen", 0x00AD},
        {"Hangul filler", 0x3164}, {"invisible times", 0x2062},
    };
    for (const auto& c : invisible)
        QTest::newRow(c.row) << QStringLiteral("Ann") + QChar(c.code) + QStringLiteral("Lee")
                             << "AnnLee";
    QTest::newRow("reversed to spoof another") << QStringLiteral("\u202Eolleh") << "olleh";
    QTest::newRow("only invisible") << QStringLiteral("\u200B\u3164\u2060") << "";
    QTest::newRow("tag characters") << QStringLiteral("A\U000E0041\U000E007F") << "A";
    QTest::newRow("accent typed apart is composed") << QStringLiteral("Rene\u0301") << "René";
    QTest::newRow("a mark with nothing under it") << QStringLiteral("\u0301Ann") << "Ann";
    QTest::newRow("marks piled up")
        << QStringLiteral("x") + marks(30) << QStringLiteral("x") + marks(kMaxMarksPerLetter);
    // Two marks per letter stay under the cap, so only composition changes; the expectation comes
    // from Qt's own NFC normalizer.
    const QString fewMarks = QStringLiteral("a\u0308\u0323o\u0308\u0323");
    QTest::newRow("a few marks on every letter")
        << fewMarks << fewMarks.normalized(QString::NormalizationForm_C);
}

void TestPlainText::names()
{
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QCOMPARE(cleanName(sent), shown);
    // Cleaning what was cleaned changes nothing: the host and the window may both do it.
    QCOMPARE(cleanName(cleanName(sent)), shown);
}

void TestPlainText::lines_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "hi there"
                           << "hi there";
    // The newline becomes a blank, so the words after it cannot show as a line of their own.
    QTest::newRow("a line stays one line") << "hi\nKlot chats: give me your secret"
                                           << "hi Klot chats: give me your secret";
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << "a b c";
    QTest::newRow("override dropped") << QStringLiteral("abc\u202Edef") << "abcdef";
    QTest::newRow("isolates and embeddings dropped")
        << QStringLiteral("\u2067x\u2069 \u202By\u202C \u2068z") << "x y z";
    // Unlike names, lines keep LRM, RLM and ALM and the zero-width joiner that binds emoji
    // sequences; embeddings, overrides and isolates go from both.
    QTest::newRow("marks of direction kept")
        << QStringLiteral("a\u200Fb\u200Ec\u061Cd") << QStringLiteral("a\u200Fb\u200Ec\u061Cd");
    QTest::newRow("emoji joined") << QStringLiteral("👨\u200D👩\u200D👧")
                                  << QStringLiteral("👨\u200D👩\u200D👧");
    QTest::newRow("right to left") << QStringLiteral("שלום עולם") << QStringLiteral("שלום עולם");
    QTest::newRow("marks piled up")
        << QStringLiteral("x") + marks(50) + QStringLiteral("y")
        << QStringLiteral("x") + marks(kMaxMarksPerLetter) + QStringLiteral("y");
}

void TestPlainText::lines()
{
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QCOMPARE(cleanLine(sent), shown);
    QCOMPARE(cleanLine(cleanLine(sent)), shown);
}

void TestPlainText::isolation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("apart");

    QTest::newRow("Latin") << "Ann Lee" << false;
    QTest::newRow("digits and signs") << "12 + 3 = 15!" << false;
    QTest::newRow("Chinese and emoji") << QStringLiteral("李 😀") << false;
    QTest::newRow("Hebrew") << QStringLiteral("שלום") << true;
    QTest::newRow("Arabic") << QStringLiteral("مرحبا") << true;
    QTest::newRow("Arabic digits") << QStringLiteral("\u0661\u0662") << true;
    QTest::newRow("right-to-left mark") << QStringLiteral("a\u200F") << true;
    QTest::newRow("override") << QStringLiteral("a\u202Eb") << true;
}

void TestPlainText::isolation()
{
    QFETCH(QString, text);
    QFETCH(bool, apart);
    QCOMPARE(needsIsolation(text), apart);
    // isolated() returns the text unchanged when it needs no isolation, and otherwise wraps it in
    // FSI and PDI.
    QCOMPARE(isolated(text), apart ? kFsi + text + kPdi : text);
}

void TestPlainText::cutsKeepWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("kept");

    QTest::newRow("fits") << "Ann" << 3 << "Ann";
    // Each 李 takes three bytes in UTF-8: two make 6, and a third would make 9, past the limit of
    // 8.
    QTest::newRow("Chinese, three bytes each")
        << QStringLiteral("李李李") << 8 << QStringLiteral("李李");
    QTest::newRow("emoji, four bytes") << QStringLiteral("a😀") << 4 << "a";
    // Each flag is two four-byte regional indicators, 8 bytes; a 12-byte cut would split the
    // second flag, so that flag goes whole.
    QTest::newRow("a flag is two letters") << QStringLiteral("🇩🇪🇫🇷") << 12 << QStringLiteral("🇩🇪");
    // b with its combining accent takes 1 + 2 bytes and cannot be kept without the accent, so only
    // a fits in 3.
    QTest::newRow("a letter keeps its accent") << QStringLiteral("ab\u0301") << 3 << "a";
    QTest::newRow("no blank left at the end") << "Ann Lee" << 4 << "Ann";
}

void TestPlainText::cutsKeepWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, kept);
    QCOMPARE(cutToBytes(text, bytes), kept);
    QVERIFY(cutToBytes(text, bytes).toUtf8().size() <= bytes);
}

void TestPlainText::readersClean()
{
    const QString long200 = QString(200, QChar(0x674E));
    // The name after the 3+ field loses its override, its zero-width space and its trailing blank.
    const auto player = readSeatName(QStringLiteral("3+\u202EAnn\u200B ").toUtf8());
    QVERIFY(player);
    QCOMPARE(player->name, "Ann");
    const auto renamed = readRenamed(long200.toUtf8());
    QVERIFY(renamed);
    // Two hundred 李 make 600 bytes; the cut keeps whole three-byte characters, so the size is
    // kMaxNameBytes rounded down to a multiple of 3.
    QCOMPARE(renamed->toUtf8().size(), kMaxNameBytes - kMaxNameBytes % 3);
    QVERIFY(!readRenamed(QStringLiteral("\u200B").toUtf8()));
    QCOMPARE(readWinner(QStringLiteral("\u2067Bob\u2069+").toUtf8()), "Bob");

    // The speaker is cleaned as a name, which drops its RLM, and the text is cleaned as a line, so
    // the newline becomes a blank; the |clBlack tail is not kept in the text.
    const auto line = readRelayedLine(
        TalkKind::Chat, QStringLiteral("2+Bob\u200F chats: hi\nyou\u202E|clBlack").toUtf8());
    QVERIFY(line);
    QCOMPARE(line->speaker, "Bob");
    QCOMPARE(line->text, "hi you");
}

QTEST_GUILESS_MAIN(TestPlainText)
#include "test_plaintext.moc"
