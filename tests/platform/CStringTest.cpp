// CString::Format against the C library's snprintf, and which formats the browser's build refuses
// for it.
#include "CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

// Formats alike with CString::Format and snprintf, and says whether the texts are the same; the
// format must also be one that the browser's build lets through.
template <typename... Args>
void ExpectLikeSnprintf(const char* format, Args... args) {
    CString text;
    text.Format(format, args...);
    char expected[128];
    const int length = std::snprintf(expected, sizeof expected, format, args...);
    ASSERT_TRUE(length >= 0 && length < static_cast<int>(sizeof expected)) << format;
    EXPECT_EQ(text.str(), expected) << format;
    EXPECT_TRUE(FormatIsSupported(format)) << format;
}

}  // namespace

TEST(CStringTest, FormatsIntegersAsTheCLibraryDoes) {
    const struct {
        const char* format;
        int value;
    } ints[] = {
        {"请移动%d步", 3},    {"%d", 0},          {"%d", INT_MAX},     {"%i", INT_MIN},
        {"%5d|", -42},        {"%-5d|", 42},      {"%05d", -42},       {"%-05d|", 42},
        {"%08.3d|", -7},      {"%.3d", -7},       {"%.0d", 0},         {"%5.0d|", 0},
        {"%+.0d|", 0},        {"%.0d", 5},        {"%+d", 5},          {"%+d", 0},
        {"% d", 5},           {"% d", -5},        {"%+ d", 5},         {"% 05d", 42},
        {"%010d", INT_MIN},   {"%20d", INT_MIN},  {"%1d", 12345},      {"%u", -1},
        {"%x", 255},          {"%X", 0xBEEF},     {"%08x", 0xbeef},    {"%.0x|", 0},
        {"%-8X|", 0xab},      {"%x", -1},         {"%.6u", 42},        {"%hhd", 300},
        {"%hhd", 200},        {"%hhu", -1},       {"%hhx", 0x1ff},     {"%hd", 70000},
        {"%hu", -1},          {"%hX", 0x12345},   {"%c", 'A'},         {"%3c|", 'z'},
        {"%-3c|", 'z'},       {"100%% %d", 5},    {"%%d %d%%", 3},     {"%--5d|", 1},
    };
    for (const auto& c : ints) ExpectLikeSnprintf(c.format, c.value);

    const struct {
        const char* format;
        long long value;
    } longLongs[] = {
        {"%lld", LLONG_MIN},   {"%lli", LLONG_MAX},       {"%llu", -1},
        {"%llx", LLONG_MIN},   {"%030lld", LLONG_MIN},    {"%+.25lld", LLONG_MAX},
        {"%-22lld|", -1},      {"%llX", 0x123456789abLL},
    };
    for (const auto& c : longLongs) ExpectLikeSnprintf(c.format, c.value);

    const struct {
        const char* format;
        long value;
    } longs[] = {{"%ld", LONG_MIN}, {"%lu", -1}, {"%lX", LONG_MAX}, {"%-+25ld|", 7}};
    for (const auto& c : longs) ExpectLikeSnprintf(c.format, c.value);

    const struct {
        const char* format;
        std::size_t value;
    } sizes[] = {{"%zu", SIZE_MAX}, {"%zx", SIZE_MAX}, {"%zd", static_cast<std::size_t>(-5)},
                 {"%+zd", 9}};
    for (const auto& c : sizes) ExpectLikeSnprintf(c.format, c.value);
}

TEST(CStringTest, FormatsTextAndFieldsFromArgumentsAsTheCLibraryDoes) {
    // Without a terminating null: a precision must keep the formatting from reading past it. A
    // null string, which C leaves undefined, reads as "(null)", as it does in glibc.
    static const char unterminated[3] = {'a', 'b', 'c'};
    const struct {
        const char* format;
        const char* value;
    } texts[] = {
        {"%s|", ""},      {"%s", "abc"},       {"%5s|", "abc"},  {"%-5s|", "abc"},
        {"%.2s|", "abc"}, {"%.3s|", "ab"},     {"%.0s|", "abc"}, {"%-6.2s|", "abc"},
        {"%1s", "abc"},   {"[%s]", "请再移动"}, {"%.3s", unterminated},
        {"%s|", nullptr},
    };
    for (const auto& c : texts) ExpectLikeSnprintf(c.format, c.value);

    // A '*' takes its int before the value: a negative width left-justifies, a negative precision
    // counts as none, and then the 0 flag pads again.
    const struct {
        const char* format;
        int first;
        int second;
        int third;
    } stars[] = {
        {"%*d|%d", 5, 42, 7},    {"%*d|%d", -5, 42, 7},   {"%0*d|%d", -5, 42, 7},
        {"%.*d|%d", 0, 0, 7},    {"%.*d|%d", -3, 5, 1},   {"%*.*d|", 6, 3, 42},
        {"%-*.*d|", 6, 3, -42},  {"%0*.*d|", 6, -1, 42},  {"%0*.*d|", 6, 2, 42},
        {"%*.*x|", -8, 4, 255},  {"%*c|%d", 3, 'q', 9},   {"%d %i %u", -1, -2, -3},
    };
    for (const auto& c : stars) ExpectLikeSnprintf(c.format, c.first, c.second, c.third);

    ExpectLikeSnprintf("%.*s|%*s|%c%hhd", 2, "abc", -4, "x", '!', -1);
}

// What gcc's builds let through: from the first conversion that Format does not support on, the
// format is copied as it stands and no further argument is read, so a %n writes nowhere.
TEST(CStringTest, UnsupportedConversionsAreCopiedAndReadNoArgument) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%d then %f %d", "42 then %f %d"},
        {"%n%d", "%n%d"},
        {"%d%n", "42%n"},
        {"%p", "%p"},
        {"%ls %d", "%ls %d"},
        {"%lc", "%lc"},
        {"%1$d", "%1$d"},
        {"%#x", "%#x"},
        {"%'d", "%'d"},
        {"%jd", "%jd"},
        {"%td", "%td"},
        {"%Lf", "%Lf"},
        {"%lf", "%lf"},
        {"%o", "%o"},
        {"%+u", "%+u"},
        {"% x", "% x"},
        {"%05s", "%05s"},
        {"%hs", "%hs"},
        {"%.3c", "%.3c"},
        {"%5%", "%5%"},
        {"%d ends with %", "42 ends with %"},
        {"%d ends inside %-0*.*l", "42 ends inside %-0*.*l"},
    };
    for (const auto& c : cases) {
        CString text;
        text.Format(c.format, 42, 7);
        EXPECT_EQ(text, c.expected) << c.format;
        EXPECT_FALSE(FormatIsSupported(c.format)) << c.format;
    }
}

// The browser's build refuses these at compile time, so the scanner must work in a constant
// expression: a scanner that could not would let every format through.
static_assert(FormatIsSupported("请移动%d步") && FormatIsSupported("100%% fine %%f %%g"));
static_assert(!FormatIsSupported("%f") && !FormatIsSupported("%%%f"));

TEST(CStringTest, FormatsThatFormatCannotConvertAreTold) {
    const struct {
        const char* format;
        bool supported;
    } cases[] = {
        {"", true},
        {"no conversions", true},
        {"%%f %%g %%p", true},
        {"%-+ 0*.*lld %zX %hhi %5c %-.9s %%", true},
        {nullptr, false},
        {"%f", false},
        {"%.2f", false},
        {"%-+ #08.3e", false},
        {"%Lg", false},
        {"%*.*G", false},
        {"%A", false},
        {"%d then %F", false},
        {"%%%f", false},
        {"%S", false},
        {"%C", false},
        {"%lls", false},
        {"%zc", false},
        {"%hhhd", false},
        {"%lllx", false},
        {"%m", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatIsSupported(c.format), c.supported) << (c.format ? c.format : "(null)");
    }
}
