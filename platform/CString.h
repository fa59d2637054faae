// A small multibyte string with printf-style formatting; free of any window system so the engine
// can hold its texts in it.
#pragma once

#include <string>
#include <string_view>

// Whether a printf format converts a floating-point value (%f, %e, %g or %a, in either case).
constexpr bool FormatConvertsFloatingPoint(const char* format) {
    if (!format) return false;
    const std::string_view text(format);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        ++i;
        while (i < text.size() && std::string_view("-+ #0123456789.*'hljztL").find(text[i]) !=
                                      std::string_view::npos) {
            ++i;
        }
        if (i < text.size() && std::string_view("fFeEgGaA").find(text[i]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

class CString {
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}
    CString(std::string text) : m_str(std::move(text)) {}

    // Replaces the contents with the formatted text; the format is checked like printf's. It
    // converts integers, characters and text, never floating point: the browser's build formats
    // with the C library's integer-only printf, which keeps the floating-point formatting out of
    // the site, and Clang, which builds it, refuses a format that converts floating point.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)))
        __attribute__((diagnose_if(FormatConvertsFloatingPoint(format),
            "CString::Format converts integers, characters and text only", "error")));
#pragma clang diagnostic pop
#else
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
#endif

    bool IsEmpty() const { return m_str.empty(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }
    const char* GetString() const { return m_str.c_str(); }
    operator const char*() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    friend bool operator==(const CString& a, const std::string& b) { return a.m_str == b; }

private:
    std::string m_str;
};
