// Takes a picture of a window's client area at every pause of an animation, without waiting.
#pragma once

#include "ClientPicture.h"
#include "SleepWatch.h"

#include <vector>

class PauseCamera {
public:
    explicit PauseCamera(CWnd* pWnd)
        : m_watch([this, pWnd](int, DWORD) { m_pictures.push_back(GrabClient(pWnd)); }) {}

    const std::vector<ClientPicture>& Pictures() const { return m_pictures; }
    const std::vector<DWORD>& Pauses() const { return m_watch.Pauses(); }

private:
    std::vector<ClientPicture> m_pictures;
    SleepWatch m_watch;
};
