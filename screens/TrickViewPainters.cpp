// The screens of the view: the paint that the screen counter selects, each screen's painter, and
// what is said of a screen once it is painted.
#include "Animations.h"
#include "Colours.h"
#include "Fonts.h"
#include "Geometry.h"
#include "ResourceIds.h"
#include "TextWriter.h"
#include "TrickView.h"

#include <array>
#include <string>

namespace {
// What the title picture says, for those who cannot see it: the program's name, the introduction
// to the trick, the line that gets the hands ready and the invitation to begin, each part whole
// where the picture breaks it into lines.
constexpr std::array<const char*, 4> kTitleWords = {
    "Zenkaro",
    "这是一个用九节火车车厢表演的小魔术。屏幕上会出现九张车厢的卡片，请您在心里选定其中一节，"
    "把手指轻轻放在它的卡片上。然后请按照我的提示，沿上下或左右方向把手指移动相应的步数。"
    "每移动一次，我都能猜出您的手指不在哪节车厢上，并把它移走。车厢越来越少，最后剩下的一节，"
    "就是您手指下的餐车。",
    "请暂时把右手从鼠标上移开，用左手按空格键",
    "准备好了吗？现在就按空格键开始表演吧",
};
} // namespace

// The paint of the view: the screen that the trick's phase names, drawn from the trick state. The
// announcement comes once the paint is over, so that it says what the screen now shows.
void CTrickView::OnPaint() {
    m_astrScreenTexts.clear();
    {
        CPaintDC dc(this);
        switch (PhaseOf(m_trick)) {
        case Phase::Title:
            PaintTitle(&dc);
            break;
        case Phase::MoveRules:
            PaintMoveRules(&dc);
            break;
        case Phase::Choice:
            PaintChoice(&dc);
            break;
        case Phase::Reveal:
            PaintReveal(&dc);
            break;
        case Phase::FirstStep:
        case Phase::Removal:
        case Phase::Arrival:
            PaintBoard(&dc);
            PaintStepTexts(&dc);
            break;
        case Phase::GameOver:
            PaintGameOver(&dc);
            break;
        }
    }
    AnnounceScreen();
}

// The title screen: the title picture copied unscaled to the top-left corner. The picture is loaded
// anew on every paint, so nothing outlives the paint. Its words are only pixels, so they are kept
// with the screen's texts as the picture's own.
void CTrickView::PaintTitle(CDC* pDC) {
    CBitmap picture;
    picture.LoadBitmap(IDB_TITLE);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = memory.SelectObject(&picture);
    pDC->BitBlt(kTitleRect.left, kTitleRect.top, kLayoutWidth, kLayoutHeight, &memory, 0, 0,
                SRCCOPY);
    memory.SelectObject(pOldBitmap);
    memory.DeleteDC();
    picture.DeleteObject();
    m_astrScreenTexts.assign(kTitleWords.begin(), kTitleWords.end());
}

namespace {
// The four card positions of the move-rules and choice screens, 1 to 4 row by row, reached from
// the first by moving it across, back and down, across.
std::array<RECT, kChoiceCount> ChoicePositions() {
    std::array<RECT, kChoiceCount> positions{};
    RECT rect = kFirstChoiceRect;
    positions[0] = rect;
    OffsetRect(&rect, kCellSize, 0);
    positions[1] = rect;
    OffsetRect(&rect, -kCellSize, kCellSize);
    positions[2] = rect;
    OffsetRect(&rect, kCellSize, 0);
    positions[3] = rect;
    return positions;
}

constexpr std::array<const char*, kChoiceCount> kCardNumbers = {"1", "2", "3", "4"};

constexpr std::array<const char*, kBandCount> kRulesTexts = {
    "如图所示，如果您的手指指向1号位置",
    "当要求您移动一次手指时",
    "您可以移动到2号或3号位置",
    "但不能移向4号位置",
    "即手指只可水平或垂直运动，不能斜线移动",
};

void DrawLine(CDC* pDC, POINT from, POINT to) {
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
}
} // namespace

// The move-rules screen: four numbered cards, the two allowed moves in green, the diagonal in red.
// The lines are drawn over the cards, and the texts last.
void CTrickView::PaintMoveRules(CDC* pDC) {
    std::array<RECT, kChoiceCount> positions = ChoicePositions();
    for (int p = 0; p < kChoiceCount; ++p)
        DrawCard(pDC, &positions[p], kCardNumbers[p]);

    CPen allowed;
    allowed.CreatePen(PS_SOLID, kRuleLineWidth, kAllowedMoveLine);
    CPen* pOldPen = pDC->SelectObject(&allowed);
    DrawLine(pDC, kRuleLineStart, kAllowedAcrossEnd);
    DrawLine(pDC, kRuleLineStart, kAllowedDownEnd);
    pDC->SelectObject(pOldPen);
    allowed.DeleteObject();

    CPen forbidden;
    forbidden.CreatePen(PS_SOLID, kRuleLineWidth, kForbiddenMoveLine);
    pOldPen = pDC->SelectObject(&forbidden);
    DrawLine(pDC, kRuleLineStart, kForbiddenDiagonalEnd);
    pDC->SelectObject(pOldPen);
    forbidden.DeleteObject();

    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    for (int band = 0; band < kBandCount; ++band)
        writer.WriteInBand(band, kRulesTexts[band]);
}

namespace {
// The finger must start on an edge-middle cell for the trick's parity rule to hold.
constexpr std::array<int, kChoiceCount> kChoiceCells = {1, 3, 5, 7};

constexpr std::array<const char*, kBandCount> kChoiceTexts = {
    "下面我们开始游戏",     "请从下面四个位置中选定一个位置",   "并将您的手指放在上面",
    "每个位置表示一节车厢", "您的手指所在位置表示您所在的车厢",
};
} // namespace

// The choice screen: the carriages of the four edge-middle cells, one of them the dining car.
void CTrickView::PaintChoice(CDC* pDC) {
    std::array<RECT, kChoiceCount> positions = ChoicePositions();
    for (int p = 0; p < kChoiceCount; ++p)
        DrawCard(pDC, &positions[p], m_trick.m_strCarNames[kChoiceCells[p]]);

    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    for (int band = 0; band < kBandCount; ++band)
        writer.WriteInBand(band, kChoiceTexts[band]);
}

namespace {
constexpr std::array<const char*, 3> kRevealTexts = {
    "为了增加难度",
    "我们把车厢增加到9节车厢",
    "请保持您的手指指向您先前所选的车厢",
};
} // namespace

// The reveal screen: the four chosen carriages move to the board, then five more join them. Each
// card shows the moment it is drawn, so the whole reveal plays inside this paint; all nine
// carriages are on the board at this stage and their flags are not consulted.
void CTrickView::PaintReveal(CDC* pDC) {
    {
        TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
        for (int band = 0; band < static_cast<int>(kRevealTexts.size()); ++band)
            writer.WriteInBand(band, kRevealTexts[band]);
    }
    // The carriages of the choice screen come first, all at once.
    for (const int cell : kChoiceCells) {
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
    for (const int cell : kRevealAddedCells) {
        Sleep(kRevealPauseMilliseconds);
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
}

// The board of a step screen: the card of every carriage still on it. The carriage announced at
// this step is still flagged present here, so it shows once more before its dissolve.
void CTrickView::PaintBoard(CDC* pDC) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!m_trick.m_bPresent[cell])
            continue;
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
}

// The texts of a step screen: the first move, a removal with its dissolve, or the arrival. The
// trick's FinishScreen finishes the step where the screen does: after the arrival's text, and on a
// removal screen with the dissolve of the announced carriage between its name and the words that
// say it is gone.
void CTrickView::PaintStepTexts(CDC* pDC) {
    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    switch (PhaseOf(m_trick)) {
    case Phase::FirstStep:
        writer.WriteInBand(2, m_trick.m_strStepText);
        writer.WriteInBand(3, "移动后保持您的手指位置不变");
        break;
    case Phase::Arrival:
        writer.WriteInBand(1, "毫无疑问，您已经到达了餐车");
        m_trick.FinishScreen([](int) {});
        break;
    case Phase::Removal:
    default:
        writer.WriteInBand(0, "可知您当前不在下面车厢");
        writer.WriteInBand(1, m_trick.m_strRemovedName);
        m_trick.FinishScreen([this, pDC](int nCell) { DissolveCell(pDC, nCell); });
        writer.WriteInBand(2, "我已经把它移走");
        writer.WriteInBand(3, m_trick.m_strStepText);
        break;
    }
}

// The game-over screen: one yellow line in the large font, and nothing else.
void CTrickView::PaintGameOver(CDC* pDC) {
    TextWriter writer(pDC, kGameOverText, kGameOverFontSize, m_astrScreenTexts);
    writer.WriteCentred(kGameOverRect, "游 戏 结 束");
}

// What assistive technology hears of a screen: the texts its paint wrote, in the order they were
// drawn, one to a line, once per screen; on the title screen, the picture's words. A repaint of the
// same screen, as when the window is uncovered, says nothing again.
void CTrickView::AnnounceScreen() {
    if (m_trick.m_nScreen == m_nAnnouncedScreen)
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
