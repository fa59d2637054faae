// Which formats the browser's build refuses for CString::Format: those that convert floating point.
#include "CString.h"

#include <gtest/gtest.h>

TEST(CStringTest, FormatsThatConvertFloatingPointAreTold) {
    const struct {
        const char* format;
        bool floating;
    } cases[] = {
        {"请移动%d步", false},
        {"%s %c %u %x %p %5.2lld %-3hhd %zu", false},
        {"100%% fine %%f %%g", false},
        {"ends with %", false},
        {"", false},
        {nullptr, false},
        {"%f", true},
        {"%.2f", true},
        {"%-+ #08.3e", true},
        {"%Lg", true},
        {"%*.*G", true},
        {"%A", true},
        {"%d then %F", true},
        {"%%%f", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatConvertsFloatingPoint(c.format), c.floating)
            << (c.format ? c.format : "(null)");
    }
}
