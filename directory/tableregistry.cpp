/*
 * Keeps the directory's checked tables together with the indexes that enforce its caps. renew()
 * tells a plain renewal from one that needs a reachability check, and add() then lists it.
 * goodbye() and expire() remove addresses through removeAddress(). Three hashes must stay in step:
 * entries by key, keyAtPlace_ from each held address and port to its key, and perGroup_ counting
 * held addresses per group. updateLine() renders each listed line, and any change marks list()'s
 * sorted order stale.
 */
#include "directory/tableregistry.h"

#include <QStringList>
#include <algorithm>

namespace quintara::directory {

namespace {

QHostAddress plain(const QHostAddress& address)
{
    // An address that listableAddress() rejects becomes null, and add() refuses a null address.
    return net::listableAddress(address).value_or(QHostAddress());
}

bool isIPv4(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

QByteArray addressGroup(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    // An IPv4 address is its own group. For IPv6, the first 8 bytes (the /64 prefix) name the
    // group, so 2001:db8::1 and 2001:db8::2 count together.
    if (isV4)
        return "4:" + QByteArray::number(v4);
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return "6:" + QByteArray(reinterpret_cast<const char*>(v6.c), 8);
}

QByteArray TableRegistry::place(const QHostAddress& address, quint16 port)
{
    return address.toString().toLatin1() + ' ' + QByteArray::number(port);
}

QHostAddress& TableRegistry::slot(Entry& entry, const QHostAddress& address)
{
    return isIPv4(address) ? entry.v4 : entry.v6;
}

TableRegistry::Renewal TableRegistry::renew(const QHostAddress& sender,
                                            const net::TableRegistration& registration,
                                            qint64 nowMs)
{
    const QHostAddress from = plain(sender);
    const auto found = entries_.find(registration.key);
    // A renewal needs a known key at the same port whose slot for this protocol already holds the
    // sender. A new address or a new port needs a check instead.
    if (found != entries_.end() && found->state.port == registration.port &&
        slot(*found, from) == from) {
        Entry& entry = *found;
        entry.renewedMs = nowMs;
        if (entry.state != registration) {
            entry.state = registration;
            updateLine(entry);
        }
        return Renewal::Renewed;
    }
    // The group cap applies only to a place not listed yet, so a table registering again at its
    // own address and port is never refused here.
    if (!keyAtPlace_.contains(place(from, registration.port)) &&
        perGroup_.value(addressGroup(from)) >= limits_.tablesPerAddress)
        return Renewal::TooMany;
    return Renewal::NeedsCheck;
}

net::Refusal TableRegistry::add(const QHostAddress& sender,
                                const net::TableRegistration& registration, qint64 nowMs)
{
    const QHostAddress from = plain(sender);
    if (from.isNull())
        return net::Refusal::Unreachable;
    const QByteArray here = place(from, registration.port);
    // A table that started again at the same place comes with a new key.
    const QByteArray before = keyAtPlace_.value(here);
    // The old key's address here is released first, which also lowers its group count before the
    // cap is tested.
    if (!before.isEmpty() && before != registration.key)
        removeAddress(before, from);
    auto found = entries_.find(registration.key);
    // A key that moved to another port is dropped with both its addresses and is listed afresh.
    if (found != entries_.end() && found->state.port != registration.port) {
        removeEntry(registration.key);
        found = entries_.end();
    }
    const bool held = keyAtPlace_.contains(here);
    // This test runs after the removals above, so a place just released does not count against the
    // cap.
    if (!held && perGroup_.value(addressGroup(from)) >= limits_.tablesPerAddress)
        return net::Refusal::TooMany;
    if (found == entries_.end()) {
        // Only a new key can be refused as Busy. An existing key is still updated when the
        // registry holds maxTables.
        if (size() >= limits_.maxTables)
            return net::Refusal::Busy;
        found = entries_.insert(registration.key, Entry{});
    }
    Entry& entry = *found;
    QHostAddress& address = slot(entry, from);
    // The indexes change only when this protocol's address changed. The old place is removed and
    // its group count lowered, with the group dropped at zero, before the new place is counted.
    if (address != from) {
        if (!address.isNull()) {
            // The table's address of this version changed (a new address from the provider).
            keyAtPlace_.remove(place(address, registration.port));
            if (--perGroup_[addressGroup(address)] <= 0)
                perGroup_.remove(addressGroup(address));
        }
        address = from;
        keyAtPlace_.insert(here, registration.key);
        ++perGroup_[addressGroup(from)];
    }
    entry.state = registration;
    entry.renewedMs = nowMs;
    updateLine(entry);
    orderDirty_ = true;
    return net::Refusal::None;
}

bool TableRegistry::goodbye(const QHostAddress& sender, const net::TableGoodbye& goodbye)
{
    const QHostAddress from = plain(sender);
    // Only the key listed at the sender's address and this port may leave. The table's address of
    // the other protocol stays listed.
    if (keyAtPlace_.value(place(from, goodbye.port)) != goodbye.key)
        return false;
    removeAddress(goodbye.key, from);
    return true;
}

QStringList TableRegistry::expire(qint64 nowMs)
{
    QList<QByteArray> old;
    QStringList names;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        // Expired keys are gathered first, because removeEntry() erases from entries_ and would
        // break this iteration.
        if (nowMs - it->renewedMs >= qint64{net::kExpireSeconds} * 1000) {
            old.append(it.key());
            names.append(it->state.name);
        }
    }
    for (const QByteArray& key : old)
        removeEntry(key);
    return names;
}

void TableRegistry::removeAddress(const QByteArray& key, const QHostAddress& address)
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return;
    // If the entry now holds a different address of this protocol, nothing is removed, so a stale
    // place cannot take away a newer address.
    QHostAddress& held = slot(*found, address);
    if (held != address)
        return;
    keyAtPlace_.remove(place(address, found->state.port));
    if (--perGroup_[addressGroup(address)] <= 0)
        perGroup_.remove(addressGroup(address));
    held = QHostAddress();
    // An entry lives while either address remains. With one address left, its line is rewritten to
    // show only that one.
    if (found->v4.isNull() && found->v6.isNull()) {
        entries_.erase(found);
        orderDirty_ = true;
    } else {
        updateLine(*found);
    }
}

void TableRegistry::removeEntry(const QByteArray& key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return;
    // These are copied because removeAddress() clears the slots and may erase the entry itself.
    const QHostAddress v4 = found->v4;
    const QHostAddress v6 = found->v6;
    if (!v4.isNull())
        removeAddress(key, v4);
    if (!v6.isNull())
        removeAddress(key, v6);
}

void TableRegistry::updateLine(Entry& entry)
{
    net::ListedTable table;
    // IPv6 first where there is one: it needs no port forwarding on most routers.
    table.address = entry.v6.isNull() ? entry.v4 : entry.v6;
    table.otherAddress = entry.v6.isNull() ? QHostAddress() : entry.v4;
    table.port = entry.state.port;
    table.players = entry.state.players;
    table.spectators = entry.state.spectators;
    table.round = entry.state.round;
    table.rounds = entry.state.rounds;
    table.version = entry.state.version;
    table.name = entry.state.name;
    const QByteArray line = net::writeListedTable(table);
    if (line == entry.line)
        return;
    entry.line = line;
    entry.foldedName = entry.state.name.toCaseFolded();
    orderDirty_ = true;
}

void TableRegistry::sortIfNeeded()
{
    if (!orderDirty_)
        return;
    orderDirty_ = false;
    // The cached first page is dropped at every rebuild, so it never outlives a change of order.
    firstPage_.clear();
    order_.clear();
    order_.reserve(entries_.size());
    for (const Entry& entry : std::as_const(entries_))
        order_.append(&entry);
    // The order is most players first, then folded name, then key. Keys are unique in entries_, so
    // no two entries tie.
    std::sort(order_.begin(), order_.end(), [](const Entry* a, const Entry* b) {
        if (a->state.players != b->state.players)
            return a->state.players > b->state.players;
        if (a->foldedName != b->foldedName)
            return a->foldedName < b->foldedName;
        return a->state.key < b->state.key;
    });
}

QByteArray TableRegistry::list(const net::ListRequest& request)
{
    sortIfNeeded();
    const bool everyTable = request.filter.isEmpty();
    if (everyTable && request.offset == 0 && !firstPage_.isEmpty())
        return firstPage_;
    const QString filter = request.filter.toCaseFolded();
    QByteArray lines;
    int total = 0;
    int count = 0;
    for (const Entry* entry : std::as_const(order_)) {
        if (!everyTable && !entry->foldedName.contains(filter))
            continue;
        // Lines are kept from the offset on, at most kListPage of them. Total counts every match
        // so the head reports how many there are.
        if (total >= request.offset && count < net::kListPage) {
            lines.append(entry->line);
            ++count;
        }
        ++total;
        // Without a filter every entry matches, so once the page is full the total is just the
        // entry count and the scan stops.
        if (everyTable && count == net::kListPage) {
            total = static_cast<int>(order_.size());
            break;
        }
    }
    QByteArray answer = net::writeListHead({total, count}) + lines;
    if (everyTable && request.offset == 0)
        firstPage_ = answer;
    return answer;
}

int TableRegistry::tablesOf(const QHostAddress& address) const
{
    return perGroup_.value(addressGroup(plain(address)));
}

bool TableRegistry::isListed(const QHostAddress& address, quint16 port) const
{
    return keyAtPlace_.contains(place(plain(address), port));
}

qint64 TableRegistry::lastRenewal(const QHostAddress& address, quint16 port) const
{
    const auto found = entries_.constFind(keyAtPlace_.value(place(plain(address), port)));
    return found == entries_.cend() ? -1 : found->renewedMs;
}

} // namespace quintara::directory
