#pragma once

#include "client/services.h"
#include "store/tally.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quintara::client {

// The tally window: the player's own totals and, for every opponent he follows, the games they
// played together and who won them, in total and this session. It is created at start, loads the
// tally file then, and is only shown and hidden while the program runs. Every change is saved at
// once, and a save that fails is reported when it fails. Whom to follow is chosen from the
// players of the current game.
class TallyWindow : public QDialog, public TallyRecorder
{
    Q_OBJECT

public:
    explicit TallyWindow(QWidget* parent = nullptr);
    // Saves the tally, once it has been loaded.
    ~TallyWindow() override;

    // Where the tally file lives (the data folder's unless set) and where errors are shown.
    void setPath(const QString& path) { path_ = path; }
    QString path() const;
    void setNotifier(Notifier* notifier) { notifier_ = notifier; }
    // The names shown for the other seated players, from the top seat down.
    void setSeatedOthers(std::function<QStringList()> seated) { seated_ = std::move(seated); }

    // Loads the tally file. One that cannot be read is moved aside (or, where it cannot be, left
    // alone and never saved over), the tally starts empty, and the player is told.
    void loadTally();
    // Saves once more at exit, without a word: every failure has been told when it happened.
    void saveIfLoaded();

    // What the game reports.
    QString mine(int column) const override;
    void setOwn(int column, const QString& value) override;
    void countGame(bool localWon, const QString& winner) override;

    // Rebuilds "Players In Current Game" from the seats.
    void fillFollowList();

    const store::Tally& tally() const { return tally_; }

    void onFollowToggled(QListWidgetItem* item);
    void onTalliedToggled(QListWidgetItem* item);
    void onTalliedSelected(int index);
    void onResetClicked();
    void onDoneClicked() { hide(); }

private:
    void showTally();
    void showMine();
    // Saves the tally; the first failure after a success is reported.
    void save();
    void showError(const QString& text) const;
    void appendTallied(const QString& name);
    // A Yes/No question over this window; `yes` runs on Yes, `no` on any other answer.
    void confirm(const QString& text, std::function<void()> yes, std::function<void()> no);

    store::Tally tally_;
    QString path_;
    Notifier* notifier_ = nullptr;
    std::function<QStringList()> seated_;
    std::array<QLabel*, 5> mine_{};    // mylabel_1..4 at 1..4
    std::array<QLabel*, 9> figures_{}; // label_1..8 at 1..8
    QLabel* opponentName_;
    QLabel* opponentHeading_;
    QListWidget* talliedList_;
    QListWidget* followList_;
    bool loaded_ = false;
    bool filling_ = false;
    // The file at the path could not be read and is still there: it is never saved over.
    bool keepOffFile_ = false;
    bool saveFailureTold_ = false;
};

} // namespace quintara::client
