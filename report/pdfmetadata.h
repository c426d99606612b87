#pragma once

#include <QByteArray>
#include <QString>

// The document metadata of a PDF file, as its newest catalogue names it:
// the file is read from its end, the trailer of its last update first, and
// each older cross-reference section after it (incremental updates), in the
// classic table form or as a cross-reference stream, whose objects may lie
// in object streams (as other programs than this one write them). Only the
// stream the newest catalogue's /Metadata leads to is taken: a tool that
// removed a packet by an incremental update leaves the old one in the
// file's bytes, no longer the document's. QtCore only; nothing is written.
// The syntax is read by pdfsyntax.h, the streams decoded by pdfstreams.h.

namespace report {

struct PdfMetadata {
    enum Status {
        Found,       // packet holds the metadata stream's contents, decoded
        NoMetadata,  // the newest catalogue names none
        NotPdf,      // no PDF header
        Damaged,     // its structure cannot be followed: problem says where
        Unsupported, // encrypted, or in a form this reader does not decode: problem
    };
    Status status = NotPdf;
    QByteArray packet;
    QString problem;
    // The document information's entries, where the trailer names it and
    // it can be read: who made the file.
    QString title;
    QString creator;
    QString producer;
};

PdfMetadata ReadPdfMetadata(const QByteArray &file);

} // namespace report
