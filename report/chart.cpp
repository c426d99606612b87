#include "chart.h"

#include "cables.h"
#include "measurements.h"
#include "platform/fonts.h"

#include "model/screening.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace report {

namespace {

struct Axes {
    QString title;
    QString xTitle;
    QString yTitle;
    QString xUnit;  // after each x in the description
    double xMax;
    int xIntervals;  // between labels, at most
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
                QStringLiteral("Гц"), 1000, 10, QStringLiteral("%.0f"), QStringLiteral("%.1f")};
    return {QStringLiteral("Напряжение на оболочке в зависимости от напряжения генератора"),
            QStringLiteral("U вых, В"), QStringLiteral("U об, В"), QStringLiteral("В"), 25, 5, QStringLiteral("%.0f"),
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

QValueAxis *Axis(const QChart *chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

// Sizes in the chart's own units (device-independent pixels on screen).
constexpr qreal MarkerSize = 10;
constexpr qreal LineWidth = 2;
constexpr qreal Margin = 10;            // around everything the chart draws
constexpr qreal LegendGap = 8;          // between the axis title and the legend
constexpr qreal SwatchWidth = 30;       // a legend entry's piece of line
constexpr qreal SwatchGap = 6;          // between it and the name
constexpr qreal ColumnGap = 18;         // between two entries of a row
constexpr qreal LegendLeading = 4;      // between two rows

QFont LegendFont()
{
    return UiFont(Face::SansSerif, 14);
}

// The room a marker needs from its point to the edge of the plot area.
qreal MarkerReach()
{
    return MarkerSize / 2 + LineWidth;
}

QRectF MarkerRect(const QPointF &centre)
{
    const qreal reach = MarkerReach();
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

// The legend's entries in rows of equal columns, as many as fit the width
// (one at least), each as wide as the longest name needs.
struct LegendLayout {
    int columns = 1;
    qreal entryWidth = 0;
    qreal rowHeight = 0;
    qreal height = 0;
    qreal width = 0;

    LegendLayout(const QStringList &names, qreal available)
    {
        const QFontMetricsF metrics(LegendFont());
        qreal widest = 0;
        for (const QString &name : names)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        entryWidth = SwatchWidth + SwatchGap + widest;
        rowHeight = std::max(metrics.height(), MarkerSize + LineWidth);
        columns = std::max(1, int((available + ColumnGap) / (entryWidth + ColumnGap)));
        columns = std::min(columns, std::max(1, int(names.size())));
        const int rows = names.isEmpty() ? 0 : int((names.size() + columns - 1) / columns);
        height = rows > 0 ? rows * rowHeight + (rows - 1) * LegendLeading : 0;
        width = columns * entryWidth + (columns - 1) * ColumnGap;
    }

    // Entry i's rectangle, the legend centred under the plot from top.
    QRectF entry(int i, const QRectF &chart, qreal top) const
    {
        const qreal left = chart.left() + (chart.width() - width) / 2;
        return QRectF(left + (i % columns) * (entryWidth + ColumnGap), top + (i / columns) * (rowHeight + LegendLeading),
                      entryWidth, rowHeight);
    }
};

// What the chart draws over Qt's own: every point's marker, never clipped,
// and the legend. It spans the whole chart; the chart's margins keep the
// legend's room free below the axes.
class Overlay : public QGraphicsItem {
public:
    enum { Type = UserType + 14 };

    explicit Overlay(QChart *chart) : QGraphicsItem(chart), m_chart(chart) { setZValue(10); }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_chart->rect(); }

    struct Entry {
        QLineSeries *line;
        QString name;
        SeriesStyle style;
    };
    void setEntries(std::vector<Entry> entries)
    {
        prepareGeometryChange();
        m_entries = std::move(entries);
        update();
    }
    // The chart's size or plot area changed.
    void follow()
    {
        prepareGeometryChange();
        update();
    }

    QStringList names() const
    {
        QStringList names;
        for (const Entry &entry : m_entries)
            names << entry.name;
        return names;
    }

    QList<QRectF> markers() const
    {
        QList<QRectF> rects;
        for (const Entry &entry : m_entries)
            for (const QPointF &point : entry.line->points())
                rects << MarkerRect(m_chart->mapToPosition(point, entry.line));
        return rects;
    }

    // Where the legend's entries lie: below the x axis's title.
    QList<QRectF> legendEntries() const
    {
        const LegendLayout layout(names(), m_chart->rect().width() - 2 * Margin);
        const qreal top = m_chart->rect().bottom() - Margin - layout.height;
        QList<QRectF> rects;
        for (int i = 0; i < int(m_entries.size()); ++i)
            rects << layout.entry(i, m_chart->rect(), top);
        return rects;
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        for (const Entry &entry : m_entries)
            for (const QPointF &point : entry.line->points())
                drawMarker(painter, entry.style, m_chart->mapToPosition(point, entry.line));
        const QList<QRectF> rects = legendEntries();
        painter->setFont(LegendFont());
        for (int i = 0; i < rects.size(); ++i) {
            const Entry &entry = m_entries[std::size_t(i)];
            const QRectF &rect = rects[i];
            const qreal middle = rect.center().y();
            painter->setPen(entry.line->pen());
            painter->drawLine(QPointF(rect.left(), middle), QPointF(rect.left() + SwatchWidth, middle));
            drawMarker(painter, entry.style, QPointF(rect.left() + SwatchWidth / 2, middle));
            painter->setPen(Qt::black);
            painter->drawText(rect.adjusted(SwatchWidth + SwatchGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              entry.name);
        }
        painter->restore();
    }

private:
    static void drawMarker(QPainter *painter, const SeriesStyle &style, const QPointF &centre)
    {
        painter->setPen(MarkerPen(style));
        painter->setBrush(MarkerBrush(style));
        painter->drawPath(MarkerPath(style.shape, MarkerSize).translated(centre));
    }

    QChart *m_chart;
    std::vector<Entry> m_entries;
};

Overlay *OverlayOf(const QChart *chart)
{
    for (QGraphicsItem *item : chart->childItems())
        if (item->type() == Overlay::Type)
            return static_cast<Overlay *>(item);
    return nullptr;
}

// The axes' ranges: the values they are labelled with (0 to the end of the
// characteristic's range) and beyond them, on each side, just the room a
// marker needs, so that one at an end is drawn whole. The labels every
// tenth (or fifth) of the range, or fewer where the plot is too small for
// them to be read apart: every fifth, half, or only the ends.
void FitRanges(QChart *chart)
{
    QValueAxis *x = Axis(chart, Qt::Horizontal);
    QValueAxis *y = Axis(chart, Qt::Vertical);
    const QRectF plot = chart->plotArea();
    const auto fit = [](QValueAxis *axis, qreal pixels, qreal labelRoom) {
        const double end = axis->property("labelledEnd").toDouble();
        // A pixel more than the marker needs; none while the chart has no
        // room to speak of (not laid out yet).
        const qreal reach = MarkerReach() + 1;
        const bool laidOut = pixels > 8 * reach;
        const double room = laidOut ? end * reach / (pixels - 2 * reach) : 0;
        if (!qFuzzyCompare(axis->min() - 1, -room - 1) || !qFuzzyCompare(axis->max(), end + room))
            axis->setRange(-room, end + room);
        const int most = axis->property("labelIntervals").toInt();
        int intervals = most;
        // Whole-number labels (hertz, volts) only at whole numbers: 25 V
        // is labelled every 5 V or at its ends, never at 12,5 V.
        const bool whole = axis->labelFormat() == QLatin1String("%.0f");
        for (int fewer : {10, 5, 2, 1}) {
            if (fewer > most || (whole && std::fmod(end, fewer) != 0))
                continue;
            intervals = fewer;
            if (!laidOut || pixels / fewer >= labelRoom)
                break;
        }
        if (!qFuzzyCompare(axis->tickInterval(), end / intervals))
            axis->setTickInterval(end / intervals);
    };
    const QFontMetricsF labels(x->labelsFont());
    // Across, room for the widest number, "1000", and a gap as wide as a
    // label is high; up, a label's height and half of it.
    fit(x, plot.width(), labels.horizontalAdvance(QStringLiteral("1000")) + labels.height());
    fit(y, plot.height(), labels.height() * 1.5);
}

// Labels 0 to end, at intervals of equal length; intervals 0 keeps the
// axis's number of them.
void SetLabelledRange(QValueAxis *axis, double end, int intervals = 0)
{
    if (intervals > 0)
        axis->setProperty("labelIntervals", intervals);
    axis->setProperty("labelledEnd", end);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(end / axis->property("labelIntervals").toInt());
    axis->setRange(0, end);
}

// Lays the chart out at its present size: the legend's room below the axes,
// then the axes' ranges for that plot area.
void LayOut(QChart *chart)
{
    // A layout may report a change of the geometry it is making.
    if (chart->property("layingOut").toBool())
        return;
    chart->setProperty("layingOut", true);
    Overlay *overlay = OverlayOf(chart);
    const QStringList names = overlay ? overlay->names() : QStringList();
    const qreal legend = ChartSizeFor(names, chart->size().width(), 0).height();
    const QMargins margins{int(Margin), int(Margin), int(Margin), int(std::ceil(Margin + legend))};
    if (chart->margins() != margins)
        chart->setMargins(margins);
    if (chart->layout())
        chart->layout()->activate();
    FitRanges(chart);
    if (overlay)
        overlay->follow();
    chart->setProperty("layingOut", false);
}

} // namespace

QString ChartCaption(Characteristic characteristic)
{
    return characteristic == Characteristic::ScreeningFactor ? QStringLiteral("График КЗД — Часть I")
                                                             : QStringLiteral("График напряжения на оболочке — Часть II");
}

SeriesStyle StyleOf(int cableIndex)
{
    // Nine colours apart in hue and in lightness, on white paper and screen.
    static const QColor colours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xD6, 0x27, 0x28), QColor(0x2C, 0xA0, 0x2C),
                                     QColor(0xFF, 0x7F, 0x0E), QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
                                     QColor(0xE0, 0x10, 0xA0), QColor(0x17, 0xBE, 0xCF), QColor(0x00, 0x00, 0x00)};
    // Five shapes filled, then four of them hollow: apart without colour too.
    static const MarkerShape shapes[] = {MarkerShape::Circle,  MarkerShape::Square,          MarkerShape::Triangle,
                                         MarkerShape::Diamond, MarkerShape::InvertedTriangle, MarkerShape::Circle,
                                         MarkerShape::Square,  MarkerShape::Triangle,         MarkerShape::Diamond};
    constexpr int count = int(std::size(colours));
    const int i = ((cableIndex % count) + count) % count;
    const bool filled = i < 5;
    return {colours[i], shapes[i], filled, filled ? Qt::SolidLine : Qt::DashLine};
}

QPainterPath MarkerPath(MarkerShape shape, qreal size)
{
    const qreal r = size / 2;
    QPainterPath path;
    switch (shape) {
    case MarkerShape::Circle:
        path.addEllipse(QPointF(0, 0), r, r);
        break;
    case MarkerShape::Square:
        // As heavy to the eye as the circle.
        path.addRect(QRectF(-r * 0.9, -r * 0.9, 1.8 * r, 1.8 * r));
        break;
    case MarkerShape::Triangle:
        path.addPolygon(QPolygonF{QPointF(0, -r), QPointF(r, r * 0.8), QPointF(-r, r * 0.8), QPointF(0, -r)});
        break;
    case MarkerShape::InvertedTriangle:
        path.addPolygon(QPolygonF{QPointF(0, r), QPointF(r, -r * 0.8), QPointF(-r, -r * 0.8), QPointF(0, r)});
        break;
    case MarkerShape::Diamond:
        path.addPolygon(QPolygonF{QPointF(0, -r), QPointF(r, 0), QPointF(0, r), QPointF(-r, 0), QPointF(0, -r)});
        break;
    }
    path.closeSubpath();
    return path;
}

QPen MarkerPen(const SeriesStyle &style)
{
    QPen pen(style.colour, style.filled ? 1 : 2);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush MarkerBrush(const SeriesStyle &style)
{
    return style.filled ? QBrush(style.colour) : QBrush(Qt::white);
}

QString SeriesName(const Series &series)
{
    if (series.influencingCable.isEmpty())
        return series.cable;
    return QStringLiteral("%1 (влияющий %2)").arg(series.cable, series.influencingCable);
}

QSizeF ChartSizeFor(const QStringList &names, qreal width, qreal baseHeight)
{
    const qreal legend = names.isEmpty() ? 0 : LegendLayout(names, width - 2 * Margin).height + LegendGap;
    return QSizeF(width, baseHeight + legend);
}

QStringList WidestLegend(Characteristic characteristic)
{
    const QStringList cables = CableNames();
    if (characteristic == Characteristic::ScreeningFactor)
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

ChartGeometry GeometryOf(QChart *chart)
{
    ChartGeometry geometry;
    geometry.plotArea = chart->plotArea();
    if (const Overlay *overlay = OverlayOf(chart)) {
        geometry.markers = overlay->markers();
        geometry.legendEntries = overlay->legendEntries();
        geometry.legendNames = overlay->names();
        for (const QRectF &entry : geometry.legendEntries)
            geometry.legend |= entry;
    }
    return geometry;
}

QString SeriesDescription(Characteristic characteristic, const Series &series)
{
    const Axes axes = AxesOf(characteristic);
    QStringList points;
    for (const Point &point : series.Points()) {
        const QString y = point.yText.isEmpty() ? QLocale().toString(point.y, 'g', 15) : point.yText.trimmed();
        points.append(point.xText.trimmed() + QLatin1Char(' ') + axes.xUnit + QStringLiteral(" — ") + y);
    }
    return SeriesName(series) + QStringLiteral(": ") + points.join(QStringLiteral("; "));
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
    // Qt's legend keeps to one row and cuts the names; the overlay draws it.
    chart->legend()->setVisible(false);

    auto *x = new QValueAxis;
    x->setLabelFormat(axes.xFormat);
    SetLabelledRange(x, axes.xMax, axes.xIntervals);
    auto *y = new QValueAxis;
    y->setLabelFormat(axes.yFormat);
    SetLabelledRange(y, 1, 10);
    x->setTitleText(axes.xTitle);
    y->setTitleText(axes.yTitle);
    for (QValueAxis *axis : {x, y}) {
        axis->setTitleFont(UiFont(Face::SansSerif, 14, true));
        axis->setLabelsFont(UiFont(Face::SansSerif, 13));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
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
    std::vector<Overlay::Entry> entries;
    for (const Series &measured : log.AllSeries()) {
        auto *line = new QLineSeries;
        line->setName(SeriesName(measured));
        for (const Point &point : measured.Points())
            line->append(point.x, point.y);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        const int cable = CableIndex(measured.cable.toStdString());
        const SeriesStyle style = StyleOf(cable >= 0 ? cable : int(entries.size()));
        QPen pen(style.colour, LineWidth, style.line);
        pen.setCapStyle(Qt::FlatCap);
        line->setPen(pen);
        entries.push_back({line, line->name(), style});
    }
    OverlayOf(chart)->setEntries(std::move(entries));
    LayOut(chart);
}

void RenderChart(const MeasurementLog &log, QPainter *painter, const QRectF &target)
{
    const QSizeF layout(ChartLayoutSize.width(), ChartLayoutSize.width() * target.height() / target.width());
    QGraphicsScene scene;
    QChart *chart = CreateChart(log);
    scene.addItem(chart);
    QValueAxis *y = Axis(chart, Qt::Vertical);
    SetLabelledRange(y, y->property("labelledEnd").toDouble(), 5);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    LayOut(chart);
    scene.setSceneRect(chart->geometry());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    scene.render(painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
    painter->restore();
}

} // namespace report
