// The terminal (room/Terminal.h) in Qt's text types, for the lines the Qt room writes and for text
// it reads from the environment.
#pragma once

#include "room/Terminal.h"

#include <QByteArray>
#include <QString>

QString AfxFromTerminal(const char* text);
QByteArray AfxToTerminal(const QString& text);
void AfxSayLine(const QString& line);
