/*
 * Hands out link slots in turn and gives back an address only while the link's serial still
 * matches its slot.
 */
#include "talk/linktable.h"

namespace quintara::talk {

LinkTable::Link LinkTable::store(const QString& address)
{
    ++lastLink_;
    // Past slot 100 the count goes back to 1, so slot 0 is used only after start or clear().
    if (lastLink_ >= kSlots)
        lastLink_ = 1;
    Entry& entry = slots_[static_cast<unsigned>(lastLink_)];
    entry.address = address;
    entry.serial = nextSerial_++;
    return {lastLink_, entry.serial};
}

std::optional<QString> LinkTable::address(Link link) const
{
    if (link.slot < 0 || link.slot >= kSlots || link.serial == 0)
        return std::nullopt;
    const Entry& entry = slots_[static_cast<unsigned>(link.slot)];
    if (entry.serial != link.serial)
        return std::nullopt;
    return entry.address;
}

void LinkTable::clear()
{
    slots_.fill(Entry{});
    lastLink_ = -1;
}

} // namespace quintara::talk
