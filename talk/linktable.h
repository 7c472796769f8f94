#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace quintara::talk {

// The addresses behind the chat's links: 101 slots, slot 0 for the first link after start or
// clearing, then 1 .. 100 in turn, reused once full. Every stored link also gets a serial number
// that is never given twice, and a link in the view carries both; a click on a link whose slot
// has since been reused finds a different serial and opens nothing, never another address.
class LinkTable
{
public:
    static constexpr int kSlots = 101;

    struct Link
    {
        int slot = -1;
        quint64 serial = 0;
    };

    Link store(const QString& address);
    // The address the link was stored with, while its slot still holds it.
    std::optional<QString> address(Link link) const;

    // The slot stored last; -1 after start and after clear().
    int lastLink() const { return lastLink_; }
    void clear();

private:
    struct Entry
    {
        QString address;
        quint64 serial = 0; // 0: empty
    };
    std::array<Entry, kSlots> slots_{};
    int lastLink_ = -1;
    quint64 nextSerial_ = 1;
};

} // namespace quintara::talk
