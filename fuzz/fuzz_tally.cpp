// Arbitrary bytes as a tally: the first byte chooses whether the rest is the plain tally text or
// the compressed tally file. Whatever reads as a tally must write out and read back unchanged.

#include "fuzzcheck.h"
#include "store/lzrw1.h"
#include "store/tally.h"

#include <cstdint>
#include <cstdlib>

using namespace quintara::store;

namespace {

void checkText(const QByteArray& text)
{
    const auto read = Tally::fromText(text);
    const Tally* tally = std::get_if<Tally>(&read);
    if (!tally)
        return;
    require(tally->rowCount() >= 1);
    const auto again = Tally::fromText(tally->toText());
    require(std::holds_alternative<Tally>(again) && std::get<Tally>(again) == *tally);

    // Counting a game never breaks the table's shape.
    Tally counted = *tally;
    counted.countGame(counted.names().mid(0, 5), false, counted.cell(0, counted.rowCount() - 1));
    require(counted.rowCount() == tally->rowCount());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1,
                          static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        checkText(rest);
        return 0;
    }
    const auto text = lzrw1::decompress(rest);
    if (text.ok() && text.value().size() <= Tally::kMaxTextSize)
        checkText(text.value());
    return 0;
}
