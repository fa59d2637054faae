// Prepares the performance: names, the dining car's cell, the shuffle, the first count and choice.
#include "TrickState.h"

#include "Random.h"

#include <ctime>
#include <utility>

namespace {
constexpr const char* kCarNames[kCellCount] = {
    "车头", "硬座车A", "硬座车B", "餐车", "软座车A", "软座车B", "卧铺车A", "卧铺车B", "车尾",
};
constexpr int kDiningNameCell = 3;
} // namespace

void TrickState::SetUpTrick() {
    SetUpTrickFromSeed(static_cast<unsigned>(std::time(nullptr)));
}

void TrickState::SetUpTrickFromSeed(unsigned seed) {
    m_nScreen = 0;
    m_nCarsLeft = 9;
    m_nRemoved = kNoCell;
    m_bPresent.fill(1);
    m_strRemovedName = CString();
    m_strStepText = CString();
    for (int i = 0; i < kCellCount; ++i)
        m_strCarNames[i] = kCarNames[i];

    TrickSrand(seed);

    const int dining = 2 * (TrickRand() % 4) + 1;
    m_nDiningCell = dining;
    m_strCarNames[kDiningNameCell] = m_strCarNames[dining];
    m_strCarNames[dining] = kCarNames[kDiningNameCell];

    // One pass of exchanges, one draw for every cell but the dining car's; a draw that names the
    // dining car's cell is used up without an exchange, so the dining car never moves.
    for (int i = 0; i < kCellCount; ++i) {
        if (i == dining)
            continue;
        const int j = TrickRand() % kCellCount;
        if (j != dining)
            std::swap(m_strCarNames[i], m_strCarNames[j]);
    }

    const int steps = TrickRand() % 8 + 1;
    m_nSteps = steps;
    m_nTotalSteps = steps;

    // On a full board neither picker can fail.
    m_nNextRemoval = steps % 2 == 0 ? PickEvenCar() : PickOddCar();
    m_bPresent[m_nNextRemoval] = 1;
}
