#pragma once

// The ranges of the values a student enters, each written here once: the
// frequencies of Part I and the generator voltages of Part II, whole numbers,
// both ends included. The entry dialogs accept a value only within its range
// (IsFrequencyInRange, IsVoltageInRange); the screening factor's table spans
// the frequency range from end to end (cables.h); each chart's x axis ends
// at its range's upper end.

struct ValueRange {
    int lowest;
    int highest;

    constexpr bool Contains(int value) const { return value >= lowest && value <= highest; }
};

inline constexpr ValueRange FrequencyRange{50, 1000}; // Hz
inline constexpr ValueRange VoltageRange{5, 25};      // V

// The entry dialogs' checks: a frequency in hertz, a voltage in volts.
constexpr bool IsFrequencyInRange(int hertz)
{
    return FrequencyRange.Contains(hertz);
}

constexpr bool IsVoltageInRange(int volts)
{
    return VoltageRange.Contains(volts);
}
