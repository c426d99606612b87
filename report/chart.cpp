#include "chart.h"

#include "cablenames.h"
#include "chartaxes.h"
#include "chartdescription.h"
#include "chartoverlay.h"
#include "coincidences.h"
#include "measurements.h"
#include "seriesstyle.h"
#include "platform/fonts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace report {

namespace {

// The least height of the plot that the legend's notes leave it.
constexpr qreal LeastPlotHeight = 100;

// The lines of text broken between words so that each fits the width where
// it can, as few lines as that takes and as even in length as they can be.
QStringList WordWrapped(const QString &text, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto wrapped = [&](qreal room) {
        QStringList lines;
        for (const QString &word : words) {
            const QString longer = lines.isEmpty() ? QString() : lines.last() + QLatin1Char(' ') + word;
            if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= room)
                lines.last() = longer;
            else
                lines << word;
        }
        return lines;
    };
    const QStringList greedy = wrapped(width);
    // The narrowest width that takes no more lines.
    qreal narrow = width / qreal(std::max<qsizetype>(1, greedy.size()));
    qreal wide = width;
    for (int i = 0; i < 12 && wide - narrow > 1; ++i) {
        const qreal middle = (narrow + wide) / 2;
        (wrapped(middle).size() > greedy.size() ? narrow : wide) = middle;
    }
    return wrapped(wide);
}

// The chart's title as Qt's chart draws it: on one line where it fits the
// chart's width, else in lines centred one under the other (Qt's chart would
// cut it short).
void WrapTitle(QChart *chart)
{
    const QString title = chart->property("plainTitle").toString();
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (chart->layout())
        chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    // The title's own text margins, and a pixel to spare.
    const qreal room = chart->size().width() - left - right - chart->margins().left() - chart->margins().right() - 2;
    const QStringList lines = WordWrapped(title, chart->titleFont(), room);
    QString shown = title;
    if (lines.size() > 1) {
        QStringList escaped;
        for (const QString &line : lines)
            escaped << line.toHtmlEscaped();
        shown = QStringLiteral("<center>") + escaped.join(QStringLiteral("<br>")) + QStringLiteral("</center>");
    }
    if (chart->title() != shown)
        chart->setTitle(shown);
}

// Whether the plot area Qt reports is that of the chart as it stands. Where
// the margins, the title and the axes leave no room for a plot, Qt keeps the
// plot area of its last layout that had room, which then reaches into the
// margins.
bool PlotAreaCurrent(const QChart *chart)
{
    const QRectF room = QRectF(QPointF(0, 0), chart->size()).marginsRemoved(QMarginsF(chart->margins()));
    return room.contains(chart->plotArea());
}

// Lays the chart out at its present size: its title wrapped to the width, the
// legend's room below the axes, then the axes' ranges for that plot area.
// Where the notes of the legend would leave the plot less than
// LeastPlotHeight, they give way.
void LayOut(QChart *chart)
{
    // A layout may report a change of the geometry it is making.
    if (chart->property("layingOut").toBool())
        return;
    chart->setProperty("layingOut", true);
    // Not laid out yet, the chart is far narrower than it is ever shown.
    if (chart->size().width() >= SmallestChartWidth)
        WrapTitle(chart);
    Overlay *overlay = OverlayOf(chart);
    const QStringList names = overlay ? overlay->names() : QStringList();
    const qreal width = chart->size().width();
    // The bottom margin that holds the legend with these notes below the axes.
    const auto bottomMargin = [&](const QStringList &notes) {
        // Not laid out yet, the chart keeps no room for the legend: at a
        // width far below any it is shown at, the legend would claim a
        // height that then holds as the chart's least one.
        const qreal legend = width < SmallestChartWidth ? 0 : LegendHeight(names, width, notes);
        return int(std::ceil(Margin + legend));
    };
    const auto reserve = [&](const QStringList &notes) {
        const QMargins margins{int(Margin), int(Margin), int(Margin), bottomMargin(notes)};
        if (chart->margins() != margins)
            chart->setMargins(margins);
        if (chart->layout())
            chart->layout()->activate();
        if (overlay)
            overlay->showNotes(!notes.isEmpty());
    };
    // First without the notes; the plot's height then says whether it keeps
    // LeastPlotHeight beside them, and only then is their room reserved. Qt
    // holds a chart no lower than its margins, its axes and a one-line title
    // take: room for notes that the chart could not hold made it taller than
    // its view shows, and where a title on several lines then left the plot
    // no room, Qt kept the plot area of an earlier layout, which the legend
    // covered.
    reserve({});
    const QStringList notes = overlay ? overlay->allNotes() : QStringList();
    if (!notes.isEmpty() && PlotAreaCurrent(chart)
        && chart->plotArea().height() - (bottomMargin(notes) - bottomMargin({})) >= LeastPlotHeight)
        reserve(notes);
    FitRanges(chart);
    if (overlay)
        overlay->follow();
    chart->setProperty("layingOut", false);
}

} // namespace

QChart *CreateChart(const MeasurementLog &log)
{
    const Part &part = PartOf(log.Kind());
    auto *chart = new QChart;
    chart->setProperty("plainTitle", PartText(part.chartTitle));
    chart->setTitle(PartText(part.chartTitle));
    // The user's decimal separator; no group separator, so 1000 Hz reads as
    // the grid writes it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitleFont(UiFont(Face::SansSerif, 16, true));
    // Qt's legend keeps to one row and cuts the names; the overlay draws it.
    chart->legend()->setVisible(false);

    chart->addAxis(NewXAxis(part, false), Qt::AlignBottom);
    chart->addAxis(NewYAxis(part), Qt::AlignLeft);
    new Overlay(chart);

    // Laid out again whenever its size changes; the ranges follow a plot
    // area that changes for another reason (longer axis numbers).
    QObject::connect(chart, &QChart::geometryChanged, chart, [chart] { LayOut(chart); });
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { LayOut(chart); });
    UpdateChart(chart, log);
    return chart;
}

void UpdateChart(QChart *chart, const MeasurementLog &log)
{
    QValueAxis *x = Axis(chart, Qt::Horizontal);
    QValueAxis *y = Axis(chart, Qt::Vertical);
    chart->removeAllSeries();
    SetLabelledRange(y, YMax(log));
    const std::vector<std::vector<Point>> points = PointsOf(log);
    const std::vector<Meeting> meetings = MeetingsOf(points);
    const std::vector<SeriesStyle> styles = StylesOf(log);
    std::vector<Overlay::Entry> entries;
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto *line = new QLineSeries;
        line->setName(SeriesName(log.AllSeries()[i]));
        std::vector<qreal> sizes;
        for (const Point &point : points[i]) {
            line->append(AxisX(chart, point.x), point.y);
            // Its place among the markers that coincide with it.
            qreal size = MarkerSize;
            for (const Meeting &meeting : meetings) {
                const auto at = std::find(meeting.series.begin(), meeting.series.end(), int(i));
                if (meeting.x == point.x && at != meeting.series.end())
                    size = NestedSize(int(at - meeting.series.begin()), int(meeting.series.size()));
            }
            sizes.push_back(size);
        }
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        QPen pen(styles[i].colour, LineWidth, styles[i].line);
        pen.setCapStyle(Qt::FlatCap);
        line->setPen(pen);
        entries.push_back({line, line->name(), styles[i], std::move(sizes)});
    }
    OverlayOf(chart)->setEntries(std::move(entries), CoincidenceNotes(log));
    LayOut(chart);
}

void RetranslateChart(QChart *chart, const MeasurementLog &log)
{
    const Part &part = PartOf(log.Kind());
    chart->setProperty("plainTitle", PartText(part.chartTitle));
    chart->setTitle(PartText(part.chartTitle));
    Axis(chart, Qt::Horizontal)->setTitleText(PartText(part.xTitle));
    Axis(chart, Qt::Vertical)->setTitleText(PartText(part.yTitle));
    UpdateChart(chart, log);
}

FrequencyScale FrequencyScaleOf(const QChart *chart)
{
    return IsLogarithmic(chart) ? FrequencyScale::Logarithmic : FrequencyScale::Linear;
}

void SetFrequencyScale(QChart *chart, const MeasurementLog &log, FrequencyScale scale)
{
    const Part &part = PartOf(log.Kind());
    if (!part.logarithmicScale || FrequencyScaleOf(chart) == scale)
        return;
    chart->removeAllSeries();
    QValueAxis *old = Axis(chart, Qt::Horizontal);
    chart->removeAxis(old);
    delete old;
    chart->addAxis(NewXAxis(part, scale == FrequencyScale::Logarithmic), Qt::AlignBottom);
    UpdateChart(chart, log);
}

QChart *CreatePageChart(const MeasurementLog &log)
{
    QChart *chart = CreateChart(log);
    // Fewer grid lines than on screen, for a page.
    SetLabelledRange(Axis(chart, Qt::Vertical), YMax(log), 5);
    return chart;
}

void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target)
{
    const QSizeF layout(ChartLayoutSize.width(), ChartLayoutSize.width() * target.height() / target.width());
    QGraphicsScene scene;
    QChart *chart = CreatePageChart(log);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    LayOut(chart);
    scene.setSceneRect(chart->geometry());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    scene.render(painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    painter->restore();
}

ChartGeometry GeometryOf(QChart *chart)
{
    ChartGeometry geometry;
    geometry.plotArea = chart->plotArea();
    if (const Overlay *overlay = OverlayOf(chart)) {
        geometry.markers = overlay->markers();
        geometry.legendEntries = overlay->legendEntries();
        geometry.legendNames = overlay->names();
        geometry.legendNotes = overlay->notes();
        geometry.noteRects = overlay->legendNotes();
        for (const QRectF &entry : geometry.legendEntries + geometry.noteRects)
            geometry.legend |= entry;
    }
    return geometry;
}

QSizeF ChartSizeFor(const QStringList &names, qreal width, qreal baseHeight, const QStringList &notes)
{
    return QSizeF(width, baseHeight + LegendHeight(names, width, notes));
}

QStringList WidestLegend(Characteristic characteristic)
{
    const QStringList cables = CableNames();
    if (!PartOf(characteristic).pairs)
        return cables;
    const QFontMetricsF metrics(LegendFont());
    const QString widest = *std::max_element(cables.begin(), cables.end(), [&](const QString &a, const QString &b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
    QStringList names;
    for (const QString &cable : cables) {
        Series series;
        series.cable = cable;
        series.influencingCable = widest;
        names << SeriesName(series);
    }
    return names;
}

} // namespace report
