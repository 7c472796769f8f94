// Arbitrary bytes as a table discovery datagram, read both as a query and as an answer: the
// readers must stay in bounds, and whatever they accept must be in range and written back the
// same, so an answer read by a lobby never indexes or shows more than it should.

#include "fuzzcheck.h"
#include "net/discovery.h"

#include <QList>
#include <cstdint>
#include <cstdlib>

using namespace quintara::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView datagram(data, static_cast<qsizetype>(size));
    if (const auto query = readTableQuery(datagram))
        require(writeTableQuery(*query) == datagram);
    if (const auto status = readTableStatus(datagram)) {
        require(status->port >= 1);
        require(status->players >= 0 && status->players <= kPlayerSeats);
        require(status->spectators >= 0 && status->spectators <= kSpectatorSeats);
        require(status->round >= 0 && status->round <= kMaxRoundNumber);
        require(status->rounds >= 0 && status->rounds <= kMaxRoundNumber);
        require(!status->version.isEmpty() && status->version.size() <= kMaxVersionText);
        require(status->hostName.toUcs4().size() <= kMaxTableName);
        require(cleanPeerName(status->hostName) == status->hostName);
        // What was accepted is written back within bounds and reads the same.
        const QByteArray again = writeTableStatus(*status);
        require(again.size() <= kQuerySize);
        require(readTableStatus(again) == status);
    }
    return 0;
}
