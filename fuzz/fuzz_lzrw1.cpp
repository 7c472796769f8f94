// Arbitrary bytes as a tally file, and as a text to compress. Whatever decodes must survive a
// second trip through the coder unchanged, and reading from a device must agree with reading
// from memory.

#include "fuzzcheck.h"
#include "store/lzrw1.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

using namespace quintara::store;

namespace {

void checkRoundTrip(QByteArrayView text)
{
    const auto back = lzrw1::decompress(lzrw1::compress(text));
    require(back.ok() && back.value() == text);
}

void checkDeviceAgrees(const QByteArray& bytes, const lzrw1::Result<QByteArray>& fromMemory)
{
    QByteArray container = bytes;
    QBuffer input(&container);
    QByteArray text;
    QBuffer output(&text);
    require(input.open(QIODevice::ReadOnly) && output.open(QIODevice::WriteOnly));
    const auto fromDevice = lzrw1::decompressDevice(input, output, {});
    require(fromDevice.ok() == fromMemory.ok());
    if (fromMemory.ok())
        require(text == fromMemory.value() && fromDevice.value() == text.size());
    else
        require(fromDevice.error().fault == fromMemory.error().fault);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto text = lzrw1::decompress(bytes);
    checkDeviceAgrees(bytes, text);
    if (text.ok())
        checkRoundTrip(text.value());
    checkRoundTrip(bytes);
    return 0;
}
