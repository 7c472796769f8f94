// Arbitrary bytes as a tally file, and as a text to compress. Whatever decodes must survive a
// second trip through the coder unchanged.

#include "store/lzrw1.h"

#include <cstdint>
#include <cstdlib>

using namespace quintara::store;

namespace {

void checkRoundTrip(QByteArrayView text)
{
    const auto back = lzrw1::decompress(lzrw1::compress(text));
    if (!back.ok() || back.value() != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const auto text = lzrw1::decompress(bytes);
    if (text.ok())
        checkRoundTrip(text.value());
    checkRoundTrip(bytes);
    return 0;
}
