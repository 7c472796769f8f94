#pragma once

#include "host/ticker.h"
#include "net/protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quintara::host {

class SeatTable;

// Seats whose player's connection dropped during a game. The seat stays that person's, with
// name, grid, place in the deck and total, for a while; a spectator's seat is kept the same way,
// so the spectator comes back under the same number and name and the others' lists of who
// watches do not change: the window comes back with the secret
// the host gave it at login, or a peer that knows no secret logs in with the same name from the
// same address. Nobody else gets the seat while it is kept.
class KeptSeats : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKeepSeconds = 120;

    // The keep times run on tickers from `tickers` (timers unless a test steps them).
    KeptSeats(SeatTable& seats, const TickerFactory& tickers, QObject* parent = nullptr);

    // A fresh secret for a seating: 32 lowercase hexadecimal characters from the system's
    // random source.
    static QByteArray newSecret();

    // The seat's connection dropped: it is kept from now on for kKeepSeconds.
    void keep(int seat);
    // The seat is no longer kept (its player is back, or it is freed); its keep time stops.
    void release(int seat);
    bool isKept(int seat) const;
    // Whole seconds of the seat's keep time left, at least 1 while it is kept; 0 otherwise.
    int secondsLeft(int seat) const;

    // The kept seat holding this secret.
    std::optional<int> withSecret(QByteArrayView secret) const;
    // A seat that is not kept but holds this secret, among `candidates` (the seats with an open
    // connection): the window there has lost its connection before the host noticed.
    std::optional<int> heldWithSecret(QByteArrayView secret,
                                      const std::function<bool(int seat)>& candidates) const;
    // The kept seat of a player who logged in with this name (before it was made unique) from
    // this address.
    std::optional<int> withNameFrom(const QString& name, const QString& address) const;

signals:
    // The keep time is over; the seat is still marked kept until released.
    void expired(int seat);

private:
    SeatTable& seats_;
    // By seat, 1..9: each kept seat's clock ticks once a second and counts its time down.
    std::array<Ticker*, net::kSeatCount + 1> clocks_{};
    std::array<int, net::kSeatCount + 1> left_{};
};

} // namespace quintara::host
