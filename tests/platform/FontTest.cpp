// Fonts: sizes at the logical resolution, and which face really draws the Chinese glyphs.
#include "TestWindows.h"

namespace {

// Checks how a font's point size becomes a pixel height, and how a family is picked and a warning
// given when Song is asked for. Sizes come in tenths of a point at 96 dots per inch, so 120 is 12
// points and 12 * 96 / 72 gives 16 pixels. The two later tests look at the families: one asks
// which face draws a mixed string, the other passes in made-up lists of installed faces.
TEST(FontTest, PointSizesAreConvertedAtNinetySixDotsPerInch) {
    struct Case {
        int tenths;
        int pixels;
    };
    for (const Case c : {Case{120, 16}, Case{240, 32}, Case{90, 12}, Case{105, 14}}) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "宋体"));
        EXPECT_EQ(AfxTestFontPixelSize(&font), c.pixels) << c.tenths;
    }
}

TEST(FontTest, SongFaceStandsInForAMissingSimSun) {
    for (const char* face : {"宋体", "SimSun"}) {
        CFont font;
        font.CreatePointFont(120, face);
        EXPECT_EQ(AfxTestFamiliesThatDraw(&font, "请移动3步"), "AR PL UMing CN") << face;
    }
}

TEST(FontTest, FamiliesAreChosenBestFirstAndAWarningNamesThePackage) {
    struct Case {
        const char* name;
        std::vector<std::string> installed;
        std::vector<std::string> chinese;
        std::string first;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"real SimSun",
         {"DejaVu Sans", "宋体", "AR PL UMing CN"},
         {"宋体", "AR PL UMing CN"},
         "宋体",
         false},
        {"English name",
         {"SimSun", "AR PL UMing CN"},
         {"SimSun", "AR PL UMing CN"},
         "SimSun",
         false},
        {"UMing",
         {"DejaVu Sans", "AR PL UMing CN", "Droid Sans Fallback"},
         {"AR PL UMing CN", "Droid Sans Fallback"},
         "AR PL UMing CN",
         false},
        {"other Chinese face",
         {"DejaVu Sans", "Noto Sans CJK SC"},
         {"Noto Sans CJK SC"},
         "Noto Sans CJK SC",
         false},
        {"no Chinese face", {"DejaVu Sans"}, {}, "宋体", true},
    };
    // Set before the loop because a warning is recognised below by the package name in this text.
    AfxTestSetMissingFontAdvice("install the package fonts-arphic-uming");
    for (const Case& c : cases) {
        std::string warning;
        const std::vector<std::string> families =
            AfxTestChooseFontFamilies("宋体", c.installed, c.chinese, &warning);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(families.empty()) << c.name;
        EXPECT_EQ(families.front(), c.first) << c.name;
        // Compares both ways: a missing warning fails the last case, and a needless one fails the
        // others.
        EXPECT_EQ(warning.find("fonts-arphic-uming") != std::string::npos, c.warns) << c.name;
    }
}

} // namespace
