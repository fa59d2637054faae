// One drawing call of each kind the screens use, each drawn across every edge of one rectangle of
// the view, for the tests that ask the same of every kind.
#pragma once

#include "Framework.h"

#include <functional>
#include <ostream>
#include <vector>

// What each call draws reaches beyond this rectangle on all four sides and covers part of it.
inline constexpr RECT kCrossedRect{20, 30, 60, 70};

struct DrawingCall {
    const char* name;
    std::function<void(CDC&)> draw;
};

// The call's name stands for it in the test's name and messages.
inline void PrintTo(const DrawingCall& call, std::ostream* os) {
    *os << call.name;
}

const std::vector<DrawingCall>& DrawingCalls();
