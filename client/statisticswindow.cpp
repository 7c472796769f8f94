/*
 * Shows statistics from a record file of played rounds in a dialog. Showing the window builds the
 * charts once if a chart maker can be had, then reload opens the file if needed, reads every round
 * summary into rounds_ and rebuilds the opponent list; refresh then runs the current period,
 * opponent and form filters through computeStatistics and fills the summary, the hands table and
 * chart, the opponents table, the best-grids gallery and the points chart. Changing a filter only
 * calls refresh, working from the cached summaries. The computed figures stay in shown_, so an
 * export writes exactly what is on screen.
 */
#include "client/statisticswindow.h"

#include "ai/tables/handrates.h"
#include "client/chartloader.h"
#include "client/chartmaker.h"
#include "client/gridgallery.h"
#include "client/roundlistmodel.h"
#include "records/csvexport.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quintara::client {

namespace {

// The most points a chart draws: more than its width in pixels shows nothing more.
constexpr int kChartPoints = 1500;

QTableWidget* numberTable(QWidget* parent, const char* name, const QStringList& headers)
{
    // The table starts with no rows and one column per header; rows are filled by refresh.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table instead of moving from cell to cell, so keyboard users can get past it.
    table->setTabKeyNavigation(false);
    return table;
}

// A cell of plain text (names come from other players).
QTableWidgetItem* cell(const QString& text, bool number = true)
{
    auto* item = new QTableWidgetItem(text);
    // Number cells are right-aligned; text cells such as names keep the default alignment.
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString percent(double share)
{
    // Shares under one percent get three decimals so rare hands do not read as zero. Example:
    // 0.0042 gives "0.420 %", while 0.25 gives "25.0 %", both in the user's locale.
    return QLocale().toString(share * 100, 'f', share < 0.01 ? 3 : 1) + QStringLiteral(" %");
}

QString handTitle(int hand)
{
    // QT_TRANSLATE_NOOP only marks the names for translation; tr translates them when returned.
    // The array is indexed by hand value, from Nothing up to RoyalFlush.
    static const char* const names[] = {QT_TRANSLATE_NOOP("StatisticsWindow", "Nothing"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Pair"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Two pair"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Three of a kind"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Straight"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Flush"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Full house"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Four of a kind"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Straight flush"),
                                        QT_TRANSLATE_NOOP("StatisticsWindow", "Royal flush")};
    // A hand value outside Nothing..RoyalFlush gives an empty title instead of reading past the
    // array.
    return hand >= Nothing && hand <= RoyalFlush
               ? StatisticsWindow::tr(names[static_cast<std::size_t>(hand)])
               : QString();
}

std::array<double, records::kHandKinds> expertShares()
{
    // The expert's shares come from a fixed rate table and are worked out again on each call.
    return records::handShares(ai::kExpertHandRates.lines);
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent, ChartMaker* charts)
    : QDialog(parent, Qt::Window), nowMs_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      charts_(charts), chartsTried_(charts != nullptr)
{
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(tr("Statistics"));

    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("combo_period"));
    period_->setAccessibleName(tr("Period"));
    period_->addItem(tr("All time"), static_cast<int>(records::Period::All));
    period_->addItem(tr("Last 7 days"), static_cast<int>(records::Period::Week));
    period_->addItem(tr("Last 30 days"), static_cast<int>(records::Period::Month));
    period_->addItem(tr("Last year"), static_cast<int>(records::Period::Year));
    opponent_ = new QComboBox(this);
    opponent_->setObjectName(QStringLiteral("combo_opponent"));
    opponent_->setAccessibleName(tr("Opponent"));
    form_ = new QComboBox(this);
    form_->setObjectName(QStringLiteral("combo_form"));
    form_->setAccessibleName(tr("Game form"));
    form_->addItem(tr("Every form"), QString());
    for (QStringView form : {records::kSoloForm, records::kTableForm, records::kDailyForm})
        form_->addItem(RoundListModel::formName(form.toString()), form.toString());
    export_ = new QPushButton(tr("&Export to CSV..."), this);
    export_->setObjectName(QStringLiteral("button_export"));
    auto* periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(period_);
    auto* opponentLabel = new QLabel(tr("&Opponent:"), this);
    opponentLabel->setBuddy(opponent_);
    auto* formLabel = new QLabel(tr("&Form:"), this);
    formLabel->setBuddy(form_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("label_summary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs_statistics"));
    chartProblem_ = new QLabel(this);
    chartProblem_->setTextFormat(Qt::PlainText);
    chartProblem_->setWordWrap(true);
    chartProblem_->hide();

    auto* pointsPage = new QWidget(tabs_);
    pointsPage->setObjectName(QStringLiteral("page_points"));
    // The points page gets an empty layout now; makeCharts adds the chart to it later through
    // pointsPage->layout().
    new QVBoxLayout(pointsPage);
    tabs_->addTab(pointsPage, tr("P&oints"));

    auto* handsPage = new QWidget(tabs_);
    handsPage->setObjectName(QStringLiteral("page_hands"));
    auto* handsLayout = new QVBoxLayout(handsPage);
    hands_ =
        numberTable(handsPage, "table_hands",
                    {tr("Hand"), tr("Your lines"), tr("Your share"), tr("The expert's share")});
    hands_->setAccessibleName(tr("Hands made"));
    handsLayout->addWidget(hands_);
    tabs_->addTab(handsPage, tr("&Hands"));

    opponents_ = numberTable(tabs_, "table_opponents",
                             {tr("Opponent"), tr("Rounds"), tr("Won"), tr("Lost"), tr("Tied"),
                              tr("Your points a round"), tr("Theirs")});
    opponents_->setAccessibleName(tr("Results against each opponent"));
    tabs_->addTab(opponents_, tr("Opponen&ts"));

    // The gallery is created without a parent because setWidget below makes the scroll area its
    // owner.
    gallery_ = new GridGallery;
    gallery_->setObjectName(QStringLiteral("gallery_best"));
    gallery_->setAccessibleName(tr("Best grids"));
    auto* scroll = new QScrollArea(tabs_);
    scroll->setWidget(gallery_);
    // The scroll area does not resize the gallery, so refresh sizes it to its own hint after each
    // change of entries.
    scroll->setWidgetResizable(false);
    tabs_->addTab(scroll, tr("&Best Grids"));

    auto* filters = new QHBoxLayout;
    filters->addWidget(periodLabel);
    filters->addWidget(period_);
    filters->addWidget(opponentLabel);
    filters->addWidget(opponent_, 1);
    filters->addWidget(formLabel);
    filters->addWidget(form_);
    filters->addStretch(1);
    filters->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(summary_);
    layout->addWidget(chartProblem_);
    layout->addWidget(tabs_, 1);

    for (QComboBox* box : {period_, opponent_, form_})
        connect(box, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);
    connect(export_, &QPushButton::clicked, this, &StatisticsWindow::exportAsked);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::setFilePath(const QString& path)
{
    path_ = path;
    // Dropping the open file makes the next reload open the new path.
    file_.reset();
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Charts are made before reload so that the refresh at its end finds them and fills them.
    makeCharts();
    reload();
}

void StatisticsWindow::makeCharts()
{
    // Loading a chart maker is tried only once; when it fails the problem is shown above the tabs
    // and every chart step is skipped while the tables still work.
    if (!chartsTried_) {
        chartsTried_ = true;
        QString problem;
        charts_ = loadChartMaker(&problem);
        chartProblem_->setText(problem);
        chartProblem_->setVisible(!charts_);
    }
    // An existing points chart means both charts were already made by an earlier showing.
    if (!charts_ || pointsChart_)
        return;
    // Tabs 0 and 1 are the points and hands pages, in the order the constructor added them.
    QWidget* pointsPage = tabs_->widget(0);
    pointsChart_ = charts_->makeTimeChart(pointsPage);
    pointsChart_->setObjectName(QStringLiteral("chart_points"));
    pointsChart_->setAccessibleName(tr("Points per round over time"));
    pointsPage->layout()->addWidget(pointsChart_);
    QWidget* handsPage = tabs_->widget(1);
    handsChart_ = charts_->makeBarChart(handsPage);
    handsChart_->setObjectName(QStringLiteral("chart_hands"));
    handsChart_->setAccessibleName(tr("Hands made, yours and the expert's"));
    handsChart_->setMinimumHeight(260);
    // The hands chart goes above the table and takes the spare height.
    static_cast<QVBoxLayout*>(handsPage->layout())->insertWidget(0, handsChart_, 1);
}

void StatisticsWindow::reload()
{
    // The file is opened only once; a missing path or file leaves no file, and the statistics come
    // from an empty list.
    if (!file_ && !path_.isEmpty() && QFileInfo::exists(path_)) {
        file_ = std::make_unique<records::RecordFile>(path_);
        file_->open();
    }
    // A file that failed to open yields no rounds; its problem is shown by refresh.
    rounds_ = file_ && file_->isOpen() ? file_->summaries() : QList<records::RoundSummary>{};
    const QString chosen = opponent_->currentData().toString();
    {
        // Blocking signals keeps clear and addItem from firing currentIndexChanged, each of which
        // would run refresh; refresh runs once at the end instead.
        const QSignalBlocker quiet(opponent_);
        opponent_->clear();
        opponent_->addItem(tr("Any opponent"), QString());
        for (const QString& name : records::opponentNames(rounds_))
            opponent_->addItem(name, name);
        // The earlier choice is found by its stored name; when that opponent is no longer listed
        // findData gives -1 and the choice falls back to index 0, "Any opponent".
        opponent_->setCurrentIndex(std::max(0, opponent_->findData(chosen)));
    }
    refresh();
}

records::StatisticsFilter StatisticsWindow::filter() const
{
    records::StatisticsFilter f;
    f.period = static_cast<records::Period>(period_->currentData().toInt());
    f.opponent = opponent_->currentData().toString();
    f.form = form_->currentData().toString();
    return f;
}

void StatisticsWindow::refresh()
{
    shown_ = records::computeStatistics(rounds_, filter(), nowMs_());
    const records::Statistics& s = shown_;
    // A file that would not open shows its problem in place of any figures.
    if (file_ && !file_->isOpen())
        summary_->setText(file_->problem());
    else if (s.rounds == 0)
        summary_->setText(rounds_.isEmpty() ? tr("No rounds are recorded yet: every round you "
                                                 "play from now on counts here.")
                                            : tr("No recorded round fits these choices."));
    else
        summary_->setText(tr("%n round(s), %1 finished: %2 points a round on average, %3 at best.",
                             nullptr, s.rounds)
                              .arg(s.finished)
                              .arg(QLocale().toString(s.mean, 'f', 1))
                              .arg(s.best));

    const auto mine = records::handShares(s.hands);
    const auto expert = expertShares();
    // One row fewer than there are hand kinds, because the loop starts at Pair and leaves Nothing
    // out; rows count from Pair while the shares are still indexed by hand value.
    hands_->setRowCount(records::kHandKinds - 1);
    QStringList categories;
    ChartBars yours{tr("You"), {}};
    ChartBars its{tr("The expert"), {}};
    for (int hand = Pair; hand <= RoyalFlush; ++hand) {
        const int row = hand - Pair;
        const auto i = static_cast<std::size_t>(hand);
        hands_->setItem(row, 0, cell(handTitle(hand), false));
        hands_->setItem(row, 1, cell(QString::number(s.hands[i])));
        hands_->setItem(row, 2, cell(percent(mine[i])));
        hands_->setItem(row, 3, cell(percent(expert[i])));
        categories.append(handTitle(hand));
        // The chart gets percentages, the same figures the table shows as text.
        yours.values.append(mine[i] * 100);
        its.values.append(expert[i] * 100);
    }

    opponents_->setRowCount(static_cast<int>(s.opponents.size()));
    for (int row = 0; row < opponents_->rowCount(); ++row) {
        const records::OpponentResults& o = s.opponents[row];
        // At least 1 so an opponent with no rounds divides by 1 rather than 0. Example: 135 own
        // points over 3 rounds gives 45.0.
        const double rounds = std::max(1, o.rounds);
        opponents_->setItem(row, 0, cell(o.name, false));
        opponents_->setItem(row, 1, cell(QString::number(o.rounds)));
        opponents_->setItem(row, 2, cell(QString::number(o.won)));
        opponents_->setItem(row, 3, cell(QString::number(o.lost)));
        opponents_->setItem(row, 4, cell(QString::number(o.tied)));
        opponents_->setItem(
            row, 5, cell(QLocale().toString(static_cast<double>(o.ownPoints) / rounds, 'f', 1)));
        opponents_->setItem(
            row, 6, cell(QLocale().toString(static_cast<double>(o.theirPoints) / rounds, 'f', 1)));
    }

    QList<GridGallery::Entry> best;
    // Best grids are fetched from the open file by round id; an id the file cannot find is
    // skipped.
    if (file_ && file_->isOpen())
        for (qint64 id : s.bestRounds)
            if (const auto round = file_->round(id))
                best.append({round->finalGrid,
                             tr("%n point(s), %1", nullptr, round->score)
                                 .arg(QLocale().toString(round->playedAt.toLocalTime().date(),
                                                         QLocale::ShortFormat))});
    gallery_->setEntries(best);
    gallery_->resize(gallery_->sizeHint());

    // The charts are filled only once made; the two point series go with the two legend names in
    // order, each thinned to at most kChartPoints points.
    if (charts_ && pointsChart_) {
        charts_->showTimeLines(
            pointsChart_, tr("Points per round"), tr("Points"),
            {tr("Round"), tr("Average of %n round(s)", nullptr, records::kMovingRounds)},
            {records::thinnedPoints(s.points, false, kChartPoints),
             records::thinnedPoints(s.points, true, kChartPoints)});
        charts_->showBars(handsChart_, tr("Lines making each hand"), tr("% of lines"), categories,
                          {yours, its});
    }
}

bool StatisticsWindow::exportTo(const QString& path, QString* problem)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, write or commit leaves any earlier file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(records::statisticsCsv(shown_, expertShares())) < 0 || !out.commit()) {
        // The reason is optional; a null `problem` gets only the false result.
        if (problem)
            *problem = tr("The statistics could not be saved in %1: %2")
                           .arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

void StatisticsWindow::exportAsked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Statistics"),
        QDir(folder).filePath(QStringLiteral("quintara-statistics.csv")), tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    QString problem;
    if (!exportTo(path, &problem))
        summary_->setText(problem);
}

} // namespace quintara::client
