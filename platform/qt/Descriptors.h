// The process's file descriptors: the three standard ones kept open, and enough for a run.
#pragma once

#include <QString>

// Opens on /dev/null each of standard input, output and error that the program was started
// without. Otherwise the next file the program opens, the display connection among them, would
// take the closed one's number, and a line meant for standard error would be written into it.
void AfxKeepStandardDescriptorsOpen();

// Makes sure that the program can open the descriptors a run needs, raising its own limit up to
// the one it may not pass when it must. Empty when it can; otherwise one line saying how many it
// needs and how few it may have.
QString AfxCheckDescriptorLimit();
