// Recording the pauses of the animations without waiting for them.
#include "SleepWatch.h"

#include "AfxTesting.h"

#include <utility>

SleepWatch::SleepWatch(std::function<void(int, DWORD)> atPause) : m_atPause(std::move(atPause)) {
    AfxTestSetSleepHook([this](DWORD ms) {
        m_pauses.push_back(ms);
        if (m_atPause)
            m_atPause(static_cast<int>(m_pauses.size()) - 1, ms);
        return false;
    });
}

SleepWatch::~SleepWatch() {
    AfxTestSetSleepHook([](DWORD) { return false; });
}
