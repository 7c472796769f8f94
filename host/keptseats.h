#pragma once

#include "host/ticker.h"
#include "net/protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace quintara::host {

class SeatTable;

// Seats whose player's connection dropped during a game. The seat stays that person's, with
// name, grid, place in the deck and total, for a while: the window comes back with the secret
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

    // The kept seat holding this secret.
    std::optional<int> withSecret(QByteArrayView secret) const;
    // The kept seat of a player who logged in with this name (before it was made unique) from
    // this address.
    std::optional<int> withNameFrom(const QString& name, const QString& address) const;

signals:
    // The keep time is over; the seat is still marked kept until released.
    void expired(int seat);

private:
    SeatTable& seats_;
    std::array<Ticker*, net::kPlayerSeats + 1> clocks_{}; // seats 1..6
};

} // namespace quintara::host
