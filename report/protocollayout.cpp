#include "protocollayout.h"

#include "chart.h"
#include "documentpages.h"
#include "schemedrawing.h"
#include "platform/translations.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace report {

namespace {

// Sizes in points (1/72 inch).
constexpr qreal GapAfterTitle = 10;
constexpr qreal GapBetweenBlocks = 10;
constexpr qreal StudentLineHeight = 30;
// The ruled lines for the conclusions: as far apart as a hand writes, as
// many as a page gives below the last part, from the least to the most.
constexpr qreal ConclusionLineSpacing = 24;
constexpr int MostConclusionLines = 8;
constexpr int LeastConclusionLines = 5;

// A field to fill in by hand: its label, then a line to the right edge.
Block FieldLine(const DocumentPage &page, QPaintDevice *device, const QString &label)
{
    const QFont font = DocumentFont(11);
    const qreal width = page.width();
    const qreal height = page.pt(StudentLineHeight);
    const qreal labelWidth = QFontMetricsF(font, device).horizontalAdvance(label);
    const qreal gap = page.pt(6);
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                const QRectF area(0, y, labelWidth + 1, height);
                painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, label);
                const qreal baseline = y + height - QFontMetricsF(font, painter.device()).descent();
                painter.setPen(QPen(Qt::black, page.pt(0.6)));
                painter.drawLine(QPointF(labelWidth + gap, baseline), QPointF(width, baseline));
            }};
}

// A paragraph of any length, a block per line, so that it may go on over
// pages: wrapped between words, or anywhere in a word wider than the page.
std::vector<Block> LineBlocks(const DocumentPage &page, QPaintDevice *device, const QString &text, const QFont &font)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal width = page.width();
    std::vector<Block> blocks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        const qreal height = line.height();
        blocks.push_back({height, [=](QPainter &painter, qreal y, qreal) {
                              painter.setFont(font);
                              painter.setPen(Qt::black);
                              painter.drawText(QRectF(0, y, width, height), Qt::AlignLeft | Qt::AlignTop, part);
                          }});
    }
    layout.endLayout();
    return blocks;
}

// Who did the work: the name and the group as given, each missing one a
// line to fill in by hand; with neither, one line for both.
std::vector<Block> StudentBlocks(const DocumentPage &page, QPaintDevice *device, const Student &student)
{
    const QString name = student.name.simplified();
    const QString group = student.group.simplified();
    if (name.isEmpty() && group.isEmpty())
        return {FieldLine(page, device, ProtocolTexts::tr("Ф.И.О. студента, группа:"))};
    std::vector<Block> blocks;
    for (const auto &[label, value] :
         {std::pair{ProtocolTexts::tr("Ф.И.О. студента:"), name}, std::pair{ProtocolTexts::tr("Группа:"), group}}) {
        if (value.isEmpty()) {
            blocks.push_back(FieldLine(page, device, label));
        } else {
            for (const Block &line : LineBlocks(page, device, label + QLatin1Char(' ') + value, DocumentFont(11)))
                blocks.push_back(line);
        }
    }
    return blocks;
}

// A series' table: two rows, the entered values and the results, each cell
// as the grid showed it, after the row label; with the part's row of
// decibels, the results so in a third.
QList<QStringList> TableRows(const ProtocolPart &part, const ProtocolSeries &series)
{
    QList<QStringList> rows{QStringList{part.inputLabel.trimmed()}, QStringList{part.resultLabel.trimmed()}};
    if (!part.decibelsLabel.isEmpty())
        rows << QStringList{part.decibelsLabel};
    const int values = int(std::max(series.inputs.size(), series.results.size()));
    for (int i = 0; i < values; ++i) {
        rows[0] << series.inputs.value(i).trimmed();
        rows[1] << series.results.value(i).trimmed();
        if (rows.size() > 2)
            rows[2] << series.decibels.value(i);
    }
    return rows;
}

// Every row of the part's tables.
QList<QStringList> PartRows(const ProtocolPart &part)
{
    QList<QStringList> rows;
    for (const ProtocolSeries &series : part.series)
        rows << TableRows(part, series);
    return rows;
}

// The widths of the columns of tables of these rows at a font size: each as
// wide as its widest text and its padding, the value columns equal when
// that is room enough for all of them, else sharing what is left. Empty
// when the texts do not fit the width on one line each.
QList<qreal> FittingColumns(const QList<QStringList> &rows, qreal points, qreal width, qreal padding,
                            QPaintDevice *device)
{
    // A unit more than the text's advance, so that it is not wrapped for a
    // rounding.
    QList<qreal> needed = WidestCells(rows, points, device);
    for (qreal &w : needed)
        w += 1 + 2 * padding;
    const int columns = int(needed.size());
    qreal total = 0;
    for (qreal w : needed)
        total += w;
    if (total > width)
        return {};
    const int values = columns - 1;
    if (values == 0)
        return needed;
    const qreal equal = (width - needed[0]) / values;
    const bool fitEqual = std::all_of(needed.begin() + 1, needed.end(), [equal](qreal w) { return w <= equal; });
    QList<qreal> widths{needed[0]};
    for (int c = 1; c < columns; ++c)
        widths << (fitEqual ? equal : needed[c] + (width - total) / values);
    return widths;
}

// The rows of each group of tables that share their columns: all the
// series of a part, and each table of a variant's assignment on its own.
QList<QList<QStringList>> TableGroups(const ProtocolContent &content)
{
    QList<QList<QStringList>> groups;
    for (const ProtocolPart &part : content.parts) {
        for (const ProtocolTable &table : part.assignment)
            groups << table.rows;
        if (!part.series.isEmpty())
            groups << PartRows(part);
    }
    return groups;
}

// The one font size of all the protocol's tables: the largest, up to 10
// points, at which every table's texts fit on one line each (at the
// smallest, a text too long for its cell wraps).
qreal TablePoints(const ProtocolContent &content, qreal width, qreal padding, QPaintDevice *device)
{
    const QList<QList<QStringList>> groups = TableGroups(content);
    return LargestFittingSize(10, 7, [&](qreal points) {
        return std::all_of(groups.begin(), groups.end(), [&](const QList<QStringList> &rows) {
            return !FittingColumns(rows, points, width, padding, device).isEmpty();
        });
    });
}

// The columns of tables of these rows, alike in each, at the font size; if
// a text is too long even at the smallest size, the label column as its
// labels need and the value columns sharing the rest, each text wrapping in
// its cell.
QList<qreal> TableColumns(const QList<QStringList> &rows, qreal points, const DocumentPage &page, QPaintDevice *device)
{
    const qreal width = page.width();
    const qreal padding = page.pt(TableCellPadding);
    QList<qreal> widths = FittingColumns(rows, points, width, padding, device);
    if (widths.isEmpty()) {
        QList<QStringList> labels;
        int columns = 0;
        for (const QStringList &row : rows) {
            labels << QStringList{row.value(0)};
            columns = std::max(columns, int(row.size()));
        }
        widths = FittingColumns(labels, points, width, padding, device);
        for (int c = 1; c < columns; ++c)
            widths << (width - widths[0]) / (columns - 1);
    }
    return widths;
}

// A table under its caption (none: a small gap), in the columns given, at
// the protocol's table font size: the first row and the labels shaded, as
// in the windows' grids; every cell keeps its padding from its borders.
Block TableBlock(const DocumentPage &page, QPaintDevice *device, const QString &caption, const QList<QStringList> &rows,
                 const QList<qreal> &widths, qreal points)
{
    const QFont captionFont = DocumentFont(11);
    const qreal captionHeight = caption.isEmpty() ? page.pt(4) : QFontMetricsF(captionFont, device).height() * 1.4;
    const qreal width = page.width();
    const TableGrid table(page, device, rows, widths, points);
    return {captionHeight + table.height(), [=](QPainter &painter, qreal y, qreal) {
                painter.setPen(Qt::black);
                painter.setFont(captionFont);
                painter.drawText(QRectF(0, y, width, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
                table.paint(painter, y + captionHeight);
            }};
}

// The part's chart across the text width, as high as its legend and plot
// need at that width; at the end of a page it may fill the rest of the page
// instead, if that is at least half the width (and the legend's room).
Block ChartBlock(const DocumentPage &page, const ProtocolPart &part)
{
    const qreal width = page.width();
    const qreal scale = width / ChartLayoutSize.width();
    const qreal gap = page.pt(GapBetweenBlocks);
    const qreal natural =
        ChartSizeFor(part.chartLegend, ChartLayoutSize.width(), ChartLayoutSize.height(), part.chartNotes).height();
    const qreal least =
        ChartSizeFor(part.chartLegend, ChartLayoutSize.width(), ChartLayoutSize.width() / 2, part.chartNotes).height();
    const auto draw = part.drawChart;
    Block block{std::min(natural * scale, page.height()) + gap, [=](QPainter &painter, qreal y, qreal height) {
                    painter.save();
                    draw(painter, QRectF(0, y, width, height - gap));
                    painter.restore();
                }};
    block.least = std::min(std::max(least * scale, width / 2), block.height - gap) + gap;
    return block;
}

// The part's measurement scheme, drawn from its picture at the charts'
// scale, so that its labels are as large as the charts' texts, centred,
// its caption under it. None when the picture cannot be read.
std::optional<Block> SchemeBlock(const DocumentPage &page, QPaintDevice *device, const ProtocolPart &part)
{
    const std::optional<SchemeDrawing> scheme = ReadScheme(part.schemePicture);
    if (!scheme)
        return std::nullopt;
    const QSizeF size = scheme->viewBox.size();
    const qreal width = std::min(size.width() * page.width() / ChartLayoutSize.width(), page.width());
    const qreal height = width * size.height() / size.width();
    const qreal left = (page.width() - width) / 2;
    const Block caption = TextBlock(page, device, part.schemeCaption, DocumentFont(10), Qt::AlignHCenter);
    const qreal captionGap = page.pt(4);
    const qreal unit = page.pt(1);
    return Block{height + captionGap + caption.height + page.pt(GapBetweenBlocks),
                 [=](QPainter &painter, qreal y, qreal) {
                     DrawScheme(painter, *scheme, QRectF(left, y, width, height), unit,
                                [](qreal points, bool bold) { return DocumentFont(points, bold); });
                     caption.paint(painter, y + height + captionGap, caption.height);
                 }};
}

// "Выводы": the heading, ruled lines for the student's conclusions and,
// under them, the line for the teacher's signature. At the end of a page it
// may take the rest of the page instead, with fewer lines.
Block ConclusionsBlock(const DocumentPage &page, QPaintDevice *device)
{
    const Block heading = TextBlock(page, device, ProtocolTexts::tr("Выводы"), DocumentFont(12, true));
    const Block signature =
        TextBlock(page, device, ProtocolTexts::tr("Работу принял: ____________ (подпись, дата)"), DocumentFont(11));
    const qreal spacing = page.pt(ConclusionLineSpacing);
    const qreal signatureTop = page.pt(StudentLineHeight) - signature.height;
    const qreal width = page.width();
    const auto heightWith = [=](int lines) {
        return heading.height + lines * spacing + signatureTop + signature.height;
    };
    Block block{heightWith(MostConclusionLines), [=](QPainter &painter, qreal y, qreal height) {
                    heading.paint(painter, y, heading.height);
                    const qreal room = height - heading.height - signatureTop - signature.height;
                    const int lines = std::min(MostConclusionLines, int(room / spacing + 1e-6));
                    painter.setPen(QPen(Qt::black, page.pt(0.4)));
                    for (int i = 1; i <= lines; ++i) {
                        const qreal at = y + heading.height + i * spacing;
                        painter.drawLine(QPointF(0, at), QPointF(width, at));
                    }
                    signature.paint(painter, y + heading.height + lines * spacing + signatureTop, signature.height);
                }};
    block.least = heightWith(LeastConclusionLines);
    return block;
}

// A part: its heading kept with what follows it; the scheme of a part
// measured; with a variant, what it assigns; each series with the notes on
// its values, then its chart; or "не выполнялась".
void AddPart(BlockPages &pages, QPaintDevice *device, const ProtocolPart &part, qreal tablePoints)
{
    std::vector<Block> blocks;
    const qreal gap = pages.pt(GapBetweenBlocks);
    if (!part.series.isEmpty()) {
        if (const std::optional<Block> scheme = SchemeBlock(pages, device, part))
            blocks.push_back(*scheme);
    }
    for (const ProtocolTable &table : part.assignment)
        blocks.push_back(TableBlock(pages, device, table.caption, table.rows,
                                    TableColumns(table.rows, tablePoints, pages, device), tablePoints));
    if (!part.assignment.isEmpty())
        blocks.back().height += gap;
    if (part.series.isEmpty()) {
        blocks.push_back(TextBlock(pages, device, ProtocolTexts::tr("не выполнялась"), DocumentFont(11)));
    } else {
        const QList<qreal> columns = TableColumns(PartRows(part), tablePoints, pages, device);
        for (const ProtocolSeries &series : part.series) {
            blocks.push_back(TableBlock(pages, device, series.caption, TableRows(part, series), columns, tablePoints));
            if (!series.notes.isEmpty())
                blocks.back().height += pages.pt(3);
            for (const QString &note : series.notes) {
                const std::vector<Block> lines = LineBlocks(pages, device, note, DocumentFont(9));
                blocks.insert(blocks.end(), lines.begin(), lines.end());
            }
            blocks.back().height += gap;
        }
        if (part.drawChart)
            blocks.push_back(ChartBlock(pages, part));
    }
    const Block heading = TextBlock(pages, device, part.heading, DocumentFont(12, true));
    const qreal headingGap = pages.pt(4);
    const Block first = blocks.front();
    blocks.front() = {heading.height + headingGap + first.height, [=](QPainter &painter, qreal y, qreal) {
                          heading.paint(painter, y, heading.height);
                          first.paint(painter, y + heading.height + headingGap, first.height);
                      }};
    for (const Block &block : blocks)
        pages.add(block);
    pages.gap(GapBetweenBlocks);
}

// "Дата и время:" and when the protocol was made, with the times of the
// first and the last measurement beside it (their dates too when another
// day's).
QString WhenLine(const ProtocolContent &content)
{
    const QLocale words = InterfaceLocale();
    //: The format of a date and time, as QDateTime::toString reads it.
    const QString full = ProtocolTexts::tr("d MMMM yyyy 'г.,' HH:mm");
    const auto at = [&](const QDateTime &time) {
        return words.toString(time, time.date() == content.made.date() ? QStringLiteral("HH:mm") : full);
    };
    const QString made = words.toString(content.made, full);
    const QDateTime &first = content.head.firstMeasured;
    const QDateTime &last = content.head.lastMeasured;
    if (first.isValid() && last.isValid() && first != last)
        return ProtocolTexts::tr("Дата и время: %1 (первое измерение — %2, последнее — %3)")
            .arg(made, at(first), at(last));
    if (first.isValid())
        return ProtocolTexts::tr("Дата и время: %1 (измерение — %2)").arg(made, at(first));
    return ProtocolTexts::tr("Дата и время: %1").arg(made);
}

int Lay(QPagedPaintDevice &device, QPainter *painter, const ProtocolContent &content, int total)
{
    BlockPages pages(device, painter, total, {ProtocolTitle(), 9, 16, false});
    pages.add(TextBlock(pages, &device, ProtocolTitle(), DocumentFont(16, true), Qt::AlignHCenter));
    pages.add(TextBlock(pages, &device,
                        ProtocolTexts::tr("Исследование экранирующих характеристик оболочек и экранов кабелей связи"),
                        DocumentFont(12, true), Qt::AlignHCenter));
    pages.gap(GapAfterTitle);
    pages.add(TextBlock(pages, &device, WhenLine(content), DocumentFont(11)));
    pages.add(TextBlock(pages, &device,
                        ProtocolTexts::tr("Программа «%1», версия %2").arg(ProtocolTitle(), content.version),
                        DocumentFont(9)));
    pages.gap(6);
    for (const Block &block : StudentBlocks(pages, &device, content.head.student))
        pages.add(block);
    for (const Block &block : LineBlocks(pages, &device, content.admissionLine, DocumentFont(11)))
        pages.add(block);
    pages.gap(GapAfterTitle);
    for (int i = 0; i < content.variantLines.size(); ++i) {
        for (const Block &block : LineBlocks(pages, &device, content.variantLines[i], DocumentFont(11, i == 0)))
            pages.add(block);
    }
    if (!content.variantLines.isEmpty())
        pages.gap(GapAfterTitle);
    const qreal tablePoints = TablePoints(content, pages.width(), pages.pt(TableCellPadding), &device);
    for (const ProtocolPart &part : content.parts)
        AddPart(pages, &device, part, tablePoints);
    pages.add(ConclusionsBlock(pages, &device));
    return pages.finish();
}

} // namespace

int RenderProtocol(QPagedPaintDevice &device, const ProtocolContent &content)
{
    return PaintDocument(device, [&](QPainter *painter, int total) { return Lay(device, painter, content, total); });
}

} // namespace report
