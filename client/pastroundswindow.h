#pragma once

#include "ai/coach.h"
#include "records/roundrecord.h"
#include "records/roundreplay.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSlider;
class QTableView;

namespace quintara::records {
class RecordFile;
}

namespace quintara::client {

class CoachWorker;
class ReplayGrid;
class RoundListModel;

// Past Rounds: every recorded round in a list, and the chosen one replayed card by card with
// the expert as coach. At each placement it says where the expert would have put the card and
// what the player's choice cost in the points the expert expects; the round's summary names the
// three costliest choices. The coach thinks on a worker thread and its answers fill in as they
// come; closing the window or choosing another round drops what it was doing.
class PastRoundsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PastRoundsWindow(QWidget* parent = nullptr, CoachWorker* coach = nullptr);
    ~PastRoundsWindow() override;

    // The record file to read; the list is read again each time the window opens.
    void setFilePath(const QString& path);
    // Reads the list again, keeping the round shown.
    void reload();
    // Shows round `id` from its start; false when the file has no such round (any more).
    bool openRound(qint64 id);
    // Shows the round after `steps` placements (0 before the first), within the round.
    void showStep(int steps);

    int step() const { return step_; }
    int stepCount() const { return replay_ ? replay_->stepCount() : 0; }
    bool coachDone() const { return coachDone_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onAdvised(quint64 ticket, int step, const ai::Advice& advice);
    void onCoachFinished(quint64 ticket);
    void onRowChosen();
    void showSummary();
    QString placementText(int index) const;
    QString adviceText(int index) const;

    QString path_;
    std::unique_ptr<records::RecordFile> file_;
    RoundListModel* model_;
    QTableView* list_;
    QLabel* title_;
    ReplayGrid* grid_;
    QLabel* legend_;
    QPushButton* previous_;
    QPushButton* next_;
    QSlider* slider_;
    QLabel* position_;
    QLabel* placement_;
    QLabel* advice_;
    QLabel* summary_;
    CoachWorker* coach_;

    std::optional<records::RoundRecord> round_;
    std::optional<records::RoundReplay> replay_;
    std::vector<std::optional<ai::Advice>> advised_;
    quint64 ticket_ = 0;
    bool coachDone_ = false;
    bool coaching_ = false;
    int step_ = 0;
};

} // namespace quintara::client
