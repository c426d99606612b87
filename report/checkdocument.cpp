#include "checkdocument.h"

#include "documentpages.h"
#include "protocol.h"
#include "protocolcheck.h"
#include "platform/application.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>

#include <algorithm>
#include <iterator>

namespace report {

namespace {

// Each column's share of the page's width, in per cent, in the order of
// CheckTable's columns: the file, the outcome, the name, the group, the
// variant, the comparison, the data, the copies, the admission, the three
// times, the version.
constexpr double ColumnShares[] = {10.5, 6, 10, 5, 5, 12.5, 12.5, 7.5, 6.5, 6, 6, 6, 6.5};

// Sizes in points (1/72 inch).
constexpr qreal CellPadding = 3;
constexpr qreal FooterHeight = 14;
constexpr qreal Gap = 4;

QString SaveFailure(const QString &path, const QString &reason)
{
    return CheckTexts::tr("Не удалось сохранить проверку протоколов в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The columns' widths across the page, in the order of the table's
// columns.
QList<qreal> CheckColumns(const ResultsTable &table, qreal width)
{
    const qsizetype columns = table.rows.value(0).size();
    const auto share = [](qsizetype c) { return c < qsizetype(std::size(ColumnShares)) ? ColumnShares[c] : 5; };
    qreal total = 0;
    for (qsizetype c = 0; c < columns; ++c)
        total += share(c);
    QList<qreal> widths;
    for (qsizetype c = 0; c < columns; ++c)
        widths << width * share(c) / total;
    return widths;
}

// A row of the table, framed, the header row shaded and in bold; as high as
// its tallest cell's text, but no higher than a page.
Block RowBlock(const DocumentPage &page, QPaintDevice *device, const QStringList &cells, const QList<qreal> &columns,
               bool header)
{
    const QFont font = DocumentFont(7.5, header);
    const qreal padding = page.pt(CellPadding);
    qreal height = 0;
    for (qsizetype c = 0; c < cells.size() && c < columns.size(); ++c)
        height = std::max(height,
                          QFontMetricsF(font, device)
                              .boundingRect(QRectF(0, 0, columns[c] - 2 * padding, 1e6), TextFlags, cells[c].trimmed())
                              .height());
    height = std::min(height + 2 * padding, page.height());
    const qreal line = page.pt(0.5);
    return {height, [=](QPainter &painter, qreal y, qreal) {
                painter.setFont(font);
                painter.setPen(QPen(Qt::black, line));
                qreal x = 0;
                for (qsizetype c = 0; c < columns.size(); ++c) {
                    const QRectF cell(x, y, columns[c], height);
                    if (header)
                        painter.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
                    painter.drawRect(cell);
                    painter.save();
                    painter.setClipRect(cell);
                    painter.drawText(cell.adjusted(padding, padding, -padding, -padding), TextFlags,
                                     cells.value(c).trimmed());
                    painter.restore();
                    x += columns[c];
                }
            }};
}

// The document laid out on the pages of the device: the title block, then
// the table's rows, each whole on one page, the header row on top of every
// page; with a painter it paints them and each page's number, else it only
// counts the pages.
int LayCheckTable(QPagedPaintDevice &device, QPainter *painter, int total, const ResultsTable &table,
                  const QStringList &head)
{
    BlockPages pages(device, painter, total, {CheckTexts::tr("Проверка протоколов"), 7, FooterHeight});
    for (int i = 0; i < head.size(); ++i) {
        pages.add(TextBlock(pages, &device, head[i], DocumentFont(i == 0 ? 13 : i == 1 ? 9 : 8, i == 0)));
        pages.gap(Gap);
    }
    if (!table.rows.isEmpty()) {
        const QList<qreal> columns = CheckColumns(table, pages.width());
        const Block header = RowBlock(pages, &device, table.rows[0], columns, true);
        pages.add(header);
        pages.setPageHead(header);
        for (qsizetype r = 1; r < table.rows.size(); ++r)
            pages.add(RowBlock(pages, &device, table.rows[r], columns, false));
    }
    return pages.finish();
}

} // namespace

QByteArray CheckTablePdf(const ResultsTable &table, const QString &summary, const QDateTime &made)
{
    const QStringList head{
        CheckTexts::tr("Проверка протоколов: %1").arg(ProtocolTitle()),
        CheckTexts::tr("Проверено %1").arg(made.toString(CheckTexts::tr("dd.MM.yyyy HH:mm:ss"))) + QLatin1String(". ")
            + summary,
        CheckTexts::tr("Значения каждого протокола вычислены заново по записанным в нём вводам и кабелям, его "
                       "данные сверены с их контрольной суммой. Кто измерял, проверка не доказывает: сверяйте "
                       "распечатки с этой таблицей.")};
    return DocumentPdf(
        CheckTexts::tr("Проверка протоколов: %1").arg(ProtocolTitle()), QStringLiteral(LAB14_VERSION),
        [](QPdfWriter &writer) { SetUpA4Page(writer, QPageLayout::Landscape, 12); },
        [&](QPagedPaintDevice &device) {
            return PaintDocument(device, [&](QPainter *painter, int total) {
                return LayCheckTable(device, painter, total, table, head);
            });
        });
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
