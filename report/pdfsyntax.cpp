/*
 * Reads PDF values by recursive descent over a byte array, with one place, m_at, that the methods
 * move forward. value() looks at the first character and hands over to the method for that kind,
 * which relies on this check and steps over the opening character unchecked; arrays and
 * dictionaries call value() again for their contents. The results are appended to the PdfValue
 * given, so it must be a fresh one, and after a failure it may be partly filled. The parser only
 * refers to the bytes, which must outlive it.
 */
#include "pdfsyntax.h"

#include "model/convert.h"

namespace report {

namespace {

// How deep a file's values may nest.
constexpr int DeepestValue = 64;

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

} // namespace

void PdfParser::skipSpace()
{
    while (m_at < m_bytes.size()) {
        const char c = m_bytes[m_at];
        if (IsSpace(c)) {
            ++m_at;
        } else if (c == '%') {
            // The line end itself is left for the next round, which takes it as white space.
            while (m_at < m_bytes.size() && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r')
                ++m_at;
        } else {
            break;
        }
    }
}

bool PdfParser::keyword(const char *word)
{
    skipSpace();
    const qsizetype length = qsizetype(qstrlen(word));
    if (m_bytes.mid(m_at, length) != word)
        return false;
    // The word must end here: "R" is not taken from the start of "RG". On a mismatch only the
    // white space before it has been passed.
    if (m_at + length < m_bytes.size() && IsRegular(m_bytes[m_at + length]))
        return false;
    m_at += length;
    return true;
}

bool PdfParser::unsignedNumber(qint64 &number)
{
    skipSpace();
    qsizetype at = m_at;
    qint64 value = 0;
    while (at < m_bytes.size() && m_bytes[at] >= '0' && m_bytes[at] <= '9') {
        // Checked before each further digit, so value stays at most 10,000,000,009 and cannot
        // overflow.
        if (value > PdfMostObjects * 1000)
            return false;
        value = value * 10 + (m_bytes[at] - '0');
        ++at;
    }
    // No digit at all, or digits that run on into other characters, such as "12a" or "1.5", are no
    // whole number; neither the argument nor the place after the white space changes then.
    if (at == m_at || (at < m_bytes.size() && IsRegular(m_bytes[at])))
        return false;
    m_at = at;
    number = value;
    return true;
}

bool PdfParser::value(PdfValue &out, int depth)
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
    // "<<" has to be tried before "<", or a dictionary would be read as a hexadecimal string.
    if (c == '<' && m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == '<')
        return dictionary(out, depth);
    if (c == '<')
        return hexString(out);
    if (c == '[')
        return array(out, depth);
    if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'))
        return number(out);
    if (keyword("true") || keyword("false")) {
        out.kind = PdfValue::Boolean;
        // Both words leave the place just after them: four back is the "t" of "true", but the "a"
        // of "false".
        out.boolean = m_bytes[m_at - 4] == 't';
        return true;
    }
    if (keyword("null")) {
        out.kind = PdfValue::Null;
        return true;
    }
    return false;
}

bool PdfParser::name(PdfValue &out)
{
    ++m_at;
    out.kind = PdfValue::Name;
    while (m_at < m_bytes.size() && IsRegular(m_bytes[m_at])) {
        const char c = m_bytes[m_at++];
        // "#" and two hexadecimal digits stand for one byte, so "A#20B" becomes "A B"; a "#"
        // without them is kept as it is.
        if (c == '#' && m_at + 1 < m_bytes.size() && HexDigitValue(m_bytes[m_at]) >= 0
            && HexDigitValue(m_bytes[m_at + 1]) >= 0) {
            out.bytes += char(HexDigitValue(m_bytes[m_at]) * 16 + HexDigitValue(m_bytes[m_at + 1]));
            m_at += 2;
        } else {
            out.bytes += c;
        }
    }
    return true;
}

bool PdfParser::literalString(PdfValue &out)
{
    ++m_at;
    out.kind = PdfValue::String;
    // Parentheses nest without a backslash: "(a(b)c)" holds "a(b)c", and only the one that brings
    // the count to 0 ends the string. Escaped ones are handled before the count and do not change
    // it.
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
            // A backslash at a line's end continues the string on the next line and adds nothing;
            // CR LF counts as one line end.
            case '\r':
                if (m_at < m_bytes.size() && m_bytes[m_at] == '\n')
                    ++m_at;
                break;
            case '\n': break;
            default:
                // One to three octal digits: "\053" is 43, a "+". Three digits can exceed a byte,
                // and the high bits are dropped: "\501" is 321, kept as 65.
                if (c >= '0' && c <= '7') {
                    int code = c - '0';
                    for (int digits = 1;
                         digits < 3 && m_at < m_bytes.size() && m_bytes[m_at] >= '0' && m_bytes[m_at] <= '7'; ++digits)
                        code = code * 8 + (m_bytes[m_at++] - '0');
                    out.bytes += char(code & 0xFF);
                } else {
                    // Any other escaped character stands for itself, which covers the parentheses
                    // and the backslash.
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

bool PdfParser::hexString(PdfValue &out)
{
    ++m_at;
    out.kind = PdfValue::String;
    // The first digit of a pair while it waits for its second, or -1.
    int high = -1;
    while (m_at < m_bytes.size()) {
        const char c = m_bytes[m_at++];
        if (c == '>') {
            // An odd last digit is completed with 0: "<901FA>" gives the bytes 90, 1F and A0.
            if (high >= 0)
                out.bytes += char(high * 16);
            return true;
        }
        if (IsSpace(c))
            continue;
        const int digit = HexDigitValue(c);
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

bool PdfParser::dictionary(PdfValue &out, int depth)
{
    m_at += 2;
    out.kind = PdfValue::Dictionary;
    for (;;) {
        skipSpace();
        // mid() gives fewer bytes at the end of the data, so a dictionary cut off there goes on to
        // the atEnd() test and fails.
        if (m_bytes.mid(m_at, 2) == ">>") {
            m_at += 2;
            return true;
        }
        PdfValue key;
        if (atEnd() || m_bytes[m_at] != '/' || !name(key))
            return false;
        PdfValue item;
        if (!value(item, depth + 1))
            return false;
        // Key and value are added together, and only once the value has been read, so that keys
        // and items stay parallel for get(). A repeated key is kept too, and get() finds the
        // first.
        out.keys.push_back(key.bytes);
        out.items.push_back(std::move(item));
    }
}

bool PdfParser::array(PdfValue &out, int depth)
{
    ++m_at;
    out.kind = PdfValue::Array;
    for (;;) {
        skipSpace();
        if (atEnd())
            return false;
        if (m_bytes[m_at] == ']') {
            ++m_at;
            return true;
        }
        PdfValue item;
        if (!value(item, depth + 1))
            return false;
        out.items.push_back(std::move(item));
    }
}

bool PdfParser::number(PdfValue &out)
{
    const qsizetype start = m_at;
    if (m_bytes[m_at] == '+' || m_bytes[m_at] == '-')
        ++m_at;
    bool real = false;
    // A second point ends the number rather than failing it.
    while (m_at < m_bytes.size()
           && ((m_bytes[m_at] >= '0' && m_bytes[m_at] <= '9') || (m_bytes[m_at] == '.' && !real))) {
        real = real || m_bytes[m_at] == '.';
        ++m_at;
    }
    const QByteArray text = m_bytes.mid(start, m_at - start);
    bool ok = false;
    if (real) {
        out.kind = PdfValue::Real;
        // A sign or a point without digits gets this far and is refused by the conversion.
        out.real = text.toDouble(&ok);
        return ok;
    }
    out.kind = PdfValue::Integer;
    out.integer = text.toLongLong(&ok);
    if (!ok)
        return false;
    // "12 0 R": a reference.
    const qsizetype after = m_at;
    qint64 generation = 0;
    // An object number has no sign, so "+12 0 R" and "-12 0 R" are not taken as references; a
    // generation is at most 65535.
    if (out.integer >= 0 && text[0] != '+' && unsignedNumber(generation) && generation <= 65535 && keyword("R")) {
        out.kind = PdfValue::Reference;
        out.generation = int(generation);
        return true;
    }
    m_at = after;
    return true;
}

// A PDF text string: UTF-16BE or UTF-8 after its byte order mark, else
// PDFDocEncoding, whose printable ASCII is ASCII's.
QString PdfTextString(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFE\xFF")) {
        QString text;
        // Two bytes make one UTF-16 unit, the high one first: 00 41 is "A". Surrogate pairs come
        // out right as two units in a row, and a single byte left at the end is ignored.
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
            text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
        return text;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

} // namespace report
