/*
 * Holds seats for players whose connection dropped, marking them away in the shared SeatTable and
 * counting each one's keep time down on its own one-second ticker. keep starts the count, and the
 * ticker emits expired when it reaches zero. release must still be called to clear the away mark
 * and stop the clock. The lookups find a kept seat again by its secret or by the asked name and
 * address, or find a still-held seat by its secret.
 */
#include "host/keptseats.h"

#include "host/seattable.h"

#include <QRandomGenerator>
#include <algorithm>

namespace quintara::host {

KeptSeats::KeptSeats(SeatTable& seats, const TickerFactory& tickers, QObject* parent)
    : QObject(parent), seats_(seats)
{
    // Seats start at 1, so index 0 of clocks_ and left_ is never used.
    for (int s = 1; s <= net::kSeatCount; ++s) {
        Ticker* clock = makeTicker(tickers, this);
        clocks_[static_cast<unsigned>(s)] = clock;
        connect(clock, &Ticker::ticked, this, [this, s, clock] {
            int& left = left_[static_cast<unsigned>(s)];
            // Starting from kKeepSeconds = 120, the 120th tick brings left to 0, stops the clock
            // and emits expired, while the seat stays marked away.
            if (--left > 0)
                return;
            clock->stop();
            emit expired(s);
        });
    }
}

QByteArray KeptSeats::newSecret()
{
    std::array<quint32, 4> words{};
    // Four 32-bit words give 16 bytes, which toHex turns into 32 characters.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()),
                           static_cast<qsizetype>(sizeof(words)));
    return bytes.toHex();
}

void KeptSeats::keep(int seat)
{
    if (!net::isSeat(seat))
        return;
    seats_[seat].away = true;
    left_[static_cast<unsigned>(seat)] = kKeepSeconds;
    // Calling keep again on a kept seat restarts the full count.
    clocks_[static_cast<unsigned>(seat)]->start(std::chrono::seconds(1));
}

void KeptSeats::release(int seat)
{
    if (!net::isSeat(seat))
        return;
    seats_[seat].away = false;
    clocks_[static_cast<unsigned>(seat)]->stop();
}

bool KeptSeats::isKept(int seat) const
{
    return net::isSeat(seat) && seats_[seat].inUse && seats_[seat].away;
}

int KeptSeats::secondsLeft(int seat) const
{
    // The max keeps an expired but unreleased seat at 1 rather than 0, so 0 means only "not kept".
    return isKept(seat) ? std::max(1, left_[static_cast<unsigned>(seat)]) : 0;
}

namespace {

// Compares every byte, so how long a refusal takes says nothing about how much was right.
bool sameSecret(QByteArrayView a, QByteArrayView b)
{
    // A length mismatch or an empty secret is refused at once, so an empty secret never matches a
    // seat.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    unsigned char differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

} // namespace

std::optional<int> KeptSeats::withSecret(QByteArrayView secret) const
{
    for (int s = 1; s <= net::kSeatCount; ++s)
        if (isKept(s) && sameSecret(seats_[s].secret, secret))
            return s;
    return std::nullopt;
}

std::optional<int> KeptSeats::heldWithSecret(QByteArrayView secret,
                                             const std::function<bool(int seat)>& candidates) const
{
    for (int s = 1; s <= net::kSeatCount; ++s)
        if (seats_.inUse(s) && !isKept(s) && candidates(s) && sameSecret(seats_[s].secret, secret))
            return s;
    return std::nullopt;
}

std::optional<int> KeptSeats::withNameFrom(const QString& name, const QString& address) const
{
    // An empty address matches nothing, so a peer whose address is unknown cannot reclaim a seat
    // by name alone.
    if (address.isEmpty())
        return std::nullopt;
    for (int s = 1; s <= net::kSeatCount; ++s)
        if (isKept(s) && seats_[s].askedName == name && seats_[s].address == address)
            return s;
    return std::nullopt;
}

} // namespace quintara::host
