#include "protocollayout.h"

#include "chart.h"
#include "schemedrawing.h"
#include "platform/fonts.h"
#include "platform/translations.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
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
constexpr qreal TableRowHeight = 18;
constexpr qreal CellPadding = 4;
constexpr qreal FooterHeight = 16;
// The ruled lines for the conclusions: as far apart as a hand writes, as
// many as a page gives below the last part, from the least to the most.
constexpr qreal ConclusionLineSpacing = 24;
constexpr int MostConclusionLines = 8;
constexpr int LeastConclusionLines = 5;

QFont DocumentFont(qreal points, bool bold = false)
{
    QFont font = UiFont(Face::SansSerif, 10, bold);
    font.setPointSizeF(points);
    return font;
}

// One thing on a page that is never split: its height in device units and
// how to paint it with its top at y, as high as it is given. A block with a
// least height may be given less than its height, down to that, where it
// then fills the rest of its page.
struct Block {
    qreal height;
    std::function<void(QPainter &, qreal y, qreal height)> paint;
    qreal least = 0;
};

// Lays blocks out top to bottom, starting a new page where the next block
// does not fit; with no painter it only counts the pages.
class Pages {
public:
    Pages(QPagedPaintDevice &device, QPainter *painter, int total)
        : m_device(device), m_painter(painter), m_total(total)
    {
        const int dpi = device.logicalDpiY();
        m_unit = dpi / 72.0;
        const QRectF paint = device.pageLayout().paintRectPixels(dpi);
        m_width = paint.width();
        m_height = paint.height() - pt(FooterHeight);
    }

    qreal pt(qreal points) const { return points * m_unit; }
    qreal width() const { return m_width; }
    qreal pageHeight() const { return m_height; }

    void add(const Block &block)
    {
        qreal height = block.height;
        if (m_y > 0 && m_y + height > m_height) {
            if (block.least > 0 && m_y + block.least <= m_height)
                height = m_height - m_y;
            else
                newPage();
        }
        if (m_painter)
            block.paint(*m_painter, m_y, height);
        m_y += height;
    }

    void gap(qreal points) { m_y += pt(points); }

    int finish()
    {
        footer();
        return m_page;
    }

private:
    void newPage()
    {
        footer();
        if (m_painter)
            m_device.newPage();
        ++m_page;
        m_y = 0;
    }

    // The page number, when there is more than one page.
    void footer()
    {
        if (!m_painter || m_total < 2)
            return;
        m_painter->setFont(DocumentFont(9));
        m_painter->setPen(Qt::black);
        const QRectF area(0, m_height, m_width, pt(FooterHeight));
        m_painter->drawText(area, Qt::AlignRight | Qt::AlignBottom,
                            ProtocolTexts::tr("%1 — стр. %2 из %3").arg(ProtocolTitle()).arg(m_page).arg(m_total));
    }

    QPagedPaintDevice &m_device;
    QPainter *m_painter;
    int m_total;
    qreal m_unit = 1;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_y = 0;
    int m_page = 1;
};

// A paragraph of wrapped text.
Block TextBlock(const Pages &pages, QPaintDevice *device, const QString &text, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    const int flags = int(alignment) | Qt::TextWordWrap;
    const qreal width = pages.width();
    const qreal height = QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, y, width, height), flags, text);
            }};
}

// A field to fill in by hand: its label, then a line to the right edge.
Block FieldLine(const Pages &pages, QPaintDevice *device, const QString &label)
{
    const QFont font = DocumentFont(11);
    const qreal width = pages.width();
    const qreal height = pages.pt(StudentLineHeight);
    const qreal labelWidth = QFontMetricsF(font, device).horizontalAdvance(label);
    const qreal gap = pages.pt(6);
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                const QRectF area(0, y, labelWidth + 1, height);
                painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, label);
                const qreal baseline = y + height - QFontMetricsF(font, painter.device()).descent();
                painter.setPen(QPen(Qt::black, pages.pt(0.6)));
                painter.drawLine(QPointF(labelWidth + gap, baseline), QPointF(width, baseline));
            }};
}

// A paragraph of any length, a block per line, so that it may go on over
// pages: wrapped between words, or anywhere in a word wider than the page.
std::vector<Block> LineBlocks(const Pages &pages, QPaintDevice *device, const QString &text, const QFont &font)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal width = pages.width();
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
std::vector<Block> StudentBlocks(const Pages &pages, QPaintDevice *device, const Student &student)
{
    const QString name = student.name.simplified();
    const QString group = student.group.simplified();
    if (name.isEmpty() && group.isEmpty())
        return {FieldLine(pages, device, ProtocolTexts::tr("Ф.И.О. студента, группа:"))};
    std::vector<Block> blocks;
    for (const auto &[label, value] :
         {std::pair{ProtocolTexts::tr("Ф.И.О. студента:"), name}, std::pair{ProtocolTexts::tr("Группа:"), group}}) {
        if (value.isEmpty()) {
            blocks.push_back(FieldLine(pages, device, label));
        } else {
            for (const Block &line : LineBlocks(pages, device, label + QLatin1Char(' ') + value, DocumentFont(11)))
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

// A row label as set in its cell: its text, the part of it marked
// "<sub>…</sub>" set lower and smaller ("a<sub>э</sub>, дБ"). Only the row
// labels, the program's own texts, are read so.
struct LabelText {
    QString text;
    QList<QTextLayout::FormatRange> subscripts;
};

LabelText LabelTextOf(const QString &marked)
{
    static const QRegularExpression subscript(QStringLiteral("<sub>(.*?)</sub>"));
    LabelText label;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : subscript.globalMatch(marked)) {
        label.text += marked.mid(from, match.capturedStart() - from);
        QTextLayout::FormatRange range;
        range.start = int(label.text.size());
        range.length = int(match.capturedLength(1));
        range.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        label.subscripts << range;
        label.text += match.captured(1);
        from = match.capturedEnd();
    }
    label.text += marked.mid(from);
    return label;
}

// A cell's text as it reads: a row label's without its marks.
QString CellText(const QString &text, int column)
{
    return column == 0 ? LabelTextOf(text).text : text;
}

// A cell's text drawn in its rectangle, with a row label's subscripts.
void DrawCellText(QPainter &painter, const QRectF &area, int flags, const QString &text, int column)
{
    const LabelText label = column == 0 ? LabelTextOf(text) : LabelText{text, {}};
    if (label.subscripts.isEmpty()) {
        painter.drawText(area, flags, text);
        return;
    }
    QTextLayout layout(label.text, painter.font(), painter.device());
    layout.setFormats(label.subscripts);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    layout.draw(&painter, QPointF(area.left(), area.top() + (area.height() - line.height()) / 2));
}

// The fonts of every table: one size throughout the protocol, the row
// labels in bold.
QFont TableFont(qreal points, bool label)
{
    return DocumentFont(points, label);
}

// Every row of the part's tables.
QList<QStringList> PartRows(const ProtocolPart &part)
{
    QList<QStringList> rows;
    for (const ProtocolSeries &series : part.series)
        rows << TableRows(part, series);
    return rows;
}

// The widths of the columns of tables of these rows at a font size: each as wide as its
// widest text and its padding, the value columns equal when that is room
// enough for all of them, else sharing what is left. Empty when the texts
// do not fit the width on one line each.
QList<qreal> ColumnWidths(const QList<QStringList> &rows, qreal points, qreal width, qreal padding,
                          QPaintDevice *device)
{
    int columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    QList<qreal> needed(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const QFontMetricsF metrics(TableFont(points, c == 0), device);
        for (const QStringList &row : rows)
            // A unit more than the text's advance, so that it is not wrapped
            // for a rounding.
            needed[c] = std::max(needed[c], metrics.horizontalAdvance(CellText(row.value(c), c)) + 1 + 2 * padding);
    }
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
    constexpr qreal Largest = 10;
    constexpr qreal Smallest = 7;
    const QList<QList<QStringList>> groups = TableGroups(content);
    for (qreal points = Largest; points > Smallest; points -= 0.5) {
        const bool fits = std::all_of(groups.begin(), groups.end(), [&](const QList<QStringList> &rows) {
            return !ColumnWidths(rows, points, width, padding, device).isEmpty();
        });
        if (fits)
            return points;
    }
    return Smallest;
}

// The columns of tables of these rows, alike in each, at the font size; if
// a text is too long even at the smallest size, the label column as its
// labels need and the value columns sharing the rest, each text wrapping in
// its cell.
QList<qreal> Columns(const QList<QStringList> &rows, qreal points, const Pages &pages, QPaintDevice *device)
{
    const qreal width = pages.width();
    const qreal padding = pages.pt(CellPadding);
    QList<qreal> widths = ColumnWidths(rows, points, width, padding, device);
    if (widths.isEmpty()) {
        QList<QStringList> labels;
        int columns = 0;
        for (const QStringList &row : rows) {
            labels << QStringList{row.value(0)};
            columns = std::max(columns, int(row.size()));
        }
        widths = ColumnWidths(labels, points, width, padding, device);
        for (int c = 1; c < columns; ++c)
            widths << (width - widths[0]) / (columns - 1);
    }
    return widths;
}

// A table under its caption (none: a small gap), in the columns given, at
// the protocol's table font size: the first row and the labels shaded, as
// in the windows' grids; every cell keeps its padding from its borders.
Block TableBlock(const Pages &pages, QPaintDevice *device, const QString &caption, const QList<QStringList> &rows,
                 const QList<qreal> &widths, qreal points)
{
    const QFont captionFont = DocumentFont(11);
    const qreal captionHeight = caption.isEmpty() ? pages.pt(4) : QFontMetricsF(captionFont, device).height() * 1.4;
    const qreal padding = pages.pt(CellPadding);
    const qreal width = pages.width();
    constexpr int flags = Qt::AlignVCenter | Qt::TextWrapAnywhere;
    QList<qreal> heights;
    qreal height = captionHeight;
    for (const QStringList &row : rows) {
        qreal rowHeight = pages.pt(TableRowHeight);
        for (int c = 0; c < std::min(int(row.size()), int(widths.size())); ++c) {
            const QFontMetricsF metrics(TableFont(points, c == 0), device);
            const QRectF text =
                metrics.boundingRect(QRectF(0, 0, widths[c] - 2 * padding, 1e6), flags, CellText(row[c], c));
            rowHeight = std::max(rowHeight, text.height() + 2 * padding);
        }
        heights << rowHeight;
        height += rowHeight;
    }
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setPen(Qt::black);
                painter.setFont(captionFont);
                painter.drawText(QRectF(0, y, width, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
                qreal top = y + captionHeight;
                const QPen line(Qt::black, pages.pt(0.6));
                for (int r = 0; r < rows.size(); ++r) {
                    qreal left = 0;
                    for (int c = 0; c < std::min(int(rows[r].size()), int(widths.size())); ++c) {
                        const QRectF cell(left, top, widths[c], heights[r]);
                        left += widths[c];
                        painter.setPen(line);
                        painter.setBrush(r == 0 || c == 0 ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white));
                        painter.drawRect(cell);
                        painter.setPen(Qt::black);
                        painter.setFont(TableFont(points, c == 0));
                        DrawCellText(painter, cell.adjusted(padding, padding, -padding, -padding),
                                     (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | flags, rows[r][c], c);
                    }
                    top += heights[r];
                }
                painter.setBrush(Qt::NoBrush);
            }};
}

// The part's chart across the text width, as high as its legend and plot
// need at that width; at the end of a page it may fill the rest of the page
// instead, if that is at least half the width (and the legend's room).
Block ChartBlock(const Pages &pages, const ProtocolPart &part)
{
    const qreal width = pages.width();
    const qreal scale = width / ChartLayoutSize.width();
    const qreal gap = pages.pt(GapBetweenBlocks);
    const qreal natural =
        ChartSizeFor(part.chartLegend, ChartLayoutSize.width(), ChartLayoutSize.height(), part.chartNotes).height();
    const qreal least =
        ChartSizeFor(part.chartLegend, ChartLayoutSize.width(), ChartLayoutSize.width() / 2, part.chartNotes).height();
    const auto draw = part.drawChart;
    Block block{std::min(natural * scale, pages.pageHeight()) + gap, [=](QPainter &painter, qreal y, qreal height) {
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
std::optional<Block> SchemeBlock(const Pages &pages, QPaintDevice *device, const ProtocolPart &part)
{
    const std::optional<SchemeDrawing> scheme = ReadScheme(part.schemePicture);
    if (!scheme)
        return std::nullopt;
    const QSizeF size = scheme->viewBox.size();
    const qreal width = std::min(size.width() * pages.width() / ChartLayoutSize.width(), pages.width());
    const qreal height = width * size.height() / size.width();
    const qreal left = (pages.width() - width) / 2;
    const Block caption = TextBlock(pages, device, part.schemeCaption, DocumentFont(10), Qt::AlignHCenter);
    const qreal captionGap = pages.pt(4);
    const qreal unit = pages.pt(1);
    return Block{height + captionGap + caption.height + pages.pt(GapBetweenBlocks),
                 [=](QPainter &painter, qreal y, qreal) {
                     DrawScheme(painter, *scheme, QRectF(left, y, width, height), unit,
                                [](qreal points, bool bold) { return DocumentFont(points, bold); });
                     caption.paint(painter, y + height + captionGap, caption.height);
                 }};
}

// "Выводы": the heading, ruled lines for the student's conclusions and,
// under them, the line for the teacher's signature. At the end of a page it
// may take the rest of the page instead, with fewer lines.
Block ConclusionsBlock(const Pages &pages, QPaintDevice *device)
{
    const Block heading = TextBlock(pages, device, ProtocolTexts::tr("Выводы"), DocumentFont(12, true));
    const Block signature =
        TextBlock(pages, device, ProtocolTexts::tr("Работу принял: ____________ (подпись, дата)"), DocumentFont(11));
    const qreal spacing = pages.pt(ConclusionLineSpacing);
    const qreal signatureTop = pages.pt(StudentLineHeight) - signature.height;
    const qreal width = pages.width();
    const auto heightWith = [=](int lines) {
        return heading.height + lines * spacing + signatureTop + signature.height;
    };
    Block block{heightWith(MostConclusionLines), [=](QPainter &painter, qreal y, qreal height) {
                    heading.paint(painter, y, heading.height);
                    const qreal room = height - heading.height - signatureTop - signature.height;
                    const int lines = std::min(MostConclusionLines, int(room / spacing + 1e-6));
                    painter.setPen(QPen(Qt::black, pages.pt(0.4)));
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
void AddPart(Pages &pages, QPaintDevice *device, const ProtocolPart &part, qreal tablePoints)
{
    std::vector<Block> blocks;
    const qreal gap = pages.pt(GapBetweenBlocks);
    if (!part.series.isEmpty()) {
        if (const std::optional<Block> scheme = SchemeBlock(pages, device, part))
            blocks.push_back(*scheme);
    }
    for (const ProtocolTable &table : part.assignment)
        blocks.push_back(TableBlock(pages, device, table.caption, table.rows,
                                    Columns(table.rows, tablePoints, pages, device), tablePoints));
    if (!part.assignment.isEmpty())
        blocks.back().height += gap;
    if (part.series.isEmpty()) {
        blocks.push_back(TextBlock(pages, device, ProtocolTexts::tr("не выполнялась"), DocumentFont(11)));
    } else {
        const QList<qreal> columns = Columns(PartRows(part), tablePoints, pages, device);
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
    Pages pages(device, painter, total);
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
    pages.gap(GapAfterTitle);
    for (int i = 0; i < content.variantLines.size(); ++i) {
        for (const Block &block : LineBlocks(pages, &device, content.variantLines[i], DocumentFont(11, i == 0)))
            pages.add(block);
    }
    if (!content.variantLines.isEmpty())
        pages.gap(GapAfterTitle);
    const qreal tablePoints = TablePoints(content, pages.width(), pages.pt(CellPadding), &device);
    for (const ProtocolPart &part : content.parts)
        AddPart(pages, &device, part, tablePoints);
    pages.add(ConclusionsBlock(pages, &device));
    return pages.finish();
}

} // namespace

void SetUpProtocolPage(QPagedPaintDevice &device)
{
    constexpr qreal MarginMm = 15;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

int RenderProtocol(QPagedPaintDevice &device, const ProtocolContent &content)
{
    const DocumentFonts fonts;
    const int total = Lay(device, nullptr, content, 0);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const int pages = Lay(device, &painter, content, total);
    painter.end();
    return pages;
}

} // namespace report
