#pragma once

#include "pdfsyntax.h"

#include <QByteArray>

// The decoding of a PDF's streams as far as a reader of its structure needs
// it (pdfmetadata.h): zlib's format, as /FlateDecode stores it, and PNG's
// row predictors, as cross-reference streams use them; within bounds, so
// that no file makes the reader take more memory than a protocol needs.
// QtCore only.

namespace report {

// Inflates a stream compressed as /FlateDecode stores it into out; inflated
// counts what all the file's streams have given so far, which is bounded
// too. False, with the problem, for a stream too large or that does not
// inflate.
bool PdfInflated(const QByteArray &compressed, QByteArray &out, qsizetype &inflated, PdfProblem &problem);

// Undoes the predictor of a stream's decoding parameters (/Predictor 10 to
// 15, PNG's; none for /Predictor 1) in data. False, with the problem, for
// another predictor or parameters out of bounds.
bool PdfUnpredicted(const PdfValue &parameters, QByteArray &data, PdfProblem &problem);

} // namespace report
