// Arbitrary bytes as a message from a player: the reader must take it apart without reading
// out of bounds and without stalling, and the host's gate must answer for every seat.

#include "net/clientmessages.h"
#include "net/message.h"

#include <cstdint>
#include <cstdlib>

using namespace quintara::net;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every field read must shorten what is left, so no more reads than bytes plus one.
void readNumbers(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    for (qsizetype reads = 0; !fields.atEnd(); ++reads) {
        require(reads <= remainder.size());
        if (const auto number = fields.number())
            require(parseDecimal(QByteArray::number(*number)) == number);
    }
}

// The fields joined by "+" give back the remainder, short of a closing "+".
void readTexts(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    QByteArray joined;
    for (qsizetype reads = 0; !fields.atEnd(); ++reads) {
        require(reads <= remainder.size());
        if (reads > 0)
            joined += kSeparator;
        joined += fields.text();
    }
    require(joined == remainder || joined + kSeparator == remainder);
}

void readSomeThenRest(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    (void)fields.number();
    (void)fields.text();
    (void)fields.rest();
    require(fields.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView message(data, static_cast<qsizetype>(size));
    if (const auto split = splitMessage(message)) {
        require(!split->name.isEmpty() && !split->name.contains(kSeparator));
        require(split->name + kSeparator + split->remainder == message);
        readNumbers(split->remainder);
        readTexts(split->remainder);
        readSomeThenRest(split->remainder);
    }
    for (int seat = 0; seat <= 10; ++seat)
        (void)readClientMessage(message, seat);
    return 0;
}
