#pragma once

#include "model/variants.h"

#include <QCoreApplication>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// The variant cards to hand out (variantdocuments.h): several to an A4 page
// with cut lines between them, each with its variant's number and what it
// asks for, in the order the student does it: Part I's frequencies, then
// its cables; Part II's voltages, then its pairs, each pair worded as
// everywhere in the program (AssignedSeriesText). In the interface's
// language.

namespace report {

// The words of the teacher's documents, the cards and the answer key, in
// the interface's language.
class VariantDocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(report::VariantDocuments)
};

// A variant's title on its card, "Вариант 7"; the answer key heads the
// variant's section with it too.
QString VariantCardTitle(const Variant &variant);

// Lays the cards out on the pages of the device, with the footer of the
// document of that name; paints them with a painter, else only counts the
// pages. Returns the number of pages.
int LayVariantCards(QPagedPaintDevice &device, QPainter *painter, int total, const QString &name);

} // namespace report
