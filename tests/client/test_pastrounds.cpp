#include "client/coachworker.h"
#include "client/pastroundswindow.h"
#include "client/replaygrid.h"
#include "records/recordfile.h"
#include "tests/records/roundsamples.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

using namespace quintara;
using client::CoachWorker;
using client::PastRoundsWindow;

namespace {

// A coach that thinks only when the test lets it, one placement per permit: its answer for
// placement i names square 55 for the expert and costs i tenths of a point (none for the first).
struct GatedCoach
{
    QSemaphore permits;
    std::atomic<int> refused{0};

    CoachWorker::Advise advise()
    {
        return [this](std::span<const int> cards, std::span<const int> cells,
                      const std::function<bool(const ai::Advice&)>& each) {
            for (std::size_t i = 0; i < cards.size(); ++i) {
                permits.acquire();
                ai::Advice a;
                a.card = cards[i];
                a.played = cells[i];
                a.expert = i == 0 ? cells[i] : 55;
                a.cost = static_cast<float>(i) / 10;
                if (!each(a)) {
                    ++refused;
                    return;
                }
            }
        };
    }
};

} // namespace

// Past Rounds: the list, the replay card by card, the coach's answers as they come and the
// round's costliest choices, with the coach on its own thread and dropped when the window closes.
class TestPastRounds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsAndReplaysRounds();
    void coachFillsInAndSummarizes();
    void closingDropsTheCoach();
    void noFileIsNoFile();

private:
    QString writeRounds(int count);

    std::unique_ptr<QTemporaryDir> dir_;
    QList<records::RoundRecord> written_;
};

void TestPastRounds::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    written_.clear();
}

void TestPastRounds::cleanup()
{
    dir_.reset();
}

QString TestPastRounds::writeRounds(int count)
{
    const QString path = dir_->filePath(QStringLiteral("rounds.sqlite"));
    records::RecordFile file(path);
    if (!file.open())
        return {};
    for (int i = 1; i <= count; ++i) {
        records::RoundRecord r = test::sampleRound(i, QStringLiteral("Ann"), 1 + 3 * i);
        r.seats[1].name = QStringLiteral("<b>Bob</b>");
        if (!file.addRound(r))
            return {};
        written_.append(r);
    }
    return path;
}

void TestPastRounds::listsAndReplaysRounds()
{
    const QString path = writeRounds(3);
    QVERIFY(!path.isEmpty());
    GatedCoach gate;
    auto* coach = new CoachWorker(nullptr, gate.advise());
    PastRoundsWindow window(nullptr, coach);
    coach->setParent(&window);
    window.setFilePath(path);
    window.show();

    auto* list = window.findChild<QTableView*>(QStringLiteral("list_rounds"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 3);
    // Newest first, the newest opened at its end; a name is its plain text.
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(list->model()->index(0, 2).data().toString(), QString::number(written_[2].score));
    QCOMPARE(list->model()->index(0, 3).data().toString(), QStringLiteral("<b>Bob</b>"));
    QCOMPARE(window.stepCount(), 26);
    QCOMPARE(window.step(), 26);
    auto* title = window.findChild<QLabel*>(QStringLiteral("label_round"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QVERIFY(title->text().contains(QStringLiteral("<b>Bob</b>")));

    // Another round from the list, then through it by the buttons, the slider and the keys.
    list->setCurrentIndex(list->model()->index(2, 0));
    QCOMPARE(window.step(), 26);
    auto* previous = window.findChild<QPushButton*>(QStringLiteral("button_previous"));
    auto* next = window.findChild<QPushButton*>(QStringLiteral("button_next"));
    auto* slider = window.findChild<QSlider*>(QStringLiteral("slider_step"));
    auto* grid = window.findChild<client::ReplayGrid*>(QStringLiteral("grid_replay"));
    auto* placement = window.findChild<QLabel*>(QStringLiteral("label_placement"));
    QVERIFY(!next->isEnabled());
    previous->click();
    QCOMPARE(window.step(), 25);
    QVERIFY(placement->text().contains(QStringLiteral("row 5, column 5")));
    slider->setValue(1);
    QCOMPARE(window.step(), 1);
    QVERIFY(!previous->isEnabled() || window.step() > 0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(window.step(), 2);
    QCOMPARE(slider->value(), 2);
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(window.step(), 0);
    QVERIFY(!previous->isEnabled());
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(window.step(), 5);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(window.step(), 26);
    QVERIFY(placement->text().contains(QStringLiteral("replaced")));
    QVERIFY(!grid->accessibleDescription().isEmpty());
    QVERIFY(!grid->accessibleName().isEmpty());

    QVERIFY(!window.openRound(written_.last().id + 10));
    QCOMPARE(window.stepCount(), 0);
    gate.permits.release(1000);
}

void TestPastRounds::coachFillsInAndSummarizes()
{
    const QString path = writeRounds(1);
    GatedCoach gate;
    auto* coach = new CoachWorker(nullptr, gate.advise());
    PastRoundsWindow window(nullptr, coach);
    coach->setParent(&window);
    window.setFilePath(path);
    window.show();
    auto* advice = window.findChild<QLabel*>(QStringLiteral("label_advice"));
    auto* summary = window.findChild<QLabel*>(QStringLiteral("label_summary"));
    window.showStep(2);
    QVERIFY(advice->text().contains(QStringLiteral("thinking")));

    // The first two answers: the shown card's advice appears as soon as it comes.
    gate.permits.release(2);
    QTRY_VERIFY(advice->text().contains(QStringLiteral("row 5, column 5")));
    QVERIFY(advice->text().contains(QStringLiteral("0.1")));
    window.showStep(1);
    QCOMPARE(advice->text(), QStringLiteral("The expert would have done the same."));
    QVERIFY(!window.coachDone());

    QSignalSpy done(coach, &CoachWorker::finished);
    gate.permits.release(24);
    QTRY_VERIFY(window.coachDone());
    QCOMPARE(done.size(), 1);
    // Costs of i tenths: the last three cards cost most. Card 26 went on square 11.
    const QStringList lines = summary->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith(QStringLiteral("card 26")));
    QVERIFY(lines[1].contains(QStringLiteral("row 1, column 1")));
    QVERIFY(lines[1].endsWith(QStringLiteral("2.5")));
    QVERIFY(lines[2].startsWith(QStringLiteral("card 25")));
    QVERIFY(lines[3].startsWith(QStringLiteral("card 24")));
}

void TestPastRounds::closingDropsTheCoach()
{
    const QString path = writeRounds(2);
    GatedCoach gate;
    auto* coach = new CoachWorker(nullptr, gate.advise());
    QSignalSpy advised(coach, &CoachWorker::advised);
    {
        PastRoundsWindow window(nullptr, coach);
        coach->setParent(&window);
        window.setFilePath(path);
        window.show();
        gate.permits.release(3);
        QTRY_COMPARE(advised.size(), 3);
        window.close();
        // The worker learns at its next placement that nobody wants it, and stops there.
        gate.permits.release(1);
        QTRY_COMPARE(gate.refused.load(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(advised.size(), 3);
        QVERIFY(!window.coachDone());

        // Opened again, the round is thought out afresh, to its end.
        window.show();
        gate.permits.release(26);
        QTRY_VERIFY(window.coachDone());
        QCOMPARE(advised.size(), 3 + 26);
    }
}

void TestPastRounds::noFileIsNoFile()
{
    const QString path = dir_->filePath(QStringLiteral("none.sqlite"));
    PastRoundsWindow window;
    window.setFilePath(path);
    window.show();
    QCOMPARE(window.findChild<QTableView*>(QStringLiteral("list_rounds"))->model()->rowCount(), 0);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_round"))->text().isEmpty());
    // Looking creates nothing.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestPastRounds)
#include "test_pastrounds.moc"
