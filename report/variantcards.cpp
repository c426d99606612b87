#include "variantcards.h"

#include "documentpages.h"
#include "parts.h"
#include "protocol.h"
#include "variants.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace report {

namespace {

// Sizes in points (1/72 inch).
constexpr qreal FooterHeight = 16;
constexpr qreal CardPadding = 11;
constexpr qreal SeriesIndent = 8;

// A line of a card: a part's heading, a plain line, or an assigned series,
// set in a little.
struct CardLine {
    enum Kind { Heading, Plain, Series };
    Kind kind;
    QString text;
};

// What the variant asks for, part by part in their order: the part's
// heading, its values in the order of entry, then its series, one a line,
// in the order the variant gives them, each worded as the assignment words
// it.
std::vector<CardLine> CardLines(const Variant &variant)
{
    std::vector<CardLine> lines;
    for (const Part &part : Parts) {
        lines.push_back({CardLine::Heading, PartText(part.protocolHeading)});
        lines.push_back(
            {CardLine::Plain, PartText(part.cardValues).arg(AssignedValuesText(variant.*part.assignedValues))});
        lines.push_back({CardLine::Plain, PartText(part.cardSeries)});
        int number = 0;
        for (const CablePair &series : part.assignedSeries(variant))
            lines.push_back({CardLine::Series, QStringLiteral("%1. %2").arg(++number).arg(AssignedSeriesText(series))});
    }
    return lines;
}

// The cards at one font size: their fonts, and what a card's lines take.
class Cards {
public:
    Cards(const DocumentPage &page, QPaintDevice *device, qreal points)
        : m_page(page),
          m_device(device),
          m_title(DocumentFont(points + 3, true)),
          m_name(DocumentFont(points - 1)),
          m_heading(DocumentFont(points, true)),
          m_plain(DocumentFont(points))
    {
    }

    static constexpr int Columns = 2;

    qreal cardWidth() const { return m_page.width() / Columns; }
    qreal innerWidth() const { return cardWidth() - 2 * m_page.pt(CardPadding); }

    // Whether each line of every card fits its width unwrapped, with a
    // point to spare for its last glyph's overhang.
    bool linesFit() const
    {
        const qreal spare = m_page.pt(1);
        for (const Variant &variant : Variants) {
            const qreal title = QFontMetricsF(m_title, m_device).horizontalAdvance(VariantCardTitle(variant));
            const qreal name = QFontMetricsF(m_name, m_device).horizontalAdvance(ProtocolTitle());
            if (title + m_page.pt(6) + name > innerWidth())
                return false;
            for (const CardLine &line : CardLines(variant))
                if (QFontMetricsF(font(line), m_device).horizontalAdvance(line.text) + spare > lineWidth(line))
                    return false;
        }
        return true;
    }

    // The height of the tallest card.
    qreal height() const
    {
        qreal tallest = 0;
        for (const Variant &variant : Variants)
            tallest = std::max(tallest, paint(nullptr, QRectF(), variant));
        return tallest;
    }

    // Paints the card into its cell (with no painter only measures it);
    // returns its height.
    qreal paint(QPainter *painter, const QRectF &cell, const Variant &variant) const
    {
        const qreal padding = m_page.pt(CardPadding);
        const qreal left = cell.left() + padding;
        qreal y = cell.top() + padding;
        const QFontMetricsF title(m_title, m_device);
        if (painter) {
            painter->setPen(Qt::black);
            painter->setFont(m_title);
            painter->drawText(QPointF(left, y + title.ascent()), VariantCardTitle(variant));
            painter->setFont(m_name);
            const QString name = ProtocolTitle();
            const qreal nameWidth = QFontMetricsF(m_name, m_device).horizontalAdvance(name);
            painter->drawText(QPointF(left + innerWidth() - nameWidth, y + title.ascent()), name);
        }
        y += title.height();
        if (painter) {
            painter->setPen(QPen(Qt::black, m_page.pt(0.5)));
            painter->drawLine(QPointF(left, y + m_page.pt(1.5)), QPointF(left + innerWidth(), y + m_page.pt(1.5)));
        }
        y += m_page.pt(4);
        bool first = true;
        for (const CardLine &line : CardLines(variant)) {
            if (line.kind == CardLine::Heading && !first)
                y += m_page.pt(4);
            first = false;
            const qreal indent = line.kind == CardLine::Series ? m_page.pt(SeriesIndent) : 0;
            const QRectF area(left + indent, y, lineWidth(line), 1e6);
            constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
            const qreal height = QFontMetricsF(font(line), m_device).boundingRect(area, flags, line.text).height();
            if (painter) {
                painter->setPen(Qt::black);
                painter->setFont(font(line));
                painter->drawText(QRectF(area.topLeft(), QSizeF(area.width(), height)), flags, line.text);
            }
            y += height;
        }
        return y + padding - cell.top();
    }

private:
    const QFont &font(const CardLine &line) const { return line.kind == CardLine::Heading ? m_heading : m_plain; }
    qreal lineWidth(const CardLine &line) const
    {
        return innerWidth() - (line.kind == CardLine::Series ? m_page.pt(SeriesIndent) : 0);
    }

    const DocumentPage &m_page;
    QPaintDevice *m_device;
    QFont m_title;
    QFont m_name;
    QFont m_heading;
    QFont m_plain;
};

// The cut lines around the cells used on a page: each edge once, dashed, so
// that neighbouring cards share theirs.
void PaintCutLines(QPainter &painter, const DocumentPage &page, int cells, qreal cellWidth, qreal cellHeight)
{
    // An edge: whether it runs across, its row (or column) of grid lines,
    // and the cell it starts from along them.
    std::set<std::tuple<bool, int, int>> edges;
    for (int i = 0; i < cells; ++i) {
        const int row = i / Cards::Columns;
        const int column = i % Cards::Columns;
        edges.insert({true, row, column});
        edges.insert({true, row + 1, column});
        edges.insert({false, column, row});
        edges.insert({false, column + 1, row});
    }
    QPen pen(QColor(0x40, 0x40, 0x40), page.pt(0.6));
    pen.setDashPattern({6, 4});
    painter.setPen(pen);
    for (const auto &[across, line, from] : edges) {
        if (across)
            painter.drawLine(QPointF(from * cellWidth, line * cellHeight),
                             QPointF((from + 1) * cellWidth, line * cellHeight));
        else
            painter.drawLine(QPointF(line * cellWidth, from * cellHeight),
                             QPointF(line * cellWidth, (from + 1) * cellHeight));
    }
}

} // namespace

QString VariantCardTitle(const Variant &variant)
{
    return VariantDocumentTexts::tr("Вариант %1").arg(variant.number);
}

int LayVariantCards(QPagedPaintDevice &device, QPainter *painter, int, const QString &name)
{
    const DocumentPage page(device, FooterHeight);
    // The largest size, up to 10.5 points, at which every line of every
    // card fits its card's width; at the smallest, a longer line wraps.
    const qreal points = LargestFittingSize(10.5, 8, [&](qreal size) { return Cards(page, &device, size).linesFit(); });
    const Cards cards(page, &device, points);
    const int rows = std::max(1, int(page.height() / cards.height()));
    const int perPage = rows * Cards::Columns;
    const qreal cellHeight = page.height() / rows;
    const int total = (VariantCount + perPage - 1) / perPage;
    if (!painter)
        return total;
    for (int first = 0, number = 1; first < VariantCount; first += perPage, ++number) {
        if (first > 0)
            device.newPage();
        const int cells = std::min(perPage, VariantCount - first);
        PaintCutLines(*painter, page, cells, cards.cardWidth(), cellHeight);
        for (int i = 0; i < cells; ++i) {
            const QRectF cell((i % Cards::Columns) * cards.cardWidth(), (i / Cards::Columns) * cellHeight,
                              cards.cardWidth(), cellHeight);
            cards.paint(painter, cell, Variants[std::size_t(first + i)]);
        }
        page.paintFooter(*painter, name, number, total);
    }
    return total;
}

} // namespace report
