#pragma once

#include "host/gameserver.h"
#include "manualclock.h"
#include "testclient.h"

#include <QTest>
#include <initializer_list>

namespace quintara::test {

// A host on an ephemeral loopback port with fast clocks and a fixed seed.
inline host::HostOptions fastHost(double timeScale = 0.05, quint32 seed = 7)
{
    host::HostOptions options;
    options.port = 0;
    options.timeScale = timeScale;
    options.seed = seed;
    return options;
}

// A client that joined under the name; nullptr when joining failed.
inline TestClient* joined(QObject* owner, quint16 port, const QByteArray& name,
                          QByteArrayView version = net::kVersionText)
{
    auto* client = new TestClient(owner);
    return client->join(port, name, version) ? client : nullptr;
}

// A host whose clocks move only when the test advances `clock` (in real milliseconds: a round's
// clock ticks once a second).
inline host::HostOptions steppedHost(ManualClock& clock, quint32 seed)
{
    host::HostOptions options = fastHost(1.0, seed);
    options.tickers = clock.tickers();
    // The tests' chat lines tell where the table stands (see settle()); none may be held back.
    options.relayLimits = host::RelayLimits::unlimited();
    return options;
}

inline TestClient* connected(QObject* owner, quint16 port)
{
    auto* client = new TestClient(owner);
    return client->connectTo(port) ? client : nullptr;
}

// The host handles a connection's messages in order, so once a chat line sent now comes back
// relayed, everything sent before it has been dealt with.
inline bool sync(TestClient& client)
{
    // Each sync adds at least its own line, so the count makes the text unique among this
    // client's lines; the seat tells them from another client's line of the same count.
    const QByteArray text = "sync " + QByteArray::number(client.messages().size());
    const QByteArray lead = "CMD_chat+" + QByteArray::number(client.seat()) + '+';
    client.send(net::cmd::chat, {client.seat(), text}, net::Closing::None);
    return waitUntil([&] {
        for (const QByteArray& m : client.messages())
            if (m.startsWith(lead) && m.endsWith(" chats: " + text))
                return true;
        return false;
    });
}

// Waits until nothing is under way between the host and these clients. A chat line that comes
// back relayed comes after everything the host sent that client before, and after the answers to
// what the client sent before it; the host acts only on messages and on the clock, and answers
// every placement it takes. So once a round of such lines brings nothing else to any client,
// every answer is in and no message is on its way.
inline bool settle(std::initializer_list<TestClient*> clients)
{
    const auto received = [&] {
        qsizetype count = 0;
        for (const TestClient* client : clients)
            count += client->messages().size() - client->count(net::cmd::chat);
        return count;
    };
    for (qsizetype before = -1; before != received();) {
        before = received();
        for (TestClient* client : clients)
            if (!sync(*client))
                return false;
    }
    return true;
}

// Plays on until the condition holds: each time nothing is under way, the clock moves on to its
// next tick. False if the clock stops, or the condition has not held within `ticks` ticks.
inline bool playUntil(ManualClock& clock, std::initializer_list<TestClient*> clients,
                      const std::function<bool()>& condition, int ticks = 10000)
{
    for (int tick = 0;; ++tick) {
        if (!settle(clients))
            return false;
        if (condition())
            return true;
        if (tick == ticks || !clock.advance())
            return false;
    }
}

} // namespace quintara::test
