/*
 * Tests the LZRW1 container codec from store/lzrw1.h. It checks exact encoder output for
 * hand-built inputs, decoding of single blocks, round trips in memory and through files, and the
 * fault or message reported for damaged, cut, missing or unwritable data. The helpers build
 * containers by hand: four identifier bytes and a little-endian 32-bit size, then records holding
 * a 16-bit little-endian length and a block whose first byte is a flag (0x80 stored, 0x40
 * compressed items). Sample texts come from seeded generators, so every row is reproducible.
 * FailingDevice cuts reads or writes after a byte budget to reach the device-level error paths.
 */
#include "store/lzrw1.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

using namespace quintara::store;

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the test vectors only group
// fields: "40 4000 61 001B" yields six bytes.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray repeated(qsizetype count, char byte)
{
    return QByteArray(count, byte);
}

// Least significant byte first, so 3 gives 03 00 00 00, as in the header of the "abc is stored"
// row.
QByteArray little32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// A negative size is written as its two's-complement bits, so -1 becomes FF FF FF FF;
// damagedContainer relies on this for its negative-size rows.
QByteArray header(qint32 size)
{
    return hex("57525A4C") + little32(static_cast<quint32>(size));
}

// The length counts the flag byte too, so a stored "abc" gets 04 00 before 80 61 62 63; the
// quint16 cast would wrap above 65535, which no row reaches.
QByteArray record(const QByteArray& blockData)
{
    const auto length = static_cast<quint16>(blockData.size());
    QByteArray bytes;
    bytes.append(static_cast<char>(length & 0xFF));
    bytes.append(static_cast<char>(length >> 8));
    return bytes + blockData;
}

// Blocks go in the given order and no closing record is added, so each row decides for itself
// whether a short, empty or full block comes last.
QByteArray container(qint32 size, const QList<QByteArray>& blocks)
{
    QByteArray bytes = header(size);
    for (const QByteArray& block : blocks)
        bytes += record(block);
    return bytes;
}

// A run item of count bytes (16..4111).
QByteArray runItem(int count, char byte)
{
    // Storing count minus 16 keeps the first two bytes, read as one word, below 0x0010. For 4096,
    // c is 4080, so the item is 00 0F F0 followed by the repeated byte.
    const int c = count - 16;
    QByteArray item;
    item.append('\0');
    item.append(static_cast<char>(c >> 8));
    item.append(static_cast<char>(c & 0xFF));
    item.append(byte);
    return item;
}

// Eight runs of 4096 bytes fill a chunk exactly; the control word leaves room for one more item.
QByteArray fullChunkOfRuns(const char* ninthItem)
{
    QByteArray block = hex("40 FF 80");
    for (int i = 0; i < 8; ++i)
        block += runItem(4096, 'r');
    return block + hex(ninthItem);
}

const QList<QByteArray>& englishWords()
{
    static const QList<QByteArray> words{
        "the",  "grid",  "of",       "cards", "and",   "a",      "player", "scores", "row",
        "with", "flush", "straight", "pair",  "king",  "queen",  "is",     "round",  "table",
        "to",   "host",  "seat",     "clock", "every", "column", "wins",   "points", "after"};
    return words;
}

// Words from a fixed list, each followed by a space, or one time in twenty each by ", " or ".\n".
// The same seed always gives the same text, and the last word is cut so the size is exact.
QByteArray englishText(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    const QList<QByteArray>& words = englishWords();
    QByteArray text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += words[random.bounded(words.size())];
        const quint32 pick = random.bounded(20u);
        text += pick == 0 ? ".\n" : pick == 1 ? ", " : " ";
    }
    text.truncate(size);
    return text;
}

// Uniform noise with little for the encoder to match; the same seed gives the same bytes.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256u));
    return bytes;
}

// Long and short runs between stretches of text and noise: every item kind, every length.
QByteArray mixedBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes;
    // One stretch can overshoot size by up to 4999 bytes before truncate, so this reserve avoids
    // regrowth.
    bytes.reserve(size + 5000);
    while (bytes.size() < size) {
        // Stretches are 1 to 4999 bytes long, but noise is cut to length % 300, so noise stretches
        // stay under 300 bytes and can be empty.
        const int length = static_cast<int>(random.bounded(1u, 5000u));
        switch (random.bounded(3u)) {
        case 0:
            bytes += repeated(length, static_cast<char>(random.bounded(256u)));
            break;
        case 1:
            bytes += englishText(length, random.generate());
            break;
        default:
            bytes += randomBytes(length % 300, random.generate());
            break;
        }
    }
    bytes.truncate(size);
    return bytes;
}

void addSampleRows()
{
    QTest::addColumn<QByteArray>("text");
    // Sizes sit on the edges the codec cares about: 16 is the shortest run, 4095 to 4097 bracket
    // the longest run and the farthest copy, and 32767 to 32769, 65535 to 65537 and 98304 bracket
    // chunk boundaries.
    const std::array<qsizetype, 22> sizes{0,     1,     2,     3,     15,     16,    17,    18,
                                          100,   4095,  4096,  4097,  32767,  32768, 32769, 49152,
                                          65535, 65536, 65537, 98304, 150001, 300000};
    for (const qsizetype size : sizes) {
        // Seeding with the size keeps each row's bytes the same across runs while giving different
        // sizes different content.
        const auto seed = static_cast<quint32>(size);
        QTest::addRow("text %lld", qlonglong(size)) << englishText(size, seed);
        QTest::addRow("random %lld", qlonglong(size)) << randomBytes(size, seed);
        QTest::addRow("mixed %lld", qlonglong(size)) << mixedBytes(size, seed);
    }
}

// Reads from or accepts up to `budget` bytes, then fails every further call.
class FailingDevice : public QIODevice
{
public:
    // Both roles use the same budget: a source passes on content_ up to budget_ bytes, and a sink
    // accepts budget_ bytes.
    FailingDevice(QByteArray content, qint64 budget) : content_(std::move(content)), budget_(budget)
    {
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once budget_ bytes have been read, every call returns -1. If content_ is shorter than
        // the budget, its end gives 0, a plain end of data rather than an error.
        const qint64 left = qMin(budget_, qint64(content_.size())) - readAt_;
        if (readAt_ >= budget_)
            return -1;
        const qint64 n = qMin(maxSize, left);
        std::memcpy(data, content_.constData() + readAt_, size_t(n));
        readAt_ += n;
        return n;
    }

    // Short writes, not only errors, must count as failures.
    qint64 writeData(const char*, qint64 len) override
    {
        // Never returns -1. A write of 10 bytes with 4 left reports 4, and every write after that
        // reports 0.
        const qint64 n = qMin(len, budget_ - written_);
        written_ += n;
        return n;
    }

private:
    QByteArray content_;
    qint64 budget_;
    qint64 readAt_ = 0;
    qint64 written_ = 0;
};

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    // Yields an empty array when the file cannot be opened, so a missing file reads like an empty
    // one; fileFailure therefore checks existence separately.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when every byte went out, so a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// For QVERIFY2, which builds its message even when the check passes.
template <typename T> QByteArray whyFailed(const lzrw1::Result<T>& result)
{
    return result.ok() ? QByteArray() : result.error().text.toUtf8();
}

// Exact text of the SizeMismatch error. fileFailure expects it for a wrong declared size and also
// for damage inside a block.
const QString kSizeMismatch =
    "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";

} // namespace

// Each slot takes its rows from the matching _data function through QFETCH.
class TestLzrw1 : public QObject
{
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void blockDecoding_data();
    void blockDecoding();
    void roundTrip_data();
    void roundTrip();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void damagedContainer_data();
    void damagedContainer();
    void containerReading_data();
    void containerReading();
    void everyCutFailsAsReadError_data();
    void everyCutFailsAsReadError();
    void fileFailure_data();
    void fileFailure();
    void deviceFailure_data();
    void deviceFailure();
};

void TestLzrw1::encoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // Even an empty text gets one record: length 1, holding only the stored flag 0x80.
    QTest::newRow("empty") << QByteArray() << hex("57525A4C 00000000 0100 80");
    QTest::newRow("abc is stored") << QByteArray("abc") << hex("57525A4C 03000000 0400 80616263");
    // Sixteen equal bytes are the shortest run. Control word 0x8000 marks the first item as a copy
    // or run, and the run item 00 00 00 78 stores a count of 16 - 16 = 0.
    QTest::newRow("16 equal bytes: one run")
        << repeated(16, 'x') << header(16) + record(hex("40 8000 00000078"));
    // With 15 bytes no run fits, so literal x is followed by copy word 0x001B. Its top twelve bits
    // give distance 1 and its low four bits 11 give length 11 + 3 = 14, read from bytes the copy
    // is itself writing.
    QTest::newRow("15 equal bytes: literal and overlapping copy")
        << repeated(15, 'x') << header(15) + record(hex("40 4000 78 001B"));
    // Three literals, then copy 0x003F: distance 3 and length 15 + 3 = 18, the most four bits
    // allow, which covers the rest since 3 + 18 = 21.
    QTest::newRow("copy capped at 18")
        << QByteArray("abcabcabcabcabcabcabc") << header(21) + record(hex("40 1000 616263 003F"));
    // The run stops at 4095 (count 0xFEF), and the last byte is written as a literal.
    QTest::newRow("longest run, then a literal too close to the end to hash")
        << repeated(4096, 'a') << header(4096) + record(hex("40 8000 000FEF61 61"));
    // One control word governs sixteen items (0xFFFF), so the seventeenth run needs a second word,
    // 0x8000, placed right before it.
    QTest::newRow("17 runs: second control word") <<
        [] {
            QByteArray text;
            for (char c = 'a'; c <= 'q'; ++c)
                text += repeated(16, c);
            return text;
        }() <<
        [] {
            QByteArray block = hex("40 FFFF");
            for (char c = 'a'; c <= 'p'; ++c)
                block += runItem(16, c);
            return header(17 * 16) + record(block + hex("8000") + runItem(16, 'q'));
        }();
    // Literals XYZ, a run of 4092 q (count 0xFEC), then copy 0xFFF0: distance 4095 and length 3,
    // since the second XYZ starts at 3 + 4092 = 4095.
    QTest::newRow("match at distance 4095")
        << "XYZ" + repeated(4092, 'q') + "XYZ"
        << header(4098) + record(hex("40 1800 58595A 000FEC71 FFF0"));
    // A distance of 4096 does not fit in twelve bits, so the second XYZ is written again as
    // literals.
    QTest::newRow("no match at distance 4096")
        << "XYZ" + repeated(4093, 'q') + "XYZ"
        << header(4099) + record(hex("40 1000 58595A 000FED71 58595A"));
    // Every copy is 0x0040, distance 4, so each abc points at the one just before it, not at the
    // first.
    QTest::newRow("a taken match moves its slot to the new position")
        << QByteArray("abcXabcYabcZabc")
        << header(15) + record(hex("40 0A80 61626358 0040 59 0040 5A 0040"));
    // The second copy, 0x0090, is distance 9 and length 3: bcd is found at position 1 of the first
    // abcd, not at position 6 inside the copied one, which would be distance 4.
    QTest::newRow("positions inside a copy get no slot")
        << QByteArray("abcdQabcdRbcdS")
        << header(14) + record(hex("40 0500 6162636451 0051 52 0090 53"));
    // Control word 0xFF40 covers eight runs of 4095, a literal a and copy 0x0014 (distance 1,
    // length 7): 8 × 4095 + 1 + 7 = 32768. Because that chunk is full, an empty stored record
    // follows to close the container.
    QTest::newRow("exactly one chunk, then an empty block")
        << repeated(32768, 'a')
        << header(32768) +
               record(hex("40 FF40") + runItem(4095, 'a').repeated(8) + hex("61 0014")) +
               record(hex("80"));
}

void TestLzrw1::encoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const QByteArray encoded = lzrw1::compress(text);
    // Comparing spaced hex makes a failing row print readable byte-by-byte output instead of raw
    // binary.
    QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
    const auto decoded = lzrw1::decompress(encoded);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value(), text);
}

void TestLzrw1::blockDecoding_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("expected");
    // Control word 0 marks sixteen literals, so any byte after them has to start a new control
    // word.
    const QByteArray sixteenLiterals = hex("40 0000") + repeated(16, 'l');

    // Empty blocks, flag-only blocks and a first control word cut off all decode to nothing and
    // are not damage.
    QTest::newRow("no data") << QByteArray() << false << QByteArray();
    QTest::newRow("compressed flag only") << hex("40") << false << QByteArray();
    QTest::newRow("stored flag only") << hex("80") << false << QByteArray();
    QTest::newRow("control word cut, nothing governed") << hex("40 FF") << false << QByteArray();
    QTest::newRow("stored") << hex("80 6162") << false << QByteArray("ab");
    // Stored blocks are limited to one chunk of 32768 bytes; one byte more is damage.
    QTest::newRow("stored, a whole chunk")
        << hex("80") + repeated(32768, 's') << false << repeated(32768, 's');
    QTest::newRow("stored, longer than a chunk")
        << hex("80") + repeated(32769, 's') << true << QByteArray();
    // Any flag other than 0x80 is read as compressed items.
    QTest::newRow("other flag decodes as compressed")
        << hex("00 0000 6162") << false << QByteArray("ab");
    QTest::newRow("overlapping copy repeats one byte")
        << hex("40 4000 61 001B") << false << repeated(15, 'a');
    QTest::newRow("overlapping copy repeats two bytes")
        << hex("40 2000 6162 002F") << false << QByteArray("ab").repeated(10);
    QTest::newRow("overlapping copy eight back") << hex("40 0080 6162636465666768 008F") << false
                                                 << QByteArray("abcdefgh").repeated(4).left(26);
    QTest::newRow("overlapping copy ten back") << hex("40 0020 30313233343536373839 00AF") << false
                                               << QByteArray("0123456789").repeated(3).left(28);
    QTest::newRow("short copy ending the chunk")
        << hex("40 FF80") + runItem(4096, 'r').repeated(7) + runItem(4093, 'r') + hex("0080")
        << false << repeated(32768, 'r');
    // Copy 0x0032 has distance 3 and length 5 and reaches back exactly to the first byte; 0x0042
    // asks for distance 4, one byte before it.
    QTest::newRow("copy from the very start")
        << hex("40 1000 616263 0032") << false << QByteArray("abcabcab");
    QTest::newRow("copy from before the start")
        << hex("40 1000 616263 0042") << true << QByteArray();
    // A copy with nothing written before it has no source.
    QTest::newRow("copy as first item") << hex("40 8000 0010") << true << QByteArray();
    QTest::newRow("copy cut short") << hex("40 8000 00") << true << QByteArray();
    QTest::newRow("shortest run") << hex("40 8000 0000007A") << false << repeated(16, 'z');
    // The encoder caps runs at 4095, while the decoder accepts counts up to 0xFFF + 16 = 4111.
    QTest::newRow("longest run the encoder writes")
        << hex("40 8000 000FEF7A") << false << repeated(4095, 'z');
    QTest::newRow("longest run that can be read")
        << hex("40 8000 000FFF7A") << false << repeated(4111, 'z');
    QTest::newRow("run cut short") << hex("40 8000 000000") << true << QByteArray();
    QTest::newRow("second control word")
        << sixteenLiterals + hex("0000 6D") << false << repeated(16, 'l') + "m";
    // Unlike the first control word above, a later control word with no item after it is damage.
    QTest::newRow("control word governing nothing")
        << sixteenLiterals + hex("0000") << true << QByteArray();
    QTest::newRow("control word cut in half")
        << sixteenLiterals + hex("00") << true << QByteArray();
    // Only the top two bits of 0x3FFF govern items, the two literals; the bits past the end of the
    // block are ignored.
    QTest::newRow("unused control bits ignored")
        << hex("40 3FFF 6162") << false << QByteArray("ab");
    QTest::newRow("runs fill the chunk exactly")
        << fullChunkOfRuns("") << false << repeated(32768, 'r');
    QTest::newRow("literal past the chunk") << fullChunkOfRuns("61") << true << QByteArray();
    QTest::newRow("copy past the chunk") << fullChunkOfRuns("0010") << true << QByteArray();
    QTest::newRow("run past the chunk") << fullChunkOfRuns("00000061") << true << QByteArray();
    // Eight runs of 4111 make 32888 bytes, more than a chunk.
    QTest::newRow("longest runs overflow the chunk")
        << hex("40 FF80") + runItem(4111, 'r').repeated(8) << true << QByteArray();
}

void TestLzrw1::blockDecoding()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, expected);
    // decodeBlock gives the count of bytes written into out, or no value when the block is
    // damaged.
    std::array<uchar, lzrw1::kBlockBufferSize> out;
    const std::optional<int> produced = lzrw1::decodeBlock(
        reinterpret_cast<const uchar*>(block.constData()), int(block.size()), out.data());
    QCOMPARE(!produced.has_value(), damaged);
    if (produced)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), *produced), expected);
}

void TestLzrw1::roundTrip_data()
{
    addSampleRows();
}

// Also walks the records: one per chunk, an empty one closing a text that fills its last chunk,
// and none longer than its chunk plus the flag byte.
void TestLzrw1::roundTrip()
{
    QFETCH(QByteArray, text);
    const QByteArray encoded = lzrw1::compress(text);
    // The header must declare the text's exact size.
    QCOMPARE(encoded.left(8), header(qint32(text.size())));

    qsizetype at = 8;
    qsizetype left = text.size();
    for (;;) {
        QVERIFY(at + 2 <= encoded.size());
        // Record lengths are little-endian.
        const int length = uchar(encoded[at]) | (uchar(encoded[at + 1]) << 8);
        const qsizetype chunk = qMin<qsizetype>(left, lzrw1::kChunkSize);
        // A record never exceeds its chunk plus the flag, and it carries the stored flag exactly
        // when it has that full length.
        QVERIFY(length >= 1 && length <= chunk + 1);
        QCOMPARE(uchar(encoded[at + 2]) == 0x80, length == chunk + 1);
        at += 2 + length;
        left -= chunk;
        // Only a full chunk is followed by another record. For 65536 bytes that means two full
        // records, then one with chunk 0, length 1 and flag 0x80.
        if (chunk != lzrw1::kChunkSize)
            break;
    }
    // No bytes may follow the last record.
    QCOMPARE(at, encoded.size());

    const auto decoded = lzrw1::decompress(encoded);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value(), text);
}

void TestLzrw1::fileRoundTrip_data()
{
    addSampleRows();
}

void TestLzrw1::fileRoundTrip()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("tally.txt");
    const QString packed = dir.filePath("tally.tld");
    const QString unpacked = dir.filePath("again.txt");
    QVERIFY(writeWhole(plain, text));

    const auto written = lzrw1::compressFile(plain, packed);
    QVERIFY2(written.ok(), whyFailed(written).constData());
    const QByteArray onDisk = readWhole(packed);
    // The file path must produce the same bytes as in-memory compress, and its value counts the
    // bytes written.
    QCOMPARE(onDisk, lzrw1::compress(text));
    QCOMPARE(written.value(), onDisk.size());

    const auto produced = lzrw1::decompressFile(packed, unpacked);
    QVERIFY2(produced.ok(), whyFailed(produced).constData());
    // decompressFile's value is the size of the decoded text.
    QCOMPARE(produced.value(), text.size());
    QCOMPARE(readWhole(unpacked), text);
}

void TestLzrw1::damagedContainer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<lzrw1::Fault>("fault");
    const QByteArray abc = lzrw1::compress("abc");
    // body keeps everything after the identifier, so the next three rows change only those four
    // bytes.
    const QByteArray body = abc.mid(4);

    // With no bytes at all the fault is ReadFailed, not NoValidHeader.
    QTest::newRow("no bytes") << QByteArray() << lzrw1::Fault::ReadFailed;
    QTest::newRow("other identifier") << "LZRW" + body << lzrw1::Fault::NoValidHeader;
    QTest::newRow("identifier of the other mode")
        << hex("21485A4C") + body << lzrw1::Fault::NoValidHeader;
    QTest::newRow("identifier in the wrong byte order")
        << hex("4C5A5257") + body << lzrw1::Fault::NoValidHeader;
    // A declared size off by only one from the decoded bytes is enough for SizeMismatch.
    QTest::newRow("size one too large")
        << container(4, {hex("80616263")}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("size one too small")
        << container(2, {hex("80616263")}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("negative size") << container(-1, {hex("80")}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("smallest size")
        << container(std::numeric_limits<qint32>::min(), {hex("80")}) << lzrw1::Fault::SizeMismatch;
    // Damage inside a block is also reported as SizeMismatch: copy 0x0020 asks for distance 2
    // after a single literal.
    QTest::newRow("copy offset before the output")
        << container(4, {hex("40 4000 61 0020")}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("run overflows the block output")
        << container(32768, {fullChunkOfRuns("00000061")}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("stored block longer than a chunk")
        << container(32769, {hex("80") + repeated(32769, 's')}) << lzrw1::Fault::SizeMismatch;
    QTest::newRow("damage in the second block")
        << container(32769, {fullChunkOfRuns(""), hex("40 8000 0010")})
        << lzrw1::Fault::SizeMismatch;
    // A full block means more follows, so a container that ends right after it is a read failure.
    QTest::newRow("full block with nothing after it")
        << container(32768, {fullChunkOfRuns("")}) << lzrw1::Fault::ReadFailed;
}

void TestLzrw1::damagedContainer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(lzrw1::Fault, fault);
    const auto decoded = lzrw1::decompress(bytes, "tally.tld");
    QVERIFY(!decoded.ok());
    QCOMPARE(decoded.error().fault, fault);
}

void TestLzrw1::containerReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    // A block shorter than a chunk ends the container, and whatever follows it is ignored.
    QTest::newRow("bytes after the last block are ignored")
        << lzrw1::compress("abc") + "trailing" << QByteArray("abc");
    QTest::newRow("a short block ends the container")
        << container(3, {hex("80616263"), hex("80787980")}) << QByteArray("abc");
    QTest::newRow("an empty block ends it too")
        << container(0, {hex("80"), hex("80616263")}) << QByteArray();
    QTest::newRow("a full block does not")
        << container(32769, {fullChunkOfRuns(""), hex("8061")}) << repeated(32768, 'r') + "a";
}

void TestLzrw1::containerReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    const auto decoded = lzrw1::decompress(bytes);
    QVERIFY2(decoded.ok(), whyFailed(decoded).constData());
    QCOMPARE(decoded.value(), expected);
}

void TestLzrw1::everyCutFailsAsReadError_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("stored") << QByteArray("abc");
    // 32870 bytes: one full compressed chunk, then a second block of 102 bytes.
    QTest::newRow("two compressed blocks") << repeated(32768, 'a') + repeated(100, 'b') + "cd";
}

void TestLzrw1::everyCutFailsAsReadError()
{
    QFETCH(QByteArray, text);
    const QByteArray whole = lzrw1::compress(text);
    // Every proper prefix fails as ReadFailed, including cuts inside the header: an identifier cut
    // short is not reported as NoValidHeader.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        const auto decoded = lzrw1::decompress(whole.left(cut));
        QVERIFY2(!decoded.ok() && decoded.error().fault == lzrw1::Fault::ReadFailed,
                 qPrintable(QString("cut at %1").arg(cut)));
    }
}

namespace {

enum class Operation { Compress, Decompress };

// Where a fixture puts its input.
enum class InputKind { File, Missing, Folder };

} // namespace

void TestLzrw1::fileFailure_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<InputKind>("inputKind");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("outputCreatable");
    QTest::addColumn<QString>("expected"); // {in} and {out} stand for the file names
    // Whether the earlier output must survive the failure; otherwise it must be gone.
    QTest::addColumn<bool>("oldOutputKept");

    const auto C = Operation::Compress;
    const auto D = Operation::Decompress;
    // 40000 bytes span two chunks, so the cut rows below land in the first block and in the last.
    const QByteArray text = englishText(40000, 7);
    const QByteArray good = lzrw1::compress(text);
    const QString reading = "Lzrw1 : Error reading from input file : {in}";
    const QString noHeader = "{in} : Lzrw1 decompression : this file has no valid header !";

    // A missing input fails on its size before the output is touched, so the old output stays.
    QTest::newRow("compress, input missing")
        << C << InputKind::Missing << QByteArray() << true
        << "Lzrw1 compression : Failed to obtain the size of : {in}" << true;
    QTest::newRow("compress, input is a folder")
        << C << InputKind::Folder << QByteArray() << true
        << "Lzrw1 (de)compression : Failed to open input file : {in}" << true;
    QTest::newRow("compress, output cannot be created")
        << C << InputKind::File << text << false
        << "Lzrw1 (de)compression : Failed to open output file : {out}" << false;
    QTest::newRow("decompress, input missing")
        << D << InputKind::Missing << QByteArray() << true
        << "Lzrw1 (de)compression : Failed to open input file : {in}" << true;
    QTest::newRow("decompress, output cannot be created")
        << D << InputKind::File << good << false
        << "Lzrw1 (de)compression : Failed to open output file : {out}" << false;
    // An empty input is a read error, not a header error, and it removes the old output, so the
    // output is opened before the header is read.
    QTest::newRow("decompress, empty file")
        << D << InputKind::File << QByteArray() << true << reading << false;
    QTest::newRow("decompress, bad identifier")
        << D << InputKind::File << QByteArray("not a tally file") << true << noHeader << false;
    QTest::newRow("decompress, identifier of the other mode")
        << D << InputKind::File << hex("21485A4C") + good.mid(4) << true << noHeader << false;
    QTest::newRow("decompress, cut in the size")
        << D << InputKind::File << good.left(6) << true << reading << false;
    QTest::newRow("decompress, cut in a length")
        << D << InputKind::File << good.left(9) << true << reading << false;
    QTest::newRow("decompress, cut in the first block")
        << D << InputKind::File << good.left(200) << true << reading << false;
    QTest::newRow("decompress, cut in the last block")
        << D << InputKind::File << good.chopped(1) << true << reading << false;
    QTest::newRow("decompress, size mismatch")
        << D << InputKind::File << header(41000) + good.mid(8) << true << kSizeMismatch << false;
    QTest::newRow("decompress, negative size")
        << D << InputKind::File << container(-3, {hex("80616263")}) << true << kSizeMismatch
        << false;
    QTest::newRow("decompress, corrupt copy offset")
        << D << InputKind::File << container(4, {hex("40 4000 61 0020")}) << true << kSizeMismatch
        << false;
    QTest::newRow("decompress, run overflows the block")
        << D << InputKind::File << container(32768, {fullChunkOfRuns("00000061")}) << true
        << kSizeMismatch << false;
}

// A previous output stands where the new one goes: it must be gone after a failure that came
// after the output was created, and untouched by one that came before.
void TestLzrw1::fileFailure()
{
    QFETCH(Operation, operation);
    QFETCH(InputKind, inputKind);
    QFETCH(QByteArray, input);
    QFETCH(bool, outputCreatable);
    QFETCH(QString, expected);
    QFETCH(bool, oldOutputKept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString inputName = dir.filePath("input");
    // For Missing nothing is created, so the input path does not exist.
    if (inputKind == InputKind::File)
        QVERIFY(writeWhole(inputName, input));
    if (inputKind == InputKind::Folder)
        QVERIFY(QDir(dir.path()).mkdir("input"));
    const QString outputName =
        outputCreatable ? dir.filePath("output") : dir.filePath("no such folder/output");
    const QByteArray oldOutput = "the tally of an earlier run";
    if (outputCreatable)
        QVERIFY(writeWhole(outputName, oldOutput));

    const auto result = operation == Operation::Compress
                            ? lzrw1::compressFile(inputName, outputName)
                            : lzrw1::decompressFile(inputName, outputName);
    QVERIFY(!result.ok());
    // The placeholders become full paths, so messages must name the files exactly as they were
    // passed.
    expected.replace("{in}", inputName).replace("{out}", outputName);
    QCOMPARE(result.error().text, expected);
    if (oldOutputKept)
        QCOMPARE(readWhole(outputName), oldOutput);
    else
        QVERIFY(!QFile::exists(outputName));
}

void TestLzrw1::deviceFailure_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint64>("readBudget");
    QTest::addColumn<qint64>("writeBudget");
    QTest::addColumn<QString>("expected");

    // 70000 bytes give chunks of 32768, 32768 and 4464.
    const QByteArray text = englishText(70000, 3);
    const QByteArray packed = lzrw1::compress(text);
    const QString writing = "Lzrw1 : Error writing to output file : out.tld";
    // The maximum budget keeps the other side of each row from ever failing.
    const qint64 plenty = std::numeric_limits<qint64>::max();

    // A budget of 5 cuts the 8-byte header.
    QTest::newRow("compress, header not written")
        << Operation::Compress << text << plenty << qint64(5) << writing;
    QTest::newRow("compress, a block not written")
        << Operation::Compress << text << plenty << qint64(9000) << writing;
    // Only the very last byte of the output is refused.
    QTest::newRow("compress, the closing block not written")
        << Operation::Compress << text << plenty << packed.size() - 1 << writing;
    // A read budget of 40000 lets the first chunk through and fails during the second. Compression
    // errors name the input with a " (LZRW1/KH)" suffix; decompression errors do not.
    QTest::newRow("compress, read fails")
        << Operation::Compress << text << qint64(40000) << plenty
        << "Lzrw1 : Error reading from input file : in.txt (LZRW1/KH)";
    QTest::newRow("decompress, text not written")
        << Operation::Decompress << packed << plenty << qint64(40000) << writing;
    // 300 bytes end inside the first block.
    QTest::newRow("decompress, read fails")
        << Operation::Decompress << packed << qint64(300) << plenty
        << "Lzrw1 : Error reading from input file : in.txt";
}

void TestLzrw1::deviceFailure()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, input);
    QFETCH(qint64, readBudget);
    QFETCH(qint64, writeBudget);
    QFETCH(QString, expected);

    FailingDevice source(input, readBudget);
    FailingDevice sink({}, writeBudget);
    // Unbuffered stops QIODevice from buffering ahead, so each budget counts the bytes the codec
    // itself asks for.
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QVERIFY(sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // These names appear only in the error texts checked below.
    const lzrw1::FileNames names{"in.txt", "out.tld"};
    const auto result = operation == Operation::Compress
                            ? lzrw1::compressDevice(source, qint32(input.size()), sink, names)
                            : lzrw1::decompressDevice(source, sink, names);
    QVERIFY(!result.ok());
    QCOMPARE(result.error().text, expected);
}

QTEST_GUILESS_MAIN(TestLzrw1)
#include "test_lzrw1.moc"
