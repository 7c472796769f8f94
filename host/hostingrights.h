#pragma once

namespace quintara::host {

class SeatTable;

// Who may start games, remove players and switch others to just-watch.
//
// At a table a player's window hosts, that window's own seat holds the rights for as long as
// the table lasts: the table ends with the window anyway. At a dedicated table the first player
// to log in holds them; when the holder leaves or goes away, they pass at once to whoever is
// logged in, present and has sat at the table longest, players before spectators. Coming back
// to a kept seat does not take them back from someone else.
class HostingRights
{
public:
    enum class Table { HostedByWindow, Dedicated };

    explicit HostingRights(Table table) : table_(table) {}

    // The seat holding the rights; 0 while nobody does.
    int holder() const { return holder_; }
    bool mayDirect(int seat) const { return seat != 0 && seat == holder_; }

    // Looks at the seats again after somebody came, left, went away or came back. True when the
    // holder changed (possibly to nobody).
    bool review(const SeatTable& seats);

private:
    static bool present(const SeatTable& seats, int seat);
    static int longestSeated(const SeatTable& seats);

    Table table_;
    int holder_ = 0;
};

} // namespace quintara::host
