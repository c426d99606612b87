#pragma once

#include "questionbank.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The questions of one attempt at the admission, drawn from a bank: so many
// (DrawnCount), at least one of each topic the bank has, none twice, each
// question's choices in an order of their own. For a variant the draw is the
// same on every computer and every system for that variant and attempt: the
// random numbers come from a generator and a mapping written here, not from
// the standard library's, whose distributions and shuffles differ between
// its implementations. Two neighbours with variants n and n + 1 get sets that
// share as few questions as the bank allows.

namespace admission {

// How many questions an attempt asks.
inline constexpr int DrawnCount = 8;

// A question as an attempt asks it.
struct DrawnQuestion {
    const Question *question = nullptr;
    // The choices in the order shown: order[k] is the index in
    // question->choices of the k-th choice shown; the right one is index 0.
    // Empty for a numeric question.
    std::vector<int> order;

    // The place among the choices shown of the right one.
    int RightPlace() const;
};

// A small generator of random numbers, the same everywhere: SplitMix64.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to below, evenly (below > 0).
    int Below(int below);

private:
    std::uint64_t m_state;
};

// The seed of a variant's attempt: both numbers mixed, so that neighbouring
// variants and attempts start far apart.
std::uint64_t DrawSeed(int variant, int attempt);

// The questions drawn from bank with this seed; those whose ids are in
// avoid come only when no other will do (a topic has no other, or the bank
// is too small). A bank of fewer than DrawnCount questions gives them all.
std::vector<DrawnQuestion> DrawQuestions(std::span<const Question> bank, std::uint64_t seed,
                                         std::span<const std::string_view> avoid = {});

// The draw of a variant's attempt (variant 1 to VariantCount, attempt from
// 1): it avoids the questions that the previous variant's same attempt asks.
std::vector<DrawnQuestion> DrawForVariant(std::span<const Question> bank, int variant, int attempt);
std::vector<DrawnQuestion> DrawForVariant(int variant, int attempt);

// A draw without a variant: from a seed of the system's random device and
// the time, avoiding the questions of the attempt before (avoid).
std::vector<DrawnQuestion> DrawAtRandom(std::span<const Question> bank, std::span<const std::string_view> avoid = {});

} // namespace admission
