#include "variantdocuments.h"

#include "answerkey.h"
#include "documentpages.h"
#include "protocol.h"
#include "variantcards.h"
#include "platform/application.h"
#include "platform/savedialog.h"
#include "storage/atomicsave.h"
#include "storage/target.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QScopeGuard>

#include <iterator>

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

} // namespace

int RenderVariantDocument(QPagedPaintDevice &device, VariantDocument document)
{
    const QString name = Text(RowOf(document).name);
    return PaintDocument(device, [&](QPainter *painter, int total) {
        return document == VariantDocument::AnswerKey ? LayAnswerKey(device, painter, total, name)
                                                      : LayVariantCards(device, painter, total, name);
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
