#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <vector>

namespace quintara::client {

// Hands each message from the host to the handler of its name. Names are compared exactly, in
// the order they were added; a message without "+" or with a name not in the table is dropped.
class Dispatcher
{
public:
    using Handler = std::function<void(const QByteArray& remainder)>;

    void add(QByteArrayView name, Handler handler);

    // False when the message was dropped.
    bool dispatch(QByteArrayView message) const;

    QList<QByteArray> names() const;

private:
    struct Entry
    {
        QByteArray name;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

} // namespace quintara::client
