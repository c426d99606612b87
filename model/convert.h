#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Number conversions shared by the models and the windows. Standard library
// only, so the models can use them without any window code.

// A text that TextToInt refuses. what() is "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text);
};

// The value of a hexadecimal digit in either case, or -1 for another
// character.
int HexDigitValue(char c);

// Whole number from text: leading blanks are skipped; then an optional sign
// and decimal digits, or an unsigned hexadecimal form ("$", "x", "X", "0x" or
// "0X" and hex digits in either case). Nothing may follow the digits and the
// value must fit in 32 bits; a hexadecimal value from $80000000 to $FFFFFFFF
// reads as the negative number with the same 32 bits.
int TextToInt(std::string_view text);

// General format: at most 15 significant digits, trailing zeros dropped, fixed
// notation for exponents from -5 to 14, otherwise mantissa and "E" exponent.
std::string FormatValue(double value, std::string_view decimalSeparator);
