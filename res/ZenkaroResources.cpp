// Assembles the resource table from the menu, dialog and string sources and the embedded files.
#include "ZenkaroResources.h"

#include "ResourceParts.h"

const AfxResourceTable& ZenkaroResources() {
    static const AfxBinaryResource bitmaps[] = {{IDB_TITLE, titlePictureFile()}};
    static const AfxBinaryResource icons[] = {{IDR_MAINFRAME, iconFile()}};
    static const AfxResourceTable table{menuResources(), dialogResources(), stringResources(),
                                        bitmaps, icons};
    return table;
}
