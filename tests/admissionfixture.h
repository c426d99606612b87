#pragma once

#include "admission/questionbank.h"

// A bank of questions for the tests, of the size the program's has, every
// topic in it, single-choice questions of two to five choices and numeric
// ones, each naming a section of the help.

namespace admission::Test {

// A bank of the size the program's has, every topic in it, single-choice
// questions of two to five choices and numeric ones.
// clang-format off
inline constexpr Question Fixture[] = {
    {"aim-1", Topic::Aim, "A1", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "about"},
    {"aim-2", Topic::Aim, "A2", {"right", "w1", nullptr, nullptr, nullptr}, 0, 0, "", "why", "about"},
    {"aim-3", Topic::Aim, "A3", {nullptr, nullptr, nullptr, nullptr, nullptr}, 14, 0, "", "why", "about"},
    {"factor-1", Topic::Factor, "F1", {nullptr, nullptr, nullptr, nullptr, nullptr}, 2.5, 0.05, "", "why", "screening-factor"},
    {"factor-2", Topic::Factor, "F2", {nullptr, nullptr, nullptr, nullptr, nullptr}, 7.96, 0.1, "дБ", "why", "screening-factor"},
    {"factor-3", Topic::Factor, "F3", {"right", "w1", "w2", "w3", "w4"}, 0, 0, "", "why", "screening-factor"},
    {"factor-4", Topic::Factor, "F4", {"right", "w1", "w2", "w3", nullptr}, 0, 0, "", "why", "screening-factor"},
    {"cables-1", Topic::Cables, "C1", {"right", "w1", "w2", "w3", nullptr}, 0, 0, "", "why", "cables"},
    {"cables-2", Topic::Cables, "C2", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "cables"},
    {"cables-3", Topic::Cables, "C3", {"right", "w1", "w2", "w3", "w4"}, 0, 0, "", "why", "cables"},
    {"cables-4", Topic::Cables, "C4", {"right", "w1", nullptr, nullptr, nullptr}, 0, 0, "", "why", "cables"},
    {"cables-5", Topic::Cables, "C5", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "cables"},
    {"schemes-1", Topic::Schemes, "S1", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "scheme-part1"},
    {"schemes-2", Topic::Schemes, "S2", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "scheme-part2"},
    {"schemes-3", Topic::Schemes, "S3", {"right", "w1", "w2", "w3", nullptr}, 0, 0, "", "why", "schemes"},
    {"procedure-1", Topic::Procedure, "P1", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "procedure"},
    {"procedure-2", Topic::Procedure, "P2", {nullptr, nullptr, nullptr, nullptr, nullptr}, 5, 0, "", "why", "procedure-part1"},
    {"procedure-3", Topic::Procedure, "P3", {"right", "w1", "w2", "w3", nullptr}, 0, 0, "", "why", "procedure-part2"},
    {"procedure-4", Topic::Procedure, "P4", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "buttons"},
    {"reading-1", Topic::Reading, "R1", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "screening-factor"},
    {"reading-2", Topic::Reading, "R2", {nullptr, nullptr, nullptr, nullptr, nullptr}, 0.76, 0.005, "", "why", "screening-factor"},
    {"reading-3", Topic::Reading, "R3", {"right", "w1", "w2", "w3", nullptr}, 0, 0, "", "why", "frequency-material"},
    {"reading-4", Topic::Reading, "R4", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "frequency-material"},
    {"reading-5", Topic::Reading, "R5", {"right", "w1", "w2", nullptr, nullptr}, 0, 0, "", "why", "output"},
};
// clang-format on

} // namespace admission::Test
