#include "answerkey.h"

#include "cablenames.h"
#include "documentpages.h"
#include "measurements.h"
#include "parts.h"
#include "protocol.h"
#include "variantcards.h"
#include "variants.h"
#include "model/screening.h"
#include "model/variants.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace report {

namespace {

// A part's table of a variant: its caption, then rows, the first the header
// (the series' header, then each assigned value as the grid shows it
// entered), then a row per assigned series (its cell, then the value
// measured at each assigned value as the grid shows it).
struct KeyTable {
    QString caption;
    QList<QStringList> rows;
};

KeyTable KeyTableOf(const Variant &variant, const Part &part)
{
    const std::array<int, 5> &values = variant.*part.assignedValues;
    const QStringList entered = AssignedValueTexts(values);
    KeyTable table{PartText(part.protocolHeading), {}};
    for (const CablePair &assigned : part.assignedSeries(variant)) {
        std::vector<double> measured;
        for (int value : values)
            measured.push_back(part.measure(assigned, value));
        const Series series = Series::Measured(part.kind, CableText(assigned.affected), entered, measured,
                                               CableText(assigned.influencing));
        if (table.rows.isEmpty()) {
            QStringList header = series.EnteredRow();
            header[0] = PartText(part.seriesHeader);
            table.rows << header;
        }
        QStringList row = series.ResultRow();
        row[0] = AssignedSeriesCell(assigned);
        table.rows << row;
    }
    return table;
}

// Every variant's tables, part by part.
std::vector<std::vector<KeyTable>> KeyTables()
{
    // The factors' table as the Part I window fills it.
    FillScreeningTable();
    std::vector<std::vector<KeyTable>> tables;
    for (const Variant &variant : Variants) {
        std::vector<KeyTable> parts;
        for (const Part &part : Parts)
            parts.push_back(KeyTableOf(variant, part));
        tables.push_back(parts);
    }
    return tables;
}

// The columns of each part's tables, alike in every variant: the labels as
// wide as the widest with its padding, the values sharing the rest equally.
// fits tells whether every text fits its cell on one line at that size.
std::vector<QList<qreal>> KeyColumns(const std::vector<std::vector<KeyTable>> &tables, qreal points, qreal width,
                                     qreal padding, QPaintDevice *device, bool &fits)
{
    fits = true;
    std::vector<QList<qreal>> columns;
    for (std::size_t p = 0; p < std::size(Parts); ++p) {
        QList<QStringList> rows;
        for (const std::vector<KeyTable> &variant : tables)
            rows << variant[p].rows;
        // Half the padding more than each text's advance, so that its last
        // glyph's overhang does not wrap it.
        const QList<qreal> widest = WidestCells(rows, points, device);
        const int count = int(widest.size());
        qreal label = count > 0 ? widest[0] + 2.5 * padding : 0;
        qreal value = 0;
        for (int c = 1; c < count; ++c)
            value = std::max(value, widest[c] + 2.5 * padding);
        if (label + (count - 1) * value > width)
            fits = false;
        label = std::min(label, width / 3);
        QList<qreal> widths{label};
        for (int c = 1; c < count; ++c)
            widths << (width - label) / (count - 1);
        columns.push_back(widths);
    }
    return columns;
}

// A variant's section: its heading, then each part's caption and table.
Block SectionBlock(const DocumentPage &page, QPaintDevice *device, const Variant &variant,
                   const std::vector<KeyTable> &tables, const std::vector<QList<qreal>> &columns, qreal points)
{
    const Block heading = TextBlock(page, device, VariantCardTitle(variant), DocumentFont(12, true));
    const QFont captionFont = DocumentFont(10.5);
    const qreal captionHeight = QFontMetricsF(captionFont, device).height() * 1.5;
    std::vector<TableGrid> grids;
    qreal height = heading.height;
    for (std::size_t p = 0; p < tables.size(); ++p) {
        grids.emplace_back(page, device, tables[p].rows, columns[p], points);
        height += captionHeight + grids.back().height();
    }
    const qreal width = page.width();
    const qreal captionGap = page.pt(2);
    return {height, [=](QPainter &painter, qreal y, qreal) {
                heading.paint(painter, y, heading.height);
                qreal top = y + heading.height;
                for (std::size_t p = 0; p < tables.size(); ++p) {
                    painter.setPen(Qt::black);
                    painter.setFont(captionFont);
                    painter.drawText(QRectF(0, top, width, captionHeight), Qt::AlignLeft | Qt::AlignBottom,
                                     tables[p].caption);
                    // Each table a little below its caption, into the room
                    // of what follows.
                    grids[p].paint(painter, top + captionHeight + captionGap);
                    top += captionHeight + grids[p].height();
                }
            }};
}

} // namespace

int LayAnswerKey(QPagedPaintDevice &device, QPainter *painter, int total, const QString &name)
{
    BlockPages pages(device, painter, total, {name});
    pages.add(TextBlock(pages, &device, ProtocolTitle(), DocumentFont(16, true), Qt::AlignHCenter));
    pages.add(TextBlock(pages, &device, VariantDocumentTexts::tr("Ключ ответов к вариантам заданий"),
                        DocumentFont(12, true), Qt::AlignHCenter));
    pages.gap(10);
    pages.add(
        TextBlock(pages, &device,
                  ProtocolTexts::tr("Программа «%1», версия %2").arg(ProtocolTitle(), QStringLiteral(LAB14_VERSION)),
                  DocumentFont(9)));
    pages.gap(6);
    pages.add(
        TextBlock(pages, &device,
                  VariantDocumentTexts::tr("Для каждого варианта — то, что показывает программа при заданных "
                                           "значениях: в части I КЗД каждого заданного кабеля на каждой заданной "
                                           "частоте, в части II напряжение на оболочке для каждой заданной пары "
                                           "кабелей при каждом заданном напряжении генератора. Числа записаны так, "
                                           "как их показывают таблицы результатов программы."),
                  DocumentFont(10)));
    pages.gap(12);

    const std::vector<std::vector<KeyTable>> tables = KeyTables();
    const qreal padding = pages.pt(TableCellPadding);
    // One font size for every table: the largest, up to 10 points, at which
    // every text fits its cell on one line (at the smallest, a longer one
    // wraps).
    const qreal points = LargestFittingSize(10, 7, [&](qreal size) {
        bool fits = false;
        KeyColumns(tables, size, pages.width(), padding, &device, fits);
        return fits;
    });
    bool fits = false;
    const std::vector<QList<qreal>> columns = KeyColumns(tables, points, pages.width(), padding, &device, fits);
    for (std::size_t v = 0; v < std::size(Variants); ++v) {
        pages.add(SectionBlock(pages, &device, Variants[v], tables[v], columns, points));
        pages.gap(14);
    }
    return pages.finish();
}

} // namespace report
