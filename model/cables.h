#pragma once

#include <array>
#include <string_view>

// The nine cable types of the exercise, as UTF-8 text. The order is the order
// of the items in every cable box and the row order of ScreeningTable.
// "Х" in the names is the Cyrillic letter Kha, used as a multiplication sign.
inline constexpr std::array<std::string_view, 9> CableList = {
    "МКСБ-4Х4",     // 0
    "МКСАШп-4Х4",   // 1
    "МКСАБп-4Х4",   // 2
    "МКССтШп-4Х4",  // 3
    "МКССтШп-7Х4",  // 4
    "МКСАБп-1Х4",   // 5
    "МКТСБ-4",      // 6
    "МКТАБ-4",      // 7
    "ТГ-30Х2Х0.5",  // 8
};
