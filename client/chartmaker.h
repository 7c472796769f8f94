#pragma once

// The charts of the statistics window come from a part of their own (quintara-charts.so),
// loaded when the window first opens: Qt Charts and the libraries it brings never load with
// the game. The window talks to the part through this interface only, in plain values.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace quintara::client {

struct ChartBars
{
    QString name;
    QList<qreal> values; // one per category
};

class ChartMaker
{
public:
    virtual ~ChartMaker() = default;

    // A chart of values over time: the x values are milliseconds since 1970 (UTC), shown as
    // dates. Each line is drawn in the order given; the first one as points, the others as lines.
    virtual QWidget* makeTimeChart(QWidget* parent) = 0;
    virtual void showTimeLines(QWidget* chart, const QString& title, const QString& valueTitle,
                               const QList<QString>& names, const QList<QList<QPointF>>& lines) = 0;

    // A chart of bars side by side per category, one colour per set.
    virtual QWidget* makeBarChart(QWidget* parent) = 0;
    virtual void showBars(QWidget* chart, const QString& title, const QString& valueTitle,
                          const QStringList& categories, const QList<ChartBars>& sets) = 0;
};

} // namespace quintara::client

#define QUINTARA_CHART_MAKER_IID "org.quintara.ChartMaker/1"
Q_DECLARE_INTERFACE(quintara::client::ChartMaker, QUINTARA_CHART_MAKER_IID)
