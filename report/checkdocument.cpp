#include "checkdocument.h"

#include "protocol.h"
#include "protocolcheck.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>

namespace report {

namespace {

// Each column's share of the page's width, in per cent, in the order of
// CheckTable's columns: the file, the outcome, the name, the group, the
// variant, the comparison, the data, the copies, the three times, the
// version.
constexpr double ColumnShares[] = {11, 6, 10, 5, 5, 15.5, 15.5, 7.5, 6, 6, 6, 6.5};

// Sizes in points (1/72 inch).
constexpr qreal CellPadding = 3;
constexpr qreal FooterHeight = 14;
constexpr qreal Gap = 4;

QFont DocumentFont(qreal points, bool bold = false)
{
    QFont font = UiFont(Face::SansSerif, 10, bold);
    font.setPointSizeF(points);
    return font;
}

QString SaveFailure(const QString &path, const QString &reason)
{
    return CheckTexts::tr("Не удалось сохранить проверку протоколов в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The document laid out on the pages of the writer: the title block, then
// the table's rows, each whole on one page, the header row on top of every
// page; with a painter it paints them and each page's number, else it only
// counts the pages.
class Layout {
public:
    Layout(QPdfWriter &writer, const ResultsTable &table) : m_writer(writer), m_table(table)
    {
        const int dpi = writer.logicalDpiY();
        m_unit = dpi / 72.0;
        const QRectF paint = writer.pageLayout().paintRectPixels(dpi);
        m_width = paint.width();
        m_height = paint.height() - pt(FooterHeight);
        const qsizetype columns = table.rows.value(0).size();
        qreal total = 0;
        for (qsizetype c = 0; c < columns; ++c)
            total += c < qsizetype(std::size(ColumnShares)) ? ColumnShares[c] : 5;
        for (qsizetype c = 0; c < columns; ++c)
            m_columns << m_width * (c < qsizetype(std::size(ColumnShares)) ? ColumnShares[c] : 5) / total;
    }

    qreal pt(qreal points) const { return points * m_unit; }

    int run(QPainter *painter, const QStringList &head, int total)
    {
        m_painter = painter;
        m_total = total;
        m_page = 1;
        qreal y = 0;
        for (int i = 0; i < head.size(); ++i) {
            const QFont font = DocumentFont(i == 0 ? 13 : i == 1 ? 9 : 8, i == 0);
            const qreal height = textHeight(head[i], font, m_width);
            if (m_painter) {
                m_painter->setFont(font);
                m_painter->drawText(QRectF(0, y, m_width, height), TextFlags, head[i]);
            }
            y += height + pt(Gap);
        }
        if (m_table.rows.isEmpty()) {
            footer();
            return m_page;
        }
        y += rowAt(0, y);
        for (qsizetype r = 1; r < m_table.rows.size(); ++r) {
            if (y + rowHeight(r) > m_height && y > rowHeight(0)) {
                footer();
                if (m_painter)
                    m_writer.newPage();
                ++m_page;
                y = rowAt(0, 0);
            }
            y += rowAt(r, y);
        }
        footer();
        return m_page;
    }

private:
    qreal textHeight(const QString &text, const QFont &font, qreal width) const
    {
        return QFontMetricsF(font, &m_writer).boundingRect(QRectF(0, 0, width, 1e6), TextFlags, text).height();
    }

    QFont cellFont(qsizetype row) const { return DocumentFont(7.5, row == 0); }

    qreal rowHeight(qsizetype row) const
    {
        qreal height = 0;
        const QStringList &cells = m_table.rows[row];
        for (qsizetype c = 0; c < cells.size() && c < m_columns.size(); ++c)
            height =
                std::max(height, textHeight(cells[c].trimmed(), cellFont(row), m_columns[c] - 2 * pt(CellPadding)));
        // No row is higher than a page.
        return std::min(height + 2 * pt(CellPadding), m_height);
    }

    // The row with its top at y, framed; its height.
    qreal rowAt(qsizetype row, qreal y)
    {
        const qreal height = rowHeight(row);
        if (!m_painter)
            return height;
        m_painter->setFont(cellFont(row));
        m_painter->setPen(QPen(Qt::black, pt(0.5)));
        qreal x = 0;
        const QStringList &cells = m_table.rows[row];
        for (qsizetype c = 0; c < m_columns.size(); ++c) {
            const QRectF cell(x, y, m_columns[c], height);
            if (row == 0)
                m_painter->fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
            m_painter->drawRect(cell);
            m_painter->save();
            m_painter->setClipRect(cell);
            m_painter->drawText(cell.adjusted(pt(CellPadding), pt(CellPadding), -pt(CellPadding), -pt(CellPadding)),
                                TextFlags, cells.value(c).trimmed());
            m_painter->restore();
            x += m_columns[c];
        }
        return height;
    }

    void footer()
    {
        if (!m_painter)
            return;
        m_painter->setFont(DocumentFont(7));
        m_painter->drawText(QRectF(0, m_height, m_width, pt(FooterHeight)), Qt::AlignRight | Qt::AlignBottom,
                            ProtocolTexts::tr("%1 — стр. %2 из %3")
                                .arg(CheckTexts::tr("Проверка протоколов"))
                                .arg(m_page)
                                .arg(m_total));
    }

    QPdfWriter &m_writer;
    const ResultsTable &m_table;
    QPainter *m_painter = nullptr;
    qreal m_unit = 1;
    qreal m_width = 0;
    qreal m_height = 0;
    QList<qreal> m_columns;
    int m_page = 1;
    int m_total = 1;
};

} // namespace

QByteArray CheckTablePdf(const ResultsTable &table, const QString &summary, const QDateTime &made)
{
    const DocumentFonts fonts;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(CheckTexts::tr("Проверка протоколов: %1").arg(ProtocolTitle()));
        writer.setCreator(QStringLiteral("lab14 ") + QStringLiteral(LAB14_VERSION));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        const QStringList head{
            CheckTexts::tr("Проверка протоколов: %1").arg(ProtocolTitle()),
            CheckTexts::tr("Проверено %1").arg(made.toString(CheckTexts::tr("dd.MM.yyyy HH:mm:ss")))
                + QLatin1String(". ") + summary,
            CheckTexts::tr("Значения каждого протокола вычислены заново по записанным в нём вводам и кабелям, его "
                           "данные сверены с их контрольной суммой. Кто измерял, проверка не доказывает: сверяйте "
                           "распечатки с этой таблицей.")};
        Layout layout(writer, table);
        const int pages = layout.run(nullptr, head, 1);
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        painter.setPen(Qt::black);
        layout.run(&painter, head, pages);
        painter.end();
    }
    return buffer.data();
}

QString SaveCheckTablePdf(const QString &path, const ResultsTable &table, const QString &summary)
{
    if (path.isEmpty())
        return SaveFailure(path, ProtocolTexts::tr("не указано имя файла"));
    if (QFileInfo(path).isDir())
        return SaveFailure(path, SaveFailureReason(path, QString()));
    const QByteArray pdf = CheckTablePdf(table, summary, QDateTime::currentDateTime());
    if (pdf.isEmpty())
        return SaveFailure(path, ProtocolTexts::tr("документ не удалось построить"));
    const QString reason = SaveAtomically(path, pdf);
    return reason.isEmpty() ? QString() : SaveFailure(path, reason);
}

QString CheckTableFileName()
{
    return CheckTexts::tr("Проверка протоколов ЛР14.pdf");
}

void SaveCheckTableWithDialog(QWidget *parent, const ResultsTable &table, const QString &summary)
{
    const QString path = ChooseSavePath(parent, CheckTexts::tr("Сохранить проверку протоколов в PDF"),
                                        SuggestedSavePath(CheckTableFileName()),
                                        ProtocolTexts::tr("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const QString failure = SaveCheckTablePdf(path, table, summary);
    if (failure.isEmpty())
        AnnounceSaved(parent, CheckTexts::tr("Проверка протоколов сохранена"), path);
    else
        ShowErrorMessage(failure);
}

} // namespace report
