// The modal dialog: built from its template, run with its owner disabled, ended by its keys.
#include "TestResources.h"
#include "TestWindows.h"

namespace {

using Log = std::vector<std::string>;

TEST_F(FrameTest, EnterAndEscapeEndTheDialogWithTheOwnerDisabledMeanwhile) {
    struct Case {
        int key;
        INT_PTR result;
    };
    for (const Case c : {Case{IDOK, IDOK}, Case{IDCANCEL, IDCANCEL}}) {
        CDialog dialog(kDialogId);
        BOOL ownerEnabled = TRUE;
        AfxTestWhenModal([&] {
            ownerEnabled = frame->IsWindowEnabled();
            AfxTestTypeChar('x');
            AfxTestPressInModal(c.key);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_FALSE(ownerEnabled);
        EXPECT_TRUE(frame->IsWindowEnabled());
        EXPECT_FALSE(dialog.HasWindow());
    }
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), Log{}) << "no key reached the view while the dialog was open";
}

// Keys and a menu command typed straight after the key that opens a dialog wait in the queue
// behind it; they are taken while the dialog is open and its owner disabled.
TEST_F(FrameTest, InputTypedAheadOfADialogNeverReachesItsDisabledOwner) {
    CDialog dialog(kDialogId);
    view().onChar = [&](UINT nChar) {
        if (nChar == 'd') {
            AfxTestWhenModal([] { AfxTestPressInModal(IDCANCEL); });
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        }
    };
    AfxTestTypeChar('d');
    for (const UINT c : {' ', 'x', ' '}) {
        AfxTestTypeChar(c);
    }
    AfxTestChooseCommand(kFrameCommand);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), Log{"char 100"}) << "only the key that opened the dialog reached the owner";
    AfxTestTypeChar(' ');
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"char 100", "char 32"})) << "a key after the dialog reaches the view";
}

TEST_F(FrameTest, TheDialogTakesItsCaptionAndSizeFromTheTemplate) {
    CDialog dialog(kDialogId);
    AfxTestWindowInfo info;
    AfxTestWhenModal([&] {
        info = AfxTestDescribeWindow(&dialog);
        AfxTestPressInModal(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(info.caption, "关于 Zenkaro");
    EXPECT_TRUE(info.fixedSize);
    // The 9-point face is 12 pixels high with characters 6 wide: 235 × 55 units.
    EXPECT_EQ(info.width, 235 * 6 / 4);
    EXPECT_EQ(info.height, 55 * 12 / 8);
}

TEST_F(FrameTest, ClosingTheMainWindowEndsAnOpenDialog) {
    CDialog dialog(kDialogId);
    AfxTestWhenModal([&] {
        AfxMessage close;
        close.message = WM_CLOSE;
        frame->SendMessage(close);
    });
    const int before = CTestFrame::destroyed;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.HasWindow());
    EXPECT_EQ(CTestFrame::destroyed, before + 1);
    EXPECT_EQ(TestApp().m_pMainWnd, nullptr);
}

TEST_F(FrameTest, MissingTemplateFailsTheDialog) {
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(frame->IsWindowEnabled());
}

} // namespace
