// The chart part: Qt Charts behind the statistics window's ChartMaker, in a library of its own
// loaded at the window's first opening.

#include "client/chartmaker.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QObject>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace quintara::client {

namespace {

// Each view gets its own QChart, which the view takes over. Both kinds of chart start out as this
// same empty view, and their axes and series come later with each show call.
QChartView* chartView(QWidget* parent)
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Redrawn at once when a filter changes: no animation to wait for.
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Readies a chart for a fresh show call, so old lines and axes never pile up. It returns null for
// any widget that is not a QChartView, which makes the show calls do nothing on such a widget.
QChart* emptied(QWidget* widget)
{
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view)
        return nullptr;
    QChart* chart = view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        // Given back by the chart, not deleted by it.
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

} // namespace

class ChartPart : public QObject, public ChartMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUINTARA_CHART_MAKER_IID)
    Q_INTERFACES(quintara::client::ChartMaker)

public:
    QWidget* makeTimeChart(QWidget* parent) override { return chartView(parent); }
    QWidget* makeBarChart(QWidget* parent) override { return chartView(parent); }

    void showTimeLines(QWidget* widget, const QString& title, const QString& valueTitle,
                       const QList<QString>& names, const QList<QList<QPointF>>& lines) override
    {
        QChart* chart = emptied(widget);
        if (!chart)
            return;
        chart->setTitle(title);
        auto* time = new QDateTimeAxis;
        time->setFormat(QStringLiteral("yyyy-MM-dd"));
        time->setTickCount(5);
        auto* value = new QValueAxis;
        value->setTitleText(valueTitle);
        value->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(value, Qt::AlignLeft);
        // The value range always covers 0 to 10, because low starts at 0 and high at 10. Negative
        // values pull low down. For example, y values of 3 and 25 give an axis from 0 to 26.25,
        // and values all below 10 still give 0 to 10.5.
        qreal low = 0;
        qreal high = 10;
        qreal first = 0;
        qreal last = 0;
        bool any = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QXYSeries* series = nullptr;
            // Only the first line becomes dots; every later line is drawn as a 2.5-wide line.
            if (i == 0) {
                auto* dots = new QScatterSeries;
                dots->setMarkerSize(4);
                dots->setBorderColor(Qt::transparent);
                series = dots;
            } else {
                auto* line = new QLineSeries;
                QPen pen = line->pen();
                pen.setWidthF(2.5);
                line->setPen(pen);
                series = line;
            }
            // A line without a matching name is left unnamed rather than skipped.
            series->setName(i < names.size() ? names[i] : QString());
            // One replace() instead of a point at a time: the chart lays out once.
            series->replace(lines[i]);
            chart->addSeries(series);
            series->attachAxis(time);
            series->attachAxis(value);
            for (const QPointF& p : lines[i]) {
                high = std::max(high, p.y());
                low = std::min(low, p.y());
                // `first` and `last` collect the smallest and largest x over all lines. The first
                // point seen seeds both, so they do not start from 0.
                first = any ? std::min(first, p.x()) : p.x();
                last = any ? std::max(last, p.x()) : p.x();
                any = true;
            }
        }
        value->setRange(low, high * 1.05);
        // With no points at all, the time axis keeps its default range.
        if (any) {
            // A single day still gets an axis a day wide.
            const qreal day = 24.0 * 60 * 60 * 1000;
            // For example, when every point falls at the same instant, first equals last, so last
            // becomes first plus 86,400,000 ms.
            if (last - first < day)
                last = first + day;
            time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first), Qt::UTC),
                           QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last), Qt::UTC));
        }
    }

    void showBars(QWidget* widget, const QString& title, const QString& valueTitle,
                  const QStringList& categories, const QList<ChartBars>& sets) override
    {
        QChart* chart = emptied(widget);
        if (!chart)
            return;
        chart->setTitle(title);
        auto* series = new QBarSeries;
        // For example, a largest bar of 20 gives an axis from 0 to 22. When every value is zero or
        // negative, the axis runs from 0 to 1 so the range is never empty.
        qreal high = 0;
        for (const ChartBars& bars : sets) {
            auto* set = new QBarSet(bars.name);
            for (qreal v : bars.values) {
                set->append(v);
                high = std::max(high, v);
            }
            series->append(set);
        }
        chart->addSeries(series);
        auto* names = new QBarCategoryAxis;
        names->append(categories);
        auto* value = new QValueAxis;
        value->setTitleText(valueTitle);
        value->setRange(0, high > 0 ? high * 1.1 : 1);
        // The series and axes both join the chart before they are attached to each other, as Qt
        // Charts needs.
        chart->addAxis(names, Qt::AlignBottom);
        chart->addAxis(value, Qt::AlignLeft);
        series->attachAxis(names);
        series->attachAxis(value);
    }
};

} // namespace quintara::client

#include "chartpart.moc"
