// What assistive technology hears of a screen: the texts its paint wrote, once per screen.
#include "TrickView.h"

#include <string>

// A repaint of the same screen, as when the window is uncovered, says nothing again; the title
// screen's words are part of its picture, so nothing is written and nothing is said there.
void CTrickView::AnnounceScreen() {
    if (m_astrScreenTexts.empty() || m_trick.m_nScreen == m_nAnnouncedScreen)
        return;
    std::string spoken;
    for (const CString& text : m_astrScreenTexts) {
        if (!spoken.empty())
            spoken += '\n';
        spoken += text.str();
    }
    AnnounceText(spoken.c_str());
    m_nAnnouncedScreen = m_trick.m_nScreen;
}
