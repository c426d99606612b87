#include "sheath.h"

#include "convert.h"

#include <stdexcept>
#include <string>

namespace {

struct GroupMember {
    std::string_view name;
    int group;
};

constexpr GroupMember groupMembers[] = {
    {"МКСБ-4Х4", 0},    {"ТГ-30Х2Х0.5", 0}, {"МКТСБ-4", 0},
    {"МКСАШп-4Х4", 1},  {"МКСАБп-4Х4", 1},  {"МКСАБп-1Х4", 1}, {"МКТАБ-4", 1},
    {"МКССтШп-4Х4", 2}, {"МКССтШп-7Х4", 2},
};

constexpr long double GroupCoefficient[GroupCount] = {0.32L, 0.012L, 0.12L};

} // namespace

int CableGroup(std::string_view name)
{
    for (const GroupMember &member : groupMembers)
        if (member.name == name)
            return member.group;
    return -1;
}

double SheathVoltage(int group, std::string_view voltageText)
{
    if (group < 0 || group >= GroupCount)
        throw std::out_of_range("Influence group " + std::to_string(group) + " is outside 0..2");
    const int volts = TextToInt(voltageText);
    return static_cast<double>(GroupCoefficient[group] * volts);
}
