#pragma once

#include "host/gameserver.h"
#include "testclient.h"

#include <QTest>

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

inline TestClient* connected(QObject* owner, quint16 port)
{
    auto* client = new TestClient(owner);
    return client->connectTo(port) ? client : nullptr;
}

// The host handles a connection's messages in order, so once a chat line sent now comes back
// relayed, everything sent before it has been dealt with.
inline bool sync(TestClient& client)
{
    // Each sync adds at least its own line, so the count makes the text unique.
    const QByteArray text = "sync " + QByteArray::number(client.messages().size());
    client.send(net::cmd::chat, {client.seat(), text}, net::Closing::None);
    return waitUntil([&] {
        for (const QByteArray& m : client.messages())
            if (m.startsWith("CMD_chat+") && m.endsWith(" chats: " + text))
                return true;
        return false;
    });
}

} // namespace quintara::test
