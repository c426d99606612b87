#include "pdfmetadata.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace report {

namespace {

// Bounds on what a file may make this reader do: how deep its values nest,
// how many cross-reference sections and references it chains, how much a
// compressed stream may hold before and after it is inflated.
constexpr int DeepestValue = 64;
constexpr int LongestChain = 32;
constexpr int MostSections = 256;
// (qUncompress, which inflates a whole stream at once, may take up to about
// a thousand times a compressed stream's size before its size is known: a
// rewritten protocol's largest streams are a few kilobytes.)
constexpr qsizetype LargestCompressed = qsizetype(256) << 10;
constexpr qsizetype LargestInflated = qsizetype(32) << 20;
constexpr qint64 MostObjects = 1'000'000;

// A value of PDF's syntax.
struct Value {
    enum Kind { Missing, Null, Boolean, Integer, Real, Name, String, Array, Dictionary, Reference };
    Kind kind = Missing;
    qint64 integer = 0; // Integer; a Reference's object number
    int generation = 0; // a Reference's
    double real = 0;
    bool boolean = false;
    QByteArray bytes;             // a Name's, without its "/", or a String's, decoded
    std::vector<Value> items;     // an Array's items, a Dictionary's values
    std::vector<QByteArray> keys; // a Dictionary's keys, one for each value

    const Value *get(const char *key) const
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

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/'
           || c == '%';
}

bool IsRegular(char c)
{
    return !IsSpace(c) && !IsDelimiter(c);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads values of PDF's syntax from bytes, from a place on.
class Parser {
public:
    Parser(const QByteArray &bytes, qsizetype at) : m_bytes(bytes), m_at(at) {}

    qsizetype at() const { return m_at; }
    void seek(qsizetype at) { m_at = at; }
    bool atEnd() const { return m_at >= m_bytes.size(); }

    void skipSpace()
    {
        while (m_at < m_bytes.size()) {
            const char c = m_bytes[m_at];
            if (IsSpace(c)) {
                ++m_at;
            } else if (c == '%') {
                while (m_at < m_bytes.size() && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r')
                    ++m_at;
            } else {
                break;
            }
        }
    }

    // The keyword at the place (a run of regular characters), taken only
    // when it is word.
    bool keyword(const char *word)
    {
        skipSpace();
        const qsizetype length = qsizetype(qstrlen(word));
        if (m_bytes.mid(m_at, length) != word)
            return false;
        if (m_at + length < m_bytes.size() && IsRegular(m_bytes[m_at + length]))
            return false;
        m_at += length;
        return true;
    }

    // A whole number without a sign.
    bool unsignedNumber(qint64 &number)
    {
        skipSpace();
        qsizetype at = m_at;
        qint64 value = 0;
        while (at < m_bytes.size() && m_bytes[at] >= '0' && m_bytes[at] <= '9') {
            if (value > MostObjects * 1000)
                return false;
            value = value * 10 + (m_bytes[at] - '0');
            ++at;
        }
        if (at == m_at || (at < m_bytes.size() && IsRegular(m_bytes[at])))
            return false;
        m_at = at;
        number = value;
        return true;
    }

    bool value(Value &out, int depth = 0)
    {
        if (depth > DeepestValue)
            return false;
        skipSpace();
        if (atEnd())
            return false;
        const char c = m_bytes[m_at];
        if (c == '/')
            return name(out);
        if (c == '(')
            return literalString(out);
        if (c == '<' && m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '<')
            return dictionary(out, depth);
        if (c == '<')
            return hexString(out);
        if (c == '[')
            return array(out, depth);
        if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'))
            return number(out);
        if (keyword("true") || keyword("false")) {
            out.kind = Value::Boolean;
            out.boolean = m_bytes[m_at - 4] == 't';
            return true;
        }
        if (keyword("null")) {
            out.kind = Value::Null;
            return true;
        }
        return false;
    }

private:
    bool name(Value &out)
    {
        ++m_at;
        out.kind = Value::Name;
        while (m_at < m_bytes.size() && IsRegular(m_bytes[m_at])) {
            const char c = m_bytes[m_at++];
            if (c == '#' && m_at + 1 < m_bytes.size() && HexValue(m_bytes[m_at]) >= 0
                && HexValue(m_bytes[m_at + 1]) >= 0) {
                out.bytes += char(HexValue(m_bytes[m_at]) * 16 + HexValue(m_bytes[m_at + 1]));
                m_at += 2;
            } else {
                out.bytes += c;
            }
        }
        return true;
    }

    bool literalString(Value &out)
    {
        ++m_at;
        out.kind = Value::String;
        int open = 1;
        while (m_at < m_bytes.size()) {
            char c = m_bytes[m_at++];
            if (c == '\\') {
                if (m_at >= m_bytes.size())
                    return false;
                c = m_bytes[m_at++];
                switch (c) {
                case 'n': out.bytes += '\n'; break;
                case 'r': out.bytes += '\r'; break;
                case 't': out.bytes += '\t'; break;
                case 'b': out.bytes += '\b'; break;
                case 'f': out.bytes += '\f'; break;
                case '\r':
                    if (m_at < m_bytes.size() && m_bytes[m_at] == '\n')
                        ++m_at;
                    break;
                case '\n': break;
                default:
                    if (c >= '0' && c <= '7') {
                        int code = c - '0';
                        for (int digits = 1;
                             digits < 3 && m_at < m_bytes.size() && m_bytes[m_at] >= '0' && m_bytes[m_at] <= '7';
                             ++digits)
                            code = code * 8 + (m_bytes[m_at++] - '0');
                        out.bytes += char(code & 0xFF);
                    } else {
                        out.bytes += c;
                    }
                }
                continue;
            }
            if (c == '(')
                ++open;
            if (c == ')' && --open == 0)
                return true;
            out.bytes += c;
        }
        return false;
    }

    bool hexString(Value &out)
    {
        ++m_at;
        out.kind = Value::String;
        int high = -1;
        while (m_at < m_bytes.size()) {
            const char c = m_bytes[m_at++];
            if (c == '>') {
                if (high >= 0)
                    out.bytes += char(high * 16);
                return true;
            }
            if (IsSpace(c))
                continue;
            const int digit = HexValue(c);
            if (digit < 0)
                return false;
            if (high < 0) {
                high = digit;
            } else {
                out.bytes += char(high * 16 + digit);
                high = -1;
            }
        }
        return false;
    }

    bool dictionary(Value &out, int depth)
    {
        m_at += 2;
        out.kind = Value::Dictionary;
        for (;;) {
            skipSpace();
            if (m_bytes.mid(m_at, 2) == ">>") {
                m_at += 2;
                return true;
            }
            Value key;
            if (atEnd() || m_bytes[m_at] != '/' || !name(key))
                return false;
            Value item;
            if (!value(item, depth + 1))
                return false;
            out.keys.push_back(key.bytes);
            out.items.push_back(std::move(item));
        }
    }

    bool array(Value &out, int depth)
    {
        ++m_at;
        out.kind = Value::Array;
        for (;;) {
            skipSpace();
            if (atEnd())
                return false;
            if (m_bytes[m_at] == ']') {
                ++m_at;
                return true;
            }
            Value item;
            if (!value(item, depth + 1))
                return false;
            out.items.push_back(std::move(item));
        }
    }

    // A number, or a reference: two whole numbers and "R".
    bool number(Value &out)
    {
        const qsizetype start = m_at;
        if (m_bytes[m_at] == '+' || m_bytes[m_at] == '-')
            ++m_at;
        bool real = false;
        while (m_at < m_bytes.size()
               && ((m_bytes[m_at] >= '0' && m_bytes[m_at] <= '9') || (m_bytes[m_at] == '.' && !real))) {
            real = real || m_bytes[m_at] == '.';
            ++m_at;
        }
        const QByteArray text = m_bytes.mid(start, m_at - start);
        bool ok = false;
        if (real) {
            out.kind = Value::Real;
            out.real = text.toDouble(&ok);
            return ok;
        }
        out.kind = Value::Integer;
        out.integer = text.toLongLong(&ok);
        if (!ok)
            return false;
        // "12 0 R": a reference.
        const qsizetype after = m_at;
        qint64 generation = 0;
        if (out.integer >= 0 && text[0] != '+' && unsignedNumber(generation) && generation <= 65535 && keyword("R")) {
            out.kind = Value::Reference;
            out.generation = int(generation);
            return true;
        }
        m_at = after;
        return true;
    }

    const QByteArray &m_bytes;
    qsizetype m_at;
};

// A PDF text string: UTF-16BE or UTF-8 after its byte order mark, else
// PDFDocEncoding, whose printable ASCII is ASCII's.
QString TextString(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFE\xFF")) {
        QString text;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
        return text;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

// One entry of the cross-reference: where an object is.
struct Entry {
    enum Type { Free, InFile, InStream };
    Type type = Free;
    qint64 offset = 0; // InFile: its place in the file; InStream: the object stream's number
    qint64 index = 0;  // InFile: its generation; InStream: its index there
    int section = 0;   // the cross-reference section that gives it, the newest 0
};

class Document {
public:
    explicit Document(const QByteArray &file) : m_file(file) {}

    // The file's cross-reference and its newest trailer, from startxref on.
    bool load()
    {
        const qsizetype tail = std::max<qsizetype>(0, m_file.size() - 2048);
        const qsizetype startxref = m_file.lastIndexOf("startxref", m_file.size());
        if (startxref < tail || startxref < 0)
            return fail(PdfTexts::tr("в конце файла нет ссылки на таблицу объектов (startxref)"));
        Parser parser(m_file, startxref + 9);
        qint64 offset = 0;
        if (!parser.unsignedNumber(offset) || offset >= m_file.size())
            return fail(PdfTexts::tr("ссылка на таблицу объектов неверна"));
        std::set<qint64> seen;
        bool newest = true;
        for (int sections = 0; offset >= 0; ++sections) {
            if (sections > MostSections || !seen.insert(offset).second)
                return fail(PdfTexts::tr("таблицы объектов ссылаются друг на друга по кругу"));
            Value trailer;
            if (!section(offset, trailer))
                return false;
            if (newest)
                m_trailer = trailer;
            newest = false;
            // A file of both forms: the stream of its section's objects beside
            // the table, whose entries the table may give as free.
            if (const Value *stream = trailer.get("XRefStm"); stream && stream->kind == Value::Integer) {
                Value ignored;
                m_overFree = true;
                const bool read = !seen.insert(stream->integer).second || section(stream->integer, ignored);
                m_overFree = false;
                if (!read)
                    return false;
            }
            ++m_section;
            const Value *previous = trailer.get("Prev");
            offset = previous && previous->kind == Value::Integer ? previous->integer : -1;
        }
        return true;
    }

    const Value &trailer() const { return m_trailer; }
    QString problem() const { return m_problem; }
    bool unsupported() const { return m_unsupported; }

    // The value, a reference followed to the object it names.
    bool resolve(const Value &value, Value &out, int depth = 0)
    {
        if (value.kind != Value::Reference) {
            out = value;
            return true;
        }
        return object(value.integer, out, nullptr, depth);
    }

    // Object number's value and, for a stream, its contents as stored.
    bool object(qint64 number, Value &out, QByteArray *stream, int depth = 0)
    {
        if (depth > LongestChain)
            return fail(PdfTexts::tr("ссылки на объекты идут по кругу"));
        const auto found = m_entries.find(number);
        if (found == m_entries.end() || found->second.type == Entry::Free) {
            out = Value();
            out.kind = Value::Null;
            return true;
        }
        const Entry &entry = found->second;
        if (entry.type == Entry::InStream) {
            if (stream)
                return fail(PdfTexts::tr("поток объекта %1 лежит в потоке объектов").arg(number));
            return fromObjectStream(entry.offset, entry.index, number, out, depth);
        }
        return indirect(entry.offset, number, out, stream, depth);
    }

    // A stream's contents decoded by its filters.
    bool decoded(const Value &dictionary, const QByteArray &stored, QByteArray &out, int depth = 0)
    {
        Value filter;
        if (const Value *named = dictionary.get("Filter"); named && !resolve(*named, filter, depth + 1))
            return false;
        std::vector<Value> filters;
        if (filter.kind == Value::Name)
            filters.push_back(filter);
        else if (filter.kind == Value::Array)
            filters = filter.items;
        else if (filter.kind != Value::Missing && filter.kind != Value::Null)
            return fail(PdfTexts::tr("фильтр потока записан неверно"));
        Value parameters;
        if (const Value *given = dictionary.get("DecodeParms"); given && !resolve(*given, parameters, depth + 1))
            return false;
        if (parameters.kind == Value::Array)
            parameters = parameters.items.empty() ? Value() : Value(parameters.items.front());
        out = stored;
        if (filters.empty())
            return true;
        if (filters.size() > 1 || !(filters.front().isName("FlateDecode") || filters.front().isName("Fl")))
            return unsupportedForm(
                PdfTexts::tr("поток сжат фильтром %1").arg(QString::fromLatin1(filters.front().bytes)));
        return inflated(stored, out) && unpredicted(parameters, out);
    }

private:
    bool fail(const QString &problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
        return false;
    }

    bool unsupportedForm(const QString &problem)
    {
        m_unsupported = true;
        return fail(problem);
    }

    void add(qint64 number, Entry entry)
    {
        // The newest section comes first: an object it gives is not taken
        // from an older one.
        if (number < 0 || number >= MostObjects)
            return;
        entry.section = m_section;
        const auto [place, added] = m_entries.try_emplace(number, entry);
        if (!added && m_overFree && place->second.type == Entry::Free && place->second.section == m_section)
            place->second = entry;
    }

    // The cross-reference section at offset, a table or a stream; its trailer.
    bool section(qint64 offset, Value &trailer)
    {
        if (offset < 0 || offset >= m_file.size())
            return fail(PdfTexts::tr("таблица объектов указана за концом файла"));
        Parser parser(m_file, offset);
        if (parser.keyword("xref"))
            return table(parser, trailer);
        Value dictionary;
        QByteArray stored;
        const QString before = m_problem;
        if (!indirectAt(offset, -1, dictionary, &stored, 0) || !dictionary.get("Type")
            || !dictionary.get("Type")->isName("XRef")) {
            m_problem = before;
            return fail(PdfTexts::tr("на месте таблицы объектов её нет"));
        }
        trailer = dictionary;
        return referenceStream(dictionary, stored);
    }

    bool table(Parser &parser, Value &trailer)
    {
        for (;;) {
            if (parser.keyword("trailer"))
                break;
            qint64 first = 0;
            qint64 count = 0;
            if (!parser.unsignedNumber(first) || !parser.unsignedNumber(count) || first + count > MostObjects)
                return fail(PdfTexts::tr("таблица объектов записана неверно"));
            for (qint64 i = 0; i < count; ++i) {
                qint64 offset = 0;
                qint64 generation = 0;
                if (!parser.unsignedNumber(offset) || !parser.unsignedNumber(generation))
                    return fail(PdfTexts::tr("таблица объектов записана неверно"));
                if (parser.keyword("n"))
                    add(first + i, {Entry::InFile, offset, generation});
                else if (parser.keyword("f"))
                    add(first + i, {Entry::Free, 0, 0});
                else
                    return fail(PdfTexts::tr("таблица объектов записана неверно"));
            }
        }
        if (!parser.value(trailer) || trailer.kind != Value::Dictionary)
            return fail(PdfTexts::tr("после таблицы объектов нет словаря trailer"));
        return true;
    }

    // A cross-reference stream (PDF 1.5): rows of W bytes' fields.
    bool referenceStream(const Value &dictionary, const QByteArray &stored)
    {
        QByteArray rows;
        if (!decoded(dictionary, stored, rows))
            return false;
        const Value *widths = dictionary.get("W");
        if (!widths || widths->kind != Value::Array || widths->items.size() != 3)
            return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
        int width[3];
        for (int i = 0; i < 3; ++i) {
            const Value &w = widths->items[std::size_t(i)];
            if (w.kind != Value::Integer || w.integer < 0 || w.integer > 8)
                return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
            width[i] = int(w.integer);
        }
        const int row = width[0] + width[1] + width[2];
        std::vector<qint64> ranges;
        if (const Value *index = dictionary.get("Index"); index && index->kind == Value::Array) {
            for (const Value &number : index->items) {
                if (number.kind != Value::Integer || number.integer < 0)
                    return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
                ranges.push_back(number.integer);
            }
        } else if (const Value *size = dictionary.get("Size"); size && size->kind == Value::Integer) {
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
            if (ranges[r] + ranges[r + 1] > MostObjects)
                return fail(PdfTexts::tr("поток таблицы объектов записан неверно"));
            for (qint64 i = 0; i < ranges[r + 1]; ++i) {
                if (at + row > rows.size())
                    return fail(PdfTexts::tr("поток таблицы объектов короче, чем сказано"));
                const qint64 type = width[0] == 0 ? 1 : field(width[0]);
                const qint64 second = field(width[1]);
                const qint64 third = field(width[2]);
                if (type == 1)
                    add(ranges[r] + i, {Entry::InFile, second, third});
                else if (type == 2)
                    add(ranges[r] + i, {Entry::InStream, second, third});
                else if (type == 0)
                    add(ranges[r] + i, {Entry::Free, 0, 0});
            }
        }
        return true;
    }

    // "N G obj", the value, and a stream's contents after it.
    bool indirectAt(qint64 offset, qint64 number, Value &out, QByteArray *stream, int depth)
    {
        if (offset < 0 || offset >= m_file.size())
            return fail(PdfTexts::tr("объект %1 указан за концом файла").arg(number));
        Parser parser(m_file, offset);
        qint64 found = 0;
        qint64 generation = 0;
        if (!parser.unsignedNumber(found) || !parser.unsignedNumber(generation) || !parser.keyword("obj")
            || (number >= 0 && found != number))
            return fail(PdfTexts::tr("объекта %1 нет там, где его указывает таблица объектов").arg(number));
        if (!parser.value(out))
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(found));
        if (!parser.keyword("stream"))
            return true;
        if (out.kind != Value::Dictionary)
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(found));
        qsizetype start = parser.at();
        if (m_file.mid(start, 2) == "\r\n")
            start += 2;
        else if (start < m_file.size() && (m_file[start] == '\n' || m_file[start] == '\r'))
            start += 1;
        qint64 length = -1;
        if (const Value *given = out.get("Length")) {
            Value resolved;
            const QString before = m_problem;
            if (given->kind == Value::Integer)
                length = given->integer;
            else if (given->kind == Value::Reference && resolve(*given, resolved, depth + 1)
                     && resolved.kind == Value::Integer)
                length = resolved.integer;
            // A length that cannot be had is found from "endstream" below.
            m_problem = before;
        }
        // The length as given, when "endstream" follows it; else up to "endstream".
        bool fits = length >= 0 && start + length <= m_file.size();
        if (fits) {
            Parser after(m_file, start + length);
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

    bool indirect(qint64 offset, qint64 number, Value &out, QByteArray *stream, int depth)
    {
        return indirectAt(offset, number, out, stream, depth);
    }

    // Object number, the index-th of the object stream container.
    bool fromObjectStream(qint64 container, qint64 index, qint64 number, Value &out, int depth)
    {
        auto cached = m_objectStreams.find(container);
        if (cached == m_objectStreams.end()) {
            Value dictionary;
            QByteArray stored;
            QByteArray contents;
            const auto entry = m_entries.find(container);
            if (entry == m_entries.end() || entry->second.type != Entry::InFile
                || !indirect(entry->second.offset, container, dictionary, &stored, depth + 1) || !dictionary.get("Type")
                || !dictionary.get("Type")->isName("ObjStm"))
                return fail(PdfTexts::tr("потока объектов %1 нет").arg(container));
            if (!decoded(dictionary, stored, contents, depth + 1))
                return false;
            const Value *count = dictionary.get("N");
            const Value *first = dictionary.get("First");
            if (!count || !first || count->kind != Value::Integer || first->kind != Value::Integer || count->integer < 0
                || count->integer > MostObjects || first->integer < 0 || first->integer > contents.size())
                return fail(PdfTexts::tr("поток объектов %1 записан неверно").arg(container));
            ObjectStream objects{contents, {}};
            Parser header(objects.contents, 0);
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
        Parser parser(objects.contents, objects.places[std::size_t(index)].second);
        if (!parser.value(out))
            return fail(PdfTexts::tr("объект %1 записан неверно").arg(number));
        return true;
    }

    // Inflates zlib's format, as /FlateDecode stores it: within bounds, so
    // that no file makes the reader take more memory than a protocol needs.
    bool inflated(const QByteArray &compressed, QByteArray &out)
    {
        if (compressed.size() > LargestCompressed)
            return unsupportedForm(PdfTexts::tr("сжатый поток слишком велик"));
        // qUncompress takes the expected size first, as four bytes; none given.
        QByteArray framed(4, '\0');
        framed += compressed;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        out = qUncompress(framed);
        qInstallMessageHandler(previous);
        m_inflated += out.size();
        if (out.isEmpty() && !compressed.isEmpty())
            return fail(PdfTexts::tr("сжатый поток не распаковывается"));
        if (m_inflated > LargestInflated)
            return unsupportedForm(PdfTexts::tr("сжатые потоки слишком велики"));
        return true;
    }

    // PNG's row predictors (/Predictor 10 to 15), as cross-reference
    // streams use them; none for /Predictor 1.
    bool unpredicted(const Value &parameters, QByteArray &data)
    {
        const auto number = [&parameters](const char *key, qint64 fallback) {
            const Value *value = parameters.get(key);
            return value && value->kind == Value::Integer ? value->integer : fallback;
        };
        const qint64 predictor = number("Predictor", 1);
        if (predictor == 1)
            return true;
        if (predictor < 10 || predictor > 15)
            return unsupportedForm(PdfTexts::tr("поток закодирован предсказателем %1").arg(predictor));
        const qint64 colors = number("Colors", 1);
        const qint64 bits = number("BitsPerComponent", 8);
        const qint64 columns = number("Columns", 1);
        if (colors < 1 || colors > 32 || (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16) || columns < 1
            || columns > (1 << 24))
            return fail(PdfTexts::tr("параметры потока записаны неверно"));
        const qsizetype stride = qsizetype((colors * bits * columns + 7) / 8);
        const qsizetype pixel = qsizetype(std::max<qint64>(1, colors * bits / 8));
        QByteArray out;
        QByteArray previous(stride, '\0');
        for (qsizetype at = 0; at + 1 + stride <= data.size(); at += 1 + stride) {
            const int type = uchar(data[at]);
            QByteArray row = data.mid(at + 1, stride);
            for (qsizetype i = 0; i < stride; ++i) {
                const int left = i >= pixel ? uchar(row[i - pixel]) : 0;
                const int up = uchar(previous[i]);
                const int upLeft = i >= pixel ? uchar(previous[i - pixel]) : 0;
                int add = 0;
                switch (type) {
                case 0: break;
                case 1: add = left; break;
                case 2: add = up; break;
                case 3: add = (left + up) / 2; break;
                case 4: {
                    const int p = left + up - upLeft;
                    const int pa = std::abs(p - left);
                    const int pb = std::abs(p - up);
                    const int pc = std::abs(p - upLeft);
                    add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                    break;
                }
                default: return fail(PdfTexts::tr("поток закодирован неверно"));
                }
                row[i] = char(uchar(row[i]) + add);
            }
            out += row;
            previous = row;
        }
        data = out;
        return true;
    }

    struct ObjectStream {
        QByteArray contents;
        std::vector<std::pair<qint64, qsizetype>> places; // object number, its place in contents
    };

    const QByteArray &m_file;
    std::map<qint64, Entry> m_entries;
    std::map<qint64, ObjectStream> m_objectStreams;
    Value m_trailer;
    QString m_problem;
    bool m_unsupported = false;
    qsizetype m_inflated = 0;
    int m_section = 0;
    bool m_overFree = false;
};

// The document information's entry, a text.
QString InfoText(Document &document, const Value &info, const char *key)
{
    Value text;
    const Value *given = info.get(key);
    if (!given || !document.resolve(*given, text) || text.kind != Value::String)
        return QString();
    return TextString(text.bytes);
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
    Document document(file);
    // What went wrong: the document's own words, else these.
    const auto failed = [&metadata, &document](const QString &otherwise) {
        metadata.status = document.unsupported() ? PdfMetadata::Unsupported : PdfMetadata::Damaged;
        metadata.problem = document.problem().isEmpty() ? otherwise : document.problem();
        return metadata;
    };
    if (!document.load())
        return failed(QString());
    const Value &trailer = document.trailer();
    if (trailer.get("Encrypt")) {
        metadata.status = PdfMetadata::Unsupported;
        metadata.problem = PdfTexts::tr("файл зашифрован");
        return metadata;
    }
    Value info;
    if (const Value *named = trailer.get("Info"); named && document.resolve(*named, info)) {
        metadata.title = InfoText(document, info, "Title");
        metadata.creator = InfoText(document, info, "Creator");
        metadata.producer = InfoText(document, info, "Producer");
    }
    Value catalog;
    const Value *root = trailer.get("Root");
    if (!root || !document.resolve(*root, catalog) || catalog.kind != Value::Dictionary)
        return failed(PdfTexts::tr("в файле нет каталога документа"));
    const Value *reference = catalog.get("Metadata");
    Value stream;
    QByteArray stored;
    if (reference && reference->kind == Value::Reference && !document.object(reference->integer, stream, &stored))
        return failed(QString());
    if (!reference || reference->kind == Value::Null || stream.kind == Value::Null) {
        metadata.status = PdfMetadata::NoMetadata;
        return metadata;
    }
    if (reference->kind != Value::Reference || stream.kind != Value::Dictionary
        || !document.decoded(stream, stored, metadata.packet))
        return failed(PdfTexts::tr("метаданные документа записаны неверно"));
    metadata.status = PdfMetadata::Found;
    return metadata;
}

} // namespace report
