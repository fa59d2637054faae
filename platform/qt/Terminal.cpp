// The terminal in Qt's text types: QString holds the UTF-8 the terminal's functions read and write.
#include "qt/Terminal.h"

QString AfxFromTerminal(const char* text) {
    return QString::fromStdString(AfxUtf8FromTerminal(text));
}

QByteArray AfxToTerminal(const QString& text) {
    return QByteArray::fromStdString(AfxTerminalFromUtf8(text.toStdString()));
}

void AfxSayLine(const QString& line) {
    AfxSayLine(std::string_view(line.toStdString()));
}
