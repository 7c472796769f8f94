#include "store/gamesettings.h"
#include "store/inifile.h"

#include <QTest>
#include <functional>

using namespace quintara::store;

using Change = std::function<void(GameSettings&)>;
Q_DECLARE_METATYPE(Change)

namespace {

QByteArray section(const QByteArray& body)
{
    return "[Quintara]\r\n" + body + "\r\n";
}

} // namespace

namespace QTest {
template <> char* toString(const GameSettings& s)
{
    QStringList parts{
        QStringLiteral("textsize=%1 bounds=%2,%3,%4,%5 best=%6,%7 color=%8")
            .arg(s.textSize)
            .arg(s.left)
            .arg(s.top)
            .arg(s.width)
            .arg(s.height)
            .arg(s.bestLeft)
            .arg(s.bestTop)
            .arg(colorText(s.textColor)),
        QStringLiteral("rounds=%1 speed=%2 turn=%3 skill=%4 sounds=%5 chatter=%6")
            .arg(s.roundsPerGame ? QString::number(*s.roundsPerGame) : QStringLiteral("-"))
            .arg(s.botSpeed)
            .arg(s.turnSound)
            .arg(s.botSkill)
            .arg(s.playSounds)
            .arg(s.playerPhraseSounds),
        QStringLiteral("phrases=") +
            QStringList(s.phrases.begin(), s.phrases.end()).join(QLatin1Char('|'))};
    return qstrdup(qPrintable(parts.join(QLatin1Char(' '))));
}
} // namespace QTest

class TestGameSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstRunGivesDefaults();
    void reading_data();
    void reading();
    void writingOrderAndForms();
    void valuesSurviveWriteAndRead_data();
    void valuesSurviveWriteAndRead();
    void phrasesAreWrittenApart();
    void otherSectionsSurviveASave();
};

void TestGameSettings::firstRunGivesDefaults()
{
    const GameSettings s = GameSettings::read(IniFile(), u"Quintara");
    QCOMPARE(s, GameSettings());
    QCOMPARE(s.textSize, 8);
    QCOMPARE(s.left, 3);
    QCOMPARE(s.top, 3);
    QCOMPARE(s.width, 785);
    QCOMPARE(s.height, 587);
    QCOMPARE(s.bestTop, 63);
    QCOMPARE(s.bestLeft, 45);
    QCOMPARE(s.textColor, colors::clBlack);
    QCOMPARE(s.roundsPerGame, std::optional<int>(5));
    QCOMPARE(s.botSpeed, 1000);
    QCOMPARE(s.turnSound, 0);
    QVERIFY(s.playSounds);
    QVERIFY(s.playerPhraseSounds);
    // A section of another game leaves every default in place too.
    QCOMPARE(GameSettings::read(IniFile("[Other]\r\nTop=9\r\n"), u"Quintara"), GameSettings());
}

void TestGameSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Change>("change");

    auto row = [](const char* name, const QByteArray& body, Change change) {
        QTest::newRow(name) << section(body) << change;
    };
    row("Textsize 9", "Textsize=9", [](GameSettings& s) { s.textSize = 9; });
    row("Textsize 0 is brought to 6", "Textsize=0", [](GameSettings& s) { s.textSize = 6; });
    row("Textsize -12 is brought to 6", "Textsize=-12", [](GameSettings& s) { s.textSize = 6; });
    row("Textsize 99999 is brought to 36", "Textsize=99999",
        [](GameSettings& s) { s.textSize = 36; });
    row("Top in 0x form", "Top=0x10", [](GameSettings& s) { s.top = 16; });
    row("Left in $ form", "Left=$20", [](GameSettings& s) { s.left = 32; });
    row("negative Left", "Left=-1200", [](GameSettings& s) { s.left = -1200; });
    row("Width not a number", "Width=wide", [](GameSettings&) {});
    row("Height empty", "Height=", [](GameSettings&) {});
    row("best-round place", "Besttop=200\r\nBestleft=300", [](GameSettings& s) {
        s.bestTop = 200;
        s.bestLeft = 300;
    });
    row("Textcolor named in lower case", "Textcolor=clnavy",
        [](GameSettings& s) { s.textColor = colors::clNavy; });
    row("Textcolor $000000FF is red", "Textcolor=$000000FF",
        [](GameSettings& s) { s.textColor = colors::clRed; });
    row("Textcolor decimal", "Textcolor=255", [](GameSettings& s) { s.textColor = colors::clRed; });
    row("Textcolor unreadable is black", "Textcolor=bright pink",
        [](GameSettings& s) { s.textColor = colors::clBlack; });
    row("Playtoscore 7", "Playtoscore=7", [](GameSettings& s) { s.roundsPerGame = 7; });
    row("Playtoscore 0 is brought to 1", "Playtoscore=0",
        [](GameSettings& s) { s.roundsPerGame = 1; });
    row("Playtoscore -4 is brought to 1", "Playtoscore=-4",
        [](GameSettings& s) { s.roundsPerGame = 1; });
    row("Playtoscore 99 is brought to 10", "Playtoscore=99",
        [](GameSettings& s) { s.roundsPerGame = 10; });
    row("Playtoscore not a number is ignored", "Playtoscore=many",
        [](GameSettings& s) { s.roundsPerGame = std::nullopt; });
    row("Playtoscore empty is ignored",
        "Playtoscore=", [](GameSettings& s) { s.roundsPerGame = std::nullopt; });
    row("Botspeed 2000 is Slow", "Botspeed=2000", [](GameSettings& s) { s.botSpeed = 2000; });
    row("Botspeed 500 is Fast", "Botspeed=500", [](GameSettings& s) { s.botSpeed = 500; });
    row("Botspeed 750 is Normal", "Botspeed=750", [](GameSettings&) {});
    row("Botspeed 0x7D0 is Normal", "Botspeed=0x7D0", [](GameSettings&) {});
    row("Turnsound 1 is New", "Turnsound=1", [](GameSettings& s) { s.turnSound = 1; });
    row("Turnsound 2 is Classic", "Turnsound=2", [](GameSettings&) {});
    row("Botskill 1", "Botskill=1", [](GameSettings& s) { s.botSkill = 1; });
    row("Botskill other is Classic", "Botskill=yes", [](GameSettings&) {});
    row("a four-colour deck", "Fourcolordeck=1", [](GameSettings& s) { s.fourColourDeck = 1; });
    row("Fourcolordeck 2 is two colours", "Fourcolordeck=2", [](GameSettings&) {});
    row("a green back on a dark, red table", "Cardback=2\r\nTablestyle=1\r\nFelt=2",
        [](GameSettings& s) {
            s.cardBack = 2;
            s.tableStyle = 1;
            s.felt = 2;
        });
    row("a high-contrast table", "Tablestyle=2", [](GameSettings& s) { s.tableStyle = 2; });
    row("looks out of range are the first", "Cardback=3\r\nTablestyle=-1\r\nFelt=blue",
        [](GameSettings&) {});
    row("Playsounds false", "Playsounds=false", [](GameSettings& s) { s.playSounds = false; });
    row("Playsounds False stays on", "Playsounds=False", [](GameSettings&) {});
    row("Playsounds 0 stays on", "Playsounds=0", [](GameSettings&) {});
    row("Playerphrasesounds false", "Playerphrasesounds=false",
        [](GameSettings& s) { s.playerPhraseSounds = false; });
    row("Speakchat false mutes chat", "Speakchat=false",
        [](GameSettings& s) { s.speakChat = false; });
    row("Speakchat anything else speaks", "Speakchat=no", [](GameSettings&) {});
    row("Phrase3", "Phrase3=Hello all", [](GameSettings& s) { s.phrases[2] = "Hello all"; });
    row("Phrase9 and Phrase1", "Phrase9=/me bows\r\nphrase1=gg", [](GameSettings& s) {
        s.phrases[8] = "/me bows";
        s.phrases[0] = "gg";
    });
    row("empty phrase keeps built-in", "Phrase4=", [](GameSettings&) {});
    row("Phrase0 and Phrase10 are no phrase keys", "Phrase0=a\r\nPhrase10=b", [](GameSettings&) {});
    row("keys in any case", "TEXTSIZE=12\r\nplaysounds=false", [](GameSettings& s) {
        s.textSize = 12;
        s.playSounds = false;
    });
    QTest::newRow("section in any case") << QByteArray("[qUINTARA]\nTextsize=14\n")
                                         << Change([](GameSettings& s) { s.textSize = 14; });
}

void TestGameSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(Change, change);
    GameSettings expected;
    change(expected);
    QCOMPARE(GameSettings::read(IniFile(file), u"Quintara"), expected);
}

void TestGameSettings::writingOrderAndForms()
{
    GameSettings s;
    s.textColor = 0x6200;
    s.phrases[0] = "never written here";
    IniFile file;
    s.write(file, u"Quintara");
    QCOMPARE(file.content(), QByteArray("[Quintara]\r\n"
                                        "Textsize=8\r\n"
                                        "Top=3\r\n"
                                        "Left=3\r\n"
                                        "Width=785\r\n"
                                        "Height=587\r\n"
                                        "Besttop=63\r\n"
                                        "Bestleft=45\r\n"
                                        "Textcolor=$00006200\r\n"
                                        "Playtoscore=5\r\n"
                                        "Botspeed=1000\r\n"
                                        "Turnsound=0\r\n"
                                        "Playsounds=true\r\n"
                                        "Playerphrasesounds=true\r\n"
                                        "Botskill=0\r\n"
                                        "Speakchat=true\r\n"
                                        "Fourcolordeck=0\r\n"
                                        "Cardback=0\r\n"
                                        "Tablestyle=0\r\n"
                                        "Felt=0\r\n"));
}

// What a load reads is what the next save writes: the forms are normalised on the way.
void TestGameSettings::valuesSurviveWriteAndRead_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("red by name") << QByteArray("Textcolor=$000000FF") << QByteArray("Textcolor")
                                 << QByteArray("clRed");
    QTest::newRow("unnamed colour unchanged")
        << QByteArray("Textcolor=$00123456") << QByteArray("Textcolor") << QByteArray("$00123456");
    QTest::newRow("name in its listed case")
        << QByteArray("Textcolor=CLBTNFACE") << QByteArray("Textcolor") << QByteArray("clBtnFace");
    QTest::newRow("Botspeed 750 saved as 1000")
        << QByteArray("Botspeed=750") << QByteArray("Botspeed") << QByteArray("1000");
    QTest::newRow("Top 0x10 saved in decimal")
        << QByteArray("Top=0x10") << QByteArray("Top") << QByteArray("16");
    QTest::newRow("Textsize 9 saved as 9")
        << QByteArray("Textsize=9") << QByteArray("Textsize") << QByteArray("9");
    QTest::newRow("False saved as true")
        << QByteArray("Playsounds=False") << QByteArray("Playsounds") << QByteArray("true");
    QTest::newRow("rounds out of range")
        << QByteArray("Playtoscore=40") << QByteArray("Playtoscore") << QByteArray("10");
}

void TestGameSettings::valuesSurviveWriteAndRead()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, written);
    IniFile file(section(stored));
    GameSettings::read(file, u"Quintara").write(file, u"Quintara");
    QCOMPARE(file.value(u"Quintara", QString::fromLatin1(key)), QString::fromLatin1(written));
    // Written once in place, not added a second time.
    QCOMPARE(file.content().count("\n" + key + "="), 1);
}

void TestGameSettings::phrasesAreWrittenApart()
{
    IniFile file(section("Top=9"));
    std::array<QString, GameSettings::kPhraseCount> phrases;
    phrases[1] = "Nice one";
    phrases[8] = "/me waves";
    writePhrases(file, u"Quintara", phrases);
    const GameSettings s = GameSettings::read(file, u"Quintara");
    QCOMPARE(s.phrases, phrases);
    QCOMPARE(s.top, 9);
    for (int n = 1; n <= 9; ++n)
        QVERIFY(file.value(u"Quintara", QStringLiteral("Phrase%1").arg(n)).has_value());
}

void TestGameSettings::otherSectionsSurviveASave()
{
    const QByteArray before = "[Lobby]\r\nTop=100\r\nTextsize=30\r\n\r\n[Quintara]\r\nTop=40\r\n"
                              "Phrase2=hi\r\n\r\n[Zed]\nx=1\n";
    IniFile file(before);
    GameSettings s = GameSettings::read(file, u"Quintara");
    s.top = 41;
    s.write(file, u"Quintara");
    const QByteArray after = file.content();
    QVERIFY(after.startsWith("[Lobby]\r\nTop=100\r\nTextsize=30\r\n\r\n[Quintara]\r\nTop=41\r\n"
                             "Phrase2=hi\r\nTextsize=8\r\n"));
    QVERIFY(after.endsWith("Speakchat=true\r\nFourcolordeck=0\r\nCardback=0\r\nTablestyle=0\r\n"
                           "Felt=0\r\n\r\n[Zed]\nx=1\n"));
    QCOMPARE(IniFile(after).value(u"Lobby", u"Textsize"), QStringLiteral("30"));
}

QTEST_APPLESS_MAIN(TestGameSettings)
#include "test_gamesettings.moc"
