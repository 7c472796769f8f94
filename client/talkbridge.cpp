/*
 * Answers the talk layer's TableLink calls by forwarding them. Login, rights and seats are read
 * from the context's state, and messages go out through the session. Seat names come from the
 * seats view's model, and errors go to the context's notifier.
 */
#include "client/talkbridge.h"

#include "client/clientcontext.h"
#include "client/clientsession.h"
#include "client/seatsview.h"

namespace quintara::client {

bool TalkBridge::loggedIn() const
{
    return context_.state.loggedIn;
}

bool TalkBridge::isHost() const
{
    return context_.state.hostingRights();
}

int TalkBridge::ownSeat() const
{
    return context_.state.ownSeat;
}

int TalkBridge::playerSeats() const
{
    return context_.state.playerSeats;
}

void TalkBridge::send(const QByteArray& message)
{
    session_.send(message);
}

QString TalkBridge::seatName(int seat) const
{
    return seats_.model().shownName(seat);
}

void TalkBridge::showError(const QString& text)
{
    context_.notifier().showError(text);
}

} // namespace quintara::client
