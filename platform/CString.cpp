// Formatting for CString.
#include "CString.h"

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The text is built before m_str changes, so arguments may point into it.
    m_str = FormatText(format, args);
    va_end(args);
}
