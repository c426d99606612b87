#include "pdfmetadata.h"

#include "pdfstreams.h"
#include "pdfsyntax.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace report {

namespace {

// Bounds on what a file may make this reader do: how many
// cross-reference sections and references it chains.
constexpr int LongestChain = 32;
constexpr int MostSections = 256;

// One entry of the cross-reference: where an object is.
struct XrefEntry {
    enum Type { Free, InFile, InStream };
    Type type = Free;
    qint64 offset = 0; // InFile: its place in the file; InStream: the object stream's number
    qint64 index = 0;  // InFile: its generation; InStream: its index there
    int section = 0;   // the cross-reference section that gives it, the newest 0
};

// The file's cross-reference, followed from its newest section to its
// oldest, and its objects, found through it.
class PdfDocument {
public:
    explicit PdfDocument(const QByteArray &file) : m_file(file) {}

    // The file's cross-reference and its newest trailer, from startxref on.
    bool load()
    {
        const qsizetype tail = std::max<qsizetype>(0, m_file.size() - 2048);
        const qsizetype startxref = m_file.lastIndexOf("startxref", m_file.size());
        if (startxref < tail || startxref < 0)
            return fail(PdfTexts::tr("в конце файла нет ссылки на таблицу объектов (startxref)"));
        PdfParser parser(m_file, startxref + 9);
        qint64 offset = 0;
        if (!parser.unsignedNumber(offset) || offset >= m_file.size())
            return fail(PdfTexts::tr("ссылка на таблицу объектов неверна"));
        std::set<qint64> seen;
        bool newest = true;
        for (int sections = 0; offset >= 0; ++sections) {
            if (sections > MostSections || !seen.insert(offset).second)
                return fail(PdfTexts::tr("таблицы объектов ссылаются друг на друга по кругу"));
            PdfValue trailer;
            if (!section(offset, trailer))
                return false;
            if (newest)
                m_trailer = trailer;
            newest = false;
            // A file of both forms: the stream of its section's objects beside
            // the table, whose entries the table may give as free.
            if (const PdfValue *stream = trailer.get("XRefStm"); stream && stream->kind == PdfValue::Integer) {
                PdfValue ignored;
                m_overFree = true;
                const bool read = !seen.insert(stream->integer).second || section(stream->integer, ignored);
                m_overFree = false;
                if (!read)
                    return false;
            }
            ++m_section;
            const PdfValue *previous = trailer.get("Prev");
            offset = previous && previous->kind == PdfValue::Integer ? previous->integer : -1;
        }
        return true;
    }

    const PdfValue &trailer() const { return m_trailer; }
    const PdfProblem &problem() const { return m_problem; }

    // The value, a reference followed to the object it names.
    bool resolve(const PdfValue &value, PdfValue &out, int depth = 0)
    {
        if (value.kind != PdfValue::Reference) {
            out = value;
            return true;
        }
        return object(value.integer, out, nullptr, depth);
    }

    // Object number's value and, for a stream, its contents as stored.
    bool object(qint64 number, PdfValue &out, QByteArray *stream, int depth = 0)
    {
        if (depth > LongestChain)
            return fail(PdfTexts::tr("ссылки на объекты идут по кругу"));
        const auto found = m_entries.find(number);
        if (found == m_entries.end() || found->second.type == XrefEntry::Free) {
            out = PdfValue();
            out.kind = PdfValue::Null;
            return true;
        }
        const XrefEntry &entry = found->second;
        if (entry.type == XrefEntry::InStream) {
            if (stream)
                return fail(PdfTexts::tr("поток объекта %1 лежит в потоке объектов").arg(number));
            return fromObjectStream(entry.offset, entry.index, number, out, depth);
        }
        return indirect(entry.offset, number, out, stream, depth);
    }

    // A stream's contents decoded by its filters.
    bool decoded(const PdfValue &dictionary, const QByteArray &stored, QByteArray &out, int depth = 0)
    {
        PdfValue filter;
        if (const PdfValue *named = dictionary.get("Filter"); named && !resolve(*named, filter, depth + 1))
            return false;
        std::vector<PdfValue> filters;
        if (filter.kind == PdfValue::Name)
            filters.push_back(filter);
        else if (filter.kind == PdfValue::Array)
            filters = filter.items;
        else if (filter.kind != PdfValue::Missing && filter.kind != PdfValue::Null)
            return fail(PdfTexts::tr("фильтр потока записан неверно"));
        PdfValue parameters;
        if (const PdfValue *given = dictionary.get("DecodeParms"); given && !resolve(*given, parameters, depth + 1))
            return false;
        if (parameters.kind == PdfValue::Array)
            parameters = parameters.items.empty() ? PdfValue() : PdfValue(parameters.items.front());
        out = stored;
        if (filters.empty())
            return true;
        if (filters.size() > 1 || !(filters.front().isName("FlateDecode") || filters.front().isName("Fl")))
            return m_problem.unsupportedForm(
                PdfTexts::tr("поток сжат фильтром %1").arg(QString::fromLatin1(filters.front().bytes)));
        return PdfInflated(stored, out, m_inflated, m_problem) && PdfUnpredicted(parameters, out, m_problem);
    }

private:
    bool fail(const QString &problem) { return m_problem.fail(problem); }

    void add(qint64 number, XrefEntry entry)
    {
        // The newest section comes first: an object it gives is not taken
        // from an older one.
        if (number < 0 || number >= PdfMostObjects)
            return;
        entry.section = m_section;
        const auto [place, added] = m_entries.try_emplace(number, entry);
        if (!added && m_overFree && place->second.type == XrefEntry::Free && place->second.section == m_section)
            place->second = entry;
    }

    // The cross-reference section at offset, a table or a stream; its trailer.
    bool section(qint64 offset, PdfValue &trailer)
    {
        if (offset < 0 || offset >= m_file.size())
            return fail(PdfTexts::tr("таблица объектов указана за концом файла"));
        PdfParser parser(m_file, offset);
        if (parser.keyword("xref"))
            return table(parser, trailer);
        PdfValue dictionary;
        QByteArray stored;
        const QString before = m_problem.text;
        if (!indirectAt(offset, -1, dictionary, &stored, 0) || !dictionary.get("Type")
            || !dictionary.get("Type")->isName("XRef")) {
            m_problem.text = before;
            return fail(PdfTexts::tr("на месте таблицы объектов её нет"));
        }
        trailer = dictionary;
        return referenceStream(dictionary, stored);
    }

    bool table(PdfParser &parser, PdfValue &trailer)
    {
        for (;;) {
            if (parser.keyword("trailer"))
                break;
            qint64 first = 0;
            qint64 count = 0;
            if (!parser.unsignedNumber(first) || !parser.unsignedNumber(count) || first + count > PdfMostObjects)
                return fail(PdfTexts::tr("таблица объектов записана неверно"));
            for (qint64 i = 0; i < count; ++i) {
                qint64 offset = 0;
                qint64 generation = 0;
                if (!parser.unsignedNumber(offset) || !parser.unsignedNumber(generation))
                    return fail(PdfTexts::tr("таблица объектов записана неверно"));
                if (parser.keyword("n"))
                    add(first + i, {XrefEntry::InFile, offset, generation});
                else if (parser.keyword("f"))
                    add(first + i, {XrefEntry::Free, 0, 0});
                else
                    return fail(PdfTexts::tr("таблица объектов записана неверно"));
            }
        }
        if (!parser.value(trailer) || trailer.kind != PdfValue::Dictionary)
            return fail(PdfTexts::tr("после таблицы объектов нет словаря trailer"));
        return true;
    }

    // A cross-reference stream (PDF 1.5): rows of W bytes' fields.
    bool referenceStream(const PdfValue &dictionary, const QByteArray &stored)
    {
        QByteArray rows;
        if (!decoded(dictionary, stored, rows))
            return false;
        const PdfValue *widths = dictionary.get("W");
        if (!widths || widths->kind != PdfValue::Array || widths->items.size() != 3)
            return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
        int width[3];
        for (int i = 0; i < 3; ++i) {
            const PdfValue &w = widths->items[std::size_t(i)];
            if (w.kind != PdfValue::Integer || w.integer < 0 || w.integer > 8)
                return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
            width[i] = int(w.integer);
        }
        const int row = width[0] + width[1] + width[2];
        std::vector<qint64> ranges;
        if (const PdfValue *index = dictionary.get("Index"); index && index->kind == PdfValue::Array) {
            for (const PdfValue &number : index->items) {
                if (number.kind != PdfValue::Integer || number.integer < 0)
                    return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
                ranges.push_back(number.integer);
            }
        } else if (const PdfValue *size = dictionary.get("Size"); size && size->kind == PdfValue::Integer) {
            ranges = {0, size->integer};
        }
        if (ranges.size() % 2 != 0 || row == 0)
            return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
        qsizetype at = 0;
        const auto field = [&rows, &at](int bytes) {
            qint64 value = 0;
            for (int i = 0; i < bytes; ++i)
                value = (value << 8) | uchar(rows[at++]);
            return value;
        };
        for (std::size_t r = 0; r < ranges.size(); r += 2) {
            if (ranges[r] + ranges[r + 1] > PdfMostObjects)
                return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
            for (qint64 i = 0; i < ranges[r + 1]; ++i) {
                if (at + row > rows.size())
                    return fail(PdfTexts::tr("поток таблицы объектов короче, чем сказано"));
                const qint64 type = width[0] == 0 ? 1 : field(width[0]);
                const qint64 second = field(width[1]);
                const qint64 third = field(width[2]);
                if (type == 1)
                    add(ranges[r] + i, {XrefEntry::InFile, second, third});
                else if (type == 2)
                    add(ranges[r] + i, {XrefEntry::InStream, second, third});
                else if (type == 0)
                    add(ranges[r] + i, {XrefEntry::Free, 0, 0});
            }
        }
        return true;
    }

    // "N G obj", the value, and a stream's contents after it.
    bool indirectAt(qint64 offset, qint64 number, PdfValue &out, QByteArray *stream, int depth)
    {
        if (offset < 0 || offset >= m_file.size())
            return fail(PdfTexts::tr("объект %1 указан за концом файла").arg(number));
        PdfParser parser(m_file, offset);
        qint64 found = 0;
        qint64 generation = 0;
        if (!parser.unsignedNumber(found) || !parser.unsignedNumber(generation) || !parser.keyword("obj")
            || (number >= 0 && found != number))
            return fail(PdfTexts::tr("объекта %1 нет там, где его указывает таблица объектов").arg(number));
        if (!parser.value(out))
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(found));
        if (!parser.keyword("stream"))
            return true;
        if (out.kind != PdfValue::Dictionary)
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(found));
        qsizetype start = parser.at();
        if (m_file.mid(start, 2) == "\r\n")
            start += 2;
        else if (start < m_file.size() && (m_file[start] == '\n' || m_file[start] == '\r'))
            start += 1;
        qint64 length = -1;
        if (const PdfValue *given = out.get("Length")) {
            PdfValue resolved;
            const QString before = m_problem.text;
            if (given->kind == PdfValue::Integer)
                length = given->integer;
            else if (given->kind == PdfValue::Reference && resolve(*given, resolved, depth + 1)
                     && resolved.kind == PdfValue::Integer)
                length = resolved.integer;
            // A length that cannot be had is found from "endstream" below.
            m_problem.text = before;
        }
        // The length as given, when "endstream" follows it; else up to "endstream".
        bool fits = length >= 0 && start + length <= m_file.size();
        if (fits) {
            PdfParser after(m_file, start + length);
            fits = after.keyword("endstream");
        }
        if (!fits) {
            const qsizetype end = m_file.indexOf("endstream", start);
            if (end < 0)
                return fail(PdfTexts::tr("поток объекта %1 не закончен").arg(found));
            length = end - start;
            while (length > 0 && (m_file[start + length - 1] == '\n' || m_file[start + length - 1] == '\r'))
                --length;
        }
        if (stream)
            *stream = m_file.mid(start, length);
        return true;
    }

    bool indirect(qint64 offset, qint64 number, PdfValue &out, QByteArray *stream, int depth)
    {
        return indirectAt(offset, number, out, stream, depth);
    }

    // Object number, the index-th of the object stream container.
    bool fromObjectStream(qint64 container, qint64 index, qint64 number, PdfValue &out, int depth)
    {
        auto cached = m_objectStreams.find(container);
        if (cached == m_objectStreams.end()) {
            PdfValue dictionary;
            QByteArray stored;
            QByteArray contents;
            const auto entry = m_entries.find(container);
            if (entry == m_entries.end() || entry->second.type != XrefEntry::InFile
                || !indirect(entry->second.offset, container, dictionary, &stored, depth + 1) || !dictionary.get("Type")
                || !dictionary.get("Type")->isName("ObjStm"))
                return fail(PdfTexts::tr("потока объектов %1 нет").arg(container));
            if (!decoded(dictionary, stored, contents, depth + 1))
                return false;
            const PdfValue *count = dictionary.get("N");
            const PdfValue *first = dictionary.get("First");
            if (!count || !first || count->kind != PdfValue::Integer || first->kind != PdfValue::Integer
                || count->integer < 0 || count->integer > PdfMostObjects || first->integer < 0
                || first->integer > contents.size())
                return fail(PdfTexts::tr("поток объектов %1 записан неверно").arg(container));
            ObjectStream objects{contents, {}};
            PdfParser header(objects.contents, 0);
            for (qint64 i = 0; i < count->integer; ++i) {
                qint64 object = 0;
                qint64 offset = 0;
                if (!header.unsignedNumber(object) || !header.unsignedNumber(offset)
                    || first->integer + offset >= contents.size())
                    return fail(PdfTexts::tr("поток объектов %1 записан неверно").arg(container));
                objects.places.push_back({object, first->integer + offset});
            }
            cached = m_objectStreams.emplace(container, std::move(objects)).first;
        }
        const ObjectStream &objects = cached->second;
        if (index < 0 || index >= qint64(objects.places.size()) || objects.places[std::size_t(index)].first != number)
            return fail(PdfTexts::tr("объекта %1 нет в потоке объектов %2").arg(number).arg(container));
        PdfParser parser(objects.contents, objects.places[std::size_t(index)].second);
        if (!parser.value(out))
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(number));
        return true;
    }

    struct ObjectStream {
        QByteArray contents;
        std::vector<std::pair<qint64, qsizetype>> places; // object number, its place in contents
    };

    const QByteArray &m_file;
    std::map<qint64, XrefEntry> m_entries;
    std::map<qint64, ObjectStream> m_objectStreams;
    PdfValue m_trailer;
    PdfProblem m_problem;
    qsizetype m_inflated = 0;
    int m_section = 0;
    bool m_overFree = false;
};

// The document information's entry, a text.
QString InfoText(PdfDocument &document, const PdfValue &info, const char *key)
{
    PdfValue text;
    const PdfValue *given = info.get(key);
    if (!given || !document.resolve(*given, text) || text.kind != PdfValue::String)
        return QString();
    return PdfTextString(text.bytes);
}

} // namespace

PdfMetadata ReadPdfMetadata(const QByteArray &file)
{
    PdfMetadata metadata;
    // The header may follow up to 1024 bytes of something else.
    const qsizetype header = file.indexOf("%PDF-");
    if (header < 0 || header > 1024) {
        metadata.status = PdfMetadata::NotPdf;
        return metadata;
    }
    PdfDocument document(file);
    // What went wrong: the document's own words, else these.
    const auto failed = [&metadata, &document](const QString &otherwise) {
        metadata.status = document.problem().unsupported ? PdfMetadata::Unsupported : PdfMetadata::Damaged;
        metadata.problem = document.problem().text.isEmpty() ? otherwise : document.problem().text;
        return metadata;
    };
    if (!document.load())
        return failed(QString());
    const PdfValue &trailer = document.trailer();
    if (trailer.get("Encrypt")) {
        metadata.status = PdfMetadata::Unsupported;
        metadata.problem = PdfTexts::tr("файл зашифрован");
        return metadata;
    }
    PdfValue info;
    if (const PdfValue *named = trailer.get("Info"); named && document.resolve(*named, info)) {
        metadata.title = InfoText(document, info, "Title");
        metadata.creator = InfoText(document, info, "Creator");
        metadata.producer = InfoText(document, info, "Producer");
    }
    PdfValue catalog;
    const PdfValue *root = trailer.get("Root");
    if (!root || !document.resolve(*root, catalog) || catalog.kind != PdfValue::Dictionary)
        return failed(PdfTexts::tr("в файле нет каталога документа"));
    const PdfValue *reference = catalog.get("Metadata");
    PdfValue stream;
    QByteArray stored;
    if (reference && reference->kind == PdfValue::Reference && !document.object(reference->integer, stream, &stored))
        return failed(QString());
    if (!reference || reference->kind == PdfValue::Null || stream.kind == PdfValue::Null) {
        metadata.status = PdfMetadata::NoMetadata;
        return metadata;
    }
    if (reference->kind != PdfValue::Reference || stream.kind != PdfValue::Dictionary
        || !document.decoded(stream, stored, metadata.packet))
        return failed(PdfTexts::tr("метаданные документа записаны неверно"));
    metadata.status = PdfMetadata::Found;
    return metadata;
}

} // namespace report
