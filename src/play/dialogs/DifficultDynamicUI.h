// Base of the dialogs around a level: groups of art with one variant per difficulty badge.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/BaseUI.h"

/// One group: element 0 "normal", 1 "hard", 2 "extreme"; a group may be empty or shorter.
namespace Engine {
class Text;
}

using DifficultArr = std::vector<Engine::GameObject*>;

class DifficultDynamicUI : public Orvane::UI::BaseUI {
public:
    DifficultArr bgArr, titleArr, closeArr;
    DifficultArr addition1Arr, addition2Arr, addition3Arr, addition4Arr, addition5Arr, addition6Arr, addition7Arr,
        addition8Arr, addition9Arr, addition10Arr;

    void Init(BaseEventParams* data) override;
    /// Shows the variant of `level`'s badge in every group.
    void UpdateDifficultElements(int level);
    /// Shows element `idx` of `arr` and hides the others.
    static void SetActiveOfArr(int idx, const DifficultArr& arr);
    /// Template part: one background ("BgNormal", ...) of `size` and one title text per badge on
    /// `panel`, listed in `bgArr` and `titleArr`; the titles' texts, in badge order.
    std::vector<Engine::Text*> AddBadgeArt(Engine::GameObject* panel, Engine::Vector2 size, const std::string& title,
                                           Engine::Vector2 titlePosition, Engine::Vector2 titleSize);
    /// 1 "hard", 2 "extreme", 0 for any other badge.
    static int BadgeIndex(std::string_view badge);
};
