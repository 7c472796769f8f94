#pragma once

#include "talk/tablelink.h"

namespace quintara::client {

class ClientContext;
class ClientSession;
class SeatsView;

// The table talk's view of the client: this window's seat and rights, its connection, the
// player list and the sounds.
class TalkBridge : public talk::TableLink
{
public:
    TalkBridge(ClientContext& context, ClientSession& session, SeatsView& seats)
        : context_(context), session_(session), seats_(seats)
    {
    }

    bool loggedIn() const override;
    bool isHost() const override;
    int ownSeat() const override;
    int playerSeats() const override;
    void send(const QByteArray& message) override;
    QString seatName(int seat) const override;
    void showError(const QString& text) override;

private:
    ClientContext& context_;
    ClientSession& session_;
    SeatsView& seats_;
};

} // namespace quintara::client
