#include "variantdocuments.h"

#include "cablenames.h"
#include "measurements.h"
#include "parts.h"
#include "protocol.h"
#include "protocollayout.h"
#include "variants.h"
#include "model/screening.h"
#include "model/variants.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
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

// Sizes in points (1/72 inch).
constexpr qreal FooterHeight = 16;
constexpr qreal CardPadding = 11;
constexpr qreal SeriesIndent = 8;
constexpr qreal TableRowHeight = 18;
constexpr qreal CellPadding = 4;

// The protocol's typeface, at a size in points.
QFont DocumentFont(qreal points, bool bold = false)
{
    QFont font = UiFont(Face::SansSerif, 10, bold);
    font.setPointSizeF(points);
    return font;
}

// The page's text area in device units, less the footer's room at its foot.
struct Page {
    explicit Page(QPagedPaintDevice &device)
    {
        const int dpi = device.logicalDpiY();
        unit = dpi / 72.0;
        const QRectF paint = device.pageLayout().paintRectPixels(dpi);
        width = paint.width();
        height = paint.height() - pt(FooterHeight);
    }

    qreal pt(qreal points) const { return points * unit; }

    qreal unit = 1;
    qreal width = 0;
    qreal height = 0;
};

// The page's number under its text area, with the document's name.
void PaintFooter(QPainter &painter, const Page &page, const QString &name, int number, int total)
{
    painter.setFont(DocumentFont(9));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, page.height, page.width, page.pt(FooterHeight)), Qt::AlignRight | Qt::AlignBottom,
                     ProtocolTexts::tr("%1 — стр. %2 из %3").arg(name).arg(number).arg(total));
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

QString CardTitle(const Variant &variant)
{
    return VariantDocumentTexts::tr("Вариант %1").arg(variant.number);
}

// The cards at one font size: their fonts, and what a card's lines take.
class Cards {
public:
    Cards(const Page &page, QPaintDevice *device, qreal points)
        : m_page(page),
          m_device(device),
          m_title(DocumentFont(points + 3, true)),
          m_name(DocumentFont(points - 1)),
          m_heading(DocumentFont(points, true)),
          m_plain(DocumentFont(points))
    {
    }

    static constexpr int Columns = 2;

    qreal cardWidth() const { return m_page.width / Columns; }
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

    const Page &m_page;
    QPaintDevice *m_device;
    QFont m_title;
    QFont m_name;
    QFont m_heading;
    QFont m_plain;
};

// The cut lines around the cells used on a page: each edge once, dashed, so
// that neighbouring cards share theirs.
void PaintCutLines(QPainter &painter, const Page &page, int cells, qreal cellWidth, qreal cellHeight)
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

int RenderCards(QPagedPaintDevice &device, QPainter &painter)
{
    const Page page(device);
    // The largest size, up to 10.5 points, at which every line of every
    // card fits its card's width; at the smallest, a longer line wraps.
    qreal points = 8;
    for (qreal size = 10.5; size > 8; size -= 0.5) {
        if (Cards(page, &device, size).linesFit()) {
            points = size;
            break;
        }
    }
    const Cards cards(page, &device, points);
    const int rows = std::max(1, int(page.height / cards.height()));
    const int perPage = rows * Cards::Columns;
    const qreal cellHeight = page.height / rows;
    const int total = (VariantCount + perPage - 1) / perPage;
    const QString name = Text(RowOf(VariantDocument::Cards).name);
    for (int first = 0, number = 1; first < VariantCount; first += perPage, ++number) {
        if (first > 0)
            device.newPage();
        const int cells = std::min(perPage, VariantCount - first);
        PaintCutLines(painter, page, cells, cards.cardWidth(), cellHeight);
        for (int i = 0; i < cells; ++i) {
            const QRectF cell((i % Cards::Columns) * cards.cardWidth(), (i / Cards::Columns) * cellHeight,
                              cards.cardWidth(), cellHeight);
            cards.paint(&painter, cell, Variants[std::size_t(first + i)]);
        }
        PaintFooter(painter, page, name, number, total);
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

QFont TableFont(qreal points, bool label)
{
    return DocumentFont(points, label);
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
        int count = 0;
        qreal label = 0;
        qreal value = 0;
        const QFontMetricsF labels(TableFont(points, true), device);
        const QFontMetricsF values(TableFont(points, false), device);
        for (const std::vector<KeyTable> &variant : tables) {
            for (const QStringList &row : variant[p].rows) {
                count = std::max(count, int(row.size()));
                // Half the padding more than the text's advance, so that
                // its last glyph's overhang does not wrap it.
                label = std::max(label, labels.horizontalAdvance(row.value(0)) + 2.5 * padding);
                for (int c = 1; c < row.size(); ++c)
                    value = std::max(value, values.horizontalAdvance(row[c]) + 2.5 * padding);
            }
        }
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

// One thing on a page that is never split: its height and how to paint it
// with its top at y.
struct Block {
    qreal height;
    std::function<void(QPainter &, qreal y)> paint;
};

// A paragraph of wrapped text.
Block TextBlock(const Page &page, QPaintDevice *device, const QString &text, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    const int flags = int(alignment) | Qt::TextWordWrap;
    const qreal width = page.width;
    const qreal height = QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    return {height, [=](QPainter &painter, qreal y) {
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, y, width, height), flags, text);
            }};
}

// A variant's section: its heading, then each part's caption and table,
// the header row and the labels shaded as in the windows' grids, every cell
// padded.
Block SectionBlock(const Page &page, QPaintDevice *device, const Variant &variant, const std::vector<KeyTable> &tables,
                   const std::vector<QList<qreal>> &columns, qreal points)
{
    const Block heading = TextBlock(page, device, CardTitle(variant), DocumentFont(12, true));
    const QFont captionFont = DocumentFont(10.5);
    const qreal captionHeight = QFontMetricsF(captionFont, device).height() * 1.5;
    const qreal padding = page.pt(CellPadding);
    constexpr int flags = Qt::AlignVCenter | Qt::TextWrapAnywhere;
    std::vector<QList<qreal>> heights;
    qreal height = heading.height;
    for (std::size_t p = 0; p < tables.size(); ++p) {
        QList<qreal> rowHeights;
        height += captionHeight;
        for (const QStringList &row : tables[p].rows) {
            qreal rowHeight = page.pt(TableRowHeight);
            for (int c = 0; c < std::min(int(row.size()), int(columns[p].size())); ++c) {
                const QFontMetricsF metrics(TableFont(points, c == 0), device);
                const QRectF text = metrics.boundingRect(QRectF(0, 0, columns[p][c] - 2 * padding, 1e6), flags, row[c]);
                rowHeight = std::max(rowHeight, text.height() + 2 * padding);
            }
            rowHeights << rowHeight;
            height += rowHeight;
        }
        heights.push_back(rowHeights);
    }
    return {height, [=](QPainter &painter, qreal y) {
                heading.paint(painter, y);
                qreal top = y + heading.height;
                const QPen line(Qt::black, page.pt(0.6));
                for (std::size_t p = 0; p < tables.size(); ++p) {
                    painter.setPen(Qt::black);
                    painter.setFont(captionFont);
                    painter.drawText(QRectF(0, top, page.width, captionHeight), Qt::AlignLeft | Qt::AlignBottom,
                                     tables[p].caption);
                    top += captionHeight + page.pt(2);
                    const QList<QStringList> &rows = tables[p].rows;
                    for (int r = 0; r < rows.size(); ++r) {
                        qreal left = 0;
                        for (int c = 0; c < std::min(int(rows[r].size()), int(columns[p].size())); ++c) {
                            const QRectF cell(left, top, columns[p][c], heights[p][r]);
                            left += columns[p][c];
                            painter.setPen(line);
                            painter.setBrush(r == 0 || c == 0 ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white));
                            painter.drawRect(cell);
                            painter.setPen(Qt::black);
                            painter.setFont(TableFont(points, c == 0));
                            painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                                             (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | flags, rows[r][c]);
                        }
                        top += heights[p][r];
                    }
                    top -= page.pt(2);
                }
                painter.setBrush(Qt::NoBrush);
            }};
}

// Lays the key's blocks out top to bottom, a new page where the next does
// not fit; with no painter only counts the pages.
int LayAnswerKey(QPagedPaintDevice &device, QPainter *painter, int total)
{
    const Page page(device);
    const QString name = Text(RowOf(VariantDocument::AnswerKey).name);
    std::vector<Block> blocks;
    std::vector<qreal> gaps;
    const auto add = [&](const Block &block, qreal gapAfter) {
        blocks.push_back(block);
        gaps.push_back(page.pt(gapAfter));
    };
    add(TextBlock(page, &device, ProtocolTitle(), DocumentFont(16, true), Qt::AlignHCenter), 0);
    add(TextBlock(page, &device, VariantDocumentTexts::tr("Ключ ответов к вариантам заданий"), DocumentFont(12, true),
                  Qt::AlignHCenter),
        10);
    add(TextBlock(page, &device,
                  ProtocolTexts::tr("Программа «%1», версия %2").arg(ProtocolTitle(), QStringLiteral(LAB14_VERSION)),
                  DocumentFont(9)),
        6);
    add(TextBlock(page, &device,
                  VariantDocumentTexts::tr("Для каждого варианта — то, что показывает программа при заданных "
                                           "значениях: в части I КЗД каждого заданного кабеля на каждой заданной "
                                           "частоте, в части II напряжение на оболочке для каждой заданной пары "
                                           "кабелей при каждом заданном напряжении генератора. Числа записаны так, "
                                           "как их показывают таблицы результатов программы."),
                  DocumentFont(10)),
        12);

    const std::vector<std::vector<KeyTable>> tables = KeyTables();
    const qreal padding = page.pt(CellPadding);
    // One font size for every table: the largest, up to 10 points, at which
    // every text fits its cell on one line (at the smallest, a longer one
    // wraps).
    qreal points = 10;
    bool fits = false;
    std::vector<QList<qreal>> columns = KeyColumns(tables, points, page.width, padding, &device, fits);
    while (!fits && points > 7) {
        points -= 0.5;
        columns = KeyColumns(tables, points, page.width, padding, &device, fits);
    }
    for (std::size_t v = 0; v < std::size(Variants); ++v)
        add(SectionBlock(page, &device, Variants[v], tables[v], columns, points), 14);

    int number = 1;
    qreal y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (y > 0 && y + blocks[i].height > page.height) {
            if (painter) {
                PaintFooter(*painter, page, name, number, total);
                device.newPage();
            }
            ++number;
            y = 0;
        }
        if (painter)
            blocks[i].paint(*painter, y);
        y += blocks[i].height + gaps[i];
    }
    if (painter)
        PaintFooter(*painter, page, name, number, total);
    return number;
}

QString SaveFailure(const DocumentRow &row, const QString &path, const QString &reason)
{
    return Text(row.saveFailure).arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

int RenderVariantDocument(QPagedPaintDevice &device, VariantDocument document)
{
    const DocumentFonts fonts;
    const int total = document == VariantDocument::AnswerKey ? LayAnswerKey(device, nullptr, 0) : 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const int pages =
        document == VariantDocument::AnswerKey ? LayAnswerKey(device, &painter, total) : RenderCards(device, painter);
    painter.end();
    return pages;
}

QByteArray VariantDocumentPdf(VariantDocument document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("%1: %2").arg(Text(RowOf(document).name), ProtocolTitle()));
        writer.setCreator(QStringLiteral("lab14 ") + QStringLiteral(LAB14_VERSION));
        SetUpProtocolPage(writer);
        if (RenderVariantDocument(writer, document) == 0)
            return QByteArray();
    }
    return buffer.data();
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
