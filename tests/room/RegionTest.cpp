// Regions against a set of pixels kept one by one: named cases, then long random runs.
#include "room/Region.h"

#include "TestRoom.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// The pixels from kLow to kHigh across and down, which every rectangle of the tests stays in.
constexpr int kLow = -4;
constexpr int kHigh = 28;
// 28 - (-4) = 32 pixels a side. kHigh is an edge and not a pixel: a rectangle may end at 28, but
// the last pixel is 27.
constexpr int kField = kHigh - kLow;

// One flag a pixel, row after row, all off at first like a new region. Pixel (2, 3) is found at (3
// + 4) * 32 + (2 + 4) = 230.
struct Pixels {
    std::array<bool, kField * kField> on{};

    bool at(int x, int y) const { return on[(y - kLow) * kField + (x - kLow)]; }
    void set(const RECT& r, bool value) {
        // A failed ASSERT returns from this function alone and leaves the model as it was. Empty
        // or reversed rectangles within the field pass it and then set no pixel.
        ASSERT_TRUE(r.left >= kLow && r.top >= kLow && r.right <= kHigh && r.bottom <= kHigh);
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                on[(y - kLow) * kField + (x - kLow)] = value;
            }
        }
    }
};

// The region holds exactly the model's pixels, in rectangles that do not overlap, and its
// bounds are the model's.
void expectSame(const AfxRegion& region, const Pixels& model, const std::string& what) {
    RECT bounds{};
    bool any = false;
    for (int y = kLow; y < kHigh; ++y) {
        for (int x = kLow; x < kHigh; ++x) {
            const bool on = model.at(x, y);
            // Fatal, so a wrong region is reported at its first wrong pixel and not up to 1024
            // times.
            ASSERT_EQ(region.contains(x, y), on) << what << ": pixel " << x << "," << y;
            if (on) {
                bounds = any ? AfxUniteRects(bounds, RECT{x, y, x + 1, y + 1})
                             : RECT{x, y, x + 1, y + 1};
                any = true;
            }
        }
    }
    EXPECT_EQ(region.isEmpty(), !any) << what;
    // With no pixel on, bounds is still all zeros, so an empty region must answer {0, 0, 0, 0}.
    EXPECT_EQ(region.bounds(), bounds) << what;
    const std::vector<RECT>& rects = region.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_FALSE(AfxIsRectEmpty(rects[i])) << what << ": rectangle " << i;
        // contains() gives the same answer for a pixel held twice, so only this comparison of each
        // pair finds an overlap. Rectangles that merely touch have an empty intersection and pass.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_TRUE(AfxIsRectEmpty(AfxIntersectRects(rects[i], rects[j])))
                << what << ": rectangles " << i << " and " << j << " overlap";
        }
    }
}

struct Step {
    bool unite; // otherwise subtract
    RECT rect;
};

} // namespace

TEST(Region, NamedCases) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each list runs on a new region and is compared after its last step. "A corner off, then
    // back" ends with 84 pixels: 100, less the 25 of the corner, plus the 9 of {4, 4, 8, 8} that
    // were missing.
    const Case cases[] = {
        {"empty", {}},
        {"one rectangle", {{true, {2, 3, 10, 8}}}},
        {"an empty rectangle adds nothing", {{true, {5, 5, 5, 9}}, {true, {4, 4, 2, 9}}}},
        {"two apart", {{true, {0, 0, 4, 4}}, {true, {10, 10, 14, 14}}}},
        {"two overlapping", {{true, {0, 0, 10, 10}}, {true, {5, 5, 15, 15}}}},
        {"one inside the other", {{true, {0, 0, 20, 20}}, {true, {5, 5, 10, 10}}}},
        {"the same twice", {{true, {1, 1, 9, 9}}, {true, {1, 1, 9, 9}}}},
        {"a hole in the middle", {{true, {0, 0, 20, 20}}, {false, {5, 5, 15, 15}}}},
        {"the left half away", {{true, {0, 0, 20, 20}}, {false, {0, 0, 10, 20}}}},
        {"all away in two halves",
         {{true, {0, 0, 20, 20}}, {false, {0, 0, 10, 20}}, {false, {10, 0, 20, 20}}}},
        {"a subtraction larger than all", {{true, {3, 3, 9, 9}}, {false, {0, 0, 24, 24}}}},
        {"a subtraction elsewhere", {{true, {3, 3, 9, 9}}, {false, {12, 12, 20, 20}}}},
        {"a corner off, then back",
         {{true, {0, 0, 10, 10}}, {false, {5, 5, 12, 12}}, {true, {4, 4, 8, 8}}}},
        {"across the origin", {{true, {-4, -4, 6, 6}}, {false, {-2, 2, 27, 3}}}},
    };
    for (const Case& c : cases) {
        AfxRegion region;
        Pixels model;
        for (const Step& step : c.steps) {
            if (step.unite) {
                region.unite(step.rect);
            } else {
                region.subtract(step.rect);
            }
            model.set(step.rect, step.unite);
        }
        expectSame(region, model, c.name);
    }
}

TEST(Region, RandomUnionsAndSubtractionsAgreeWithPixels) {
    // The fixed seed gives the same rectangles on each run with the same library, so a failing run
    // and step can be found again.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> coordinate(kLow, kHigh);
    std::bernoulli_distribution unite(0.6);
    for (int run = 0; run < 200; ++run) {
        AfxRegion region;
        Pixels model;
        for (int step = 0; step < 12; ++step) {
            int x1 = coordinate(random), x2 = coordinate(random);
            int y1 = coordinate(random), y2 = coordinate(random);
            // Sorted edges never give a reversed rectangle, but two equal draws give an empty one,
            // which must change nothing.
            const RECT rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
            const bool adds = unite(random);
            if (adds) {
                region.unite(rect);
            } else {
                region.subtract(rect);
            }
            model.set(rect, adds);
            expectSame(region, model,
                       "run " + std::to_string(run) + ", step " + std::to_string(step));
            // The ASSERT in expectSame leaves only that function. Without this check the remaining
            // steps would go on comparing a region already known to be wrong.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(Region, ConstructedFromARectangleHoldsIt) {
    const AfxRegion region(RECT{1, 2, 3, 4});
    ASSERT_EQ(region.rects().size(), 1u);
    EXPECT_EQ(region.rects()[0], (RECT{1, 2, 3, 4}));
    EXPECT_TRUE(AfxRegion(RECT{3, 3, 3, 8}).isEmpty());
}

TEST(Rects, UniteAndIntersect) {
    EXPECT_EQ(AfxUniteRects(RECT{}, RECT{1, 1, 2, 2}), (RECT{1, 1, 2, 2}));
    EXPECT_EQ(AfxUniteRects(RECT{0, 0, 2, 2}, RECT{5, 5, 6, 7}), (RECT{0, 0, 6, 7}));
    EXPECT_EQ(AfxIntersectRects(RECT{0, 0, 4, 4}, RECT{2, 2, 6, 6}), (RECT{2, 2, 4, 4}));
    // The right edge 4 is outside the first rectangle, so the two share no pixel, and the answer
    // is all zeros and not {4, 0, 4, 4}.
    EXPECT_EQ(AfxIntersectRects(RECT{0, 0, 4, 4}, RECT{4, 0, 6, 6}), RECT{});
    EXPECT_TRUE(AfxIsRectEmpty(RECT{2, 2, 2, 5}));
}
