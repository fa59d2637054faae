// Fonts by face name and pixel size, with a Simplified Chinese face standing in for a missing one.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// What the program tells its user to install when no font with Simplified Chinese is found, for
// the one warning given then; empty for none.
void AfxSetMissingFontAdvice(const char* advice);

// The families to ask for, best first, of those installed: the face named and its other name,
// AR PL UMing CN, then every installed face with Simplified Chinese. When none of them covers
// Simplified Chinese, *warning says so, with the program's advice (AfxSetMissingFontAdvice).
QStringList AfxChooseFamilies(const QString& face, const QStringList& installed,
                              const QStringList& chinese, QString* warning);

// A font in the named face at a pixel size, aliased, falling back as AfxChooseFamilies does;
// the first time no Chinese face is found a warning goes to the standard error.
QFont AfxMakeFont(const QString& face, int pixelSize);

// The families that actually drew the text when laid out in the font, joined by ", ".
QString AfxFamiliesThatDraw(const QFont& font, const QString& text);
