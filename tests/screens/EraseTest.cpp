// The background erase fills the whole client area through the view's message map.
#include "ClientPicture.h"
#include "Colours.h"
#include "RunningTrick.h"

#include <gtest/gtest.h>

TEST(Erase, FillsTheWholeClientArea) {
    RunningTrick run;
    CTrickView& view = run.View();
    {
        CClientDC dc(&view);
        CBrush sentinel(RGB(200, 0, 200));
        CRect client;
        view.GetClientRect(&client);
        dc.FillRect(&client, &sentinel);
        AfxMessage erase;
        erase.message = WM_ERASEBKGND;
        erase.pDC = &dc;
        EXPECT_NE(view.SendMessage(erase), 0);
    }
    // The screen shows what the context drew once the context is released.
    const ClientPicture picture = GrabClient(&view);
    EXPECT_TRUE(picture.AllOf(RECT{0, 0, picture.width, picture.height}, kBackground));
}
