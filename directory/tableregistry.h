#pragma once

#include "net/directorymessages.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>

namespace quintara::directory {

// What one address may hold. An IPv6 address counts with its whole /64 network, which is what
// one home or one server usually gets.
struct RegistryLimits
{
    int tablesPerAddress = 10; // as many as the table ports a lobby asks on one machine
    int maxTables = 20000;
};

// Who a request comes from, for the caps: an IPv4 address, or an IPv6 address's /64.
QByteArray addressGroup(const QHostAddress& address);

// The checked tables and their renewals, without any socket: the directory's logic, driven by
// the time its caller passes in (milliseconds that never go back).
//
// An entry is known by its listing key and holds the one IPv4 and the one IPv6 address it was
// checked at; the same address and port never appear in two entries.
class TableRegistry
{
public:
    explicit TableRegistry(RegistryLimits limits = {}) : limits_(limits) {}

    enum class Renewal {
        Renewed,    // the entry was known at this address: its state is updated
        NeedsCheck, // a new table or a new address: check that a table answers there, then add()
        TooMany,    // the address has all the tables it may have
    };
    Renewal renew(const QHostAddress& from, const net::TableRegistration& registration,
                  qint64 nowMs);
    // After the check: lists the table at `from`, replacing whatever was listed at that address
    // and port before. TooMany or Busy (the directory is full) when it cannot.
    net::Refusal add(const QHostAddress& from, const net::TableRegistration& registration,
                     qint64 nowMs);
    // Removes the table's address `from` (and the entry with its last address); false when the
    // key and port do not match a table listed there.
    bool goodbye(const QHostAddress& from, const net::TableGoodbye& goodbye);
    // Forgets tables not renewed for kExpireSeconds; returns their names.
    QStringList expire(qint64 nowMs);

    // One page of the tables whose names contain the filter, most players first, then by name.
    // The answer's lines, head first.
    QByteArray list(const net::ListRequest& request);

    int size() const { return static_cast<int>(entries_.size()); }
    int tablesOf(const QHostAddress& address) const;
    bool isListed(const QHostAddress& address, quint16 port) const;
    // When the table at that address and port last registered or renewed; -1 when none is.
    qint64 lastRenewal(const QHostAddress& address, quint16 port) const;

private:
    struct Entry
    {
        net::TableRegistration state;
        QHostAddress v4;
        QHostAddress v6;
        qint64 renewedMs = 0;
        QByteArray line;    // as listed
        QString foldedName; // for the filter
    };
    static QByteArray place(const QHostAddress& address, quint16 port);
    QHostAddress& slot(Entry& entry, const QHostAddress& address);
    void removeAddress(const QByteArray& key, const QHostAddress& address);
    void removeEntry(const QByteArray& key);
    void updateLine(Entry& entry);
    void sortIfNeeded();

    RegistryLimits limits_;
    QHash<QByteArray, Entry> entries_;         // by listing key
    QHash<QByteArray, QByteArray> keyAtPlace_; // address and port -> listing key
    QHash<QByteArray, int> perGroup_;          // addresses held by each address group
    // The entries in listing order, rebuilt before listing whenever a table came, went or
    // changed its line (so no pointer outlives a change of the hash).
    QList<const Entry*> order_;
    bool orderDirty_ = false;
    // The first page without a filter, asked by most lobbies, kept until anything changes.
    QByteArray firstPage_;
};

} // namespace quintara::directory
