// glibc's algorithm, as the browser build draws from it, against this machine's glibc rand().
#include "GlibcRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Seeds that take every path of the seeding: 0 (taken as 1), small ones, a start second, one
// at which Schrage's step goes negative, and seeds beyond the range of a signed 32-bit int.
constexpr unsigned kSeeds[] = {0u,          1u,          2u,          42u,         127773u,
                               1766588400u, 2147483647u, 2147483648u, 4000000000u, 4294967295u};
constexpr int kDraws = 20000;
} // namespace

TEST(GlibcRandom, EveryDrawEqualsGlibcRandForTheSameSeed) {
    for (const unsigned seed : kSeeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::srand(seed);
        GlibcRandom ours(seed);
        for (int draw = 0; draw < kDraws; ++draw) {
            const int expected = std::rand();
            const int got = ours.Next();
            if (got != expected) {
                ADD_FAILURE() << "draw " << draw << ": " << got << " instead of " << expected;
                break;
            }
        }
    }
}

TEST(GlibcRandom, SeedingAgainStartsTheSameStreamAgain) {
    GlibcRandom random(7);
    const int first = random.Next();
    random.Next();
    random.Seed(7);
    EXPECT_EQ(random.Next(), first);
}
