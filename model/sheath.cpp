#include "sheath.h"

#include "cables.h"
#include "convert.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

// The order in which CableGroup compares the names: group by group, as the
// exercise lists them (МКСБ-4Х4, ТГ-30Х2Х0.5, МКТСБ-4; МКСАШп-4Х4, …).
constexpr std::array<int, CableCount> GroupOrder = {0, 8, 6, 1, 2, 5, 7, 3, 4};

// Every cable of the table in it once, in a group that has a coefficient,
// the groups in increasing order.
static_assert(
    [] {
        std::array<bool, CableCount> seen{};
        int previousGroup = 0;
        for (int row : GroupOrder) {
            if (row < 0 || row >= CableCount || seen[std::size_t(row)])
                return false;
            seen[std::size_t(row)] = true;
            const int group = CableTypes[row].group;
            if (group < previousGroup || group >= GroupCount)
                return false;
            previousGroup = group;
        }
        return true;
    }(),
    "GroupOrder must hold every cable of the table once, group by group");

constexpr long double GroupCoefficient[GroupCount] = {0.32L, 0.012L, 0.12L};

} // namespace

int CableGroup(std::string_view name)
{
    for (int row : GroupOrder)
        if (CableTypes[row].name == name)
            return CableTypes[row].group;
    return -1;
}

double SheathVoltage(int group, std::string_view voltageText)
{
    if (group < 0 || group >= GroupCount)
        throw std::out_of_range("Influence group " + std::to_string(group) + " is outside 0..2");
    const int volts = TextToInt(voltageText);
    return static_cast<double>(GroupCoefficient[group] * volts);
}
