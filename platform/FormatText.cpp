// Formatting of integers, characters and text for the program's printf-style formats.
#include "FormatText.h"

#include <type_traits>

namespace {

// A conversion's width and precision once any '*' has taken its argument: a negative width read
// from an argument left-justifies, and a negative precision counts as none.
struct Field {
    bool leftJustify;
    std::size_t width;
    int precision;
};

// An integer conversion's argument, read as the type its length names and narrowed to it: an
// argument of hh or h comes promoted to int, and printf converts it back. A signed value is given
// in two's complement.
unsigned long long ReadInteger(va_list& args, FormatConversion::Length length, bool isSigned) {
    using L = FormatConversion::Length;
    switch (length) {
    case L::Char: {
        const int value = va_arg(args, int);
        return isSigned ? static_cast<unsigned long long>(static_cast<signed char>(value))
                        : static_cast<unsigned char>(value);
    }
    case L::Short: {
        const int value = va_arg(args, int);
        return isSigned ? static_cast<unsigned long long>(static_cast<short>(value))
                        : static_cast<unsigned short>(value);
    }
    case L::Long: {
        const long value = va_arg(args, long);
        return isSigned ? static_cast<unsigned long long>(value)
                        : static_cast<unsigned long>(value);
    }
    case L::LongLong: return va_arg(args, unsigned long long);
    case L::Size: {
        const std::size_t value = va_arg(args, std::size_t);
        using SignedSize = std::make_signed_t<std::size_t>;
        return isSigned ? static_cast<unsigned long long>(static_cast<SignedSize>(value)) : value;
    }
    case L::Int: break;
    }
    const int value = va_arg(args, int);
    return isSigned ? static_cast<unsigned long long>(value) : static_cast<unsigned>(value);
}

// Appends the text, with spaces to make up the field's width on the side its justification leaves.
void AppendPadded(std::string& out, const Field& field, const char* text, std::size_t length) {
    const std::size_t spaces = field.width > length ? field.width - length : 0;
    if (!field.leftJustify) out.append(spaces, ' ');
    out.append(text, length);
    if (field.leftJustify) out.append(spaces, ' ');
}

// Appends an integer of the given sign and magnitude: at least the precision's count of digits
// (none for a zero with precision 0), the sign, and with the 0 flag, when neither '-' nor a
// precision is given, zeros after the sign in place of the spaces that make up the width.
void AppendInteger(std::string& out, const FormatConversion& conversion, const Field& field,
                   bool negative, unsigned long long magnitude) {
    const unsigned base = conversion.letter == 'x' || conversion.letter == 'X' ? 16 : 10;
    const char* alphabet = conversion.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[20];
    std::size_t count = 0;
    for (; magnitude != 0; magnitude /= base) digits[count++] = alphabet[magnitude % base];
    const char sign = negative               ? '-'
                      : conversion.plusSign  ? '+'
                      : conversion.spaceSign ? ' '
                                             : '\0';
    const std::size_t least = field.precision < 0 ? 1 : static_cast<std::size_t>(field.precision);
    std::size_t zeros = least > count ? least - count : 0;
    const std::size_t length = (sign ? 1 : 0) + zeros + count;
    std::size_t spaces = field.width > length ? field.width - length : 0;
    if (conversion.zeroPad && !field.leftJustify && field.precision < 0) {
        zeros += spaces;
        spaces = 0;
    }
    if (!field.leftJustify) out.append(spaces, ' ');
    if (sign) out += sign;
    out.append(zeros, '0');
    while (count > 0) out += digits[--count];
    if (field.leftJustify) out.append(spaces, ' ');
}

// Appends one supported conversion, reading its arguments.
void AppendConversion(std::string& out, const FormatConversion& conversion, va_list& args) {
    Field field{conversion.leftJustify, static_cast<std::size_t>(conversion.width),
                conversion.hasPrecision ? conversion.precision : -1};
    if (conversion.widthFromArgument) {
        const long long width = va_arg(args, int);
        field.leftJustify = field.leftJustify || width < 0;
        field.width = static_cast<std::size_t>(width < 0 ? -width : width);
    }
    if (conversion.precisionFromArgument) field.precision = va_arg(args, int);
    switch (conversion.letter) {
    case 'c': {
        const char character = static_cast<char>(va_arg(args, int));
        AppendPadded(out, field, &character, 1);
        break;
    }
    case 's': {
        const char* text = va_arg(args, const char*);
        if (!text) text = "(null)";
        // A precision bounds how far the text is read, so it need not end within it.
        std::size_t length = 0;
        while ((field.precision < 0 || length < static_cast<std::size_t>(field.precision)) &&
               text[length] != '\0') {
            ++length;
        }
        AppendPadded(out, field, text, length);
        break;
    }
    case '%':
        out += '%';
        break;
    default: {
        // What is left is d, i, u, x or X. The magnitude is taken in unsigned arithmetic, where
        // that of LLONG_MIN fits.
        const bool isSigned = conversion.letter == 'd' || conversion.letter == 'i';
        const unsigned long long bits = ReadInteger(args, conversion.length, isSigned);
        const bool negative = isSigned && static_cast<long long>(bits) < 0;
        AppendInteger(out, conversion, field, negative, negative ? 0 - bits : bits);
        break;
    }
    }
}

}  // namespace

std::string FormatText(const char* format, va_list args) {
    std::string out;
    if (!format) return out;
    va_list own;
    va_copy(own, args);
    while (*format) {
        if (*format != '%') {
            out += *format++;
            continue;
        }
        const FormatConversion conversion = ReadFormatConversion(format);
        if (!conversion.supported) break;
        AppendConversion(out, conversion, own);
        format = conversion.end;
    }
    va_end(own);
    out.append(format);
    return out;
}
