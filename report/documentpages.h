#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;

// The pages of the program's documents, painted on any paged device (a PDF
// writer, a printer): the protocol, the variant cards, the answer key and
// the check of protocols. What they share: the A4 page, their typeface, the
// page's text area above its footer, blocks that are never split laid out
// page by page, paragraphs, tables of rows in columns with their cells, the
// footer with the document's name and the page's number, and the PDF file.
// Sizes are given in points (1/72 inch) and painted in the device's units.

namespace report {

// A4 with margins of marginMm on every side: portrait with 15 mm, the page
// the protocol, the variant cards and the answer key are laid out for.
void SetUpA4Page(QPagedPaintDevice &device, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                 qreal marginMm = 15);

// The protocol's typeface (DocumentFonts, platform/fonts.h), at a size in
// points.
QFont DocumentFont(qreal points, bool bold = false);

// The text area of the device's page in the device's units: the page's
// paint rectangle, less the footer's room at its foot.
class DocumentPage {
public:
    DocumentPage(QPagedPaintDevice &device, qreal footerPoints);

    qreal pt(qreal points) const { return points * m_unit; }
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

    // The footer in its room under the text area, at its right: the
    // document's name and the page's number, "Ключ ответов — стр. 2 из 10".
    void paintFooter(QPainter &painter, const QString &name, int number, int total, qreal points = 9) const;

private:
    qreal m_unit = 1;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_footer = 0;
};

// One thing on a page that is never split: its height in device units and
// how to paint it with its top at y, as high as it is given. A block with a
// least height may be given less than its height, down to that, where it
// then fills the rest of its page.
struct Block {
    qreal height;
    std::function<void(QPainter &, qreal y, qreal height)> paint;
    qreal least = 0;
};

// A paragraph of text across the page's width, wrapped between words.
Block TextBlock(const DocumentPage &page, QPaintDevice *device, const QString &text, const QFont &font,
                Qt::Alignment alignment = Qt::AlignLeft);

// The footer of a document's pages: its name, at a size in points; on a
// document of one page too, or only where there are more.
struct PageFooter {
    QString name;
    qreal points = 9;
    qreal room = 16; // its height, under the text area
    bool onOnePage = true;
};

// Lays blocks out top to bottom on the device's pages, starting a new page
// where the next block does not fit, with the footer at the foot of each;
// with no painter it only counts the pages. A head given (the header row of
// a table that goes on over pages) starts each new page, and the first
// block after it stays on that page however high it is.
class BlockPages : public DocumentPage {
public:
    BlockPages(QPagedPaintDevice &device, QPainter *painter, int total, PageFooter footer);

    void add(const Block &block);
    void gap(qreal points) { m_y += pt(points); }
    void setPageHead(const Block &head) { m_head = head; }
    // Paints the last page's footer; the number of pages.
    int finish();

private:
    void newPage();
    void footer();

    QPagedPaintDevice &m_device;
    QPainter *m_painter;
    int m_total;
    PageFooter m_footer;
    Block m_head{0, {}};
    qreal m_y = 0;
    int m_page = 1;
};

// The tables' cells, in points: the padding inside a cell's frame, and the
// least height of a row.
inline constexpr qreal TableCellPadding = 4;
inline constexpr qreal TableRowHeight = 18;

// The fonts of the tables at a size: the row labels, the first column, in
// bold.
QFont TableFont(qreal points, bool label);

// The advance of each column's widest text at the table font of that size
// (a row label as it reads, without its marks; see TableGrid).
QList<qreal> WidestCells(const QList<QStringList> &rows, qreal points, QPaintDevice *device);

// The largest size from largest down, by half points, at which fits holds;
// smallest when none above it does.
qreal LargestFittingSize(qreal largest, qreal smallest, const std::function<bool(qreal points)> &fits);

// A table's rows in columns of the widths given, at the table font of a
// size, as in the windows' grids: the first row and the row labels shaded,
// every cell framed and keeping its padding from its borders, its text
// centred (a label's at the left) and wrapped anywhere where it is too wide;
// each row as high as its tallest text, at least TableRowHeight. A row label
// may mark a part of it "<sub>…</sub>", set lower and smaller ("a<sub>э</sub>,
// дБ"); only the labels, the program's own texts, are read so.
class TableGrid {
public:
    TableGrid(const DocumentPage &page, QPaintDevice *device, const QList<QStringList> &rows,
              const QList<qreal> &widths, qreal points);

    qreal height() const { return m_height; }
    // Paints it at the page's left, its top at top.
    void paint(QPainter &painter, qreal top) const;

private:
    QList<QStringList> m_rows;
    QList<qreal> m_widths;
    QList<qreal> m_heights;
    qreal m_points;
    qreal m_padding;
    qreal m_line;
    qreal m_height = 0;
};

// Lays a document out on the device's pages twice, in the protocol's
// typeface: first with no painter, to count its pages (lay returns their
// number), then painting them with that total, for the footers. Returns the
// number of pages, or 0 when the device could not be painted on.
int PaintDocument(QPagedPaintDevice &device, const std::function<int(QPainter *painter, int total)> &lay);

// A document as a PDF as the program writes its documents: 300 dots an
// inch, real text in embedded fonts, the title and the program of the
// version as its creator in the document's information; the page as setUp
// leaves it, painted by paint, which returns the number of pages (0: it
// could not paint). Empty when it could not be made.
QByteArray DocumentPdf(const QString &title, const QString &version, const std::function<void(QPdfWriter &)> &setUp,
                       const std::function<int(QPagedPaintDevice &)> &paint);

} // namespace report
