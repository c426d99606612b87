#pragma once

#include "ranges.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The nine cable types of the exercise and what the models know of each, in
// one table. Its order is the order of the items in every cable box and the
// row order of ScreeningTable. "Х" in the names is the Cyrillic letter Kha,
// used as a multiplication sign; the names are UTF-8 text.

// The node frequencies in Hz at which the table gives the screening factors,
// from one end of the frequency range to the other.
inline constexpr int NodeCount = 8;
inline constexpr int NodeFrequencies[NodeCount] = {FrequencyRange.lowest, 80, 100, 200, 300, 400, 500,
                                                   FrequencyRange.highest};

struct CableType {
    std::string_view name;
    std::array<double, NodeCount> factors; // the screening factor (КЗД) at each node frequency
    int group;                             // the influence group of Part II (see sheath.h)
};

inline constexpr CableType CableTypes[] = {
    {"МКСБ-4Х4", {0.76, 0.74, 0.67, 0.55, 0.44, 0.35, 0.41, 0.40}, 0},
    {"МКСАШп-4Х4", {0.56, 0.53, 0.51, 0.49, 0.46, 0.42, 0.35, 0.32}, 1},
    {"МКСАБп-4Х4", {0.22, 0.20, 0.18, 0.15, 0.11, 0.09, 0.14, 0.10}, 1},
    {"МКССтШп-4Х4", {0.95, 0.95, 0.80, 0.80, 0.85, 0.90, 0.95, 0.90}, 2},
    {"МКССтШп-7Х4", {0.79, 0.68, 0.60, 0.47, 0.34, 0.42, 0.54, 0.50}, 2},
    {"МКСАБп-1Х4", {0.42, 0.35, 0.26, 0.18, 0.21, 0.25, 0.41, 0.40}, 1},
    {"МКТСБ-4", {0.82, 0.73, 0.58, 0.46, 0.39, 0.40, 0.43, 0.40}, 0},
    {"МКТАБ-4", {0.21, 0.15, 0.10, 0.08, 0.06, 0.10, 0.14, 0.10}, 1},
    {"ТГ-30Х2Х0.5", {0.98, 0.96, 0.91, 0.88, 0.85, 0.80, 0.75, 0.70}, 0},
};

inline constexpr int CableCount = int(std::size(CableTypes));

// The names alone, in the table's order.
inline constexpr std::array<std::string_view, CableCount> CableList = [] {
    std::array<std::string_view, CableCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = CableTypes[i].name;
    return names;
}();

// A cable is found by its name: no two may share one.
static_assert(
    [] {
        for (std::size_t i = 0; i < CableList.size(); ++i)
            for (std::size_t j = i + 1; j < CableList.size(); ++j)
                if (CableList[i] == CableList[j])
                    return false;
        return true;
    }(),
    "two cables of the table have the same name");
