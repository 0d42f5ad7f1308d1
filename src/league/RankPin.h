// The own row pinned over a rank list: where it goes as the list scrolls, and the list's own rank it hides.
#pragma once

class RankItemData;

namespace Orvane::UI {
class UIScrollView;
}

/// Where the pinned own row goes for one scroll position.
enum class RankPin { Unchanged, Hidden, Top, Bottom };

/// The pinned-row rule: `scrolledY` is the normalized position (1 the top), `ownIndex` the own row's
/// index in rank order (-1 none).
RankPin RankPinFor(float contentH, float viewH, float rowH, float scrolledY, int ownIndex);

/// The local y of the pinned own row at the top or the bottom of a viewport `viewH` tall.
float RankPinnedY(bool isTop, float viewH, float rowH);

/// Calls `show(visible, isTop)` where `pin` moves or hides the pinned row.
template <class Show>
void ApplyRankPin(RankPin pin, Show&& show) {
    switch (pin) {
    case RankPin::Unchanged: break;
    case RankPin::Hidden: show(false, true); break;
    case RankPin::Top: show(true, true); break;
    case RankPin::Bottom: show(true, false); break;
    }
}

/// Sets each listed row's rank shown for a server row, except the own row's while it is pinned.
void ShowListedRanks(Orvane::UI::UIScrollView& list, const RankItemData* mine, bool pinned);
