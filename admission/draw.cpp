/*
 * Draws the questions of an attempt from a bank with a generator whose whole state is one 64-bit
 * number. A seed fixes one shuffle of the bank; the questions to avoid are moved behind the
 * others, one question of each topic is picked, the free places are filled, and then the picked
 * questions and their choices are shuffled. Each step takes the next numbers of the same
 * generator, so adding, dropping or reordering a step changes the draws for the seeds in use. The
 * results point into the bank and do not copy it, so the bank must outlive them.
 */
#include "draw.h"

#include "model/variants.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace admission {

namespace {

// Fisher and Yates' shuffle, with the generator's own mapping.
template <typename T>
void Shuffle(std::vector<T> &items, Random &random)
{
    // Place i is swapped with one of the places 0 to i, itself included, and is then settled. A
    // list of none or one takes no random numbers at all.
    for (int i = int(items.size()) - 1; i > 0; --i)
        std::swap(items[std::size_t(i)], items[std::size_t(random.Below(i + 1))]);
}

// The views refer to the ids in the bank, not to drawn, so they stay valid when drawn is replaced.
std::vector<std::string_view> IdsOf(const std::vector<DrawnQuestion> &drawn)
{
    std::vector<std::string_view> ids;
    for (const DrawnQuestion &question : drawn)
        ids.push_back(question.question->id);
    return ids;
}

} // namespace

// Looks order up backwards: with order {2, 0, 1} the right choice stands at place 1. An empty
// order, as a numeric question has, gives -1.
int DrawnQuestion::RightPlace() const
{
    const auto right = std::find(order.begin(), order.end(), 0);
    return right == order.end() ? -1 : int(right - order.begin());
}

// The state moves on by a fixed step and the result is a scrambled copy of it. Unsigned arithmetic
// wraps modulo 2^64 by the language's rules, so the sequence is the same on every platform.
std::uint64_t Random::Next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// below must be positive: zero would divide by zero, and a negative number would turn into a huge
// range. Shuffle asks for 2 at the least.
int Random::Below(int below)
{
    // The values of the last incomplete run of below are thrown away, so
    // that every result is as likely as another.
    const std::uint64_t range = std::uint64_t(below);
    // limit is a multiple of range, so each remainder occurs equally often below it. For 10,
    // UINT64_MAX ends in 5, limit ends in 0, and only the six highest values are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = Next();
    while (value >= limit)
        value = Next();
    return int(value % range);
}

// The variant takes the upper 32 bits and the attempt the lower ones, so variant 3 with attempt 2
// gives 0x0000000300000002 before the constant is mixed in. Different pairs give different seeds,
// because neither the XOR nor the scrambling in Next maps two inputs to one output. The casts
// through 32 bits keep a negative attempt from spilling over into the variant's half.
std::uint64_t DrawSeed(int variant, int attempt)
{
    Random mix((std::uint64_t(std::uint32_t(variant)) << 32) ^ std::uint64_t(std::uint32_t(attempt)) ^ 0x6C61623134ULL);
    return mix.Next();
}

// Works with indices into the bank until the last step. The result depends on the order of the
// bank's entries as well as on the seed, so moving or inserting entries changes what a given seed
// draws.
std::vector<DrawnQuestion> DrawQuestions(std::span<const Question> bank, std::uint64_t seed,
                                         std::span<const std::string_view> avoid)
{
    Random random(seed);
    // order is the one random order that both passes below read from the front, so a question's
    // place in it is its priority.
    std::vector<int> order(bank.size());
    std::iota(order.begin(), order.end(), 0);
    Shuffle(order, random);
    // The questions to avoid last, each part in its random order.
    std::stable_partition(order.begin(), order.end(), [&](int i) {
        // The partition is stable because an unstable one could leave the two parts in an order
        // that differs between standard libraries.
        return std::find(avoid.begin(), avoid.end(), bank[std::size_t(i)].id) == avoid.end();
    });

    std::vector<int> chosen;
    const auto taken = [&chosen](int i) { return std::find(chosen.begin(), chosen.end(), i) != chosen.end(); };
    // First one of each topic, the first that comes in that order.
    for (int topic = 0; topic < TopicCount && int(chosen.size()) < DrawnCount; ++topic) {
        // The avoided questions stand last, so one of them is found here only when its topic has
        // no other. A topic that the bank lacks finds nothing and leaves its place to the pass
        // below.
        const auto first =
            std::find_if(order.begin(), order.end(), [&](int i) { return int(bank[std::size_t(i)].topic) == topic; });
        if (first != order.end())
            chosen.push_back(*first);
    }
    // Then the rest in that order.
    for (int i : order) {
        // A bank smaller than DrawnCount runs out before this is reached, and the draw is then the
        // whole bank.
        if (int(chosen.size()) >= DrawnCount)
            break;
        if (!taken(i))
            chosen.push_back(i);
    }
    // Up to here the questions stand topic by topic, with the fillers behind; this shuffle keeps
    // that pattern from the student.
    Shuffle(chosen, random);

    std::vector<DrawnQuestion> drawn;
    for (int i : chosen) {
        // The pointer goes to the bank's own entry, through the span, and not to a copy.
        DrawnQuestion question{&bank[std::size_t(i)], {}};
        question.order.resize(std::size_t(question.question->ChoiceCount()));
        // Starts from 0, 1, 2 and so on, so that after the shuffle each entry still names its
        // choice in the bank, and 0 can still be recognised as the right one.
        std::iota(question.order.begin(), question.order.end(), 0);
        Shuffle(question.order, random);
        drawn.push_back(std::move(question));
    }
    return drawn;
}

// The draw of a variant depends on the one before, which depends on its own predecessor, so the
// whole chain is built anew: for variant 3, draw 1 avoids nothing, draw 2 avoids draw 1, and draw
// 3 avoids draw 2. The attempt number stays the same along the chain.
std::vector<DrawnQuestion> DrawForVariant(std::span<const Question> bank, int variant, int attempt)
{
    // Each variant's draw avoids the one before it, from the first on.
    std::vector<DrawnQuestion> drawn;
    // The clamp also gives an out-of-range variant a draw: 0 or less gets that of variant 1, a
    // number too large that of the last variant.
    for (int number = 1; number <= std::clamp(variant, 1, VariantCount); ++number) {
        // The ids are taken before drawn is overwritten, since the new draw has to know the old
        // one.
        const std::vector<std::string_view> before = IdsOf(drawn);
        drawn = DrawQuestions(bank, DrawSeed(number, attempt), before);
    }
    return drawn;
}

// The same draw from the built-in bank, whose entries live as long as the program, so the pointers
// in the result stay valid.
std::vector<DrawnQuestion> DrawForVariant(int variant, int attempt)
{
    return DrawForVariant(QuestionBank(), variant, attempt);
}

// Unlike the draws for a variant, this one cannot be repeated: the seed is neither returned nor
// kept.
std::vector<DrawnQuestion> DrawAtRandom(std::span<const Question> bank, std::span<const std::string_view> avoid)
{
    std::random_device device;
    const std::uint64_t now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two calls fill the upper and the lower 32 bits. The standard lets random_device be a
    // deterministic generator, and the clock makes the seeds differ between runs even then.
    const std::uint64_t seed = (std::uint64_t(device()) << 32) ^ std::uint64_t(device()) ^ now;
    return DrawQuestions(bank, seed, avoid);
}

} // namespace admission
