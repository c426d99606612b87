#include "checkdocument.h"

#include "protocol.h"
#include "protocolcheck.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QBuffer>
#include <QDir>
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace report {

namespace {

// Each column's share of the page's width, in per cent, in the order of
// CheckTable's columns: the file, the outcome, the name, the group, the
// variant, the comparison, the data, the copies, the three times, the
// version.
constexpr double ColumnShares[] = {12, 6, 10, 5, 4, 16, 16, 9, 6, 6, 6, 4};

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

void Paragraph(QTextCursor &cursor, const QString &text, const QFont &font, bool first = false)
{
    QTextCharFormat format;
    format.setFont(font);
    QTextBlockFormat block;
    block.setBottomMargin(4);
    if (first)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.insertText(text, format);
}

// The document, laid out in points on the page's text area.
void Compose(QTextDocument &document, const ResultsTable &table, const QString &summary, const QDateTime &made)
{
    document.setDefaultFont(DocumentFont(8));
    QTextCursor cursor(&document);
    Paragraph(cursor, CheckTexts::tr("Проверка протоколов: %1").arg(ProtocolTitle()), DocumentFont(13, true), true);
    Paragraph(cursor,
              CheckTexts::tr("Проверено %1").arg(made.toString(CheckTexts::tr("dd.MM.yyyy HH:mm:ss")))
                  + QLatin1String(". ") + summary,
              DocumentFont(9));
    Paragraph(cursor,
              CheckTexts::tr("Значения каждого протокола вычислены заново по записанным в нём вводам и кабелям, "
                             "его данные сверены с их контрольной суммой. Кто измерял, проверка не доказывает: "
                             "сверяйте распечатки с этой таблицей."),
              DocumentFont(8));

    const int rows = int(table.rows.size());
    const int columns = rows > 0 ? int(table.rows[0].size()) : 0;
    if (rows == 0 || columns == 0)
        return;
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(6);
    QList<QTextLength> widths;
    for (int c = 0; c < columns; ++c)
        widths << QTextLength(QTextLength::PercentageLength, c < int(std::size(ColumnShares)) ? ColumnShares[c] : 5);
    format.setColumnWidthConstraints(widths);
    cursor.movePosition(QTextCursor::End);
    QTextTable *grid = cursor.insertTable(rows, columns, format);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns && c < table.rows[r].size(); ++c) {
            QTextCharFormat text;
            text.setFont(DocumentFont(7.5, r == 0));
            QTextCursor cell = grid->cellAt(r, c).firstCursorPosition();
            cell.insertText(table.rows[r][c].trimmed(), text);
        }
    }
}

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
        // Laid out on the page's text area, less a line for the page's
        // number, in the writer's own units; the header row on every page.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        Compose(document, table, summary, made);
        const QFont footer = DocumentFont(7);
        const qreal footerHeight = QFontMetricsF(footer, &writer).height() * 2;
        const QSizeF page(writer.width(), writer.height() - footerHeight);
        document.setPageSize(page);
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        const int pages = document.pageCount();
        for (int number = 0; number < pages; ++number) {
            if (number > 0)
                writer.newPage();
            painter.save();
            painter.translate(0, -number * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, number * page.height()), page));
            painter.restore();
            painter.setFont(footer);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, page.height(), page.width(), footerHeight), Qt::AlignRight | Qt::AlignBottom,
                             ProtocolTexts::tr("%1 — стр. %2 из %3")
                                 .arg(CheckTexts::tr("Проверка протоколов"))
                                 .arg(number + 1)
                                 .arg(pages));
        }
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
