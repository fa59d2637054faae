// The limits of the process that a run needs: file descriptors and address space. Each check is
// empty when the limit is high enough; otherwise it is one line saying how much a run needs, how
// little it may have, and how to raise it.
#pragma once

#include <QString>

// Raises the program's own limit of descriptors, up to the one it may not pass, when it must.
QString AfxCheckDescriptorLimit();

QString AfxCheckAddressSpace();
