#include "protocoloutput.h"

#include "documentpages.h"
#include "protocollayout.h"
#include "protocolxmp.h"
#include "platform/application.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/filename.h"
#include "storage/target.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

QString SaveFailure(const QString &path, const QString &reason)
{
    return ProtocolTexts::tr("Не удалось сохранить протокол в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QByteArray ProtocolPdf(const ProtocolContent &content)
{
    return DocumentPdf(
        ProtocolTexts::tr("Протокол: %1").arg(ProtocolTitle()), content.version,
        [&content](QPdfWriter &writer) {
            // The protocol's data, its machine-readable twin, as the
            // document's metadata (written uncompressed by Qt).
            writer.setDocumentXmpMetadata(ProtocolXmp(ProtocolDataOf(content, QDateTime::currentDateTime())));
            SetUpA4Page(writer);
        },
        [&content](QPagedPaintDevice &device) { return RenderProtocol(device, content); });
}

QString SaveProtocolPdf(const QString &path, const ProtocolContent &content)
{
    if (path.isEmpty())
        return SaveFailure(path, ProtocolTexts::tr("не указано имя файла"));
    if (QFileInfo(path).isDir())
        return SaveFailure(path, SaveFailureReason(path, QString()));
    const QByteArray pdf = ProtocolPdf(content);
    if (pdf.isEmpty())
        return SaveFailure(path, ProtocolTexts::tr("документ не удалось построить"));
    const QString reason = SaveAtomically(path, pdf);
    return reason.isEmpty() ? QString() : SaveFailure(path, reason);
}

QString ProtocolFileName(const QString &studentName)
{
    QString name;
    for (const QChar c : studentName.simplified()) {
        const bool forbidden = c.category() == QChar::Other_Control || QStringView(u"<>:\"/\\|?*").contains(c);
        name += forbidden ? QLatin1Char('_') : c;
    }
    return name.isEmpty() ? ProtocolTexts::tr("Протокол ЛР14.pdf")
                          : FittedFileName(ProtocolTexts::tr("Протокол ЛР14 %1.pdf"), name);
}

QString SuggestedProtocolPath(const QString &studentName)
{
    return SuggestedSavePath(ProtocolFileName(studentName));
}

void SaveProtocolWithDialog(QWidget *parent, const ProtocolContent &content)
{
    const QString path = ChooseSavePath(parent, ProtocolTexts::tr("Сохранить протокол в PDF"),
                                        SuggestedProtocolPath(content.head.student.name),
                                        ProtocolTexts::tr("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const QString failure = SaveProtocolPdf(path, content);
    if (failure.isEmpty())
        AnnounceSaved(parent, ProtocolTexts::tr("Протокол сохранён"), path);
    else
        ShowErrorMessage(failure);
}

void PrintProtocolWithDialog(QWidget *parent, const ProtocolContent &content)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        ShowErrorMessage(ProtocolTexts::tr(NoPrinterMessage));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ProtocolTexts::tr("Протокол ЛР14"));
    SetUpA4Page(printer);
    // A4 portrait unless the student chooses other paper in the dialog.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(ProtocolTexts::tr("Печать протокола"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (RenderProtocol(printer, content) == 0)
        ShowErrorMessage(
            ProtocolTexts::tr("Не удалось напечатать протокол на принтере %1.").arg(printer.printerName()));
}

} // namespace report
