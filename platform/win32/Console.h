// The console of the process that started the program, and a message box where there is none.
#pragma once

#include <string_view>

// Opens standard output and error on the starting process's console when they lead nowhere, as
// a program of the GUI subsystem has them; leaves them alone when they lead to a console, a pipe
// or a file.
void AfxAttachStartingConsole();
// Whether standard error leads to a console, a pipe or a file.
bool AfxStandardErrorLeadsSomewhere();
// The code page that standard output and error are written in: the console's own, or UTF-8 for
// a pipe or a file.
unsigned AfxStandardCodePage();
// The code page of the command line as the C run-time hands it over: the ANSI one.
unsigned AfxCommandLineCodePage();
// Shows the UTF-8 line in a message box and waits until it is closed.
void AfxShowMessageBox(std::string_view line);
