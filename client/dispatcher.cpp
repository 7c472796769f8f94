/*
 * Keeps an ordered list of name and handler pairs; dispatch splits the message with splitMessage
 * and calls the first entry whose name matches, handing it only the remainder.
 */
#include "client/dispatcher.h"

#include "net/message.h"

#include <QList>

namespace quintara::client {

void Dispatcher::add(QByteArrayView name, Handler handler)
{
    entries_.push_back({name.toByteArray(), std::move(handler)});
}

bool Dispatcher::dispatch(QByteArrayView message) const
{
    const auto split = net::splitMessage(message);
    if (!split)
        return false;
    for (const Entry& entry : entries_) {
        // With duplicate names only the one added first ever runs.
        if (entry.name == split->name) {
            entry.handler(split->remainder);
            return true;
        }
    }
    return false;
}

QList<QByteArray> Dispatcher::names() const
{
    QList<QByteArray> all;
    for (const Entry& entry : entries_)
        all.append(entry.name);
    return all;
}

} // namespace quintara::client
