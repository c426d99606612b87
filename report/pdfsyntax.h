#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

// PDF's syntax, read as far as a reader of a PDF's structure needs it
// (pdfmetadata.h): its values (numbers, names, strings, arrays,
// dictionaries, references) and its keywords, from any place of a file's
// bytes or of an object stream's, within bounds that no file can make it
// exceed; and what the reader reports of a file it cannot follow. QtCore
// only.

namespace report {

// The words of reading a PDF, in the interface's language.
class PdfTexts {
    Q_DECLARE_TR_FUNCTIONS(report::Pdf)
};

// What went wrong in reading a PDF: the first problem found, in the
// interface's language, and whether the file is in a form this reader does
// not decode rather than damaged.
struct PdfProblem {
    QString text;
    bool unsupported = false;

    // Both keep the first problem found; both return false.
    bool fail(const QString &problem)
    {
        if (text.isEmpty())
            text = problem;
        return false;
    }
    bool unsupportedForm(const QString &problem)
    {
        unsupported = true;
        return fail(problem);
    }
};

// The most objects a file may number; no protocol comes near it.
inline constexpr qint64 PdfMostObjects = 1'000'000;

// A value of PDF's syntax.
struct PdfValue {
    enum Kind { Missing, Null, Boolean, Integer, Real, Name, String, Array, Dictionary, Reference };
    Kind kind = Missing;
    qint64 integer = 0; // Integer; a Reference's object number
    int generation = 0; // a Reference's
    double real = 0;
    bool boolean = false;
    QByteArray bytes;             // a Name's, without its "/", or a String's, decoded
    std::vector<PdfValue> items;  // an Array's items, a Dictionary's values
    std::vector<QByteArray> keys; // a Dictionary's keys, one for each value

    const PdfValue *get(const char *key) const
    {
        if (kind != Dictionary)
            return nullptr;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return &items[i];
        return nullptr;
    }
    bool isName(const char *name) const { return kind == Name && bytes == name; }
};

// Reads values of PDF's syntax from bytes, from a place on.
class PdfParser {
public:
    PdfParser(const QByteArray &bytes, qsizetype at) : m_bytes(bytes), m_at(at) {}

    qsizetype at() const { return m_at; }
    void seek(qsizetype at) { m_at = at; }
    bool atEnd() const { return m_at >= m_bytes.size(); }

    // White space and comments.
    void skipSpace();
    // The keyword at the place (a run of regular characters), taken only
    // when it is word.
    bool keyword(const char *word);
    // A whole number without a sign.
    bool unsignedNumber(qint64 &number);
    // A value, nested at most 64 deep.
    bool value(PdfValue &out, int depth = 0);

private:
    bool name(PdfValue &out);
    bool literalString(PdfValue &out);
    bool hexString(PdfValue &out);
    bool dictionary(PdfValue &out, int depth);
    bool array(PdfValue &out, int depth);
    // A number, or a reference: two whole numbers and "R".
    bool number(PdfValue &out);

    const QByteArray &m_bytes;
    qsizetype m_at;
};

// A PDF text string: UTF-16BE or UTF-8 after its byte order mark, else
// PDFDocEncoding, whose printable ASCII is ASCII's.
QString PdfTextString(const QByteArray &bytes);

} // namespace report
