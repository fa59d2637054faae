// Draw sources for tests: a scripted list of draws, and a counter in front of the C library.
// Each installs itself for its lifetime and brings the C library back when it goes.
#pragma once

#include "Random.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

class ScopedDrawSource : public DrawSource {
public:
    ScopedDrawSource() { SetDrawSource(this); }
    ~ScopedDrawSource() override { SetDrawSource(nullptr); }
    ScopedDrawSource(const ScopedDrawSource&) = delete;
    ScopedDrawSource& operator=(const ScopedDrawSource&) = delete;

    std::size_t draws() const { return m_draws; }
    bool seeded() const { return m_seeded; }
    unsigned seed() const { return m_seed; }

    void Srand(unsigned seed) override {
        m_seeded = true;
        m_seed = seed;
    }

protected:
    std::size_t m_draws = 0;
    bool m_seeded = false;
    unsigned m_seed = 0;
};

// Hands out the given values in order. Running past the end is a fault of the code under test or
// of the script: the test stops there with a message rather than feed a loop that may never end.
class ScriptedDraws : public ScopedDrawSource {
public:
    explicit ScriptedDraws(std::vector<int> values) : m_values(std::move(values)) {}

    int Rand() override {
        const std::size_t i = m_draws++;
        if (i >= m_values.size()) {
            std::fprintf(stderr, "scripted draws ran out: draw %zu of a script of %zu\n", i + 1,
                         m_values.size());
            std::fflush(stderr);
            std::abort();
        }
        return m_values[i];
    }

    // Appends more values, for tests that script a performance step by step.
    void Append(std::initializer_list<int> more) { m_values.insert(m_values.end(), more); }

private:
    std::vector<int> m_values;
};

// The C library's generator, seeded and drawn as usual, with every draw counted.
class CountedDraws : public ScopedDrawSource {
public:
    int Rand() override {
        ++m_draws;
        return std::rand();
    }
    void Srand(unsigned seed) override {
        ScopedDrawSource::Srand(seed);
        std::srand(seed);
    }
};
