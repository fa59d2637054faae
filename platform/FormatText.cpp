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
// argument of hh or h comes promoted to int, and printf converts it back.
long long ReadSigned(va_list& args, FormatConversion::Length length) {
    using L = FormatConversion::Length;
    switch (length) {
    case L::Char: return static_cast<signed char>(va_arg(args, int));
    case L::Short: return static_cast<short>(va_arg(args, int));
    case L::Long: return va_arg(args, long);
    case L::LongLong: return va_arg(args, long long);
    case L::Size: return va_arg(args, std::make_signed_t<std::size_t>);
    case L::Int: break;
    }
    return va_arg(args, int);
}

unsigned long long ReadUnsigned(va_list& args, FormatConversion::Length length) {
    using L = FormatConversion::Length;
    switch (length) {
    case L::Char: return static_cast<unsigned char>(va_arg(args, unsigned));
    case L::Short: return static_cast<unsigned short>(va_arg(args, unsigned));
    case L::Long: return va_arg(args, unsigned long);
    case L::LongLong: return va_arg(args, unsigned long long);
    case L::Size: return va_arg(args, std::size_t);
    case L::Int: break;
    }
    return va_arg(args, unsigned);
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
    if (conversion.precisionFromArgument) {
        field.precision = va_arg(args, int);
        if (field.precision < 0) field.precision = -1;
    }
    switch (conversion.letter) {
    case 'd':
    case 'i': {
        const long long value = ReadSigned(args, conversion.length);
        // The magnitude is taken in unsigned arithmetic, where that of LLONG_MIN fits.
        const unsigned long long magnitude = static_cast<unsigned long long>(value);
        AppendInteger(out, conversion, field, value < 0, value < 0 ? 0 - magnitude : magnitude);
        break;
    }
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
    default:
        AppendInteger(out, conversion, field, false, ReadUnsigned(args, conversion.length));
        break;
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
