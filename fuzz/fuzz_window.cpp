// The window's handling of what the host sends: a sequence of messages, each either one of the
// names the window answers with fields from the input, or raw bytes, handed one by one to the
// client's dispatch table as the connection would, with the board, seats, results, best round
// and table talk behind it (offscreen, no network, no sounds or files).
//
// Checked after every message: the window stands, its own seat and the seat on turn are seat
// numbers, and every square of the board and of the best round shows a card, the back, the
// time-up mark or nothing.

#include "client/bestroundwindow.h"
#include "client/clientcontext.h"
#include "client/clientsession.h"
#include "client/dispatcher.h"
#include "client/gameclient.h"
#include "client/picturewidgets.h"
#include "fuzzcheck.h"
#include "net/message.h"
#include "net/protocol.h"
#include "rules/cards.h"
#include "talk/spylistwindow.h"

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

using namespace quintara;
using namespace quintara::client;

namespace {

// Boxes are not shown; a notice is dismissed at once.
struct QuietNotices : Notifier
{
    void showError(const QString&) override {}
    void showNotice(const QString&, std::function<void()> done) override
    {
        if (done)
            done();
    }
};

void requireCards(const QWidget& panel)
{
    for (const CardImage* square : panel.findChildren<CardImage*>())
        require(square->card() == CardImage::kNoPicture ||
                square->card() == CardImage::kTimeUpMark ||
                (square->card() >= kNoCard && square->card() <= kCardCount));
}

// A field as the host would write it, or something near it.
QByteArray field(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QByteArray::number(input.ConsumeIntegralInRange(-2, 12));
    case 1:
        return QByteArray::number(input.ConsumeIntegralInRange(0, 60));
    case 2:
        return QByteArray::number(input.ConsumeIntegral<int>());
    default:
        return QByteArray::fromStdString(input.ConsumeRandomLengthString(16));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    QuietNotices notices;
    ClientContext context;
    context.setNotifier(&notices);
    auto panel = std::make_unique<QWidget>();
    auto best = std::make_unique<BestRoundWindow>();
    auto spies = std::make_unique<talk::SpyListWindow>();
    auto* game = new GameClient(context, panel.get()); // owned by the panel
    game->attach(nullptr, best.get(), spies.get());
    const Dispatcher& dispatcher = game->session().dispatcher();
    const QList<QByteArray> names = dispatcher.names();

    for (int step = 0; step < 300 && input.remaining_bytes() > 0; ++step) {
        QByteArray message;
        if (input.ConsumeIntegralInRange(0, 7) > 0) {
            message = names[input.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1)];
            for (int n = input.ConsumeIntegralInRange(0, 12); n > 0; --n)
                message += '+' + field(input);
            if (input.ConsumeBool())
                message += '+';
        } else {
            message = QByteArray::fromStdString(input.ConsumeRandomLengthString(64));
        }
        // The framing never hands on a terminator.
        message.replace(net::kTerminator, QByteArrayView("?"));
        dispatcher.dispatch(message);

        require(context.state.ownSeat >= 0 && context.state.ownSeat <= net::kSeatCount);
        require(context.state.currentPlayer >= 0 && context.state.currentPlayer <= net::kSeatCount);
        requireCards(*panel);
        requireCards(*best);
    }
    // The panel owns the client and its widgets, and goes before the side windows.
    panel.reset();
    return 0;
}
