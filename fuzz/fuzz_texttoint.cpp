// libFuzzer target: TextToInt against a second, independent reading of the
// whole-number rules, on any bytes a student could get into an edit box.
//
// The rules, as the entry dialogs promise them:
//   text    = blank* ( decimal | hex )
//   blank   = ' '
//   decimal = [ '+' | '-' ] digit+                       (-2147483648 .. 2147483647)
//   hex     = ( '$' | 'x' | 'X' | '0x' | '0X' ) hexdigit+  (0 .. FFFFFFFF, read as the
//                                                           32-bit two's complement)
// Nothing may follow the digits. Anything else is refused with
// "'<text>' is not a valid integer value".
//
// Here the grammar is a regular expression and the value is computed in
// 128-bit arithmetic from the matched digits, so neither shares code or
// structure with the conversion under test.

#include "model/convert.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

std::string printable(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

[[noreturn]] void mismatch(std::string_view text, const std::string &what)
{
    std::fprintf(stderr, "TextToInt(\"%s\"): %s\n", printable(text).c_str(), what.c_str());
    std::abort();
}

using u128 = unsigned __int128;

// Digits to a number; nullopt once it is past any 32-bit range.
std::optional<u128> digitsValue(std::string_view digits, unsigned base)
{
    u128 value = 0;
    for (char c : digits) {
        const unsigned d = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        value = value * base + d;
        if (value > (u128(1) << 40))
            return std::nullopt;
    }
    return value;
}

// What the rules say the text reads as, or nullopt for a refusal.
std::optional<std::int64_t> expected(const std::string &text)
{
    static const std::regex grammar(" *(?:([+-]?)([0-9]+)|(?:\\$|x|X|0x|0X)([0-9A-Fa-f]+))");
    std::smatch m;
    if (!std::regex_match(text, m, grammar))
        return std::nullopt;
    if (m[2].matched) {
        const auto magnitude = digitsValue(std::string_view(&*m[2].first, size_t(m[2].length())), 10);
        if (!magnitude)
            return std::nullopt;
        const bool negative = m[1].str() == "-";
        const std::int64_t value = negative ? -std::int64_t(*magnitude) : std::int64_t(*magnitude);
        if (value < -2147483648LL || value > 2147483647LL)
            return std::nullopt;
        return value;
    }
    const auto bits = digitsValue(std::string_view(&*m[3].first, size_t(m[3].length())), 16);
    if (!bits || *bits > 0xFFFFFFFFu)
        return std::nullopt;
    const std::int64_t value = std::int64_t(*bits);
    return value >= 0x80000000LL ? value - 0x100000000LL : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int64_t> want = expected(text);

    int got = 0;
    try {
        got = TextToInt(text);
    } catch (const ConvertError &error) {
        if (want)
            mismatch(text, "refused, but reads as " + std::to_string(*want) + ": " + error.what());
        // what() is a C string: a text with a NUL in it shows up to the NUL.
        std::string message = "'" + text + "' is not a valid integer value";
        message.resize(std::strlen(message.c_str()));
        if (message != error.what())
            mismatch(text, std::string("wrong message: ") + error.what());
        return 0;
    } catch (const std::exception &error) {
        mismatch(text, std::string("threw something other than ConvertError: ") + error.what());
    }
    if (!want)
        mismatch(text, "accepted as " + std::to_string(got) + ", but must be refused");
    if (got != *want)
        mismatch(text, "read as " + std::to_string(got) + ", expected " + std::to_string(*want));
    return 0;
}
