// A small multibyte string with printf-style formatting; free of any window system so the engine
// can hold its texts in it.
#pragma once

#include "FormatText.h"

#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}
    CString(std::string text) : m_str(std::move(text)) {}

    // Replaces the contents with the formatted text; the format is checked like printf's, and
    // FormatText converts it the same on every build. Clang, which builds the browser's program,
    // also refuses a format with a conversion that FormatText does not support.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)))
        __attribute__((diagnose_if(!FormatIsSupported(format),
            "CString::Format converts d, i, u, x, X, c, s and %% only", "error")));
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
