/*
 * Undoes the two codings a structural stream can carry: first the zlib compression, then PNG's row
 * predictor on the inflated bytes. Both functions report through the PdfProblem handed to them, as
 * a damaged file or as an unsupported form, and return false. The caller keeps the running count
 * of inflated bytes and passes it to each inflation, so that the bound on the total holds across
 * streams.
 */
#include "pdfstreams.h"

#include <algorithm>
#include <cstdlib>

namespace report {

namespace {

// How much a compressed stream may hold before it is inflated, and all of
// a file's streams after. (qUncompress, which inflates a whole stream at
// once, may take up to about a thousand times a compressed stream's size
// before its size is known: a rewritten protocol's largest streams are a
// few kilobytes.)
constexpr qsizetype LargestCompressed = qsizetype(256) << 10;
constexpr qsizetype LargestInflated = qsizetype(32) << 20;

} // namespace

bool PdfInflated(const QByteArray &compressed, QByteArray &out, qsizetype &inflated, PdfProblem &problem)
{
    if (compressed.size() > LargestCompressed)
        return problem.unsupportedForm(PdfTexts::tr("сжатый поток слишком велик"));
    // qUncompress takes the expected size first, as four bytes; none given.
    QByteArray framed(4, '\0');
    framed += compressed;
    // qUncompress logs a warning on bad data; the empty handler swallows it, as the failure is
    // reported through problem instead. The handler is the whole process's, so the previous one
    // goes back right after the call.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    out = qUncompress(framed);
    qInstallMessageHandler(previous);
    inflated += out.size();
    // qUncompress returns an empty array on an error, so nothing out of something counts as a
    // failure; an empty stream passes as empty.
    if (out.isEmpty() && !compressed.isEmpty())
        return problem.fail(PdfTexts::tr("сжатый поток не распаковывается"));
    if (inflated > LargestInflated)
        return problem.unsupportedForm(PdfTexts::tr("сжатые потоки слишком велики"));
    return true;
}

bool PdfUnpredicted(const PdfValue &parameters, QByteArray &data, PdfProblem &problem)
{
    const auto number = [&parameters](const char *key, qint64 fallback) {
        const PdfValue *value = parameters.get(key);
        return value && value->kind == PdfValue::Integer ? value->integer : fallback;
    };
    const qint64 predictor = number("Predictor", 1);
    if (predictor == 1)
        return true;
    // Which of 10 to 15 is given makes no difference below: each row's own first byte names its
    // filter.
    if (predictor < 10 || predictor > 15)
        return problem.unsupportedForm(PdfTexts::tr("поток закодирован предсказателем %1").arg(predictor));
    const qint64 colors = number("Colors", 1);
    const qint64 bits = number("BitsPerComponent", 8);
    const qint64 columns = number("Columns", 1);
    if (colors < 1 || colors > 32 || (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) || columns < 1
        || columns > (1 << 24))
        return problem.fail(PdfTexts::tr("параметры потока записаны неверно"));
    // Bits are rounded up to whole bytes: 1 colour of 1 bit in 10 columns gives (10 + 7) / 8 = 2
    // bytes a row. The bounds above keep the product within 2^33.
    const qsizetype stride = qsizetype((colors * bits * columns + 7) / 8);
    // The distance to the byte on the left is a whole pixel, but at least one byte where pixels
    // are smaller.
    const qsizetype pixel = qsizetype(std::max<qint64>(1, colors * bits / 8));
    QByteArray out;
    QByteArray previous(stride, '\0');
    // A row takes its filter byte and stride bytes; a shorter rest at the end is not decoded.
    for (qsizetype at = 0; at + 1 + stride <= data.size(); at += 1 + stride) {
        const int type = uchar(data[at]);
        QByteArray row = data.mid(at + 1, stride);
        for (qsizetype i = 0; i < stride; ++i) {
            // row is decoded in place, so the byte on the left is already the decoded one, as the
            // filters need.
            const int left = i >= pixel ? uchar(row[i - pixel]) : 0;
            const int up = uchar(previous[i]);
            const int upLeft = i >= pixel ? uchar(previous[i - pixel]) : 0;
            int add = 0;
            switch (type) {
            case 0: break;
            case 1: add = left; break;
            case 2: add = up; break;
            case 3: add = (left + up) / 2; break;
            // Paeth: the neighbour nearest to left + up - upLeft, ties going to left, then up.
            // With 50, 60 and 40, p is 70, the distances are 20, 10 and 30, and up is added.
            case 4: {
                const int p = left + up - upLeft;
                const int pa = std::abs(p - left);
                const int pb = std::abs(p - up);
                const int pc = std::abs(p - upLeft);
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                break;
            }
            default: return problem.fail(PdfTexts::tr("поток закодирован неверно"));
            }
            // The sum wraps at 256: 250 + 10 gives 4.
            row[i] = char(uchar(row[i]) + add);
        }
        out += row;
        previous = row;
    }
    // data is replaced only here, so a failure leaves it as it was.
    data = out;
    return true;
}

} // namespace report
