// The pinned own row's rules, shared by the league page and the versus leaderboard.
#include "league/RankPin.h"

#include <cmath>

#include "engine/GameObject.h"
#include "league/RankItem.h"
#include "ui/UIScrollView.h"

RankPin RankPinFor(float contentH, float viewH, float rowH, float scrolledY, int ownIndex) {
    // Unchanged leaves the pinned row as it last was: a list shorter than its viewport cannot
    // scroll, and without an own row there is nothing to place.
    if (contentH - viewH < 0 || rowH <= 0 || ownIndex < 0) return RankPin::Unchanged;
    const float top = (1 - scrolledY) * (contentH - viewH);
    const int first = static_cast<int>(std::floor(top / rowH));
    const int last = static_cast<int>(std::floor((viewH + top) / rowH));
    // Both comparisons are strict, so the partly visible edge rows count as gone. With content
    // 3000, view 900, rows of 150 and scrolledY 0.5, top is 1050, first 7 and last 13: indices 8
    // to 12 hide the pin, 7 or less gives Top, 13 or more Bottom.
    if (first < ownIndex && last > ownIndex) return RankPin::Hidden;
    if (first >= ownIndex) return RankPin::Top;
    return RankPin::Bottom;
}

float RankPinnedY(bool isTop, float viewH, float rowH) { return isTop ? viewH / 2 - 90 : (rowH - viewH) / 2; }

void ShowListedRanks(Orvane::UI::UIScrollView& list, const RankItemData* mine, bool pinned) {
    for (auto& view : list.ItemsList) {
        auto* row = dynamic_cast<RankItem*>(view.get());
        if (!row || !row->rankNode) continue;
        const bool mineHere = mine && row->Data.RankInfo.playerId == mine->RankInfo.playerId;
        row->rankNode->SetActive(HasServerRow(row->Data) && !(mineHere && pinned));
    }
}
