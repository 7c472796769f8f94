// A byte stream fed to the message splitter in chunks of every size, with messages taken out in
// between or left waiting, as a connection takes them from its socket and pauses. Whatever the
// chunks, the messages are those of the whole stream cut at each 0xFF, in order, nothing held is
// lost or made up, and what is held is exactly what has not been taken.

#include "fuzzcheck.h"
#include "net/framesplitter.h"
#include "net/message.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

using namespace quintara::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The plan first (chunk sizes and how many messages to take after each), the stream after.
    const std::vector<std::uint8_t> plan =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 64));
    const std::string stream = input.ConsumeRemainingBytesAsString();
    const char terminator = kTerminator;

    QList<QByteArray> expected;
    qsizetype from = 0;
    for (qsizetype i = 0; i < qsizetype(stream.size()); ++i) {
        if (stream[std::size_t(i)] == terminator) {
            expected.append(QByteArray(stream.data() + from, i - from));
            from = i + 1;
        }
    }
    const qsizetype unfinished = qsizetype(stream.size()) - from;

    FrameSplitter splitter;
    QList<QByteArray> got;
    qsizetype fed = 0;
    qsizetype taken = 0; // bytes of the stream handed on, terminators included
    std::size_t step = 0;
    auto take = [&](int most) {
        QByteArray message;
        for (int n = 0; n < most && splitter.next(&message); ++n) {
            require(got.size() < expected.size() && message == expected[got.size()]);
            got.append(message);
            taken += message.size() + 1;
        }
    };
    while (fed < qsizetype(stream.size())) {
        const std::uint8_t choice = plan.empty() ? 0xFF : plan[step++ % plan.size()];
        // 1 to 32 bytes, or up to about 3,000 at a time.
        const qsizetype wanted = 1 + (choice & 0x1F) * ((choice & 0x20) ? 97 : 1);
        const qsizetype n = std::min(wanted, qsizetype(stream.size()) - fed);
        splitter.append(QByteArrayView(stream.data() + fed, n));
        fed += n;
        require(splitter.pending() == fed - taken);
        // Now and then only one message, or none, as a paused connection takes them.
        take(choice & 0x80 ? (choice & 0x40 ? 0 : 1) : int(stream.size()) + 1);
        const auto held = stream.begin() + taken;
        require(splitter.hasMessage() ==
                (std::find(held, stream.begin() + fed, terminator) != stream.begin() + fed));
        require(splitter.pending() == fed - taken);
    }
    take(int(stream.size()) + 1);
    require(got == expected);
    require(splitter.pending() == unfinished && !splitter.hasMessage());
    splitter.clear();
    require(splitter.pending() == 0 && !splitter.hasMessage());
    return 0;
}
