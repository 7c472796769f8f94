/*
 * Drives a test client's grid from the host's messages. A new card or a board reload resets which
 * of the 25 squares are filled and how many cards are down, a placement answer records one square,
 * and the end of time or of the round stops play. placeNext sends one placement at a time, and the
 * next one goes only after the host's answer to the last.
 */
#include "autoplacer.h"

#include "net/protocol.h"
#include "rules/grid.h"

namespace quintara::test {

namespace {

// Maps a cell code to 0..24 in row order: row 2, column 3 gives (2-1)*5+3-1 = 7.
int indexOf(int cell)
{
    return (cellRow(cell) - 1) * 5 + cellColumn(cell) - 1;
}

// The inverse of indexOf: index 7 gives row 7/5+1 = 2 and column 7%5+1 = 3.
int cellAt(int index)
{
    return cellCode(index / 5 + 1, index % 5 + 1);
}

} // namespace

AutoPlacer::AutoPlacer(TestClient& client, int replaceWithCard)
    : client_(client), replaceWith_(replaceWithCard)
{
    client_.setResponder([this](const QByteArray& m) { onMessage(m); });
}

void AutoPlacer::onMessage(const QByteArray& message)
{
    const QByteArray name = TestClient::nameOf(message);
    const QList<QByteArray> f = TestClient::fieldsOf(message);
    if (name == net::cmd::acard) {
        filled_.fill(false);
        placed_ = 0;
        replacementDue_ = true;
        active_ = true;
        placeNext();
    } else if (name == net::cmd::placecard && f.size() >= 7) {
        // Field 1 is the cell that was placed on, a 1 in field 6 keeps the replacement due, and
        // "t" in field 5 asks for another placement.
        filled_[static_cast<unsigned>(indexOf(f[1].toInt()))] = true;
        replacementDue_ = f[6].toInt() == 1;
        ++placed_;
        if (f[5] == "t")
            placeNext();
        else
            active_ = false;
    } else if (name == net::cmd::loadboard && f.size() >= 3) {
        filled_.fill(false);
        int squares = 0;
        // Reads the triples that follow field 3, using the first two fields of each as row and
        // column and skipping any pair that lies outside the grid.
        for (qsizetype i = 3; i + 2 < f.size(); i += 3) {
            const int r = f[i].toInt();
            const int c = f[i + 1].toInt();
            if (isGridIndex(r) && isGridIndex(c)) {
                filled_[static_cast<unsigned>(indexOf(cellCode(r, c)))] = true;
                ++squares;
            }
        }
        // Field 2 is read as the cards still to come, so with 10 left placed_ becomes 16.
        placed_ = 26 - f[2].toInt();
        // When every placed card sits on a square of its own, no replacement has happened yet, so
        // it is still due.
        replacementDue_ = placed_ == squares;
        active_ = true;
        placeNext();
    } else if (name == net::cmd::timeup || name == net::cmd::endround) {
        active_ = false;
    }
}

void AutoPlacer::placeNext()
{
    // Nothing is sent between rounds or once the stopAfter limit is reached.
    if (!active_ || placed_ >= stopAfter_)
        return;
    int target = -1;
    // The replacement goes out once it is due, the card count reaches replaceWith_, and at least
    // one card is down. In that case the loop picks the first filled square, and otherwise the
    // first empty one. With replaceWith_ at 26, it fires when placed_ is 25.
    const bool replaceNow = replacementDue_ && placed_ + 1 >= replaceWith_ && placed_ > 0;
    for (int i = 0; i < 25 && target < 0; ++i)
        if (filled_[static_cast<unsigned>(i)] == replaceNow)
            target = i;
    if (target < 0)
        target = 0; // grid full: this card must replace
    client_.send(net::cmd::placecard, {client_.seat(), cellAt(target)}, net::Closing::Plus);
}

} // namespace quintara::test
