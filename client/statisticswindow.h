#pragma once

#include "records/recordfile.h"
#include "records/statistics.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace quintara::client {

class ChartMaker;
class GridGallery;

// Statistics: the player's points per round over time with their moving average, how often each
// hand was made beside how often the expert makes it, the results against each opponent and the
// best grids, for the period, opponent and form the filters choose; what is shown can be saved
// as CSV. The numbers come from records/statistics; this window only shows them. The charts come
// from the chart part, loaded when the window first opens; without it the numbers show as tables.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    // `charts` null: the chart part is loaded at the first opening.
    explicit StatisticsWindow(QWidget* parent = nullptr, ChartMaker* charts = nullptr);
    ~StatisticsWindow() override;

    void setFilePath(const QString& path);
    // Now, for the periods; the system clock unless a test gives its own.
    void setClock(std::function<qint64()> nowMs) { nowMs_ = std::move(nowMs); }

    // Reads the record again and shows it.
    void reload();
    // Shows the rounds the filters let through.
    void refresh();
    const records::Statistics& shown() const { return shown_; }
    // Writes what is shown; false with `problem` in plain words.
    bool exportTo(const QString& path, QString* problem);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeCharts();
    void exportAsked();
    records::StatisticsFilter filter() const;

    QString path_;
    std::unique_ptr<records::RecordFile> file_;
    QList<records::RoundSummary> rounds_;
    records::Statistics shown_;
    std::function<qint64()> nowMs_;
    ChartMaker* charts_;
    bool chartsTried_ = false;
    QComboBox* period_;
    QComboBox* opponent_;
    QComboBox* form_;
    QPushButton* export_;
    QLabel* summary_;
    QTabWidget* tabs_;
    QWidget* pointsChart_ = nullptr;
    QWidget* handsChart_ = nullptr;
    QLabel* chartProblem_;
    QTableWidget* hands_;
    QTableWidget* opponents_;
    GridGallery* gallery_;
};

} // namespace quintara::client
