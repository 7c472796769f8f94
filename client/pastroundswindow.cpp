/*
 * Lists the rounds kept in a record file and replays the chosen one card by card, with advice from
 * a CoachWorker. reload opens the file the first time it is needed, fills the list model and
 * selects a row. Choosing a row calls openRound, which loads the round, builds the replay, makes
 * one empty advice slot per placement and starts the coach under a new ticket. showStep is the one
 * place that updates the grid, slider, buttons and texts for step_. onAdvised and onCoachFinished
 * fill in the advice and refresh the view, ignoring any stale ticket. Showing the window reloads
 * it, and hiding it stops the coach.
 */
#include "client/pastroundswindow.h"

#include "client/coachworker.h"
#include "client/labels.h"
#include "client/replaygrid.h"
#include "client/roundlistmodel.h"
#include "records/recordfile.h"
#include "rules/cards.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>

namespace quintara::client {

namespace {

// The label wraps its text and lets it be selected with the mouse or the keyboard.
QLabel* textLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names in it come from other players: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QString squareName(int cell)
{
    return PastRoundsWindow::tr("row %1, column %2").arg(cellRow(cell)).arg(cellColumn(cell));
}

// Uses the user's locale with one decimal: 3 prints as "3.0" in an English locale.
QString pointsText(float points)
{
    return QLocale().toString(static_cast<double>(points), 'f', 1);
}

} // namespace

// With no coach passed in, the window makes its own as a child.
PastRoundsWindow::PastRoundsWindow(QWidget* parent, CoachWorker* coach)
    : QDialog(parent, Qt::Window), model_(new RoundListModel(this)),
      coach_(coach ? coach : new CoachWorker(this))
{
    setObjectName(QStringLiteral("pastrounds"));
    setWindowTitle(tr("Past Rounds"));

    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("list_rounds"));
    list_->setAccessibleName(tr("Recorded rounds"));
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the list instead of stepping through its cells.
    list_->setTabKeyNavigation(false);
    list_->setMinimumWidth(420);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PastRoundsWindow::onRowChosen);

    title_ = textLabel(this, "label_round");
    grid_ = new ReplayGrid(this);
    grid_->setObjectName(QStringLiteral("grid_replay"));
    grid_->setAccessibleName(tr("Grid of the round"));
    legend_ = textLabel(this, "label_legend");
    legend_->setText(tr("Solid frame: the card just placed. Dashed frame: where the expert would "
                        "have put it."));

    previous_ = new QPushButton(tr("&Previous"), this);
    previous_->setObjectName(QStringLiteral("button_previous"));
    next_ = new QPushButton(tr("&Next"), this);
    next_->setObjectName(QStringLiteral("button_next"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("slider_step"));
    slider_->setAccessibleName(tr("Card of the round"));
    // The page keys jump kGridSize placements at a time.
    slider_->setPageStep(kGridSize);
    position_ = textLabel(this, "label_step");
    placement_ = textLabel(this, "label_placement");
    advice_ = textLabel(this, "label_advice");
    advice_->setAccessibleName(tr("The expert's advice"));
    summary_ = textLabel(this, "label_summary");
    summary_->setAccessibleName(tr("Costliest choices"));

    connect(previous_, &QPushButton::clicked, this, [this] { showStep(step_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showStep(step_ + 1); });
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Only moves to a different step reach showStep. showStep sets the value itself with
        // signals blocked.
        if (value != step_)
            showStep(value);
    });
    connect(grid_, &ReplayGrid::moveRequested, this,
            [this](int steps) { showStep(step_ + steps); });
    connect(coach_, &CoachWorker::advised, this, &PastRoundsWindow::onAdvised);
    connect(coach_, &CoachWorker::finished, this, &PastRoundsWindow::onCoachFinished);

    auto* steps = new QHBoxLayout;
    steps->addWidget(previous_);
    steps->addWidget(slider_, 1);
    steps->addWidget(next_);
    auto* replay = new QVBoxLayout;
    replay->addWidget(title_);
    replay->addWidget(grid_, 0, Qt::AlignHCenter);
    replay->addWidget(legend_);
    replay->addLayout(steps);
    replay->addWidget(position_);
    replay->addWidget(placement_);
    replay->addWidget(advice_);
    replay->addWidget(summary_);
    replay->addStretch(1);
    auto* panes = new QHBoxLayout;
    panes->addWidget(list_, 1);
    panes->addLayout(replay);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);

    setTabOrder(list_, grid_);
    setTabOrder(grid_, previous_);
    setTabOrder(previous_, slider_);
    setTabOrder(slider_, next_);
    // With no replay yet the count is 0, so the grid is empty and the step controls are disabled.
    showStep(0);
}

PastRoundsWindow::~PastRoundsWindow() = default;

void PastRoundsWindow::setFilePath(const QString& path)
{
    path_ = path;
    // Dropping the file makes the next reload open the new path.
    file_.reset();
}

void PastRoundsWindow::reload()
{
    // The shown round's id is remembered so that it stays selected after a reload if it is still
    // listed.
    const qint64 shown = round_ ? round_->id : 0;
    QList<records::RoundSummary> rounds;
    // A player who has recorded nothing yet gets no empty file made by looking.
    if (!file_ && !path_.isEmpty() && QFileInfo::exists(path_)) {
        file_ = std::make_unique<records::RecordFile>(path_);
        if (!file_->open())
            title_->setText(file_->problem());
    }
    if (file_ && file_->isOpen())
        rounds = file_->summaries();
    model_->setRounds(std::move(rounds));
    if (model_->rowCount() == 0) {
        title_->setText(file_ && !file_->isOpen()
                            ? file_->problem()
                            : tr("No rounds are recorded yet: every round you play from now on "
                                 "is kept here."));
        return;
    }
    // A negative row, or no remembered round, falls back to the first row.
    const int row = shown != 0 ? model_->rowOf(shown) : -1;
    list_->setCurrentIndex(model_->index(row >= 0 ? row : 0, 0));
    // Setting the index may already have run onRowChosen through currentRowChanged. The guard
    // there stops this second call from reopening the same round.
    onRowChosen();
}

bool PastRoundsWindow::openRound(qint64 id)
{
    // Everything is reset before the lookup, so a missing round leaves an empty replay behind.
    coach_->stop();
    coaching_ = false;
    round_.reset();
    replay_.reset();
    advised_.clear();
    coachDone_ = false;
    std::optional<records::RoundRecord> found;
    if (file_ && file_->isOpen())
        found = file_->round(id);
    if (!found) {
        title_->setText(tr("This round is no longer in the record."));
        summary_->clear();
        showStep(0);
        return false;
    }
    round_ = std::move(found);
    replay_.emplace(*round_);
    // One slot per placement, each empty until the coach advises on that card.
    advised_.assign(static_cast<std::size_t>(replay_->stepCount()), std::nullopt);
    QString title =
        tr("%1, round %2 of %3, %4")
            .arg(QLocale().toString(round_->playedAt.toLocalTime(), QLocale::ShortFormat))
            .arg(round_->roundNumber)
            .arg(round_->roundsPerGame)
            .arg(RoundListModel::formName(round_->form));
    title += QStringLiteral(": ") +
             (round_->finished ? tr("%n point(s)", nullptr, round_->score) : tr("not finished"));
    if (!round_->opponents().isEmpty())
        title += QStringLiteral(" ") +
                 tr("against %1").arg(round_->opponents().join(QStringLiteral(", ")));
    if (round_->hintUsed)
        title += QStringLiteral(" ") + tr("(with a hint)");
    title_->setText(title);
    summary_->setText(replay_->stepCount() > 0 ? tr("The expert is looking at the round...")
                                               : tr("No card was placed in this round."));
    if (replay_->stepCount() > 0) {
        // A new ticket makes onAdvised and onCoachFinished drop anything still arriving for an
        // earlier round.
        ++ticket_;
        coaching_ = true;
        coach_->advise(ticket_, replay_->cards(), replay_->cells());
    }
    // The replay opens at the last step, showing the finished grid.
    showStep(replay_->stepCount());
    return true;
}

void PastRoundsWindow::onRowChosen()
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid())
        return;
    const qint64 id = model_->data(current, RoundListModel::kIdRole).toLongLong();
    // The same round, already advised or being advised, is not restarted. Once hiding has cleared
    // coaching_, an unfinished round is opened again.
    if (round_ && round_->id == id && (coachDone_ || coaching_))
        return;
    openRound(id);
}

void PastRoundsWindow::showStep(int steps)
{
    const int count = stepCount();
    // Step k shows the grid after k placements, and index k - 1 is the card just placed. With 12
    // placements, showStep(15) clamps to 12 with index 11, and showStep(0) gives index -1: no
    // card.
    step_ = std::clamp(steps, 0, count);
    const int index = step_ - 1;
    const std::optional<ai::Advice> advice =
        index >= 0 && static_cast<std::size_t>(index) < advised_.size()
            ? advised_[static_cast<std::size_t>(index)]
            : std::nullopt;
    // Cell 0 means no frame: there is none at step 0, and none for the expert's square before
    // advice arrives.
    grid_->showGrid(replay_ ? replay_->gridAfter(step_) : Grid{},
                    index >= 0 && replay_ ? replay_->placement(index).cell : 0,
                    advice ? advice->expert : 0);
    {
        // Signals are blocked so that setting the range and value does not call back into
        // showStep.
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, count);
        slider_->setValue(step_);
    }
    slider_->setEnabled(count > 0);
    previous_->setEnabled(step_ > 0);
    next_->setEnabled(step_ < count);
    position_->setText(
        count == 0   ? QString()
        : step_ == 0 ? tr("Before the first card (%n placement(s) in the round)", nullptr, count)
                     : tr("Card %1 of %2").arg(step_).arg(count));
    placement_->setText(index >= 0 ? placementText(index) : QString());
    advice_->setText(index >= 0 ? adviceText(index) : QString());
    // A screen reader hears the step, the placement and the advice as the grid's description.
    grid_->setAccessibleDescription(
        QStringList{position_->text(), placement_->text(), advice_->text()}.join(QLatin1Char(' ')));
}

QString PastRoundsWindow::placementText(int index) const
{
    if (!replay_ || index < 0 || index >= replay_->stepCount())
        return {};
    const records::Placement& p = replay_->placement(index);
    QString text = tr("The %1 went on %2.").arg(spokenCard(p.card), squareName(p.cell));
    if (isCard(p.replaced))
        text += QLatin1Char(' ') + tr("It replaced the %1.").arg(spokenCard(p.replaced));
    if (round_ && p.atMs > 0)
        text += QLatin1Char(' ') +
                tr("At %1 seconds.")
                    .arg(QLocale().toString(static_cast<double>(p.atMs) / 1000, 'f', 1));
    return text;
}

QString PastRoundsWindow::adviceText(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= advised_.size())
        return {};
    const std::optional<ai::Advice>& advice = advised_[static_cast<std::size_t>(index)];
    if (!advice)
        return coachDone_ ? tr("The expert has no advice on this card.")
                          : tr("The expert is thinking about this card...");
    // A cost below 0.05 counts as the same choice, so 0.04 reads as agreement rather than "0.0".
    if (advice->expert == advice->played || advice->cost < 0.05f)
        return tr("The expert would have done the same.");
    QString where = squareName(advice->expert);
    // gridAfter(index) is the grid just before this placement. It decides whether the expert's
    // square would have held a card to replace.
    const Grid before = replay_->gridAfter(index);
    const int there = before.at(cellRow(advice->expert), cellColumn(advice->expert));
    if (isCard(there))
        where = tr("%1, replacing the %2").arg(where, spokenCard(there));
    return tr("The expert would have put it on %1. Your choice cost %2 of the points it expects "
              "by the round's end.")
        .arg(where, pointsText(advice->cost));
}

void PastRoundsWindow::onAdvised(quint64 ticket, int step, const ai::Advice& advice)
{
    if (ticket != ticket_ || step < 0 || static_cast<std::size_t>(step) >= advised_.size())
        return;
    advised_[static_cast<std::size_t>(step)] = advice;
    // The view is refreshed only when the advice is for the card now on screen.
    if (step == step_ - 1)
        showStep(step_);
}

void PastRoundsWindow::onCoachFinished(quint64 ticket)
{
    if (ticket != ticket_)
        return;
    coachDone_ = true;
    coaching_ = false;
    showSummary();
    showStep(step_);
}

void PastRoundsWindow::showSummary()
{
    std::vector<ai::Advice> known;
    for (const std::optional<ai::Advice>& a : advised_) {
        // Only the unbroken run of advice from the first card onwards counts. The first missing
        // card ends it.
        if (!a)
            break;
        known.push_back(*a);
    }
    // The indices returned point into known and are used directly below.
    const std::vector<int> costliest = records::costliestChoices(known, 3);
    if (costliest.empty()) {
        summary_->setText(tr("The expert would have played this round as you did."));
        return;
    }
    float total = 0;
    for (const ai::Advice& a : known)
        total += a.cost;
    QStringList lines{tr("Your choices cost %1 of the points the expert expects. The costliest:")
                          .arg(pointsText(total))};
    for (int index : costliest) {
        const ai::Advice& a = known[static_cast<std::size_t>(index)];
        // Cards are numbered from 1 for the reader.
        lines.append(tr("card %1, the %2 on %3 (the expert: %4): %5")
                         .arg(index + 1)
                         .arg(spokenCard(a.card), squareName(a.played), squareName(a.expert),
                              pointsText(a.cost)));
    }
    summary_->setText(lines.join(QLatin1Char('\n')));
}

void PastRoundsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloading on each show picks up rounds recorded while the window was closed.
    reload();
}

void PastRoundsWindow::hideEvent(QHideEvent* event)
{
    // Nobody is looking: the coach's core goes back to the game. The round is thought out
    // again when the window opens.
    coach_->stop();
    // With coaching_ cleared, the next show reopens the round unless its advice was already
    // complete.
    coaching_ = false;
    QDialog::hideEvent(event);
}

} // namespace quintara::client
