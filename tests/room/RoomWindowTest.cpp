// The windows' bookkeeping that every room shares: the region waiting for a repaint and its
// erasing, validating part of it, paints, presenting, the tree and the live list.
#include "TestRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = AfxWindowKind;

// Every test starts and ends with no window and no event.
class RoomWindowTest : public testing::Test {
protected:
    // The live list and the event queue are shared by the whole process, so a window left by an
    // earlier test would upset the order and counts checked here. The fatal ASSERT keeps the
    // test's body from running then.
    void SetUp() override {
        ASSERT_TRUE(AfxRoomWindow::liveWindows().empty());
        TestTakeEvents();
    }
    // The windows are locals of the test's body and are destroyed before this runs, so the list
    // must be empty again.
    void TearDown() override {
        EXPECT_TRUE(AfxRoomWindow::liveWindows().empty());
        TestTakeEvents();
    }
};

// What a paint of the window would take: the pixels of the client area in it, as a picture of
// '#' for waiting and '.' for not, one row a line, and whether it would erase. The region stays
// waiting: it is taken and put back.
struct Waiting {
    std::string picture;
    bool erase = false;
};

// Every row ends in a newline, the last too: a client area of 4 × 3 gives 3 × 5 = 15 characters.
// What lies outside the client area does not show in the picture.
std::string pictureOf(const AfxRegion& region, const RECT& client) {
    std::string picture;
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x) {
            picture += region.contains(x, y) ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

// beginPaint takes the region and the erase flag out of the window, so nothing waits after this
// call unless something is invalidated anew. The loop over AfxWindowToPaint comes to its end
// because of that. endPaint closes the pair, and it also presents what was drawn.
Waiting takePaint(TestWindow& window) {
    Waiting waiting;
    const AfxRegion region = window.beginPaint(&waiting.erase);
    waiting.picture = pictureOf(region, window.clientRect());
    window.endPaint();
    return waiting;
}

// A call on the window's region: invalidate with or without erasing, or validate; no rectangle
// stands for all of the client area.
struct Call {
    enum What { Invalidate, InvalidateErasing, Validate } what;
    std::optional<RECT> rect;
};

void apply(TestWindow& window, const Call& call) {
    // Points into the call itself, so it is good only while the call lives. Null is how the window
    // is told to take all of its client area.
    const RECT* rect = call.rect ? &*call.rect : nullptr;
    switch (call.what) {
    case Call::Invalidate:
        window.invalidate(rect, false);
        break;
    case Call::InvalidateErasing:
        window.invalidate(rect, true);
        break;
    case Call::Validate:
        window.validate(rect);
        break;
    }
}

} // namespace

// A client area of 4 × 3 pixels makes each case's region a small picture.
TEST_F(RoomWindowTest, InvalidateAndValidateAsGdiDoes) {
    struct Case {
        const char* name;
        std::vector<Call> calls;
        const char* picture; // what a paint then takes
        bool erase;
    };
    const std::nullopt_t all = std::nullopt;
    // The erase flag belongs to the whole waiting region and not to its parts: one erasing
    // invalidation sets it for all, and it lasts while any pixel waits. A validate that leaves
    // nothing clears it, so a later plain invalidate does not erase. For the cut, {-5, 2, 2, 9} on
    // 4 × 3 pixels becomes {0, 2, 2, 3}, the first two pixels of the last row.
    const Case cases[] = {
        {"nothing waits at first", {}, "....\n....\n....\n", false},
        {"all of it", {{Call::Invalidate, all}}, "####\n####\n####\n", false},
        {"all of it, erasing", {{Call::InvalidateErasing, all}}, "####\n####\n####\n", true},
        {"a rectangle", {{Call::Invalidate, RECT{1, 1, 3, 2}}}, "....\n.##.\n....\n", false},
        {"cut to the client area",
         {{Call::Invalidate, RECT{-5, 2, 2, 9}}},
         "....\n....\n##..\n",
         false},
        {"two rectangles are their union, not their bounds",
         {{Call::Invalidate, RECT{0, 0, 1, 1}}, {Call::Invalidate, RECT{3, 2, 4, 3}}},
         "#...\n....\n...#\n",
         false},
        {"erasing is wanted when any invalidation asked for it",
         {{Call::Invalidate, RECT{0, 0, 2, 1}},
          {Call::InvalidateErasing, RECT{2, 2, 4, 3}},
          {Call::Invalidate, RECT{1, 1, 2, 2}}},
         "##..\n.#..\n..##\n",
         true},
        {"a partial validate leaves the rest waiting",
         {{Call::Invalidate, all}, {Call::Validate, RECT{0, 0, 2, 3}}},
         "..##\n..##\n..##\n",
         false},
        {"a hole validated in the middle",
         {{Call::InvalidateErasing, all}, {Call::Validate, RECT{1, 1, 3, 2}}},
         "####\n#..#\n####\n",
         true},
        {"validating in two halves leaves nothing, nor erasing",
         {{Call::InvalidateErasing, all},
          {Call::Validate, RECT{0, 0, 2, 3}},
          {Call::Validate, RECT{2, 0, 4, 3}}},
         "....\n....\n....\n",
         false},
        {"validating beyond what waits leaves nothing, nor erasing",
         {{Call::InvalidateErasing, RECT{1, 1, 2, 2}}, {Call::Validate, RECT{0, 0, 3, 3}}},
         "....\n....\n....\n",
         false},
        {"validating elsewhere changes nothing",
         {{Call::InvalidateErasing, RECT{0, 0, 1, 1}}, {Call::Validate, RECT{2, 2, 4, 3}}},
         "#...\n....\n....\n",
         true},
        {"validating all, then invalidating without erasing",
         {{Call::InvalidateErasing, all}, {Call::Validate, all}, {Call::Invalidate, all}},
         "####\n####\n####\n",
         false},
        {"invalidating again after a partial validate",
         {{Call::Invalidate, all},
          {Call::Validate, RECT{0, 0, 4, 2}},
          {Call::Invalidate, RECT{0, 0, 1, 1}}},
         "#...\n....\n####\n",
         false},
    };
    for (const Case& c : cases) {
        TestWindow view(Kind::Child, nullptr, 4, 3);
        for (const Call& call : c.calls) {
            apply(view, call);
        }
        // needsPaint must agree with the picture, and it has to be asked before takePaint, which
        // empties the region.
        const bool waits = std::string(c.picture).find('#') != std::string::npos;
        EXPECT_EQ(view.needsPaint(), waits) << c.name;
        const Waiting waiting = takePaint(view);
        EXPECT_EQ(waiting.picture, c.picture) << c.name;
        EXPECT_EQ(waiting.erase, c.erase) << c.name;
        EXPECT_FALSE(view.needsPaint()) << c.name << ": the paint took it all";
    }
}

TEST_F(RoomWindowTest, OnlyAVisibleWindowWithASurfaceNeedsPainting) {
    TestWindow frame(Kind::Frame);
    frame.invalidate(nullptr, true);
    EXPECT_FALSE(frame.needsPaint()) << "a frame has no surface and takes no region";
    TestWindow view(Kind::Child, &frame);
    view.invalidate(nullptr, false);
    EXPECT_TRUE(view.needsPaint());
    // The view's own flag stays set; its isVisible turns false because it asks every window above
    // it as well.
    frame.hide();
    EXPECT_FALSE(view.needsPaint()) << "the view is hidden with its frame";
    frame.show();
    EXPECT_TRUE(view.needsPaint()) << "what waited still waits";
}

TEST_F(RoomWindowTest, InvalidatingWhilePaintingBringsAnotherPaint) {
    TestWindow view(Kind::Child);
    view.invalidate(nullptr, true);
    bool erase = false;
    const AfxRegion region = view.beginPaint(&erase);
    EXPECT_TRUE(erase);
    EXPECT_EQ(region.bounds(), (RECT{0, 0, 100, 80}));
    EXPECT_EQ(view.paintsPrepared(), 1);
    EXPECT_TRUE(view.isPainting());
    EXPECT_FALSE(view.needsPaint()) << "the paint took the region as it began";
    // Falls between beginPaint and endPaint, so it goes into a fresh region and not into the one
    // already handed out. endPaint must not clear it, or the change would never be painted.
    view.invalidate(nullptr, false);
    EXPECT_TRUE(view.needsPaint());
    view.endPaint();
    EXPECT_FALSE(view.isPainting());
    const Waiting next = takePaint(view);
    // The erasing asked for at the start went with the first paint; the second invalidation did
    // not ask for it.
    EXPECT_EQ(next.erase, false);
}

TEST_F(RoomWindowTest, ANewSurfaceWaitsWhollyToBeErased) {
    TestWindow frame(Kind::Frame);
    TestWindow view(Kind::Child, &frame, 4, 3);
    // No invalidate is called here: the new surface alone makes the view wait. Its size is 13 - 10
    // by 12 - 10, so 3 × 2 pixels, and the picture starts at the client area's own origin, not at
    // 10, 10.
    view.place(RECT{10, 10, 13, 12});
    const Waiting waiting = takePaint(view);
    EXPECT_EQ(waiting.picture, "###\n###\n");
    EXPECT_TRUE(waiting.erase);
}

TEST_F(RoomWindowTest, PaintsOpenAndCloseInPairs) {
    TestWindow view(Kind::Child);
    bool erase = false;
    view.beginPaint(&erase);
    view.beginPaint(&erase);
    // Closes the inner paint only. Paints are counted, so the window is painting until as many
    // have ended as began.
    view.endPaint();
    EXPECT_TRUE(view.isPainting());
    view.endPaint();
    EXPECT_FALSE(view.isPainting());
}

TEST_F(RoomWindowTest, PresentShowsWhatWasDrawnOnceAndCutToTheSurface) {
    TestWindow view(Kind::Child, nullptr, 50, 40);
    view.present();
    EXPECT_TRUE(view.shown().empty()) << "nothing drawn, nothing shown";
    view.noteDrawn(RECT{10, 10, 20, 20});
    view.noteDrawn(RECT{30, 5, 60, 12});
    // Each rectangle is cut to the surface before it joins the others. This one is cut to nothing;
    // joined uncut, it would stretch the area down to the surface's bottom edge, 40, in place of
    // 20.
    view.noteDrawn(RECT{70, 70, 80, 80}); // off the surface
    view.present();
    ASSERT_EQ(view.shown().size(), 1u);
    // One rectangle around both drawings: {10, 10, 20, 20} and {30, 5, 60, 12} are bounded by {10,
    // 5, 60, 20}, and the surface's width of 50 cuts the right edge.
    EXPECT_EQ(view.shown()[0], (RECT{10, 5, 50, 20}));
    view.present();
    EXPECT_EQ(view.shown().size(), 1u) << "shown once";
}

TEST_F(RoomWindowTest, AHiddenWindowShowsWhatWasDrawnOnceVisibleAgain) {
    TestWindow view(Kind::Child);
    view.hide();
    view.noteDrawn(RECT{1, 1, 2, 2});
    // A present while hidden shows nothing, but it must keep the note of what was drawn, or the
    // later present would have nothing to show.
    view.present();
    EXPECT_TRUE(view.shown().empty());
    view.show();
    view.present();
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0], (RECT{1, 1, 2, 2}));
}

TEST_F(RoomWindowTest, TheEndOfAPaintPresents) {
    TestWindow view(Kind::Child);
    bool erase = false;
    view.beginPaint(&erase);
    view.noteDrawn(RECT{0, 0, 5, 5});
    // Nobody calls present here; endPaint does it, so a painter need only note what it drew.
    view.endPaint();
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0], (RECT{0, 0, 5, 5}));
}

TEST_F(RoomWindowTest, PresentAllShowsEveryWindow) {
    TestWindow first(Kind::Child);
    TestWindow second(Kind::Child);
    TestWindow untouched(Kind::Child);
    first.noteDrawn(RECT{0, 0, 1, 1});
    second.noteDrawn(RECT{2, 2, 3, 3});
    AfxPresentAll();
    EXPECT_EQ(first.shown().size(), 1u);
    EXPECT_EQ(second.shown().size(), 1u);
    EXPECT_TRUE(untouched.shown().empty());
}

// Two frames, each with a view; the first's view has a pane of its own. The second frame's view
// waits already in one corner, without erasing.
TEST_F(RoomWindowTest, InvalidateTreeTakesInEveryWindowBelow) {
    struct Case {
        const char* name;
        int root; // 0 first frame, 1 its view, 2 the pane, 3 second frame, 4 its view
        bool erase;
        std::vector<int> wholly; // the windows with a surface that then wait all over
    };
    const Case cases[] = {
        {"the first frame", 0, true, {1, 2}}, {"the first view", 1, false, {1, 2}},
        {"the pane", 2, true, {2}},           {"the second frame", 3, true, {4}},
        {"the second view", 4, false, {4}},
    };
    for (const Case& c : cases) {
        TestWindow frame(Kind::Frame);
        TestWindow view(Kind::Child, &frame, 3, 2);
        TestWindow pane(Kind::Child, &view, 3, 2);
        TestWindow other(Kind::Frame);
        TestWindow otherView(Kind::Child, &other, 3, 2);
        // The order must match the numbers in Case, since root and wholly index this array.
        TestWindow* windows[] = {&frame, &view, &pane, &other, &otherView};
        const RECT corner{0, 0, 1, 1};
        // A mark to tell the two trees apart: it must survive untouched when the first frame's
        // tree is invalidated, and be swallowed, with the erase flag of the call, when its own is.
        otherView.invalidate(&corner, false);
        windows[c.root]->invalidateTree(c.erase);
        for (int i = 0; i < 5; ++i) {
            const bool wholly = std::find(c.wholly.begin(), c.wholly.end(), i) != c.wholly.end();
            // The frames are painted too, to prove that they took nothing. They keep the default
            // size, so their picture is only searched for '#' and not compared with a small one.
            const Waiting waiting = takePaint(*windows[i]);
            if (wholly) {
                EXPECT_EQ(waiting.picture, "###\n###\n") << c.name << ": window " << i;
                EXPECT_EQ(waiting.erase, c.erase) << c.name << ": window " << i;
            } else if (i == 4) {
                EXPECT_EQ(waiting.picture, "#..\n...\n") << c.name << ": the corner alone";
                EXPECT_FALSE(waiting.erase) << c.name;
            } else {
                EXPECT_EQ(waiting.picture.find('#'), std::string::npos)
                    << c.name << ": window " << i;
            }
        }
    }
}

TEST_F(RoomWindowTest, ShowingActivatesATopLevelWindowAndRepaintsItsTreeErasing) {
    struct Case {
        const char* name;
        int shown;      // 0 the frame, 1 its view, 2 the dialog
        bool activated; // the window shown
        bool viewWaits; // the frame's view, wholly and erasing
        bool paneWaits; // the dialog's pane, the same
    };
    const Case cases[] = {
        {"the frame", 0, true, true, false},
        {"its view", 1, false, true, false},
        {"the dialog", 2, true, false, true},
    };
    for (const Case& c : cases) {
        TestWindow frame(Kind::Frame);
        TestWindow view(Kind::Child, &frame, 2, 1);
        TestWindow dialog(Kind::Dialog);
        TestWindow pane(Kind::Child, &dialog, 2, 1);
        TestWindow* windows[] = {&frame, &view, &dialog};
        // Hidden first, since a TestWindow starts out visible.
        windows[c.shown]->hide();
        windows[c.shown]->show();
        EXPECT_TRUE(windows[c.shown]->isVisible()) << c.name;
        // Counts the calls of bringForward, which show makes for a frame or a dialog but not for a
        // child.
        EXPECT_EQ(windows[c.shown]->activations(), c.activated ? 1 : 0) << c.name;
        const Waiting viewPaint = takePaint(view);
        // The tree that was not shown must stay as it was: showing the dialog leaves the frame's
        // view with nothing waiting, and the other way round.
        EXPECT_EQ(viewPaint.picture, c.viewWaits ? "##\n" : "..\n") << c.name;
        EXPECT_EQ(viewPaint.erase, c.viewWaits) << c.name;
        const Waiting panePaint = takePaint(pane);
        EXPECT_EQ(panePaint.picture, c.paneWaits ? "##\n" : "..\n") << c.name;
        EXPECT_EQ(panePaint.erase, c.paneWaits) << c.name;
    }
}

// The owner of a modal dialog is disabled while the dialog is up: nothing may bring it to the
// front or give it the keyboard then, whichever room it is in.
TEST_F(RoomWindowTest, OnlyAnEnabledWindowIsBroughtForward) {
    TestWindow frame(Kind::Frame);
    frame.setEnabled(false);
    // Both ways forward are tried while the window is disabled, activate directly and show after a
    // hide, and neither may count.
    frame.activate();
    frame.hide();
    frame.show();
    EXPECT_EQ(frame.activations(), 0) << "a disabled window was brought forward";
    frame.setEnabled(true);
    frame.activate();
    // One and not more: the requests made while it was disabled were dropped, not saved up for
    // when it is enabled.
    EXPECT_EQ(frame.activations(), 1) << "an enabled window was not brought forward";
}

// AfxWindowToPaint takes the first visible window that waits, in the order they were made.
TEST_F(RoomWindowTest, WindowToPaintIsTheFirstMadeThatWaits) {
    struct Case {
        const char* name;
        std::vector<bool> waits;   // of three views, made in order
        std::vector<bool> visible; // of the same
        std::vector<int> order;    // the views painted, one after the other, until none waits
    };
    const Case cases[] = {
        {"none waits", {false, false, false}, {true, true, true}, {}},
        {"all wait", {true, true, true}, {true, true, true}, {0, 1, 2}},
        {"the last alone", {false, false, true}, {true, true, true}, {2}},
        {"a hidden one is passed over", {true, true, true}, {false, true, true}, {1, 2}},
        {"the first and last", {true, false, true}, {true, true, true}, {0, 2}},
    };
    for (const Case& c : cases) {
        // Held by pointer because the live list keeps the windows' addresses, which must not
        // change as the vector grows.
        std::vector<std::unique_ptr<TestWindow>> views;
        for (int i = 0; i < 3; ++i) {
            views.push_back(std::make_unique<TestWindow>(Kind::Child));
            if (c.waits[i]) {
                views.back()->invalidate(nullptr, false);
            }
            if (!c.visible[i]) {
                // Hidden after it was invalidated, so its region still waits. AfxWindowToPaint
                // must pass over it and in the end answer null although that region is there.
                views.back()->hide();
            }
        }
        std::vector<int> order;
        while (AfxPlatformWindow* next = AfxWindowToPaint()) {
            int index = -1;
            for (int i = 0; i < 3; ++i) {
                if (views[i].get() == next) {
                    index = i;
                }
            }
            // Stops the test before the index is used if the window found is none of the three.
            ASSERT_GE(index, 0) << c.name;
            order.push_back(index);
            // Empties the window's region; without this the same window would be found again on
            // the next turn.
            takePaint(*views[index]);
            // Three views can give three paints at most, so a fourth means that a painted window
            // still waits. The ASSERT ends what would otherwise be an endless loop.
            ASSERT_LE(order.size(), 3u) << c.name;
        }
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST_F(RoomWindowTest, WindowsAreListedInTheOrderTheyWereMadeUntilTheyGo) {
    auto first = std::make_unique<TestWindow>(Kind::Frame);
    auto second = std::make_unique<TestWindow>(Kind::Child, first.get());
    auto third = std::make_unique<TestWindow>(Kind::Dialog);
    EXPECT_EQ(AfxRoomWindow::liveWindows(),
              (std::vector<AfxRoomWindow*>{first.get(), second.get(), third.get()}));
    // The middle one goes, so the others must close up and keep their order.
    second.reset();
    EXPECT_EQ(AfxRoomWindow::liveWindows(),
              (std::vector<AfxRoomWindow*>{first.get(), third.get()}));
    EXPECT_EQ(AfxRoomWindow::findLive<TestWindow>(
                  [](const TestWindow& w) { return w.kind() == Kind::Dialog; }),
              third.get());
    EXPECT_EQ(AfxRoomWindow::findLive<TestWindow>(
                  [](const TestWindow& w) { return w.kind() == Kind::Child; }),
              nullptr);
}

TEST_F(RoomWindowTest, AWindowThatGoesLeavesItsChildrenStandingAlone) {
    auto frame = std::make_unique<TestWindow>(Kind::Frame);
    TestWindow view(Kind::Child, frame.get());
    TestWindow pane(Kind::Child, &view);
    frame->hide();
    EXPECT_FALSE(view.isVisible());
    // The frame has to tell the view that it is going. isVisible walks up through parent(), so an
    // old pointer left in the view would lead it into a destroyed window.
    frame.reset();
    EXPECT_EQ(view.parent(), nullptr);
    EXPECT_EQ(pane.parent(), &view) << "only the children of the window that went";
    EXPECT_TRUE(view.isVisible()) << "no hidden parent any more";
    // The two that are left must still work as a tree of their own, with the view now at its top.
    view.invalidate(nullptr, false);
    pane.invalidateTree(false);
    EXPECT_TRUE(view.needsPaint());
}

TEST_F(RoomWindowTest, AWindowThatGoesTakesItsWaitingEventsWithIt) {
    TestWindow stays(Kind::Frame);
    auto goes = std::make_unique<TestWindow>(Kind::Frame);
    // The events of the window that goes lie on both sides of the one that stays, so they must be
    // picked out by target; dropping only the oldest or the newest would leave one behind.
    AfxPostCommand(goes.get(), 1);
    AfxPostCommand(&stays, 2);
    AfxPostClose(goes.get());
    goes.reset();
    const std::vector<TestEvent> taken = TestTakeEvents();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].target, &stays);
    EXPECT_EQ(taken[0].event.nID, 2u);
}
