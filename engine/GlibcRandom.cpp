// glibc's default generator: the state filled by a Lehmer generator from the seed, then stirred.
#include "GlibcRandom.h"

void GlibcRandom::Seed(unsigned seed) {
    // glibc takes a seed of 0 as 1 and keeps each word in 32 signed bits, so a seed of 2^31 or
    // more starts from a negative word; the steps between are in its 64-bit long, whatever this
    // machine's long is.
    std::int32_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    m_state[0] = word;
    for (int i = 1; i < kDegree; ++i) {
        // 16807 × word mod (2^31 − 1), by Schrage's method so that nothing overflows.
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0)
            next += 2147483647;
        word = static_cast<std::int32_t>(next);
        m_state[i] = word;
    }
    m_front = kSeparation;
    m_rear = 0;
    // The first ten rounds of the state are thrown away, as glibc does.
    for (int i = 0; i < kDegree * 10; ++i)
        Next();
}

int GlibcRandom::Next() {
    const auto sum =
        static_cast<std::uint32_t>(m_state[m_front]) + static_cast<std::uint32_t>(m_state[m_rear]);
    m_state[m_front] = static_cast<std::int32_t>(sum);
    m_front = (m_front + 1) % kDegree;
    m_rear = (m_rear + 1) % kDegree;
    return static_cast<int>(sum >> 1);
}
