// The GNU C library's rand() and srand(), computed here so that any C library gives the same draws.
#pragma once

#include <array>
#include <cstdint>

// The additive feedback generator that glibc's rand() uses by default (its TYPE_3 state of 31
// words with the taps 3 and 31). Its draws from a seed equal glibc's for the same seed, so a start
// second gives the same performance whichever C library the program was built with.
class GlibcRandom {
public:
    explicit GlibcRandom(unsigned seed = 1) { Seed(seed); }

    void Seed(unsigned seed);
    // One draw, 0 to 2147483647.
    int Next();

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;

    std::array<std::int32_t, kDegree> m_state{};
    int m_front = kSeparation;
    int m_rear = 0;
};
