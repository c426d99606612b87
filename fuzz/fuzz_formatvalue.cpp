// libFuzzer target: FormatValue on any double, with both decimal separators.
//
// What every text must satisfy:
//   - NaN is "NAN", infinities "INF" and "-INF", zero (of either sign) "0";
//   - otherwise [-] mantissa [E exponent], the mantissa with at most 15
//     significant digits, no leading zeros (but "0" before the separator),
//     no trailing zeros after the separator and no separator at its end;
//   - read back (separator replaced by '.') it is exactly the value rounded
//     to 15 significant digits, i.e. within half a unit in the 15th digit;
//   - fixed notation exactly when the rounded value's decimal exponent is
//     from -5 to 14, which covers every value the measurements produce;
//   - the texts for "." and "," differ in the separator only.
//
// The rounded value and its exponent come from printf's "%.14e", not from the
// code under test.
//
// Input: text starting with '#' gives the raw bits of the double in the next
// eight bytes (little-endian, zero-padded); any other text is read with
// strtod, so mutations of "0.76" or "999999999999999.9" stay near the
// interesting boundaries. Each value is checked with its two neighbours.

#include "model/convert.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void mismatch(double value, const std::string &text, const char *what)
{
    std::fprintf(stderr, "FormatValue(%a = %.17g) = \"%s\": %s\n", value, value, text.c_str(), what);
    std::abort();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void check(double value)
{
    const std::string text = FormatValue(value, ".");
    const std::string comma = FormatValue(value, ",");

    std::string dotted = comma;
    for (char &c : dotted)
        if (c == ',')
            c = '.';
    if (dotted != text || comma.find('.') != std::string::npos)
        mismatch(value, comma, "the texts for '.' and ',' differ in more than the separator");

    if (std::isnan(value)) {
        if (text != "NAN")
            mismatch(value, text, "NaN must be NAN");
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF"))
            mismatch(value, text, "an infinity must be INF or -INF");
        return;
    }
    if (value == 0) {
        if (text != "0")
            mismatch(value, text, "zero must be 0");
        return;
    }

    // Shape: [-] int [. frac] [E [-] exp]
    std::size_t i = 0;
    if (value < 0) {
        if (text[0] != '-')
            mismatch(value, text, "a negative value must start with '-'");
        ++i;
    }
    const std::size_t intStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::string intPart = text.substr(intStart, i - intStart);
    std::string fracPart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        fracPart = text.substr(fracStart, i - fracStart);
        if (fracPart.empty() || fracPart.back() == '0')
            mismatch(value, text, "the fraction must not be empty or end in 0");
    }
    bool hasExponent = false;
    int exponent = 0;
    if (i < text.size() && text[i] == 'E') {
        hasExponent = true;
        const std::size_t expStart = ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        const std::size_t expDigits = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == expDigits || (text[expDigits] == '0' && i - expDigits > 1))
            mismatch(value, text, "malformed exponent");
        exponent = std::atoi(text.c_str() + expStart);
    }
    if (i != text.size() || intPart.empty())
        mismatch(value, text, "not of the form [-]digits[.digits][Edigits]");
    if (intPart.size() > 1 && intPart[0] == '0')
        mismatch(value, text, "leading zero");
    if (hasExponent && (intPart.size() != 1 || intPart[0] == '0'))
        mismatch(value, text, "the mantissa before E must be one digit from 1 to 9");

    // At most 15 significant digits: from the first non-zero digit on.
    const std::string digits = intPart + fracPart;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        mismatch(value, text, "a non-zero value shown without a non-zero digit");
    if (digits.size() - first > 15)
        mismatch(value, text, "more than 15 significant digits");

    // The value to 15 significant digits, and its decimal exponent.
    char reference[64];
    std::snprintf(reference, sizeof reference, "%.14e", value);
    const double rounded = std::strtod(reference, nullptr);
    const int roundedExponent = std::atoi(std::strchr(reference, 'e') + 1);

    if (std::strtod(text.c_str(), nullptr) != rounded)
        mismatch(value, text, "does not read back as the value rounded to 15 digits");
    const bool fixed = roundedExponent >= -5 && roundedExponent <= 14;
    if (fixed == hasExponent)
        mismatch(value, text,
                 fixed ? "exponent form for a value that must be shown in fixed notation"
                       : "fixed notation for a value that needs an exponent");
    if (hasExponent && exponent != roundedExponent)
        mismatch(value, text, "wrong exponent");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double value = 0;
    if (size > 0 && data[0] == '#') {
        std::uint64_t bits = 0;
        for (std::size_t k = 1; k < size && k <= 8; ++k)
            bits |= std::uint64_t(data[k]) << (8 * (k - 1));
        std::memcpy(&value, &bits, sizeof value);
    } else {
        const std::string text(reinterpret_cast<const char *>(data), size);
        value = std::strtod(text.c_str(), nullptr);
    }
    check(value);
    check(std::nextafter(value, HUGE_VAL));
    check(std::nextafter(value, -HUGE_VAL));
    return 0;
}
