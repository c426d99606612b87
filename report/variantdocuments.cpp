#include "variantdocuments.h"

#include "cablenames.h"
#include "documentpages.h"
#include "measurements.h"
#include "parts.h"
#include "protocol.h"
#include "variants.h"
#include "model/screening.h"
#include "model/variants.h"
#include "platform/application.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

namespace report {

namespace {

// What differs between the two documents, each text beside the name of its
// field.
struct DocumentRow {
    VariantDocument kind;
    const char *name; // its pages' footers, the PDF's title
    const char *fileName;
    const char *saveCaption; // the save dialog's
    const char *saved;       // told to a screen reader after a save, before the folder and the name
    const char *saveFailure; // %1 the path, %2 the reason
};

constexpr DocumentRow Documents[] = {
    {
        .kind = VariantDocument::Cards,
        .name = QT_TRANSLATE_NOOP("report::VariantDocuments", "Карточки вариантов"),
        .fileName = QT_TRANSLATE_NOOP("report::VariantDocuments", "Карточки вариантов ЛР14.pdf"),
        .saveCaption = QT_TRANSLATE_NOOP("report::VariantDocuments", "Сохранить карточки вариантов в PDF"),
        .saved = QT_TRANSLATE_NOOP("report::VariantDocuments", "Карточки вариантов сохранены"),
        .saveFailure =
            QT_TRANSLATE_NOOP("report::VariantDocuments", "Не удалось сохранить карточки вариантов в файл «%1»: %2."),
    },
    {
        .kind = VariantDocument::AnswerKey,
        .name = QT_TRANSLATE_NOOP("report::VariantDocuments", "Ключ ответов"),
        .fileName = QT_TRANSLATE_NOOP("report::VariantDocuments", "Ключ ответов ЛР14.pdf"),
        .saveCaption = QT_TRANSLATE_NOOP("report::VariantDocuments", "Сохранить ключ ответов в PDF"),
        .saved = QT_TRANSLATE_NOOP("report::VariantDocuments", "Ключ ответов сохранён"),
        .saveFailure =
            QT_TRANSLATE_NOOP("report::VariantDocuments", "Не удалось сохранить ключ ответов в файл «%1»: %2."),
    },
};

constexpr bool DocumentsInOrder()
{
    for (std::size_t i = 0; i < std::size(Documents); ++i)
        if (Documents[i].kind != VariantDocument(i))
            return false;
    return true;
}
static_assert(DocumentsInOrder(), "each document's row at its place");

const DocumentRow &RowOf(VariantDocument document)
{
    return Documents[std::size_t(document)];
}

// A text of the table above, in the interface's language.
QString Text(const char *text)
{
    return QCoreApplication::translate("report::VariantDocuments", text);
}

QString SaveFailure(const DocumentRow &row, const QString &path, const QString &reason)
{
    return Text(row.saveFailure).arg(QDir::toNativeSeparators(path), reason);
}

template <std::size_t N>
QString NumberList(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

// ---- The variant cards ----

QString CardTitle(const Variant &variant)
{
    return VariantDocumentTexts::tr("Вариант %1").arg(variant.number);
}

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
        lines.push_back({CardLine::Plain, PartText(part.cardValues).arg(NumberList(variant.*part.assignedValues))});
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
            const qreal title = QFontMetricsF(m_title, m_device).horizontalAdvance(CardTitle(variant));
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
            painter->drawText(QPointF(left, y + title.ascent()), CardTitle(variant));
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

int LayCards(QPagedPaintDevice &device, QPainter *painter, int, const QString &name)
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

// ---- The answer key ----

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
    QStringList entered;
    for (int value : values)
        entered << QString::number(value);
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
    const Block heading = TextBlock(page, device, CardTitle(variant), DocumentFont(12, true));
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

} // namespace

int RenderVariantDocument(QPagedPaintDevice &device, VariantDocument document)
{
    const QString name = Text(RowOf(document).name);
    return PaintDocument(device, [&](QPainter *painter, int total) {
        return document == VariantDocument::AnswerKey ? LayAnswerKey(device, painter, total, name)
                                                      : LayCards(device, painter, total, name);
    });
}

QByteArray VariantDocumentPdf(VariantDocument document)
{
    return DocumentPdf(
        QStringLiteral("%1: %2").arg(Text(RowOf(document).name), ProtocolTitle()), QStringLiteral(LAB14_VERSION),
        [](QPdfWriter &writer) { SetUpA4Page(writer); },
        [document](QPagedPaintDevice &device) { return RenderVariantDocument(device, document); });
}

QString SaveVariantDocumentPdf(const QString &path, VariantDocument document, Language language)
{
    const Language interface = CurrentLanguage();
    const auto back = qScopeGuard([interface] { SetLanguage(interface); });
    const DocumentRow &row = RowOf(document);
    if (!SetLanguage(language))
        return SaveFailure(row, path, VariantDocumentTexts::tr("перевод не удалось загрузить"));
    if (path.isEmpty())
        return SaveFailure(row, path, ProtocolTexts::tr("не указано имя файла"));
    if (QFileInfo(path).isDir())
        return SaveFailure(row, path, SaveFailureReason(path, QString()));
    const QByteArray pdf = VariantDocumentPdf(document);
    if (pdf.isEmpty())
        return SaveFailure(row, path, ProtocolTexts::tr("документ не удалось построить"));
    const QString reason = SaveAtomically(path, pdf);
    return reason.isEmpty() ? QString() : SaveFailure(row, path, reason);
}

QString VariantDocumentFileName(VariantDocument document)
{
    return Text(RowOf(document).fileName);
}

void SaveVariantDocumentWithDialog(QWidget *parent, VariantDocument document)
{
    const DocumentRow &row = RowOf(document);
    const QString path =
        ChooseSavePath(parent, Text(row.saveCaption), SuggestedSavePath(VariantDocumentFileName(document)),
                       ProtocolTexts::tr("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const QString failure = SaveVariantDocumentPdf(path, document);
    if (failure.isEmpty())
        AnnounceSaved(parent, Text(row.saved), path);
    else
        ShowErrorMessage(failure);
}

} // namespace report
