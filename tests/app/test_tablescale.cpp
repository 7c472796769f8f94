#include "app/preferences.h"
#include "app/tablelookcontrol.h"
#include "assets/boardpicture.h"
#include "assets/cardpainter.h"
#include "assets/tablelook.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/scaledpanel.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quintara;
using namespace quintara::test;

// The table grows with the window: one scale for every piece, centred, pictures painted afresh
// for the scale, clicks landing on what is drawn, and the design layout untouched at the
// smallest size.
class TestTableScale : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void smallestSizeKeepsTheDesign_data();
    void smallestSizeKeepsTheDesign();
    void growsUniformlyAndCentred_data();
    void growsUniformlyAndCentred();
    void shrinksToItsSmallestScale();
    void clicksAndTooltipsLandWhereDrawn();
    void picturesArePaintedForTheScale();
    void resetScreenLocationShrinksTheTableBack();
    void lookReachesEveryPicture_data();
    void lookReachesEveryPicture();

private:
    app::MainWindow& window() { return program_->mainWindow(); }
    QWidget* ground() { return window().centralWidget(); }
    client::ScaledPanel* panel()
    {
        return static_cast<client::ScaledPanel*>(window().boardPanel());
    }
    void feed(const QByteArray& m) { window().game().session().dispatcher().dispatch(m); }
    // Gives the window a client area (the ground under the menu bar) of `size`.
    void setClientSize(QSize size);
    // Every piece of the table by name, with its place in the panel.
    QMap<QString, QRect> pieces();

    app::Program* program_ = nullptr;
};

void TestTableScale::init()
{
    client::ClientOptions options;
    options.port = 0;
    program_ = new app::Program(options, {"Ann"}); // one argument: stays unconnected
    program_->start();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void TestTableScale::cleanup()
{
    delete program_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestTableScale::setClientSize(QSize size)
{
    window().resize(size + (window().size() - ground()->size()));
    QTRY_COMPARE(ground()->size(), size);
}

QMap<QString, QRect> TestTableScale::pieces()
{
    QMap<QString, QRect> found;
    for (QWidget* w : panel()->findChildren<QWidget*>()) {
        // Qt's own parts of a widget (a scroll area's bars) are the widget's business.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->isWindow())
            continue;
        found.insert(w->objectName(), QRect(w->mapTo(panel(), QPoint(0, 0)), w->size()));
    }
    return found;
}

void TestTableScale::smallestSizeKeepsTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("square 11") << "image_card11" << QRect(9, 8, 71, 96);
    QTest::newRow("square 55") << "image_card55" << QRect(309, 408, 71, 96);
    QTest::newRow("start") << "button_start" << QRect(388, 3, 135, 29);
    QTest::newRow("logo") << "image_logo" << QRect(526, 5, 243, 24);
    QTest::newRow("round") << "label_roundnum" << QRect(472, 40, 112, 16);
    QTest::newRow("cards left") << "label_cardcount" << QRect(472, 56, 112, 16);
    QTest::newRow("waiting card") << "image_topcard" << QRect(490, 77, 71, 96);
    QTest::newRow("status") << "label_status" << QRect(468, 198, 299, 16);
    QTest::newRow("seat 1") << "label_playername1" << QRect(605, 59, 86, 16);
    QTest::newRow("seat 6") << "label_playername6" << QRect(605, 176, 86, 16);
    QTest::newRow("phrase 1") << "b_phrase1" << QRect(467, 217, 29, 23);
    QTest::newRow("sound button") << "b_phrase10" << QRect(740, 217, 29, 23);
    QTest::newRow("chat") << "panel_chat" << QRect(465, 241, 306, 269);
    QTest::newRow("chat entry") << "mychat" << QRect(465, 512, 273, 22);
    QTest::newRow("smilies") << "button_smilies" << QRect(742, 512, 27, 21);
}

// At its design size the table is the designed one, also after it has been large.
void TestTableScale::smallestSizeKeepsTheDesign()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    setClientSize(QSize(779, 541));
    QCOMPARE(panel()->geometry(), QRect(1, 1, 775, 537));
    const QMap<QString, QRect> before = pieces();
    QCOMPARE(before.value(name), place);

    setClientSize(QSize(1600, 1100));
    QVERIFY(panel()->scale() > 1.9);
    QVERIFY(pieces().value(name) != place);
    setClientSize(QSize(779, 541));
    QCOMPARE(panel()->scale(), 1.0);
    QCOMPARE(pieces(), before);
}

void TestTableScale::growsUniformlyAndCentred_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("twice") << QSize(1554, 1078);
    QTest::newRow("wide") << QSize(2000, 1078);
    QTest::newRow("tall") << QSize(1165, 1400);
    QTest::newRow("a little larger") << QSize(800, 560);
}

void TestTableScale::growsUniformlyAndCentred()
{
    QFETCH(QSize, client);
    setClientSize(QSize(779, 541));
    const QMap<QString, QRect> design = pieces();
    const int chatPoints = window().chat().font().pointSize();
    setClientSize(client);
    const qreal s = panel()->scale();
    QVERIFY(s >= 1.0);

    // The panel fits, is centred, and fills the window across or down.
    const QRect p = panel()->geometry();
    QVERIFY(QRect(QPoint(0, 0), client).contains(p));
    QVERIFY(qAbs(p.left() - (client.width() - p.right() - 1)) <= 3);
    QVERIFY(qAbs(p.top() - (client.height() - p.bottom() - 1)) <= 3);
    QVERIFY(client.width() - p.width() <= 4 + 775 / 64 + 1 ||
            client.height() - p.height() <= 4 + 537 / 64 + 1);
    QCOMPARE(p.width(), qRound(775 * s));
    QCOMPARE(p.height(), qRound(537 * s));

    // Every piece is its design place at that one scale, give or take the rounding.
    const QMap<QString, QRect> now = pieces();
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        const QRect want(qRound(it->x() * s), qRound(it->y() * s), qRound(it->width() * s),
                         qRound(it->height() * s));
        const QRect got = now.value(it.key());
        QVERIFY2(qAbs(got.x() - want.x()) <= 1 && qAbs(got.y() - want.y()) <= 1 &&
                     qAbs(got.width() - want.width()) <= 1 &&
                     qAbs(got.height() - want.height()) <= 1,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(it.key())
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())));
    }
    // Texts grow with the table; the chat keeps the reader's text size and shows more.
    QCOMPARE(element(window(), "label_status")->font().pixelSize(), qRound(12 * s));
    QCOMPARE(window().chat().font().pointSize(), chatPoints);
}

// A small window shrinks the table as a large one grows it, down to its smallest scale.
void TestTableScale::shrinksToItsSmallestScale()
{
    setClientSize(QSize(779, 541));
    const QMap<QString, QRect> design = pieces();
    window().resize(300, 200);
    const qreal s = client::ScaledPanel::kSmallestScale;
    QTRY_COMPARE(panel()->scale(), s);
    QCOMPARE(panel()->size(), QSize(qRound(775 * s), qRound(537 * s)));
    const QMap<QString, QRect> now = pieces();
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        const QRect want(qRound(it->x() * s), qRound(it->y() * s), qRound(it->width() * s),
                         qRound(it->height() * s));
        const QRect got = now.value(it.key());
        QVERIFY2(qAbs(got.x() - want.x()) <= 1 && qAbs(got.y() - want.y()) <= 1 &&
                     qAbs(got.width() - want.width()) <= 1 &&
                     qAbs(got.height() - want.height()) <= 1,
                 qPrintable(it.key()));
    }
    // What the pointer is over at a square's shrunk place is that square.
    const QRect last = now.value(QStringLiteral("image_card55"));
    QCOMPARE(panel()->childAt(last.center())->objectName(), QStringLiteral("image_card55"));
}

// What the pointer is over at the scaled place of a square, START GAME or a seat is that very
// piece, so clicks and tooltips reach it.
void TestTableScale::clicksAndTooltipsLandWhereDrawn()
{
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+5+");
    QSignalSpy placed(&window().game().board(), &client::BoardView::placementRequested);
    for (const QSize client : {QSize(779, 541), QSize(1554, 1078), QSize(1165, 1400)}) {
        setClientSize(client);
        const qreal s = panel()->scale();
        const auto at = [&](QPointF design) {
            return panel()->pos() + QPointF(design * s).toPoint();
        };
        QWidget* square = ground()->childAt(at(QPointF(234 + 35, 108 + 48)));
        QVERIFY(square);
        QCOMPARE(square->objectName(), QStringLiteral("image_card24"));
        QCOMPARE(square->toolTip(), QStringLiteral("24"));
        // Near the right edge of square 24, not yet in the gap.
        QCOMPARE(ground()->childAt(at(QPointF(234 + 69, 108 + 2)))->objectName(),
                 QStringLiteral("image_card24"));
        QCOMPARE(ground()->childAt(at(QPointF(620, 66)))->objectName(),
                 QStringLiteral("label_playername1"));
        QCOMPARE(ground()->childAt(at(QPointF(480, 226)))->objectName(),
                 QStringLiteral("b_phrase1"));
        QCOMPARE(ground()->childAt(at(QPointF(520, 186)))->objectName(),
                 QStringLiteral("image_replace"));

        placed.clear();
        QTest::mouseClick(square, Qt::LeftButton, {}, square->mapFrom(ground(), at({269, 156})));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().first().toInt(), 24);
        // The host's answer, which the next placement waits for.
        feed("CMD_placecard+1+24+25+5+6+t+1+");
        QTRY_VERIFY(!window().game().board().placementWaiting());
    }
}

// At twice the size a card is the card painted at twice the pixels, not the small one blown up.
void TestTableScale::picturesArePaintedForTheScale()
{
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+37+");
    feed("CMD_placecard+1+23+25+37+5+t+1+");
    setClientSize(QSize(1554, 1078));
    QCOMPARE(panel()->scale(), 2.0);
    auto* square = element<QWidget>(window(), "image_card23");
    QCOMPARE(square->size(), QSize(142, 192));
    QImage shown = square->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage painted = assets::paintCard(37, assets::CardSize::Big, square->devicePixelRatioF() * 2.0)
                         .convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(1);
    painted.setDevicePixelRatio(1);
    QCOMPARE(shown.size(), painted.size());
    // The rounded corners show the cloth; everything inside them must match to the pixel.
    const QRect inside = shown.rect().adjusted(12, 12, -12, -12);
    QCOMPARE(shown.copy(inside), painted.copy(inside));
}

void TestTableScale::resetScreenLocationShrinksTheTableBack()
{
    setClientSize(QSize(779, 541));
    const QMap<QString, QRect> design = pieces();
    window().setBounds(QRect(20, 20, 1700, 1200));
    QTRY_VERIFY(panel()->scale() > 1.5);
    menuItem(window(), "ResetScreenLocation1")->trigger();
    QTRY_COMPARE(panel()->scale(), 1.0);
    QCOMPARE(window().bounds(),
             QRect(3, 3, app::MainWindow::kDefaultWidth, app::MainWindow::kDefaultHeight));
    QCOMPARE(pieces(), design);
}

void TestTableScale::lookReachesEveryPicture_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("fourColours");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("felt");
    using assets::CardBack;
    using assets::Felt;
    using assets::TableStyle;
    QTest::newRow("as it comes") << QStringList{} << false << int(CardBack::Blue)
                                 << int(TableStyle::Normal) << int(Felt::Green);
    QTest::newRow("four colours on blue felt")
        << QStringList{"FourColorDeck1", "BlueFelt1"} << true << int(CardBack::Blue)
        << int(TableStyle::Normal) << int(Felt::Blue);
    QTest::newRow("a dark table, red backs")
        << QStringList{"DarkTable1", "RedBack1"} << false << int(CardBack::Red)
        << int(TableStyle::Dark) << int(Felt::Green);
    QTest::newRow("high contrast, green backs, red felt")
        << QStringList{"RedFelt1", "GreenBack1", "HighContrast1"} << false << int(CardBack::Green)
        << int(TableStyle::HighContrast) << int(Felt::Red);
    QTest::newRow("back to normal")
        << QStringList{"HighContrast1", "NormalTable1"} << false << int(CardBack::Blue)
        << int(TableStyle::Normal) << int(Felt::Green);
}

// A look chosen in the menu reaches the cards on the grid, the waiting card's back, the board,
// the felt, the texts on it and the best-round window.
void TestTableScale::lookReachesEveryPicture()
{
    QFETCH(QStringList, items);
    QFETCH(bool, fourColours);
    QFETCH(int, back);
    QFETCH(int, style);
    QFETCH(int, felt);
    assets::TableLook look;
    look.fourColourDeck = fourColours;
    look.back = assets::CardBack(back);
    look.style = assets::TableStyle(style);
    look.felt = assets::Felt(felt);

    // A settings file of this test's own: the choices are saved at once.
    QTemporaryDir data;
    window().preferences().setPath(data.filePath(QStringLiteral("vorbellobby.ini")));
    feed("CMD_sendlogininfo+1");
    feed("CMD_newplayerinfo+1+Ann");
    feed("CMD_startgame+Ann+5+120++");
    feed("CMD_nextplayer+1+1+");
    feed("CMD_acard+1+14+");
    feed("CMD_placecard+1+23+25+14+0+f+1+");
    for (const QString& item : items)
        menuItem(window(), item)->trigger();
    QVERIFY(window().looks().look() == look);
    QApplication::processEvents();

    const auto grabbed = [](QWidget* w) {
        QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    const auto painted = [](QImage image) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    const qreal ratio = panel()->devicePixelRatioF() * panel()->scale();
    auto* square = element<QWidget>(window(), "image_card23");
    const QRect inside = QRect(QPoint(0, 0), square->size()).adjusted(8, 8, -8, -8);
    // Text is anti-aliased a level or two differently from one painting to the next; another
    // look differs by far more.
    const auto alike = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                if (qAbs(p.red() - q.red()) > 8 || qAbs(p.green() - q.green()) > 8 ||
                    qAbs(p.blue() - q.blue()) > 8 || qAbs(p.alpha() - q.alpha()) > 8)
                    return false;
            }
        return true;
    };
    QVERIFY(alike(grabbed(square).copy(inside),
                  painted(assets::paintCard(14, assets::CardSize::Big, ratio, look)).copy(inside)));
    auto* waiting = element<QWidget>(window(), "image_topcard");
    QVERIFY(alike(grabbed(waiting).copy(inside),
                  painted(assets::paintCard(0, assets::CardSize::Big, ratio, look)).copy(inside)));
    QCOMPARE(element(window(), "label_status")->palette().color(QPalette::WindowText),
             assets::highlightTextColour(look));
    QCOMPARE(element(window(), "label_playername1")->palette().color(QPalette::WindowText),
             assets::feltTextColour(look));
    // The felt shows between the pieces; its cloth is the look's colour, give or take its grain.
    const QColor cloth =
        grabbed(ground()).pixelColor(ground()->width() - 3, ground()->height() - 3);
    const QColor want = assets::feltColour(look);
    QVERIFY2(qAbs(cloth.red() - want.red()) + qAbs(cloth.green() - want.green()) +
                     qAbs(cloth.blue() - want.blue()) <
                 60,
             qPrintable(cloth.name() + " for " + want.name()));
    // The best-round window's board is the look's too.
    feed("CMD_endround+1+0+0+2+0+0+3+0+0+4+0+0+5+0+0+6+0+0");
    feed("CMD_thebestround+1+0+c+11+14");
    client::BestRoundWindow& best = program_->bestRoundWindow();
    QVERIFY(best.isVisible());
    const QImage board = grabbed(&best);
    const QImage expected = painted(assets::paintBestRoundBoard(best.devicePixelRatioF(), look));
    QCOMPARE(board.pixelColor(4, board.height() - 4),
             expected.pixelColor(4, expected.height() - 4));
}

QTEST_MAIN(TestTableScale)
#include "test_tablescale.moc"
