#include "store/inifile.h"
#include "tests/store/writefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace quintara::store;
using namespace quintara::test;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(quintara::test::WriteFault)

namespace {

// A file of another program around ours, in Windows line endings, with the odd lines a
// hand-edited file collects.
const QByteArray kShared = "; written by hand\r\n"
                           "[Lobby]\r\n"
                           "Top=100\r\n"
                           "Server = lobby.example\r\n"
                           "\r\n"
                           "[Quintara]\r\n"
                           "Top=40\r\n"
                           "  Left =  12  \r\n"
                           "\r\n"
                           "[Other]\r\n"
                           "Name=x\r\n";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void integers_data();
    void integers();
    void writing_data();
    void writing();
    void untouchedFileIsKeptExactly();
    void longValueIsCut();
    void missingFileReadsEmptyAndSaveCreatesFolder();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveWithoutRoomForItsTemporaryKeepsOldFile();
    void unreadableFileIsNeverReplaced();
};

void TestIniFile::reading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("value");
    using V = std::optional<QString>;

    QTest::newRow("plain") << kShared << "Quintara"
                           << "Top" << V("40");
    QTest::newRow("same key, other section") << kShared << "Lobby"
                                             << "Top" << V("100");
    QTest::newRow("section in other case") << kShared << "QUINTARA"
                                           << "Top" << V("40");
    QTest::newRow("key in other case") << kShared << "Quintara"
                                       << "tOP" << V("40");
    QTest::newRow("blanks around key and value") << kShared << "Quintara"
                                                 << "Left" << V("12");
    QTest::newRow("blanks around the equals sign") << kShared << "Lobby"
                                                   << "Server" << V("lobby.example");
    QTest::newRow("key of another section") << kShared << "Quintara"
                                            << "Server" << V();
    QTest::newRow("missing key") << kShared << "Quintara"
                                 << "Width" << V();
    QTest::newRow("missing section") << kShared << "Nowhere"
                                     << "Top" << V();
    QTest::newRow("LF endings") << QByteArray("[Quintara]\nTop=7\nLeft=8\n") << "Quintara"
                                << "Left" << V("8");
    QTest::newRow("no ending on last line") << QByteArray("[Quintara]\r\nTop=7") << "Quintara"
                                            << "Top" << V("7");
    QTest::newRow("empty value is present") << QByteArray("[Quintara]\nPhrase1=\n") << "Quintara"
                                            << "Phrase1" << V("");
    QTest::newRow("equals sign inside the value")
        << QByteArray("[Quintara]\nPhrase1=a=b\n") << "Quintara"
        << "Phrase1" << V("a=b");
    QTest::newRow("first of two keys") << QByteArray("[Quintara]\nTop=1\nTop=2\n") << "Quintara"
                                       << "Top" << V("1");
    QTest::newRow("first of two sections")
        << QByteArray("[Quintara]\nTop=1\n[quintara]\nTop=2\nLeft=5\n") << "Quintara"
        << "Left" << V();
    QTest::newRow("comment line is no key") << QByteArray("[Quintara]\n;Top=1\n") << "Quintara"
                                            << ";Top" << V();
    QTest::newRow("key before any section") << QByteArray("Top=1\n[Quintara]\n") << "Quintara"
                                            << "Top" << V();
    QTest::newRow("section line with trailing text")
        << QByteArray(" [Quintara] ; mine\nTop=3\n") << "Quintara"
        << "Top" << V("3");
    QTest::newRow("UTF-8 value") << QByteArray("[Quintara]\nPhrase1=gr\xc3\xbc\xc3\x9f\n")
                                 << "Quintara"
                                 << "Phrase1" << V(QString::fromUtf8("grüß"));
    QTest::newRow("Latin-1 value") << QByteArray("[Quintara]\nPhrase1=gr\xfc\xdf\n") << "Quintara"
                                   << "Phrase1" << V(QString::fromUtf8("grüß"));
    QTest::newRow("empty file") << QByteArray() << "Quintara"
                                << "Top" << V();
}

void TestIniFile::reading()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, value);
    QCOMPARE(IniFile(content).value(section, key), value);
}

void TestIniFile::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");
    using I = std::optional<int>;

    QTest::newRow("decimal") << "785" << I(785);
    QTest::newRow("negative") << "-20" << I(-20);
    QTest::newRow("plus sign") << "+5" << I(5);
    QTest::newRow("leading zeros") << "0000000000063" << I(63);
    QTest::newRow("0x") << "0x10" << I(16);
    QTest::newRow("0X, mixed case digits") << "0X1f" << I(31);
    QTest::newRow("0x alone is no number") << "0x" << I();
    QTest::newRow("0x without digits after") << "0xg" << I();
    QTest::newRow("dollar") << "$10" << I(16);
    QTest::newRow("dollar, negative") << "-$10" << I(-16);
    QTest::newRow("hex wraps into the negative") << "$FFFFFFFF" << I(-1);
    QTest::newRow("0x wraps too") << "0x80000000" << I(-2147483647 - 1);
    QTest::newRow("nine hex digits") << "0x100000000" << I();
    QTest::newRow("largest") << "2147483647" << I(2147483647);
    QTest::newRow("smallest") << "-2147483648" << I(-2147483647 - 1);
    QTest::newRow("one past largest") << "2147483648" << I();
    QTest::newRow("very long") << "99999999999999999999999" << I();
    QTest::newRow("trailing letters") << "12a" << I();
    QTest::newRow("fraction") << "1.5" << I();
    QTest::newRow("empty") << "" << I();
    QTest::newRow("sign alone") << "-" << I();
}

void TestIniFile::integers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);
    QCOMPARE(readProfileInteger(text), value);
    // Through a file, an unreadable value gives the key's fallback.
    const IniFile file("[Quintara]\r\nTop=" + text.toUtf8() + "\r\n");
    QCOMPARE(file.integer(u"Quintara", u"Top", 3), value.value_or(3));
}

void TestIniFile::writing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace in place") << kShared << "Quintara"
                                      << "Top"
                                      << "41" << QByteArray(kShared).replace("Top=40", "Top=41");
    QTest::newRow("replace a key found in other case, written as asked")
        << kShared << "quintara"
        << "LEFT"
        << "13" << QByteArray(kShared).replace("  Left =  12  ", "LEFT=13");
    QTest::newRow("new key after the section's last line, before the blank one")
        << kShared << "Quintara"
        << "Width"
        << "785"
        << QByteArray(kShared).replace("  Left =  12  \r\n", "  Left =  12  \r\nWidth=785\r\n");
    QTest::newRow("new section at the end")
        << QByteArray("[Lobby]\r\nTop=1\r\n") << "Quintara"
        << "Top"
        << "3" << QByteArray("[Lobby]\r\nTop=1\r\n[Quintara]\r\nTop=3\r\n");
    QTest::newRow("LF file stays LF") << QByteArray("[Quintara]\nTop=1\n") << "Quintara"
                                      << "Left"
                                      << "2" << QByteArray("[Quintara]\nTop=1\nLeft=2\n");
    QTest::newRow("last line without ending gets one")
        << QByteArray("[Quintara]\r\nTop=1") << "Quintara"
        << "Left"
        << "2" << QByteArray("[Quintara]\r\nTop=1\r\nLeft=2\r\n");
    QTest::newRow("new section after a last line without ending")
        << QByteArray("[Lobby]\nTop=1") << "Quintara"
        << "Top"
        << "3" << QByteArray("[Lobby]\nTop=1\n[Quintara]\nTop=3\n");
    QTest::newRow("empty file") << QByteArray() << "Quintara"
                                << "Top"
                                << "3" << QByteArray("[Quintara]\r\nTop=3\r\n");
    QTest::newRow("empty section") << QByteArray("[Quintara]\r\n\r\n[Other]\r\n") << "Quintara"
                                   << "Top"
                                   << "3" << QByteArray("[Quintara]\r\nTop=3\r\n\r\n[Other]\r\n");
    QTest::newRow("first of two sections")
        << QByteArray("[Quintara]\nTop=1\n[Quintara]\nTop=2\n") << "Quintara"
        << "Top"
        << "5" << QByteArray("[Quintara]\nTop=5\n[Quintara]\nTop=2\n");
    QTest::newRow("line breaks in a value become blanks")
        << QByteArray() << "Quintara"
        << "Phrase1"
        << "a\r\n[Evil]\nb" << QByteArray("[Quintara]\r\nPhrase1=a  [Evil] b\r\n");
    QTest::newRow("non-ASCII written as UTF-8")
        << QByteArray() << "Quintara"
        << "Phrase1" << QString::fromUtf8("grüß")
        << QByteArray("[Quintara]\r\nPhrase1=gr\xc3\xbc\xc3\x9f\r\n");
}

void TestIniFile::writing()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniFile file(before);
    file.setValue(section, key, value);
    QCOMPARE(file.content(), after);
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    QCOMPARE(IniFile(file.content()).value(section, key), std::optional<QString>(oneLine));
}

void TestIniFile::untouchedFileIsKeptExactly()
{
    const QByteArray odd = "no section\n[A]\r\nx\n\n  [B]  \r\n=\r\n;c\r\n\xff\xfe\r\n   ";
    QCOMPARE(IniFile(odd).content(), odd);
}

void TestIniFile::longValueIsCut()
{
    const QByteArray value(5000, 'v');
    const IniFile file("[Quintara]\r\nPhrase1=" + value + "\r\n");
    QCOMPARE(file.value(u"Quintara", u"Phrase1")->size(), IniFile::kMaxValueLength);

    // A character beyond the first plane is never cut in half.
    const QString wide = QString(2046, u'a') + QString::fromUtf8("\U0001F600");
    const IniFile emoji("[Quintara]\r\nPhrase1=" + wide.toUtf8() + "\r\n");
    QCOMPARE(*emoji.value(u"Quintara", u"Phrase1"), QString(2046, u'a'));
}

void TestIniFile::missingFileReadsEmptyAndSaveCreatesFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/folder/vorbellobby.ini"));
    const auto file = IniFile::read(path);
    QVERIFY(file);
    QVERIFY(file->content().isEmpty());

    QVERIFY(updateIniFile(path, [](IniFile& f) { f.setValue(u"Quintara", u"Top", "3"); }));
    QCOMPARE(readFile(path), QByteArray("[Quintara]\r\nTop=3\r\n"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("new/folder"))).entryList(QDir::Files),
             QStringList{QStringLiteral("vorbellobby.ini")});
}

void TestIniFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<QString>("why"); // %1 is the temporary folder
    QTest::newRow("folder in place of the file")
        << WriteFault::FolderInPlace << "There is a folder of that name where the file belongs.";
    QTest::newRow("folder is a file")
        << WriteFault::FolderIsAFile << "Its folder %1/vorbellobby.ini could not be made.";
    QTest::newRow("read-only file") << WriteFault::ReadOnlyFile << "The file is read-only.";
    QTest::newRow("read-only folder")
        << WriteFault::ReadOnlyFolder << "Its folder %1 does not allow changes.";
    QTest::newRow("disk full") << WriteFault::DiskFull << "The system said: File too large.";
}

void TestIniFile::failedSaveKeepsOldFile()
{
    QFETCH(WriteFault, fault);
    QFETCH(QString, why);
    if (!canMake(fault))
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorbellobby.ini"));
    const QByteArray old = "[Other]\r\nName=x\r\n";
    IniFile big(old);
    big.setValue(u"Quintara", u"Phrase1", QString(100000, u'p'));

    QString target = path;
    if (fault == WriteFault::FolderInPlace)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(writeFile(path, old));
    if (fault == WriteFault::FolderIsAFile)
        target = path + QStringLiteral("/vorbellobby.ini");
    else if (fault == WriteFault::ReadOnlyFile)
        QVERIFY(makeReadOnly(path, false));
    else if (fault == WriteFault::ReadOnlyFolder)
        QVERIFY(makeReadOnly(dir.path(), true));

    QString reason;
    bool saved = true;
    {
        std::optional<FullDisk> full;
        if (fault == WriteFault::DiskFull)
            full.emplace();
        saved = big.save(target, &reason);
    }
    makeWritable(dir.path(), true);
    QVERIFY(!saved);
    QCOMPARE(reason, QString(why).replace("%1", dir.path()));
    if (fault != WriteFault::FolderInPlace)
        QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("vorbellobby.ini")});
}

// A refused save that no permission can allow, so the superuser meets it too: the file's name is
// as long as its folder takes, which leaves no room for the name of the save's temporary.
void TestIniFile::saveWithoutRoomForItsTemporaryKeepsOldFile()
{
    QTemporaryDir dir;
    const long longest = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    if (longest <= 0 || longest > 4096)
        QSKIP("the folder has no limit on the length of a name");
    const QString name(int(longest), u'v');
    const QString path = dir.filePath(name);
    const QByteArray old = "[Other]\r\nName=x\r\n";
    QVERIFY(writeFile(path, old));
    IniFile changed(old);
    changed.setValue(u"Quintara", u"Top", "3");

    QString reason;
    QVERIFY(!changed.save(path, &reason));
    QVERIFY2(reason.startsWith(QLatin1String("The system said: ")), qPrintable(reason));
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
}

void TestIniFile::unreadableFileIsNeverReplaced()
{
    QTemporaryDir dir;
    // A file too large to be a settings file is not read, so a save cannot drop its lines.
    const QString path = dir.filePath(QStringLiteral("vorbellobby.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(IniFile::kMaxFileSize + 1));
    }
    QVERIFY(!IniFile::read(path));
    QString why;
    QVERIFY(!updateIniFile(
        path, [](IniFile& f) { f.setValue(u"Quintara", u"Top", "3"); }, &why));
    QCOMPARE(why, QStringLiteral("The file could not be read, so it is left as it is. It is "
                                 "larger than any settings file."));
    QCOMPARE(QFileInfo(path).size(), IniFile::kMaxFileSize + 1);
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "test_inifile.moc"
