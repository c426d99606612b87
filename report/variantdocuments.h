#pragma once

#include "platform/translations.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// The teacher's documents of the variants (model/variants.h), made from the
// program's tables each time they are asked for, nothing of them kept: the
// variant cards to hand out (variantcards.h) and the answer key
// (answerkey.h). Both in the interface's language, or the one asked for;
// here what they share: their names, their PDF and its saving.

namespace report {

enum class VariantDocument { Cards, AnswerKey };

// Lays the document out on the pages of the device (A4 portrait as
// SetUpA4Page sets it up, or the paper the device has) and paints it,
// in the interface's language. Returns the number of pages, or 0 when the
// device could not be painted on.
int RenderVariantDocument(QPagedPaintDevice &device, VariantDocument document);

// The document as a PDF: A4, real text in embedded fonts, in the interface's
// language; empty when it could not be made.
QByteArray VariantDocumentPdf(VariantDocument document);

// Writes the document's PDF in the language to path atomically (as the
// protocol is written: a temporary file beside it renamed over it). Returns
// an empty text on success, else the message in that language, with the
// path and the reason; then no file was written or changed. For another
// language than the interface's, the interface is switched to it for the
// while (SetLanguage) and back: meant for the command line, where no window
// is open; the windows ask in their own language.
QString SaveVariantDocumentPdf(const QString &path, VariantDocument document, Language language = CurrentLanguage());

// The file's name, in the interface's language: "Карточки вариантов
// ЛР14.pdf", "Ключ ответов ЛР14.pdf".
QString VariantDocumentFileName(VariantDocument document);

// What a menu item does: the save dialog (ChooseSavePath), offering
// VariantDocumentFileName in the documents folder, then
// SaveVariantDocumentPdf in the interface's language; a failure is shown in
// a message box, a success spoken to a screen reader with the folder and the
// name. parent is the window saving.
void SaveVariantDocumentWithDialog(QWidget *parent, VariantDocument document);

} // namespace report
