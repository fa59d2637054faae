// The console of the process that started the program, and a message box where there is none.
#pragma once

#include <string_view>

// Gives the program the starting process's console for its standard output and error when they
// lead nowhere, as a program of the GUI subsystem has them; leaves them alone when they lead to a
// console, a pipe or a file.
void AfxAttachStartingConsole();

enum class AfxStandardStream { Output, Error };
// Whether the stream leads to a console, a pipe or a file.
bool AfxStreamLeadsSomewhere(AfxStandardStream stream);
// Writes the UTF-8 text to the console the stream leads to, in UTF-16, so that the Chinese shows
// whatever the console's code page; says false when the stream leads elsewhere, having written
// nothing, or when the console did not take it all.
bool AfxWriteToConsole(AfxStandardStream stream, std::string_view text);
// The code page of the command line as the C run-time hands it over: the ANSI one.
unsigned AfxCommandLineCodePage();

// What a message box says: a problem that ends the program, or the answer it was asked for.
enum class AfxMessageKind { Problem, Answer };
// Shows the UTF-8 text in a message box of the program's caption and waits until it is closed.
void AfxShowMessageBox(std::string_view text, AfxMessageKind kind);
