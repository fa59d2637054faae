// The terminal: text read from and written to it in the locale's encoding, and the program's own
// lines on standard error, which never hold the program up.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstddef>

// Takes the locale from the environment (LC_ALL, LC_CTYPE, LANG), as the application object
// would later; the command line is read and answered before that object exists.
void AfxUseTerminalLocale();

// Text as the terminal's encoding writes it, and back. Qt reads and writes UTF-8 whatever the
// locale says; a locale of another encoding, such as zh_CN.GB18030, gets its own. A byte that
// does not belong to the encoding reads as U+FFFD; a character the encoding lacks is written as
// the closest it has, or '?'.
QString AfxFromTerminal(const char* text);
QByteArray AfxToTerminal(const QString& text);

// Writes the line and a newline on standard error. A pipe or socket that nobody reads is given a
// moment to take it; after that the line is dropped, and so is every later one, so that the
// program goes on, or ends, as it would have.
void AfxSayLine(const QString& line);
// The same for a line already in the terminal's encoding and ending in its newline, which asks
// for no memory on the way: for when memory has run out.
void AfxSayTerminalLine(const QByteArray& bytes);
