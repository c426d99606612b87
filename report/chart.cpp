#include "chart.h"

#include "measurements.h"
#include "platform/fonts.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace report {

namespace {

struct Axes {
    QString title;
    QString xTitle;
    QString yTitle;
    QString xUnit;  // after each x in the description
    double xMax;
    int xTicks;
    // printf-style, with the locale's separator: whole hertz and volts;
    // tenths of the factor; three significant digits of a sheath voltage,
    // whose range ends at the largest value.
    QString xFormat;
    QString yFormat;
};

Axes AxesOf(Characteristic characteristic)
{
    if (characteristic == Characteristic::ScreeningFactor)
        return {QStringLiteral("КЗД в зависимости от частоты"), QStringLiteral("f, Гц"), QStringLiteral("КЗД"),
                QStringLiteral("Гц"), 1000, 11, QStringLiteral("%.0f"), QStringLiteral("%.1f")};
    return {QStringLiteral("Напряжение на оболочке в зависимости от напряжения генератора"),
            QStringLiteral("U вых, В"), QStringLiteral("U об, В"), QStringLiteral("В"), 25, 6, QStringLiteral("%.0f"),
            QStringLiteral("%.3g")};
}

// The y range: 0 to 1 for the screening factor; 0 to the largest value
// plotted for the sheath voltage (0 to 1 while nothing is plotted).
double YMax(const MeasurementLog &log)
{
    if (log.Kind() == Characteristic::ScreeningFactor)
        return 1;
    double largest = 0;
    for (const Series &series : log.AllSeries())
        for (const Point &point : series.Points())
            largest = std::max(largest, point.y);
    return largest > 0 ? largest : 1;
}

QValueAxis *Axis(QChart *chart, Qt::Alignment alignment)
{
    const QList<QAbstractAxis *> axes = chart->axes(alignment & (Qt::AlignLeft | Qt::AlignRight) ? Qt::Vertical
                                                                                                  : Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

} // namespace

QString ChartCaption(Characteristic characteristic)
{
    return characteristic == Characteristic::ScreeningFactor ? QStringLiteral("График КЗД — Часть I")
                                                             : QStringLiteral("График напряжения на оболочке — Часть II");
}

QString SeriesDescription(Characteristic characteristic, const Series &series)
{
    const Axes axes = AxesOf(characteristic);
    QStringList points;
    for (const Point &point : series.Points()) {
        const QString y = point.yText.isEmpty() ? QLocale().toString(point.y, 'g', 15) : point.yText.trimmed();
        points.append(point.xText.trimmed() + QLatin1Char(' ') + axes.xUnit + QStringLiteral(" — ") + y);
    }
    return series.cable + QStringLiteral(": ") + points.join(QStringLiteral("; "));
}

QString ChartDescription(const MeasurementLog &log)
{
    if (log.IsEmpty())
        return QStringLiteral("%1: измерений пока нет").arg(AxesOf(log.Kind()).title);
    QStringList lines;
    for (const Series &series : log.AllSeries())
        lines.append(SeriesDescription(log.Kind(), series));
    return lines.join(QLatin1Char('\n'));
}

QChart *CreateChart(const MeasurementLog &log)
{
    const Axes axes = AxesOf(log.Kind());
    auto *chart = new QChart;
    chart->setTitle(axes.title);
    // The user's decimal separator; no group separator, so 1000 Hz reads as
    // the grid writes it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitleFont(UiFont(Face::SansSerif, 16, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(UiFont(Face::SansSerif, 14));

    auto *x = new QValueAxis;
    x->setRange(0, axes.xMax);
    x->setTickCount(axes.xTicks);
    x->setLabelFormat(axes.xFormat);
    auto *y = new QValueAxis;
    y->setTickCount(11);
    y->setLabelFormat(axes.yFormat);
    x->setTitleText(axes.xTitle);
    y->setTitleText(axes.yTitle);
    for (QValueAxis *axis : {x, y}) {
        axis->setTitleFont(UiFont(Face::SansSerif, 14, true));
        axis->setLabelsFont(UiFont(Face::SansSerif, 13));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    UpdateChart(chart, log);
    return chart;
}

void UpdateChart(QChart *chart, const MeasurementLog &log)
{
    QValueAxis *x = Axis(chart, Qt::AlignBottom);
    QValueAxis *y = Axis(chart, Qt::AlignLeft);
    chart->removeAllSeries();
    y->setRange(0, YMax(log));
    for (const Series &measured : log.AllSeries()) {
        auto *line = new QLineSeries;
        line->setName(measured.cable);
        for (const Point &point : measured.Points())
            line->append(point.x, point.y);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        QPen pen = line->pen();
        pen.setWidthF(2);
        line->setPen(pen);
        line->setPointsVisible(true);
        line->setMarkerSize(7);
    }
    chart->legend()->setVisible(!log.IsEmpty());
}

void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target)
{
    const QSizeF layout(ChartLayoutSize.width(), ChartLayoutSize.width() * target.height() / target.width());
    QGraphicsScene scene;
    QChart *chart = CreateChart(log);
    scene.addItem(chart);
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical))
        if (auto *values = qobject_cast<QValueAxis *>(axis))
            values->setTickCount(6);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    scene.setSceneRect(chart->geometry());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    scene.render(painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    painter->restore();
}

} // namespace report
