#include "documentpages.h"

#include "protocol.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace report {

namespace {

// The lines of the tables' frames, in points.
constexpr qreal TableLine = 0.6;
// How a cell's text stands in it.
constexpr int CellFlags = Qt::AlignVCenter | Qt::TextWrapAnywhere;

// A row label as set in its cell: its text, the part of it marked
// "<sub>…</sub>" set lower and smaller.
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

} // namespace

void SetUpA4Page(QPagedPaintDevice &device, QPageLayout::Orientation orientation, qreal marginMm)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
}

QFont DocumentFont(qreal points, bool bold)
{
    QFont font = UiFont(Face::SansSerif, 10, bold);
    font.setPointSizeF(points);
    return font;
}

DocumentPage::DocumentPage(QPagedPaintDevice &device, qreal footerPoints)
{
    const int dpi = device.logicalDpiY();
    m_unit = dpi / 72.0;
    const QRectF paint = device.pageLayout().paintRectPixels(dpi);
    m_width = paint.width();
    m_footer = pt(footerPoints);
    m_height = paint.height() - m_footer;
}

void DocumentPage::paintFooter(QPainter &painter, const QString &name, int number, int total, qreal points) const
{
    painter.setFont(DocumentFont(points));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, m_height, m_width, m_footer), Qt::AlignRight | Qt::AlignBottom,
                     ProtocolTexts::tr("%1 — стр. %2 из %3").arg(name).arg(number).arg(total));
}

Block TextBlock(const DocumentPage &page, QPaintDevice *device, const QString &text, const QFont &font,
                Qt::Alignment alignment)
{
    const int flags = int(alignment) | Qt::TextWordWrap;
    const qreal width = page.width();
    const qreal height = QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, y, width, height), flags, text);
            }};
}

BlockPages::BlockPages(QPagedPaintDevice &device, QPainter *painter, int total, PageFooter footer)
    : DocumentPage(device, footer.room), m_device(device), m_painter(painter), m_total(total), m_footer(footer)
{
}

void BlockPages::add(const Block &block)
{
    qreal height = block.height;
    if (m_y > m_head.height && m_y + height > this->height()) {
        if (block.least > 0 && m_y + block.least <= this->height())
            height = this->height() - m_y;
        else
            newPage();
    }
    if (m_painter)
        block.paint(*m_painter, m_y, height);
    m_y += height;
}

int BlockPages::finish()
{
    footer();
    return m_page;
}

void BlockPages::newPage()
{
    footer();
    if (m_painter)
        m_device.newPage();
    ++m_page;
    m_y = 0;
    if (m_head.paint) {
        if (m_painter)
            m_head.paint(*m_painter, 0, m_head.height);
        m_y = m_head.height;
    }
}

void BlockPages::footer()
{
    if (!m_painter || (!m_footer.onOnePage && m_total < 2))
        return;
    paintFooter(*m_painter, m_footer.name, m_page, m_total, m_footer.points);
}

QFont TableFont(qreal points, bool label)
{
    return DocumentFont(points, label);
}

QList<qreal> WidestCells(const QList<QStringList> &rows, qreal points, QPaintDevice *device)
{
    int columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    QList<qreal> widest(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const QFontMetricsF metrics(TableFont(points, c == 0), device);
        for (const QStringList &row : rows)
            widest[c] = std::max(widest[c], metrics.horizontalAdvance(CellText(row.value(c), c)));
    }
    return widest;
}

qreal LargestFittingSize(qreal largest, qreal smallest, const std::function<bool(qreal points)> &fits)
{
    for (qreal points = largest; points > smallest; points -= 0.5)
        if (fits(points))
            return points;
    return smallest;
}

TableGrid::TableGrid(const DocumentPage &page, QPaintDevice *device, const QList<QStringList> &rows,
                     const QList<qreal> &widths, qreal points)
    : m_rows(rows), m_widths(widths), m_points(points), m_padding(page.pt(TableCellPadding)), m_line(page.pt(TableLine))
{
    for (const QStringList &row : rows) {
        qreal rowHeight = page.pt(TableRowHeight);
        for (int c = 0; c < std::min(int(row.size()), int(widths.size())); ++c) {
            const QFontMetricsF metrics(TableFont(points, c == 0), device);
            const QRectF text =
                metrics.boundingRect(QRectF(0, 0, widths[c] - 2 * m_padding, 1e6), CellFlags, CellText(row[c], c));
            rowHeight = std::max(rowHeight, text.height() + 2 * m_padding);
        }
        m_heights << rowHeight;
        m_height += rowHeight;
    }
}

void TableGrid::paint(QPainter &painter, qreal top) const
{
    const QPen line(Qt::black, m_line);
    for (int r = 0; r < m_rows.size(); ++r) {
        qreal left = 0;
        for (int c = 0; c < std::min(int(m_rows[r].size()), int(m_widths.size())); ++c) {
            const QRectF cell(left, top, m_widths[c], m_heights[r]);
            left += m_widths[c];
            painter.setPen(line);
            painter.setBrush(r == 0 || c == 0 ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.setFont(TableFont(m_points, c == 0));
            DrawCellText(painter, cell.adjusted(m_padding, m_padding, -m_padding, -m_padding),
                         (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | CellFlags, m_rows[r][c], c);
        }
        top += m_heights[r];
    }
    painter.setBrush(Qt::NoBrush);
}

int PaintDocument(QPagedPaintDevice &device, const std::function<int(QPainter *painter, int total)> &lay)
{
    const DocumentFonts fonts;
    const int total = lay(nullptr, 0);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const int pages = lay(&painter, total);
    painter.end();
    return pages;
}

QByteArray DocumentPdf(const QString &title, const QString &version, const std::function<void(QPdfWriter &)> &setUp,
                       const std::function<int(QPagedPaintDevice &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("lab14 ") + version);
        setUp(writer);
        if (paint(writer) == 0)
            return QByteArray();
    }
    return buffer.data();
}

} // namespace report
