/*
 * Shows and edits the player's tally: the player's own totals, the selected opponent's total and
 * session figures, the names being tallied and the names seated in the current game. loadTally
 * reads the tally once. save() writes it back after every change, and the destructor writes it
 * once more. A file that may not be replaced is never written, and the tally then lives in memory
 * only. Ticking a seated name starts following it, and unticking a tallied name asks before its
 * row is deleted. The filling_ flag and signal blockers keep the window's own list changes from
 * being taken as the player's.
 */
#include "client/tallywindow.h"

#include "store/datafolder.h"
#include "store/tallyfile.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TallyWindow)
};

} // namespace

namespace {

// Names come from other players: every label shows plain text.
QLabel* label(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* value(QWidget* parent, const QString& name)
{
    // Every counter reads "0" until a tally is shown.
    QLabel* l = label(parent, QStringLiteral("0"), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(48);
    return l;
}

QListWidget* checkList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(200, 150);
    return list;
}

QListWidgetItem* checkedItem(const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text);
    // Without Qt::ItemIsEditable a name can be ticked but not renamed in place.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

TallyWindow::TallyWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tallylist"));
    setWindowTitle(Text::tr("Tally List"));

    auto* own = new QGroupBox(Text::tr("Your Total Tally"), this);
    own->setObjectName(QStringLiteral("panel_mine"));
    auto* ownGrid = new QGridLayout(own);
    const QString ownCaptions[] = {Text::tr("Total Games:"), Text::tr("Your Wins:"),
                                   Text::tr("Highest Round Score:"), Text::tr("Var 4:")};
    // c runs from 1 to 4, so mine_[c] matches tally column c, which showMine() reads from row 0.
    for (int c = 1; c <= 4; ++c) {
        QLabel* caption = label(own, ownCaptions[c - 1]);
        mine_[c] = value(own, QStringLiteral("mylabel_%1").arg(c));
        ownGrid->addWidget(caption, c - 1, 0);
        ownGrid->addWidget(mine_[c], c - 1, 1);
        // The fourth counter is kept in the file but never counted.
        caption->setVisible(c != 4);
        mine_[c]->setVisible(c != 4);
    }
    // Row 4 takes the spare height, which keeps the counters at the top of the panel.
    ownGrid->setRowStretch(4, 1);

    auto* his = new QGroupBox(this);
    his->setObjectName(QStringLiteral("panel_his"));
    auto* hisGrid = new QGridLayout(his);
    opponentHeading_ = label(his, {}, QStringLiteral("label_hisnametop"));
    QFont heading = opponentHeading_->font();
    heading.setBold(true);
    opponentHeading_->setFont(heading);
    hisGrid->addWidget(opponentHeading_, 0, 0, 1, 3);
    hisGrid->addWidget(label(his, Text::tr("Total")), 1, 1, Qt::AlignRight);
    hisGrid->addWidget(label(his, Text::tr("Session")), 1, 2, Qt::AlignRight);
    opponentName_ = label(his, Text::tr("Their Wins:"), QStringLiteral("label_hisname"));
    QLabel* rowCaptions[] = {label(his, Text::tr("Number of Games")), opponentName_,
                             label(his, Text::tr("Your Wins:")),
                             label(his, Text::tr("Neither Won:"))};
    for (int r = 0; r < 4; ++r) {
        hisGrid->addWidget(rowCaptions[r], r + 2, 0);
        for (int session = 0; session < 2; ++session) {
            // For r = 0, n is 1 for Total and 1 + kSessionOffset for Session, so each figures_
            // index equals the tally column it shows.
            const int n = r + 1 + session * store::Tally::kSessionOffset;
            figures_[n] = value(his, QStringLiteral("label_%1").arg(n));
            hisGrid->addWidget(figures_[n], r + 2, 1 + session);
        }
    }

    talliedList_ = checkList(this, QStringLiteral("listbox_tally"));
    followList_ = checkList(this, QStringLiteral("checklist"));
    auto* reset = new QPushButton(Text::tr("Reset Tally"), this);
    reset->setObjectName(QStringLiteral("button_reset"));
    // Without auto-default, Enter does not press Reset Tally when that button has focus.
    reset->setAutoDefault(false);
    auto* done = new QPushButton(Text::tr("Done"), this);
    done->setObjectName(QStringLiteral("button_done"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(own, 0, 0);
    grid->addWidget(his, 0, 1);
    QLabel* talliedCaption = label(this, Text::tr("Players Being Tallied"));
    QLabel* followCaption = label(this, Text::tr("Players In Current Game"));
    // The lists are named by their captions, for screen readers.
    talliedCaption->setBuddy(talliedList_);
    followCaption->setBuddy(followList_);
    talliedList_->setAccessibleName(talliedCaption->text());
    followList_->setAccessibleName(followCaption->text());
    grid->addWidget(talliedCaption, 1, 0);
    grid->addWidget(followCaption, 1, 1);
    grid->addWidget(talliedList_, 2, 0);
    grid->addWidget(followList_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(done);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // itemChanged also fires when the window calls setCheckState itself, which is why the toggle
    // handlers check filling_.
    connect(followList_, &QListWidget::itemChanged, this, &TallyWindow::onFollowToggled);
    connect(talliedList_, &QListWidget::itemChanged, this, &TallyWindow::onTalliedToggled);
    connect(talliedList_, &QListWidget::currentRowChanged, this, &TallyWindow::onTalliedSelected);
    connect(reset, &QPushButton::clicked, this, &TallyWindow::onResetClicked);
    connect(done, &QPushButton::clicked, this, &TallyWindow::onDoneClicked);
}

TallyWindow::~TallyWindow()
{
    // Nothing is reported here: saveIfLoaded passes no reason and ignores the result.
    saveIfLoaded();
}

QString TallyWindow::path() const
{
    // An empty path_ means nothing has been loaded yet, so the store's default path is used.
    return path_.isEmpty() ? store::tallyFilePath() : path_;
}

void TallyWindow::showError(const QString& text) const
{
    if (notifier_)
        notifier_->showError(text);
}

void TallyWindow::loadTally()
{
    // Saved where it was read for as long as the program runs.
    path_ = path();
    store::TallyLoad load = store::openTallyFile(path_);
    loaded_ = true;
    tally_ = std::move(load.tally);
    // When the load forbids replacing the file, save() and saveIfLoaded() never write to it.
    keepOffFile_ = !load.mayReplace;
    showTally();
    // The problem is shown after the tally, so the window already holds what could be read.
    if (!load.problem.isEmpty())
        showError(load.problem);
}

void TallyWindow::saveIfLoaded()
{
    if (loaded_ && !keepOffFile_)
        store::saveTallyFile(tally_, path());
}

void TallyWindow::save()
{
    if (!loaded_ || keepOffFile_)
        return;
    QString why;
    // A success clears saveFailureTold_, so a failure after a recovery is reported again.
    if (store::saveTallyFile(tally_, path(), &why)) {
        saveFailureTold_ = false;
        return;
    }
    // Once is enough while it goes on failing: a box after every round would bury the game.
    if (saveFailureTold_)
        return;
    saveFailureTold_ = true;
    showError(Text::tr("Your tally could not be saved to %1. %2\n\nThe game keeps it "
                       "while it runs and saves it again after each change.")
                  .arg(path(), why));
}

void TallyWindow::showTally()
{
    showMine();
    // The blocker keeps the rebuild from reaching onTalliedToggled and onTalliedSelected.
    const QSignalBlocker quiet(talliedList_);
    talliedList_->clear();
    // Every name starts ticked. List position i matches tally row i + 1, which onTalliedSelected
    // and onTalliedToggled rely on.
    for (const QString& name : tally_.names())
        talliedList_->addItem(checkedItem(name, true));
}

void TallyWindow::showMine()
{
    for (int c = 1; c <= 4; ++c)
        mine_[c]->setText(tally_.cell(c, 0));
}

QString TallyWindow::mine(int column) const
{
    return tally_.cell(column, 0);
}

void TallyWindow::setOwn(int column, const QString& value)
{
    tally_.setOwn(column, value);
    // Columns outside 1 to 4 are stored but have no label to update.
    if (column >= 1 && column <= 4)
        mine_[column]->setText(value);
    save();
}

void TallyWindow::countGame(bool localWon, const QString& winner)
{
    // The seated names are read back from the rebuilt follow list, so seated_ is asked only once
    // per game.
    fillFollowList();
    QStringList seated;
    for (int i = 0; i < followList_->count(); ++i)
        seated.append(followList_->item(i)->text());
    const auto error = tally_.countGame(seated, localWon, winner);
    showMine();
    // The opponent panel is redrawn in case the counted game changed the selected row.
    if (talliedList_->currentRow() >= 0)
        onTalliedSelected(talliedList_->currentRow());
    // Each finished game is kept at once, so a crash loses none of them.
    save();
    // The error is shown after saving, so the counted game is kept either way.
    if (error)
        showError(*error);
}

void TallyWindow::fillFollowList()
{
    // filling_ makes onFollowToggled ignore the item changes made while the list is rebuilt.
    filling_ = true;
    followList_->clear();
    // Without a seated_ callback the list stays empty. A name starts ticked when the tally already
    // follows it.
    const QStringList names = seated_ ? seated_() : QStringList();
    for (const QString& name : names)
        followList_->addItem(checkedItem(name, tally_.find(name).has_value()));
    filling_ = false;
}

void TallyWindow::appendTallied(const QString& name)
{
    filling_ = true;
    talliedList_->addItem(checkedItem(name, true));
    filling_ = false;
}

void TallyWindow::onFollowToggled(QListWidgetItem* item)
{
    if (filling_ || !item)
        return;
    // Clearing a box here never removes a tally; ticking a followed name changes nothing.
    const QString name = item->text();
    // A new name with no room is unticked again under filling_, so the change does not enter this
    // handler a second time.
    if (!tally_.find(name) && !tally_.hasRoomFor(name)) {
        filling_ = true;
        item->setCheckState(Qt::Unchecked);
        filling_ = false;
        showError(Text::tr("Your tally follows as many players as it can hold. Stop "
                           "following someone in Players Being Tallied to make room for "
                           "%1.")
                      .arg(name));
        return;
    }
    // The tallied list and the file change only when follow() returns true.
    if (tally_.follow(name)) {
        appendTallied(name);
        save();
    }
}

void TallyWindow::onTalliedToggled(QListWidgetItem* item)
{
    if (filling_ || !item || item->checkState() == Qt::Checked)
        return;
    const QString name = item->text();
    // The item's row is found when the answer arrives, not when the box was unticked; -1 means the
    // item has left the list.
    auto indexOf = [this, item] {
        for (int i = 0; i < talliedList_->count(); ++i) {
            if (talliedList_->item(i) == item)
                return i;
        }
        return -1;
    };
    confirm(
        Text::tr("This will delete %1's Tally. Do you want to delete it?").arg(name),
        [this, indexOf] {
            const int index = indexOf();
            if (index < 0)
                return;
            // index + 1 is used because tally row 0 holds the player's own counters.
            tally_.removeRow(index + 1);
            const QSignalBlocker quiet(talliedList_);
            delete talliedList_->takeItem(index);
            // This runs under the blocker, so clearing the selection does not redraw the opponent
            // panel.
            talliedList_->setCurrentRow(-1);
            save();
        },
        [this, indexOf] {
            const int index = indexOf();
            if (index < 0)
                return;
            filling_ = true;
            // On No the box is ticked again under filling_, so onTalliedToggled does not ask a
            // second time.
            talliedList_->item(index)->setCheckState(Qt::Checked);
            filling_ = false;
        });
}

void TallyWindow::onTalliedSelected(int index)
{
    // List index i shows tally row i + 1, so index 0 shows row 1, the first followed name. An
    // index of -1, or a row past the tally's end, leaves the panel as it is.
    const int row = index + 1;
    if (index < 0 || row >= tally_.rowCount())
        return;
    // Column 0 holds the name, so the figures start at column 1.
    for (int c = 1; c < store::Tally::kColumns; ++c)
        figures_[c]->setText(tally_.cell(c, row));
    const QString name = tally_.cell(0, row);
    opponentName_->setText(Text::tr("%1 Wins:").arg(name));
    opponentHeading_->setText(Text::tr("%1's Tally").arg(name));
}

void TallyWindow::onResetClicked()
{
    // No answer-to-No action is given, so declining changes nothing.
    confirm(Text::tr("Are you sure you want to reset the Tally?"),
            [this] {
                tally_.reset();
                showMine();
                {
                    // The blocker is scoped so that it ends before save() and the panel reset
                    // below.
                    const QSignalBlocker quiet(talliedList_);
                    talliedList_->clear();
                }
                for (int c = 1; c < store::Tally::kColumns; ++c)
                    figures_[c]->setText(QStringLiteral("0"));
                save();
                opponentName_->setText(Text::tr("Their Wins:"));
                opponentHeading_->clear();
            },
            {});
}

void TallyWindow::confirm(const QString& text, std::function<void()> yes, std::function<void()> no)
{
    // open() returns at once, and the answer arrives through finished. With WA_DeleteOnClose the
    // box deletes itself once it closes.
    auto* box = new QMessageBox(QMessageBox::Question, Text::tr("Confirm"), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // While the question is open the lists cannot change under it.
    box->setWindowModality(Qt::WindowModal);
    box->setObjectName(QStringLiteral("confirm"));
    connect(box, &QMessageBox::finished, this,
            [yes = std::move(yes), no = std::move(no)](int answer) {
                // Any answer other than Yes, closing the box included, runs no when it is given.
                if (answer == QMessageBox::Yes) {
                    if (yes)
                        yes();
                } else if (no) {
                    no();
                }
            });
    box->open();
}

} // namespace quintara::client
