// The program's own printf-style formatting of integers, characters and text, alike on all builds.
#pragma once

#include <climits>
#include <cstdarg>
#include <string>

// One conversion of a format, from its '%' to its letter, as FormatText reads it.
struct FormatConversion {
    // The length modifier: none, hh, h, l, ll or z.
    enum class Length : unsigned char { Int, Char, Short, Long, LongLong, Size };

    bool leftJustify = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool widthFromArgument = false;
    int width = 0;
    bool hasPrecision = false;
    bool precisionFromArgument = false;
    int precision = 0;
    Length length = Length::Int;
    // The conversion's letter, or the terminating null of a format that ends inside it.
    char letter = '\0';
    // Where the format goes on after the conversion.
    const char* end = nullptr;
    // Whether FormatText converts it: d, i, u, x, X, c, s and %% with the flags, width, precision
    // and length that C defines for them. A sign flag on an unsigned conversion, a 0 flag or a
    // length on %c or %s, a precision on %c and anything inside %% are refused with the rest.
    bool supported = false;
};

// Reads a field width or precision written in digits at p into count, which stays at INT_MAX past
// it, and gives where the digits end.
constexpr const char* ReadFormatCount(const char* p, int& count) {
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        count = count > (INT_MAX - digit) / 10 ? INT_MAX : count * 10 + digit;
    }
    return p;
}

// Reads the conversion whose '%' is at percent. A format that ends inside it gives an unsupported
// conversion that ends with the format.
constexpr FormatConversion ReadFormatConversion(const char* percent) {
    FormatConversion c;
    const char* p = percent + 1;
    for (;; ++p) {
        if (*p == '-') {
            c.leftJustify = true;
        } else if (*p == '0') {
            c.zeroPad = true;
        } else if (*p == '+') {
            c.plusSign = true;
        } else if (*p == ' ') {
            c.spaceSign = true;
        } else {
            break;
        }
    }
    if (*p == '*') {
        c.widthFromArgument = true;
        ++p;
    } else {
        p = ReadFormatCount(p, c.width);
    }
    if (*p == '.') {
        c.hasPrecision = true;
        ++p;
        if (*p == '*') {
            c.precisionFromArgument = true;
            ++p;
        } else {
            p = ReadFormatCount(p, c.precision);
        }
    }
    using L = FormatConversion::Length;
    if (*p == 'h' || *p == 'l') {
        const bool twice = p[1] == *p;
        c.length = *p == 'h' ? (twice ? L::Char : L::Short) : (twice ? L::LongLong : L::Long);
        p += twice ? 2 : 1;
    } else if (*p == 'z') {
        c.length = L::Size;
        ++p;
    }
    c.letter = *p;
    c.end = *p ? p + 1 : p;
    const bool sign = c.plusSign || c.spaceSign;
    if (c.letter == '%') {
        c.supported = c.end == percent + 2;
    } else if (c.letter == 'd' || c.letter == 'i') {
        c.supported = true;
    } else if (c.letter == 'u' || c.letter == 'x' || c.letter == 'X') {
        c.supported = !sign;
    } else if (c.letter == 'c' || c.letter == 's') {
        c.supported = !sign && !c.zeroPad && c.length == L::Int &&
                      (c.letter == 's' || !c.hasPrecision);
    }
    return c;
}

// Whether every conversion in the format is one that FormatText converts; a null format is
// refused.
constexpr bool FormatIsSupported(const char* format) {
    if (!format) return false;
    while (*format) {
        if (*format != '%') {
            ++format;
            continue;
        }
        const FormatConversion conversion = ReadFormatConversion(format);
        if (!conversion.supported) return false;
        format = conversion.end;
    }
    return true;
}

// The format with its conversions replaced by the arguments, as C's printf writes them. At the
// first conversion it does not support, it reads no more arguments and copies the rest of the
// format as it stands. A null format gives empty text, and a null string for %s gives "(null)".
std::string FormatText(const char* format, va_list args);
