#include "sheath.h"

#include "cables.h"
#include "convert.h"
#include "screening.h"

#include <stdexcept>
#include <string>

namespace {

// Every cable of the table in a group that has a coefficient.
static_assert(
    [] {
        for (const CableType &cable : CableTypes)
            if (cable.group < 0 || cable.group >= GroupCount)
                return false;
        return true;
    }(),
    "every cable of the table in a group that has a coefficient");

constexpr long double GroupCoefficient[GroupCount] = {0.32L, 0.012L, 0.12L};

} // namespace

int CableGroup(std::string_view name)
{
    const int row = CableIndex(name);
    return row < 0 ? -1 : CableTypes[row].group;
}

double SheathVoltage(int group, std::string_view voltageText)
{
    if (group < 0 || group >= GroupCount)
        throw std::out_of_range("Influence group " + std::to_string(group) + " is outside 0..2");
    const int volts = TextToInt(voltageText);
    return static_cast<double>(GroupCoefficient[group] * volts);
}
