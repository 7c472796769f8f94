#pragma once

// LZRW1/KH, the container of the tally file: a byte-oriented LZ77 coder with a 4096-byte window,
// applied to the text in chunks of 32768 bytes that are coded each on its own.
//
// Container: identifier 0x4C5A5257 and the text's length (both 32-bit little-endian), then one
// record per chunk: a 16-bit little-endian length and the block data. A text whose length is a
// multiple of the chunk size, the empty one included, ends with a record for an empty chunk.
//
// Block data starts with 0x80 (stored: the chunk follows unchanged) or 0x40 (compressed: 16-bit
// big-endian control words, each governing up to 16 items from its top bit down, 0 for a
// literal byte and 1 for a copy or a run).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <variant>

class QIODevice;

namespace quintara::store::lzrw1 {

inline constexpr quint32 kIdentifier = 0x4C5A5257;
// Written by the compressor's other mode (LZSS with adaptive Huffman coding); never by us, and
// not read either.
inline constexpr quint32 kOtherModeIdentifier = 0x4C5A4821;

inline constexpr int kHeaderSize = 8;
inline constexpr int kChunkSize = 32768;
// An encoded block may run a few bytes past its chunk before the encoder gives up and stores the
// chunk instead, and the decoder copies in whole words, so block buffers need this much room
// beyond the chunk.
inline constexpr int kBlockMargin = 16;
inline constexpr int kBlockBufferSize = kChunkSize + kBlockMargin;

enum class Fault {
    NoMemory,
    NoInputSize,
    InputNotOpened,
    OutputNotCreated,
    ReadFailed,
    WriteFailed,
    NoValidHeader,
    SizeMismatch,
};

struct Error
{
    Fault fault;
    QString text; // what the user is shown
};

// A value, or the error that took its place.
template <typename T> class Result
{
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// The names that go into failure texts.
struct FileNames
{
    QString input;
    QString output;
};

// --- One block ---

// Encodes a chunk of n bytes (0..kChunkSize) into out, which must hold n + kBlockMargin bytes.
// Returns the length of the block data: at most n for a compressed block, n + 1 for a stored one.
int encodeBlock(const uchar* chunk, int n, uchar* out);

// Decodes `length` bytes of block data into out, which must hold kBlockBufferSize bytes (the
// decoder copies in whole words and may write past the end of its output). Returns the
// number of bytes produced, or nullopt when the block is damaged: an item reaches before the
// start of the output, runs past the end of the data, or the output would exceed kChunkSize.
std::optional<int> decodeBlock(const uchar* block, int length, uchar* out);

// --- Whole containers in memory ---

// The text must be shorter than 2 GiB, since the header holds its length as signed 32 bits.
QByteArray compress(QByteArrayView text);

// sourceName only goes into the failure texts.
Result<QByteArray> decompress(QByteArrayView container, const QString& sourceName = {});

// --- Open devices ---

// Reads the input to its end and writes the container to output; size is the length recorded
// in the header. Returns the number of bytes written.
Result<qint64> compressDevice(QIODevice& input, qint32 size, QIODevice& output,
                              const FileNames& names);

// Returns the number of bytes of text written.
Result<qint64> decompressDevice(QIODevice& input, QIODevice& output, const FileNames& names);

// --- Files, as the tally uses them ---

// The output is created or truncated. On a failure after that it is removed again.
Result<qint64> compressFile(const QString& inputName, const QString& outputName);
Result<qint64> decompressFile(const QString& inputName, const QString& outputName);

} // namespace quintara::store::lzrw1
