// Watches the pauses of the animations: records each one and can look at the screen there.
#pragma once

#include "Framework.h"

#include <functional>
#include <vector>

class SleepWatch {
public:
    // Every pause is recorded and then handed to atPause with its number, counted from 0, before
    // it is skipped.
    explicit SleepWatch(std::function<void(int, DWORD)> atPause = {});
    // Brings back the test's usual skipping of every pause.
    ~SleepWatch();
    SleepWatch(const SleepWatch&) = delete;
    SleepWatch& operator=(const SleepWatch&) = delete;

    const std::vector<DWORD>& Pauses() const { return m_pauses; }
    void Clear() { m_pauses.clear(); }

private:
    std::function<void(int, DWORD)> m_atPause;
    std::vector<DWORD> m_pauses;
};
