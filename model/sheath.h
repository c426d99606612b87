#pragma once

#include <string_view>

// Voltage on the sheath of the affected cable: the generator voltage times the
// coefficient of the cable's influence group.

inline constexpr int GroupCount = 3;

// Influence group 0..2 of a cable name (exact, case-sensitive), or -1.
int CableGroup(std::string_view name);

// Sheath voltage in volts for a generator voltage typed as a whole number
// (read with TextToInt, so the forms the entry dialog accepts all measure).
// Throws ConvertError for a text TextToInt refuses and std::out_of_range for
// a group outside 0..2.
double SheathVoltage(int group, std::string_view voltageText);
