// Draw sources for tests: a scripted list of draws, and a counter in front of the C library.
// Each installs itself for its lifetime and brings the C library back when it goes.
#pragma once

#include "Random.h"

#include <cstddef>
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

// Hands out the given values in order. Running past the end is a fault of the code under test:
// it is recorded, and the draw's own index is handed out from then on, so that a picker still
// meets every candidate and the fault shows as a failed check rather than a hung test.
class ScriptedDraws : public ScopedDrawSource {
public:
    explicit ScriptedDraws(std::vector<int> values) : m_values(std::move(values)) {}

    int Rand() override {
        const std::size_t i = m_draws++;
        if (i >= m_values.size()) {
            m_overrun = true;
            return static_cast<int>(i);
        }
        return m_values[i];
    }

    // Appends more values, for tests that script a performance step by step.
    void Append(std::initializer_list<int> more) { m_values.insert(m_values.end(), more); }
    bool overrun() const { return m_overrun; }

private:
    std::vector<int> m_values;
    bool m_overrun = false;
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
