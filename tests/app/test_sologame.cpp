/*
 * Plays whole solo games against Klot through the real program window, with clocks sped up by a
 * time scale and a fixed host seed, clicking squares as a player would and checking the labels,
 * sounds, tally and notices the window reports. Each test builds an app::Program with no port and
 * a presence port nothing answers, hands the window context recorders for sounds, tally or
 * notices, starts it, and then polls the event loop under a time cap, placing a card whenever the
 * own seat has one waiting. Afterwards the round record file is read back and checked placement by
 * placement against scoring computed independently with scoreGrid. The Past Rounds window is also
 * opened and its coach awaited. The day's deal test compares the told result with ai::expertScore
 * on the same cards.
 */
#include "ai/coach.h"
#include "app/dailydealcontrol.h"
#include "app/hintcontrol.h"
#include "app/recordwindows.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/pastroundswindow.h"
#include "client/roundrecorder.h"
#include "records/recordfile.h"
#include "rules/cards.h"
#include "rules/dailydeal.h"
#include "rules/grid.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using namespace quintara;
using namespace quintara::test;

// A whole solo game against Klot, started from START GAME and played by clicks on the squares,
// with fast clocks: what the player sees along the way.
class TestSoloGame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test in declaration order, so this one sees a process in
    // which no earlier test has loaded the audio libraries.
    void soundsLoadAtTheFirstSound();
    void wholeGameByClicks();
    void unusableRecordIsToldAndTheGamePlaysOn();
    void daysDealIsTheDatesAndComparedWithTheExpert();

private:
    // Rebuilds the grid from the card images the window shows, so scores can be checked against
    // what the player actually sees.
    Grid shownGrid(QWidget& window) const;
    // Places the waiting cards row by row, the last one onto square 11, until the game is over.
    static void playRowByRow(app::Program& program, int cards);
    // Reads the record file back and checks every round against the game's totals.
    static void checkRecordedGame(const QString& path, int rounds, int total, int klotTotal);
    // Opens View, Past Rounds and waits for its coach to finish.
    static void checkPastRounds(app::Program& program, int rounds);
};

namespace {

// The recorder's clock: each reading a quarter of a second after the one before.
client::RoundRecorder::Clock steppingClock()
{
    // One shared counter drives both readings, so any call to either adds 250: the first reading
    // is 250 ms, the next 500, and so on. This keeps recorded times strictly rising, which
    // checkRecordedGame relies on.
    auto ticks = std::make_shared<qint64>(0);
    const QDateTime start(QDate(2026, 12, 17), QTime(9, 30), Qt::UTC);
    // The first function gives elapsed milliseconds and the second a wall time offset from start
    // by the same count.
    return {[ticks] { return *ticks += 250; },
            [ticks, start] { return start.addMSecs(*ticks += 250); }};
}

} // namespace

// Empty squares come back as 0, matching a fresh Grid, so the result can be scored and compared
// directly.
Grid TestSoloGame::shownGrid(QWidget& window) const
{
    Grid grid;
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c) {
            // Each square's image is named image_card plus its cell code; square names such as
            // image_card11 and image_card55 are clicked the same way below.
            const int card = element<client::CardImage>(
                                 window, QStringLiteral("image_card%1").arg(cellCode(r, c)))
                                 ->card();
            // A negative card means the image shows no card; it is stored as 0.
            grid.set(r, c, card < 0 ? 0 : card);
        }
    return grid;
}

// The sound part and the audio libraries it brings load at the first sound, not with the window,
// and a solo start makes none.
void TestSoloGame::soundsLoadAtTheFirstSound()
{
    // Reads the process's Linux memory map to see whether the Qt Multimedia library has been
    // loaded.
    const auto audioLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    };
    QVERIFY(!audioLoaded());
    client::ClientOptions options;
    options.port = 0;
    options.presencePort = 1; // nothing listens there
    // The --solo argument starts a solo table without a click; the chat's connected line shows it
    // is ready.
    app::Program program(options, {QStringLiteral("--solo")});
    app::MainWindow& window = program.mainWindow();
    program.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        window.chat().toPlainText().contains(QStringLiteral("You are Connected.")), 10000);
    QVERIFY(menuItem(window, "StartGame1")->isEnabled());
    // Being connected with START GAME enabled must still not have loaded the audio.
    QVERIFY(!audioLoaded());
    // The first sound played is what brings the library in.
    window.context().playSound(QStringLiteral("tick"));
    QVERIFY(audioLoaded());
}

void TestSoloGame::wholeGameByClicks()
{
    client::ClientOptions options;
    options.port = 0;
    // A time scale of 0.05 runs the game clocks at a twentieth of their length; the fixed host
    // seed makes each run deal the same way.
    options.timeScale = 0.05;
    options.hostSeed = 11;
    options.presencePort = 1; // nothing listens there
    app::Program program(options, {});
    app::MainWindow& window = program.mainWindow();
    RecordedSounds sounds;
    RecordedTally tally;
    // Sounds and the win tally go to recorders so they can be counted after the game.
    window.context().setSounds(&sounds);
    window.context().setTally(&tally);
    QTemporaryDir records;
    const QString recordPath = records.filePath(QStringLiteral("rounds.sqlite"));
    // The record file lives in a temporary folder that is removed at the end of the test.
    program.recorder().setFilePath(recordPath);
    // The stepping clock makes placement times strictly increasing, which the record check
    // requires.
    program.recorder().setClock(steppingClock());
    program.start();

    // The loading line is in the chat straight after start, before the connection is made.
    QVERIFY(
        window.chat().toPlainText().contains(QStringLiteral("Loading Solo Game... Please wait.")));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window, "label_playername1"), QStringLiteral("You"), 10000);
    QVERIFY(window.context().state.isHost);
    QCOMPARE(window.context().state.playerName, QStringLiteral("You"));
    QVERIFY(window.chat().toPlainText().contains(QStringLiteral("You are Connected.")));
    QVERIFY(menuItem(window, "StartGame1")->isEnabled());
    QVERIFY(element<QWidget>(window, "button_start")->isVisible());
    // Arrivals at a solo table are silent, so nothing loads the sounds before the game starts.
    QCOMPARE(sounds.played, QStringList{});

    // START GAME opens the options dialog, whose play-to-score defaults to 5 rounds.
    click(window, "button_start");
    QVERIFY(program.optionsDialog().isVisible());
    QCOMPARE(element<QLineEdit>(program.optionsDialog(), "edit_playtoscore")->text(),
             QStringLiteral("5"));
    // The dialog has its own button_start, separate from the window's.
    QTest::mouseClick(program.optionsDialog().findChild<QWidget*>(QStringLiteral("button_start")),
                      Qt::LeftButton);
    QVERIFY(!program.optionsDialog().isVisible());

    auto* winnerPanel = element<QWidget>(window, "panel_winner");
    auto* replace = element<QWidget>(window, "image_replace");
    const client::BoardView& board = window.game().board();
    const client::ClientState& me = window.context().state;
    // The timer label reads, for example, "Time: 1:05".
    const QRegularExpression clockForm(QStringLiteral("^Time: \\d:\\d\\d$"));
    // Captures who had the best round and their points, e.g. "Klot scored: 14" gives Klot and 14.
    const QRegularExpression bestForm(QStringLiteral("^(You|Klot) scored: (\\d+)$"));

    // Round last seen, cards placed in it, replacements made, rounds whose scoring was checked and
    // rounds whose best-round window was checked.
    int round = 0;
    int placements = 0;
    int replacementsSeen = 0;
    int roundsChecked = 0;
    int bestRoundsSeen = 0;
    QString lastBest;
    QElapsedTimer clock;
    clock.start();
    // The loop only acts between short waits that let the host and Klot's timers run.
    while (!winnerPanel->isVisible()) {
        QVERIFY2(clock.elapsed() < 120000, "the game did not end");
        QTest::qWait(1);

        const QString roundText = textOf(window, "label_roundnum");
        // The second word of "Round: 3 of 5" is the round number, 3.
        const int shownRound = roundText.section(QLatin1Char(' '), 1, 1).toInt();
        // A new round counts only once it is the player's turn; then the placement count resets
        // and the replace image must be back while the best-round window and both bonus labels are
        // cleared.
        if (shownRound != round && textOf(window, "label_status") == QLatin1String("Your Turn.")) {
            round = shownRound;
            placements = 0;
            QCOMPARE(roundText, QStringLiteral("Round: %1 of 5").arg(round));
            QVERIFY(replace->isVisible());
            QVERIFY(!program.bestRoundWindow().isVisible());
            for (int seat = 1; seat <= 2; ++seat)
                QCOMPARE(textOf(window, QStringLiteral("label_bonus%1").arg(seat)), QString());
        }
        QVERIFY(textOf(window, "label_timer").contains(clockForm));

        // Acts only on the player's own turn with a card waiting to be placed.
        if (me.currentPlayer == me.ownSeat && board.state().waitingCard != 0) {
            // Cards left falls by one per placement, starting from kCardsPerRound.
            QCOMPARE(textOf(window, "label_cardcount"),
                     QStringLiteral("Cards Left: %1").arg(kCardsPerRound - placements));
            QCOMPARE(element<client::CardImage>(window, "image_topcard")->card(),
                     board.state().waitingCard);
            // Fill the squares in reading order, and use the replacement on the fourth card.
            int cell = 0;
            // The fifth card goes onto square 11, which the reading-order fill has already used,
            // so this placement is the round's replacement.
            if (placements == 4) {
                cell = 11;
            } else {
                // Finds the first empty square, row by row and column by column.
                for (int r = 1; r <= kGridSize && !cell; ++r)
                    for (int c = 1; c <= kGridSize && !cell; ++c)
                        if (board.state().board.at(r, c) == 0)
                            cell = cellCode(r, c);
            }
            QVERIFY(cell);
            const int sentBefore = placements;
            click(window, QStringLiteral("image_card%1").arg(cell));
            ++placements;
            // After a click the current player is 0 until the host answers, which is why the next
            // click is ignored.
            QCOMPARE(me.currentPlayer, 0);
            // A second click before the host answers asks for nothing more.
            click(window, QStringLiteral("image_card55"));
            QCOMPARE(placements, sentBefore + 1);
            // Just after the replacement the replace image hides, and the replace sound has played
            // once per round so far.
            if (placements == 5) {
                QTRY_VERIFY(!replace->isVisible());
                ++replacementsSeen;
                QCOMPARE(sounds.played.count(QStringLiteral("replace")), replacementsSeen);
            }
        }

        // Once per round, as soon as this-turn's score shows, the grid is full and each line label
        // and the round score are compared with scoreGrid on the shown grid.
        if (roundsChecked < round && !textOf(window, "label_thisturn").isEmpty()) {
            const Grid grid = shownGrid(window);
            QVERIFY(grid.isFull());
            const LineScores score = scoreGrid(grid);
            for (int line = 1; line <= kLineCount; ++line)
                QCOMPARE(textOf(window, QStringLiteral("label_line%1").arg(line)),
                         QString::number(score.lineAt(line)));
            QCOMPARE(textOf(window, "label_thisturn"), QString::number(score.roundScore));
            // The own bonus shows "+N" only for a positive score: 12 gives "+12", and 0 leaves it
            // empty.
            QCOMPARE(textOf(window, "label_bonus1"),
                     score.roundScore > 0 ? QStringLiteral("+%1").arg(score.roundScore)
                                          : QString());
            QCOMPARE(element<client::CardImage>(window, "image_topcard")->card(), 0);
            roundsChecked = round;
        }

        // The best-round window is checked once per round, or again if its text changes within the
        // round.
        if (program.bestRoundWindow().isVisible()) {
            const QString best = textOf(program.bestRoundWindow(), "label_pname");
            if (best != lastBest || bestRoundsSeen < round) {
                const auto m = bestForm.match(best);
                QVERIFY2(m.hasMatch(), qPrintable(best));
                // "You" is seat 1 and Klot seat 2; that seat's bonus label must show the same
                // points.
                const int seat = m.captured(1) == QLatin1String("You") ? 1 : 2;
                const int points = m.captured(2).toInt();
                QTRY_COMPARE(textOf(window, "label_status"), QStringLiteral("Round is Over"));
                QCOMPARE(textOf(window, QStringLiteral("label_bonus%1").arg(seat)),
                         points > 0 ? QStringLiteral("+%1").arg(points) : QString());
                lastBest = best;
                bestRoundsSeen = round;
            }
        }
    }

    QVERIFY(round >= 5);
    QCOMPARE(roundsChecked, round);
    // Each round had exactly one replacement.
    QCOMPARE(replacementsSeen, round);
    QCOMPARE(textOf(window, "label_status"), QStringLiteral("Game Over!"));
    const int mine = textOf(window, "label_score1").toInt();
    const int klot = textOf(window, "label_score2").toInt();
    // The final scores must differ, so there is a single winner to name.
    QVERIFY(mine != klot);
    const QString expected = mine > klot ? QStringLiteral("You have Won the Game!")
                                         : QStringLiteral("Klot has Won the Game!");
    QCOMPARE(textOf(window, "label_winner1"), expected);
    QCOMPARE(textOf(window, "label_winner2"), expected);
    QVERIFY(window.chat().toPlainText().contains(expected));
    QVERIFY(element<QWidget>(window, "button_start")->isVisible());
    // The tally holds one game: whether the player won and the winner's name.
    QCOMPARE(tally.games.size(), 1);
    QCOMPARE(tally.games[0].first, mine > klot);
    QCOMPARE(tally.games[0].second, mine > klot ? QStringLiteral("You") : QStringLiteral("Klot"));
    QVERIFY(!tally.highest.isEmpty());
    for (const char* name : {"turn", "placecard", "roundover", "winner"})
        QVERIFY2(sounds.played.contains(QLatin1String(name)), name);
    QCOMPARE(sounds.played.last(), QStringLiteral("winner"));
    // The turn sound plays once per round, at its start.
    QCOMPARE(sounds.played.count(QStringLiteral("turn")), round);
    checkRecordedGame(recordPath, round, mine, klot);
    checkPastRounds(program, round);
}

// View, Past Rounds: the game's rounds listed, the newest replayed with the expert as coach.
void TestSoloGame::checkPastRounds(app::Program& program, int rounds)
{
    auto* item = program.mainWindow().findChild<QAction*>(QStringLiteral("PastRounds1"));
    QVERIFY(item);
    item->trigger();
    client::PastRoundsWindow* window = program.recordWindows().pastRounds();
    QVERIFY(window && window->isVisible());
    auto* list = window->findChild<QTableView*>(QStringLiteral("list_rounds"));
    // One row per recorded round.
    QCOMPARE(list->model()->rowCount(), rounds);
    // The newest round is shown in one step per placement.
    QCOMPARE(window->stepCount(), kCardsPerRound);
    // The coach works through the round in the background and may need up to a minute.
    QTRY_VERIFY_WITH_TIMEOUT(window->coachDone(), 60000);
    // The fifth card replaced the first: the coach has a word on it either way.
    window->showStep(5);
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("label_advice"))->text().isEmpty());
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("label_summary"))->text().isEmpty());
    window->close();
}

// Every round of the game read back from the record file: what the window showed, placement by
// placement.
void TestSoloGame::checkRecordedGame(const QString& path, int rounds, int total, int klotTotal)
{
    records::RecordFile file(path);
    // On failure the message shows why the file could not be opened.
    QVERIFY2(file.open(), qPrintable(file.problem()));
    const QList<records::RoundRecord> recorded = file.rounds();
    QCOMPARE(recorded.size(), rounds);
    int sum = 0;
    for (int i = 0; i < rounds; ++i) {
        const records::RoundRecord& r = recorded[i];
        QCOMPARE(r.roundNumber, i + 1);
        QCOMPARE(r.form, records::kSoloForm.toString());
        QCOMPARE(r.player, QStringLiteral("You"));
        QCOMPARE(r.ownSeat, 1);
        QCOMPARE(r.roundsPerGame, 5);
        QCOMPARE(r.klotSkill, QStringLiteral("classic"));
        QCOMPARE(r.klotSpeedMs, 1000);
        // Every round belongs to the same game, so all share its start time.
        QCOMPARE(r.gameStarted, recorded.first().gameStarted);
        QVERIFY(r.playedAt > r.gameStarted);
        QCOMPARE(r.deal.size(), kCardsPerRound);
        QCOMPARE(r.placements.size(), kCardsPerRound);
        QVERIFY(r.finished);
        // The grid is rebuilt from empty by replaying the placements in order.
        Grid grid;
        qint64 before = 0;
        for (int n = 0; n < kCardsPerRound; ++n) {
            const records::Placement& p = r.placements[n];
            // Cards are placed in the order they were dealt.
            QCOMPARE(p.card, r.deal[n]);
            // The fifth card went onto square 11: the replacement.
            QCOMPARE(p.replaced != 0, n == 4);
            // The replaced card must be what the square held before, which is 0 for every square
            // but the replaced one.
            QCOMPARE(p.replaced, grid.at(cellRow(p.cell), cellColumn(p.cell)));
            // Placement times must rise strictly from one placement to the next.
            QVERIFY(p.atMs > before);
            before = p.atMs;
            grid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
        }
        QVERIFY(grid == r.finalGrid);
        const LineScores score = scoreGrid(grid);
        for (int line = 1; line <= kLineCount; ++line)
            QCOMPARE(r.linePoints(line), score.lineAt(line));
        QCOMPARE(r.score, score.roundScore);
        QCOMPARE(r.seats.size(), 2);
        QCOMPARE(r.seats[0].name, QStringLiteral("You"));
        QVERIFY(r.seats[0].own);
        // The own seat's points equal the round score, and its total is the running sum, e.g.
        // rounds of 10 and 7 give totals 10 and 17.
        QCOMPARE(r.seats[0].points, r.score);
        QCOMPARE(r.opponents(), QStringList{QStringLiteral("Klot")});
        sum += r.score;
        QCOMPARE(r.seats[0].total, sum);
    }
    // The last round's totals must match the final score labels.
    QCOMPARE(recorded.last().seats[0].total, total);
    QCOMPARE(recorded.last().seats[1].total, klotTotal);
}

// A record file that cannot be written is said once, in plain words, and the round and the game
// go on.
void TestSoloGame::unusableRecordIsToldAndTheGamePlaysOn()
{
    client::ClientOptions options;
    options.port = 0;
    options.timeScale = 0.05;
    options.hostSeed = 5;
    options.presencePort = 1;
    app::Program program(options, {});
    app::MainWindow& window = program.mainWindow();
    RecordedNotices notices;
    RecordedTally tally;
    window.context().setNotifier(&notices);
    window.context().setTally(&tally);
    QTemporaryDir records;
    // A folder where the file would go.
    QVERIFY(QDir(records.path()).mkdir(QStringLiteral("rounds.sqlite")));
    // The path names a folder, so the recorder cannot open the file there.
    program.recorder().setFilePath(records.filePath(QStringLiteral("rounds.sqlite")));
    program.start();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window, "label_playername1"), QStringLiteral("You"), 10000);
    click(window, "button_start");
    // A two-round game keeps this test short.
    element<QLineEdit>(program.optionsDialog(), "edit_playtoscore")->setText(QStringLiteral("2"));
    QTest::mouseClick(program.optionsDialog().findChild<QWidget*>(QStringLiteral("button_start")),
                      Qt::LeftButton);

    auto* winnerPanel = element<QWidget>(window, "panel_winner");
    const client::BoardView& board = window.game().board();
    const client::ClientState& me = window.context().state;
    QElapsedTimer clock;
    clock.start();
    int placed = 0;
    while (!winnerPanel->isVisible()) {
        QVERIFY2(clock.elapsed() < 60000, "the game did not end");
        QTest::qWait(1);
        // Waits while a placement is already sent, so each card is clicked once.
        if (me.currentPlayer != me.ownSeat || board.state().waitingCard == 0 ||
            board.placementWaiting())
            continue;
        // Row by row, and the last card replaces the first.
        int cell = 0;
        for (int r = 1; r <= kGridSize && !cell; ++r)
            for (int c = 1; c <= kGridSize && !cell; ++c)
                if (board.state().board.at(r, c) == 0)
                    cell = cellCode(r, c);
        // A full grid means the last card, which replaces square 11.
        if (!cell)
            cell = 11;
        click(window, QStringLiteral("image_card%1").arg(cell));
        ++placed;
    }
    // Two rounds of kCardsPerRound placements each.
    QCOMPARE(placed, 2 * kCardsPerRound);
    QCOMPARE(tally.games.size(), 1);
    // Failed recording is reported once for the whole game, not once per round or placement.
    QCOMPARE(notices.errors.size(), 1);
    QVERIFY2(
        notices.errors.first().startsWith(QStringLiteral("Your rounds cannot be recorded in ")),
        qPrintable(notices.errors.first()));
    QVERIFY(notices.errors.first().contains(QStringLiteral("The game plays on")));
}

// Same loop as the unusable-record test, counting every placement until the winner panel shows.
void TestSoloGame::playRowByRow(app::Program& program, int cards)
{
    app::MainWindow& window = program.mainWindow();
    auto* winnerPanel = element<QWidget>(window, "panel_winner");
    const client::BoardView& board = window.game().board();
    const client::ClientState& me = window.context().state;
    QElapsedTimer clock;
    clock.start();
    int placed = 0;
    while (!winnerPanel->isVisible()) {
        QVERIFY2(clock.elapsed() < 60000, "the game did not end");
        QTest::qWait(1);
        if (me.currentPlayer != me.ownSeat || board.state().waitingCard == 0 ||
            board.placementWaiting())
            continue;
        int cell = 0;
        for (int r = 1; r <= kGridSize && !cell; ++r)
            for (int c = 1; c <= kGridSize && !cell; ++c)
                if (board.state().board.at(r, c) == 0)
                    cell = cellCode(r, c);
        if (!cell)
            cell = 11;
        click(window, QStringLiteral("image_card%1").arg(cell));
        ++placed;
    }
    // Fails if the game took a different number of placements than asked.
    QCOMPARE(placed, cards);
}

// File > Play the Day's Deal deals the date's cards in a one-round game, records it as the day's
// deal and tells the player how the expert does on the same cards and how the days add up.
void TestSoloGame::daysDealIsTheDatesAndComparedWithTheExpert()
{
    client::ClientOptions options;
    options.port = 0;
    options.timeScale = 0.05;
    options.hostSeed = 3;
    options.presencePort = 1;
    app::Program program(options, {});
    app::MainWindow& window = program.mainWindow();
    RecordedNotices notices;
    window.context().setNotifier(&notices);
    QTemporaryDir records;
    const QString recordPath = records.filePath(QStringLiteral("rounds.sqlite"));
    program.recorder().setFilePath(recordPath);
    // A fixed clock makes the day's deal the same on every run.
    program.dailyDeal().setClock(
        [] { return QDateTime(QDate(2026, 12, 17), QTime(23, 59), Qt::UTC); });
    program.start();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(window, "label_playername1"), QStringLiteral("You"), 10000);

    // The round's deal is the first kCardsPerRound cards of the day's deck.
    const auto deck = dailyDeck("2026-12-17");
    const std::vector<int> deal(deck.begin(), deck.begin() + kCardsPerRound);
    // The expert's score on those cards is what the notice must quote.
    const int expert = ai::expertScore(deal);
    // The same day's deal is played twice, so the second play has a previous best.
    for (int play = 1; play <= 2; ++play) {
        menuItem(window, "DailyDeal1")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(textOf(window, "label_roundnum"), QStringLiteral("Round: 1 of 1"),
                                  10000);
        QTRY_COMPARE(window.game().board().state().waitingCard, deal[0]);
        // Alone at the player's own table: a hint for the first card of the second play, and
        // the record says so.
        QAction* hint = menuItem(window, "Hint1");
        QVERIFY(hint->isEnabled());
        if (play == 2) {
            // The spy catches the hint text the hint control sends.
            QSignalSpy told(&program.hint(), &app::HintControl::hintTold);
            hint->trigger();
            QTRY_COMPARE(told.size(), 1);
            const QString text = told.first().first().toString();
            QVERIFY2(text.startsWith(QStringLiteral("Hint: the expert puts the ")),
                     qPrintable(text));
            QVERIFY(window.chat().toPlainText().contains(text));
        }
        playRowByRow(program, kCardsPerRound);
        // One notice per finished day's deal.
        QTRY_COMPARE(notices.notices.size(), play);
        const QString told = notices.notices.last();
        QVERIFY2(told.startsWith(QStringLiteral("The day's deal of 2026-12-17: you scored ")),
                 qPrintable(told));
        QVERIFY2(
            told.contains(QStringLiteral("the expert scores %1 on the same cards.").arg(expert)),
            qPrintable(told));
        // Playing the same day twice still counts as one day played.
        QVERIFY(told.contains(QStringLiteral("Days played: 1.")));
        // A previous best exists only on the second play.
        QCOMPARE(told.contains(QStringLiteral("Your best on this deal before: ")), play == 2);
    }
    QVERIFY(notices.errors.isEmpty());

    records::RecordFile file(recordPath);
    QVERIFY(file.open());
    const QList<records::RoundRecord> rounds = file.rounds();
    // Both plays are recorded as day's deals with that day and the same cards.
    QCOMPARE(rounds.size(), 2);
    for (const records::RoundRecord& r : rounds) {
        QCOMPARE(r.form, records::kDailyForm.toString());
        QCOMPARE(r.dailyDate, QStringLiteral("2026-12-17"));
        QCOMPARE(r.roundsPerGame, 1);
        QCOMPARE(r.deal, QList<int>(deal.begin(), deal.end()));
    }
    QVERIFY(!rounds[0].hintUsed);
    // Only the second play asked for a hint.
    QVERIFY(rounds[1].hintUsed);
    // A game after it is an ordinary one again, with shuffled cards.
    click(window, "button_start");
    element<QLineEdit>(program.optionsDialog(), "edit_playtoscore")->setText(QStringLiteral("1"));
    QTest::mouseClick(program.optionsDialog().findChild<QWidget*>(QStringLiteral("button_start")),
                      Qt::LeftButton);
    // Waits until the new game's first card is waiting.
    QTRY_VERIFY(window.game().board().state().waitingCard != 0);
    playRowByRow(program, kCardsPerRound);
    const QList<records::RoundRecord> all = file.rounds();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.last().form, records::kSoloForm.toString());
    QVERIFY(all.last().dailyDate.isEmpty());
    // The ordinary game shuffles, so its deal differs from the day's.
    QVERIFY(all.last().deal != rounds.first().deal);
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class sits in this file.
QTEST_MAIN(TestSoloGame)
#include "test_sologame.moc"
