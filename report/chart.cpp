#include "chart.h"

#include "cables.h"
#include "measurements.h"
#include "platform/fonts.h"

#include "model/screening.h"

#include <QCategoryAxis>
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

// The logarithmic frequency axis: 50 to 1000 Hz, drawn as a linear axis of
// the frequency's decimal logarithm, with a grid line at every whole ten
// and every whole hundred hertz, labelled at some of them.
constexpr int LogGridFrequencies[] = {50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// The labelled ones, as many as there is room for: all of the first set,
// else of the second, else of the third.
const QList<QList<int>> LogLabelSets = {{50, 70, 100, 200, 300, 500, 700, 1000},
                                        {50, 100, 200, 500, 1000},
                                        {50, 100, 1000}};

bool IsLogarithmic(const QChart *chart)
{
    return FrequencyScaleOf(chart) == FrequencyScale::Logarithmic;
}

// Where x is drawn on the chart's x axis.
double AxisX(const QChart *chart, double x)
{
    return IsLogarithmic(chart) ? std::log10(x) : x;
}

// Sizes in the chart's own units (device-independent pixels on screen).
constexpr qreal MarkerSize = 10;
// Markers that coincide are drawn one around the other, the first series'
// on top, each further one larger by up to NestStep, the largest at most
// LargestMarker across.
constexpr qreal NestStep = 5;
constexpr qreal LargestMarker = 26;
constexpr qreal LineWidth = 2;
constexpr qreal Margin = 10;            // around everything the chart draws
constexpr qreal LegendGap = 8;          // between the axis title and the legend
constexpr qreal SwatchWidth = 30;       // a legend entry's piece of line
constexpr qreal SwatchGap = 6;          // between it and the name
constexpr qreal ColumnGap = 18;         // between two entries of a row
constexpr qreal LegendLeading = 4;      // between two rows
// The smallest chart window's chart: a narrower one is not laid out yet.
constexpr qreal NarrowestChart = 360;
// The least height of the plot that the legend's notes leave it.
constexpr qreal LeastPlotHeight = 100;

QFont LegendFont()
{
    return UiFont(Face::SansSerif, 14);
}

// The room a marker of that size needs from its point to the edge of the
// plot area.
qreal MarkerReach(qreal size = MarkerSize)
{
    return size / 2 + LineWidth;
}

QRectF MarkerRect(const QPointF &centre, qreal size)
{
    const qreal reach = MarkerReach(size);
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

// The size of the marker that is rank-th (from 0) of count coinciding ones.
qreal NestedSize(int rank, int count)
{
    if (count < 2)
        return MarkerSize;
    return MarkerSize + rank * std::min(NestStep, (LargestMarker - MarkerSize) / (count - 1));
}

bool SameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

// Where two series or more have a point of the same value at the same x:
// those series, by their place in the log.
struct Meeting {
    double x;
    std::vector<int> series;
};

std::vector<Meeting> MeetingsOf(const std::vector<std::vector<Point>> &points)
{
    std::vector<double> xs;
    for (const std::vector<Point> &series : points)
        for (const Point &point : series)
            xs.push_back(point.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Meeting> meetings;
    for (double x : xs) {
        // Each series' value at x, if it has one.
        std::vector<std::pair<int, double>> here;
        for (int i = 0; i < int(points.size()); ++i)
            for (const Point &point : points[std::size_t(i)])
                if (point.x == x)
                    here.emplace_back(i, point.y);
        std::vector<bool> taken(here.size(), false);
        for (std::size_t a = 0; a < here.size(); ++a) {
            if (taken[a])
                continue;
            Meeting meeting{x, {here[a].first}};
            for (std::size_t b = a + 1; b < here.size(); ++b) {
                if (!taken[b] && SameValue(here[a].second, here[b].second)) {
                    taken[b] = true;
                    meeting.series.push_back(here[b].first);
                }
            }
            if (meeting.series.size() > 1)
                meetings.push_back(std::move(meeting));
        }
    }
    return meetings;
}

std::vector<std::vector<Point>> PointsOf(const MeasurementLog &log)
{
    std::vector<std::vector<Point>> points;
    for (const Series &series : log.AllSeries())
        points.push_back(series.Points());
    return points;
}

// The same series coinciding at one x or more: the xs, ascending.
struct Coincidence {
    std::vector<int> series;
    std::vector<double> xs;
    bool everywhere = false;  // at every point of each of them
};

std::vector<Coincidence> CoincidencesOf(const std::vector<std::vector<Point>> &points)
{
    std::vector<Coincidence> coincidences;
    for (const Meeting &meeting : MeetingsOf(points)) {
        auto same = std::find_if(coincidences.begin(), coincidences.end(),
                                 [&](const Coincidence &c) { return c.series == meeting.series; });
        if (same == coincidences.end())
            same = coincidences.insert(coincidences.end(), Coincidence{meeting.series, {}});
        same->xs.push_back(meeting.x);
    }
    for (Coincidence &c : coincidences)
        c.everywhere = std::all_of(c.series.begin(), c.series.end(),
                                   [&](int i) { return points[std::size_t(i)].size() == c.xs.size(); });
    return coincidences;
}

// "A", "A и B", "A, B и C".
QString Listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" и ") + items.last();
}

// The series named together, as shortly as the legend allows: in Part II
// the pairs of one affected cable as "A (влияющий X и Y)", else those of
// each influencing cable as "A и B (влияющий X)", apart by semicolons.
QString NamedTogether(const std::vector<const Series *> &series)
{
    if (series.empty() || series.front()->influencingCable.isEmpty()) {
        QStringList names;
        for (const Series *s : series)
            names << SeriesName(*s);
        return Listed(names);
    }
    const bool oneAffected = std::all_of(series.begin(), series.end(),
                                         [&](const Series *s) { return s->cable == series.front()->cable; });
    if (oneAffected) {
        QStringList influencing;
        for (const Series *s : series)
            influencing << s->influencingCable;
        return QStringLiteral("%1 (влияющий %2)").arg(series.front()->cable, Listed(influencing));
    }
    QStringList influencing;
    QList<QStringList> affected;
    for (const Series *s : series) {
        const int at = int(influencing.indexOf(s->influencingCable));
        if (at < 0) {
            influencing << s->influencingCable;
            affected << QStringList{s->cable};
        } else {
            affected[at] << s->cable;
        }
    }
    QStringList groups;
    for (int i = 0; i < influencing.size(); ++i)
        groups << QStringLiteral("%1 (влияющий %2)").arg(Listed(affected[i]), influencing[i]);
    return groups.join(QStringLiteral("; "));
}

// "при 500 и 1000 Гц".
QString AtValues(const std::vector<double> &xs, const QString &unit)
{
    QStringList values;
    for (double x : xs)
        values << QString::number(x, 'g', 15);
    return QStringLiteral("при %1 %2").arg(Listed(values), unit);
}

// The legend's entries in rows of equal columns, as many as fit the width
// (one at least), each as wide as the longest name needs; below them the
// notes of which series coincide, each centred and wrapped to the width.
struct LegendLayout {
    static constexpr int NoteFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

    int columns = 1;
    qreal entryWidth = 0;
    qreal rowHeight = 0;
    qreal entriesHeight = 0;
    QList<qreal> noteHeights;
    qreal height = 0;
    qreal width = 0;
    qreal available = 0;

    LegendLayout(const QStringList &names, qreal room, const QStringList &notes = {}) : available(room)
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
        entriesHeight = rows > 0 ? rows * rowHeight + (rows - 1) * LegendLeading : 0;
        height = entriesHeight;
        for (const QString &note : notes) {
            const qreal noteHeight =
                metrics.boundingRect(QRectF(0, 0, std::max<qreal>(available, 1), 1e6), NoteFlags, note).height();
            noteHeights << noteHeight;
            height += (height > 0 ? LegendLeading : 0) + noteHeight;
        }
        width = columns * entryWidth + (columns - 1) * ColumnGap;
    }

    // Entry i's rectangle, the legend centred under the plot from top.
    QRectF entry(int i, const QRectF &chart, qreal top) const
    {
        const qreal left = chart.left() + (chart.width() - width) / 2;
        return QRectF(left + (i % columns) * (entryWidth + ColumnGap), top + (i / columns) * (rowHeight + LegendLeading),
                      entryWidth, rowHeight);
    }

    // Note i's rectangle, below the entries.
    QRectF note(int i, const QRectF &chart, qreal top) const
    {
        qreal y = top + entriesHeight;
        for (int n = 0; n < i; ++n)
            y += (y > top ? LegendLeading : 0) + noteHeights[n];
        y += y > top ? LegendLeading : 0;
        return QRectF(chart.left() + (chart.width() - available) / 2, y, available, noteHeights[i]);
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
        std::vector<qreal> sizes;  // of each point's marker, in the line's order
    };
    void setEntries(std::vector<Entry> entries, QStringList notes)
    {
        prepareGeometryChange();
        m_entries = std::move(entries);
        m_notes = std::move(notes);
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
    // The notes of which series coincide, and those written: all, or none
    // where there is no room for them.
    const QStringList &allNotes() const { return m_notes; }
    QStringList notes() const { return m_showNotes ? m_notes : QStringList(); }
    void showNotes(bool show) { m_showNotes = show; }

    // The room the largest marker needs from its point.
    qreal reach() const
    {
        qreal largest = MarkerSize;
        for (const Entry &entry : m_entries)
            for (qreal size : entry.sizes)
                largest = std::max(largest, size);
        return MarkerReach(largest);
    }

    QList<QRectF> markers() const
    {
        QList<QRectF> rects;
        for (const Marker &marker : placedMarkers())
            rects << MarkerRect(marker.centre, marker.size);
        return rects;
    }

    // Where the legend's entries and notes lie: below the x axis's title.
    QList<QRectF> legendEntries() const { return legendRects().first; }
    QList<QRectF> legendNotes() const { return legendRects().second; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Larger markers first, so that each one of a coinciding set shows
        // around the smaller ones drawn over it.
        std::vector<Marker> markers = placedMarkers();
        std::stable_sort(markers.begin(), markers.end(),
                         [](const Marker &a, const Marker &b) { return a.size > b.size; });
        for (const Marker &marker : markers)
            drawMarker(painter, *marker.style, marker.centre, marker.size);
        const auto [rects, noteRects] = legendRects();
        painter->setFont(LegendFont());
        for (int i = 0; i < rects.size(); ++i) {
            const Entry &entry = m_entries[std::size_t(i)];
            const QRectF &rect = rects[i];
            const qreal middle = rect.center().y();
            painter->setPen(entry.line->pen());
            painter->drawLine(QPointF(rect.left(), middle), QPointF(rect.left() + SwatchWidth, middle));
            drawMarker(painter, entry.style, QPointF(rect.left() + SwatchWidth / 2, middle), MarkerSize);
            painter->setPen(Qt::black);
            painter->drawText(rect.adjusted(SwatchWidth + SwatchGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              entry.name);
        }
        for (int i = 0; i < noteRects.size(); ++i)
            painter->drawText(noteRects[i], LegendLayout::NoteFlags, m_notes[i]);
        painter->restore();
    }

private:
    struct Marker {
        const SeriesStyle *style;
        QPointF centre;
        qreal size;
    };

    // Every point's marker where it is drawn, series by series.
    std::vector<Marker> placedMarkers() const
    {
        std::vector<Marker> markers;
        for (const Entry &entry : m_entries) {
            const QList<QPointF> points = entry.line->points();
            for (int i = 0; i < points.size(); ++i)
                markers.push_back({&entry.style, m_chart->mapToPosition(points[i], entry.line),
                                   entry.sizes.at(std::size_t(i))});
        }
        return markers;
    }

    std::pair<QList<QRectF>, QList<QRectF>> legendRects() const
    {
        const QStringList shown = notes();
        const LegendLayout layout(names(), m_chart->rect().width() - 2 * Margin, shown);
        const qreal top = m_chart->rect().bottom() - Margin - layout.height;
        QList<QRectF> entries;
        for (int i = 0; i < int(m_entries.size()); ++i)
            entries << layout.entry(i, m_chart->rect(), top);
        QList<QRectF> noteRects;
        for (int i = 0; i < shown.size(); ++i)
            noteRects << layout.note(i, m_chart->rect(), top);
        return {entries, noteRects};
    }

    static void drawMarker(QPainter *painter, const SeriesStyle &style, const QPointF &centre, qreal size)
    {
        painter->setPen(MarkerPen(style));
        painter->setBrush(MarkerBrush(style));
        painter->drawPath(MarkerPath(style.shape, size).translated(centre));
    }

    QChart *m_chart;
    std::vector<Entry> m_entries;
    QStringList m_notes;
    bool m_showNotes = true;
};

Overlay *OverlayOf(const QChart *chart)
{
    for (QGraphicsItem *item : chart->childItems())
        if (item->type() == Overlay::Type)
            return static_cast<Overlay *>(item);
    return nullptr;
}

// Whether a and b differ by no more than rounding, on a range of that length.
bool Near(double a, double b, double length)
{
    return std::abs(a - b) <= 1e-9 * length;
}

// The logarithmic axis labelled at the richest set of LogLabelSets whose
// labels lie apart by labelRoom at least (the first set while the chart is
// not laid out); a grid line at every frequency of LogGridFrequencies.
void FitLogLabels(QCategoryAxis *axis, qreal pixels, qreal labelRoom, bool laidOut)
{
    const double perUnit = pixels / (axis->max() - axis->min());
    int chosen = 0;
    for (; laidOut && chosen + 1 < LogLabelSets.size(); ++chosen) {
        const QList<int> &labels = LogLabelSets[chosen];
        double closest = 1e9;
        for (int i = 1; i < labels.size(); ++i)
            closest = std::min(closest, std::log10(double(labels[i]) / labels[i - 1]) * perUnit);
        if (closest >= labelRoom)
            break;
    }
    if (axis->property("labelSet").isValid() && axis->property("labelSet").toInt() == chosen)
        return;
    axis->setProperty("labelSet", chosen);
    for (const QString &label : axis->categoriesLabels())
        axis->remove(label);
    // Category labels are unique: the unlabelled grid lines get blanks of
    // different lengths.
    int blanks = 0;
    for (int f : LogGridFrequencies)
        axis->append(LogLabelSets[chosen].contains(f) ? QString::number(f) : QString(++blanks, QLatin1Char(' ')),
                     std::log10(double(f)));
}

// The axes' ranges: the values they are labelled with (0, or 50 Hz on the
// logarithmic axis, to the end of the characteristic's range) and beyond
// them, on each side, just the room the largest marker needs, so that one
// at an end is drawn whole. The labels every tenth (or fifth) of the range,
// or fewer where the plot is too small for them to be read apart: every
// fifth, half, or only the ends.
void FitRanges(QChart *chart)
{
    QValueAxis *x = Axis(chart, Qt::Horizontal);
    QValueAxis *y = Axis(chart, Qt::Vertical);
    const QRectF plot = chart->plotArea();
    const Overlay *overlay = OverlayOf(chart);
    // A pixel more than the largest marker needs.
    const qreal reach = (overlay ? overlay->reach() : MarkerReach()) + 1;
    const auto fit = [reach](QValueAxis *axis, qreal pixels, qreal labelRoom) {
        const double start = axis->property("labelledStart").toDouble();
        const double end = axis->property("labelledEnd").toDouble();
        const double length = end - start;
        // No room while the chart has no room to speak of (not laid out yet).
        const bool laidOut = pixels > 8 * (MarkerReach() + 1);
        const double room = laidOut ? length * reach / (pixels - 2 * reach) : 0;
        if (!Near(axis->min(), start - room, length) || !Near(axis->max(), end + room, length))
            axis->setRange(start - room, end + room);
        if (auto *logarithmic = qobject_cast<QCategoryAxis *>(axis)) {
            FitLogLabels(logarithmic, pixels, labelRoom, laidOut);
            return;
        }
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
    axis->setProperty("labelledStart", 0.0);
    axis->setProperty("labelledEnd", end);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(end / axis->property("labelIntervals").toInt());
    axis->setRange(0, end);
}

// The x axis of the characteristic, at the scale.
QValueAxis *NewXAxis(const Axes &axes, FrequencyScale scale)
{
    QValueAxis *x = nullptr;
    if (scale == FrequencyScale::Logarithmic) {
        auto *logarithmic = new QCategoryAxis;
        logarithmic->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        logarithmic->setStartValue(0);
        const double start = std::log10(double(LogGridFrequencies[0]));
        const double end = std::log10(double(LogGridFrequencies[std::size(LogGridFrequencies) - 1]));
        logarithmic->setProperty("labelledStart", start);
        logarithmic->setProperty("labelledEnd", end);
        logarithmic->setRange(start, end);
        x = logarithmic;
    } else {
        x = new QValueAxis;
        x->setLabelFormat(axes.xFormat);
        SetLabelledRange(x, axes.xMax, axes.xIntervals);
    }
    x->setTitleText(axes.xTitle);
    x->setTitleFont(UiFont(Face::SansSerif, 14, true));
    x->setLabelsFont(UiFont(Face::SansSerif, 13));
    return x;
}

// Lays the chart out at its present size: the legend's room below the axes,
// then the axes' ranges for that plot area. Where the notes of the legend
// would leave the plot less than LeastPlotHeight, they give way.
void LayOut(QChart *chart)
{
    // A layout may report a change of the geometry it is making.
    if (chart->property("layingOut").toBool())
        return;
    chart->setProperty("layingOut", true);
    Overlay *overlay = OverlayOf(chart);
    const QStringList names = overlay ? overlay->names() : QStringList();
    const auto reserve = [&](const QStringList &notes) {
        // Not laid out yet, the chart keeps no room for the legend: at a
        // width far below any it is shown at, the legend would claim a
        // height that then holds as the chart's least one.
        const qreal width = chart->size().width();
        const qreal legend = width < NarrowestChart ? 0 : ChartSizeFor(names, width, 0, notes).height();
        const QMargins margins{int(Margin), int(Margin), int(Margin), int(std::ceil(Margin + legend))};
        if (chart->margins() != margins)
            chart->setMargins(margins);
        if (chart->layout())
            chart->layout()->activate();
        if (overlay)
            overlay->showNotes(!notes.isEmpty());
    };
    const QStringList notes = overlay ? overlay->allNotes() : QStringList();
    reserve(notes);
    if (!notes.isEmpty() && chart->plotArea().height() < LeastPlotHeight)
        reserve({});
    FitRanges(chart);
    if (overlay)
        overlay->follow();
    chart->setProperty("layingOut", false);
}

} // namespace

QString XAxisTitle(Characteristic characteristic)
{
    return AxesOf(characteristic).xTitle;
}

QString ChartCaption(Characteristic characteristic)
{
    return characteristic == Characteristic::ScreeningFactor ? QStringLiteral("График КЗД — Часть I")
                                                             : QStringLiteral("График напряжения на оболочке — Часть II");
}

namespace {

// Five shapes filled, then the same five hollow, so that they differ
// without colour too. The cables of the table take one each, in its order;
// the last is spare.
struct MarkerLook {
    MarkerShape shape;
    bool filled;
};
constexpr MarkerLook Markers[] = {
    {MarkerShape::Circle, true},           {MarkerShape::Square, true},   {MarkerShape::Triangle, true},
    {MarkerShape::Diamond, true},          {MarkerShape::InvertedTriangle, true},
    {MarkerShape::Circle, false},          {MarkerShape::Square, false},  {MarkerShape::Triangle, false},
    {MarkerShape::Diamond, false},         {MarkerShape::InvertedTriangle, false},
};
constexpr int SpareMarker = CableCount;
static_assert(std::size(Markers) == CableCount + 1, "one marker for each cable of the table, and a spare one");

SeriesStyle WithMarker(SeriesStyle style, const MarkerLook &marker)
{
    style.shape = marker.shape;
    style.filled = marker.filled;
    style.line = marker.filled ? Qt::SolidLine : Qt::DashLine;
    return style;
}

} // namespace

SeriesStyle StyleOf(int cableIndex)
{
    // Nine colours apart in hue and in lightness, on white paper and screen.
    static const QColor colours[] = {QColor(0x1F, 0x5F, 0xB4), QColor(0xD6, 0x27, 0x28), QColor(0x2C, 0xA0, 0x2C),
                                     QColor(0xFF, 0x7F, 0x0E), QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
                                     QColor(0xE0, 0x10, 0xA0), QColor(0x17, 0xBE, 0xCF), QColor(0x00, 0x00, 0x00)};
    constexpr int count = int(std::size(colours));
    static_assert(count == CableCount, "one colour for each cable of the table");
    const int i = ((cableIndex % count) + count) % count;
    return WithMarker({colours[i], MarkerShape::Circle, true, Qt::SolidLine}, Markers[i]);
}

std::vector<SeriesStyle> StylesOf(const MeasurementLog &log)
{
    const std::vector<Series> &all = log.AllSeries();
    std::vector<SeriesStyle> styles;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int cable = CableIndex(all[i].cable.toStdString());
        SeriesStyle style = StyleOf(cable >= 0 ? cable : int(i));
        const bool again = std::any_of(all.begin(), all.begin() + std::ptrdiff_t(i),
                                       [&](const Series &s) { return s.cable == all[i].cable; });
        if (again) {
            // The first marker no earlier series has, the spare one first.
            const auto unused = [&](const MarkerLook &marker) {
                return std::none_of(styles.begin(), styles.end(), [&](const SeriesStyle &s) {
                    return s.shape == marker.shape && s.filled == marker.filled;
                });
            };
            const MarkerLook *marker = &Markers[SpareMarker];
            if (!unused(*marker))
                marker = std::find_if(std::begin(Markers), std::end(Markers), unused);
            style = WithMarker(style, marker != std::end(Markers) ? *marker : Markers[SpareMarker]);
        }
        styles.push_back(style);
    }
    return styles;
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

QSizeF ChartSizeFor(const QStringList &names, qreal width, qreal baseHeight, const QStringList &notes)
{
    const qreal legend = names.isEmpty() && notes.isEmpty()
                             ? 0
                             : LegendLayout(names, width - 2 * Margin, notes).height + LegendGap;
    return QSizeF(width, baseHeight + legend);
}

QStringList CoincidenceNotes(const MeasurementLog &log)
{
    const std::vector<std::vector<Point>> points = PointsOf(log);
    const QString unit = AxesOf(log.Kind()).xUnit;
    QStringList notes;
    for (const Coincidence &c : CoincidencesOf(points)) {
        std::vector<const Series *> series;
        for (int i : c.series)
            series.push_back(&log.AllSeries()[std::size_t(i)]);
        const QString where = c.everywhere ? QStringLiteral("во всех точках") : AtValues(c.xs, unit);
        notes << QStringLiteral("Совпадают %1: %2").arg(where, NamedTogether(series));
    }
    return notes;
}

QString MeasuredDescription(const MeasurementLog &log, const Series &series)
{
    QString description = SeriesDescription(log.Kind(), series);
    const std::vector<Series> &all = log.AllSeries();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Series &s) { return s.SameMeasurementAs(series); });
    if (found == all.end())
        return description;
    const int index = int(found - all.begin());
    const QString unit = AxesOf(log.Kind()).xUnit;
    for (const Coincidence &c : CoincidencesOf(PointsOf(log))) {
        if (std::find(c.series.begin(), c.series.end(), index) == c.series.end())
            continue;
        std::vector<const Series *> others;
        for (int i : c.series)
            if (i != index)
                others.push_back(&all[std::size_t(i)]);
        QString where = c.everywhere ? QStringLiteral("во всех точках") : AtValues(c.xs, unit);
        where[0] = where[0].toUpper();
        description += QStringLiteral(". %1 совпадает с %2").arg(where, NamedTogether(others));
    }
    return description;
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
        geometry.legendNotes = overlay->notes();
        geometry.noteRects = overlay->legendNotes();
        for (const QRectF &entry : geometry.legendEntries + geometry.noteRects)
            geometry.legend |= entry;
    }
    return geometry;
}

QString SeriesDescription(Characteristic characteristic, const Series &series)
{
    const Axes axes = AxesOf(characteristic);
    QStringList points;
    for (const Point &point : series.Points()) {
        points.append(point.xText.trimmed() + QLatin1Char(' ') + axes.xUnit + QStringLiteral(" — ") + point.ShownY());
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
    return (lines + CoincidenceNotes(log)).join(QLatin1Char('\n'));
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

    QValueAxis *x = NewXAxis(axes, FrequencyScale::Linear);
    auto *y = new QValueAxis;
    y->setLabelFormat(axes.yFormat);
    SetLabelledRange(y, 1, 10);
    y->setTitleText(axes.yTitle);
    y->setTitleFont(UiFont(Face::SansSerif, 14, true));
    y->setLabelsFont(UiFont(Face::SansSerif, 13));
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

FrequencyScale FrequencyScaleOf(const QChart *chart)
{
    return qobject_cast<const QCategoryAxis *>(Axis(chart, Qt::Horizontal)) ? FrequencyScale::Logarithmic
                                                                            : FrequencyScale::Linear;
}

void SetFrequencyScale(QChart *chart, const MeasurementLog &log, FrequencyScale scale)
{
    if (log.Kind() != Characteristic::ScreeningFactor || FrequencyScaleOf(chart) == scale)
        return;
    chart->removeAllSeries();
    QValueAxis *old = Axis(chart, Qt::Horizontal);
    chart->removeAxis(old);
    delete old;
    chart->addAxis(NewXAxis(AxesOf(log.Kind()), scale), Qt::AlignBottom);
    UpdateChart(chart, log);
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
