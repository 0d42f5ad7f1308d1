// The tooltip bubble: a text and up to two rows of reward icons shown beside a tapped element,
// kept inside the screen, hidden by the next tap.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardData.h"
#include "home/RewardTypeNodeItem.h"

enum class TipDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Vertical = 5, Horizontal = 6 };

/// Placement on one side. Above or below: contentXOffset is the sign of the content's vertical
/// shift and contentYOffset the gap; left or right: the other way round.
struct TipParam {
    float arrowEuler = 0;
    float contentXOffset = 0;
    float contentYOffset = 0;
};

class PopTip : public Engine::Cloneable<PopTip, Engine::Component> {
public:
    TipDirection direction = TipDirection::None;
    bool isThin = true;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Ref<Engine::GameObject>> thinNodes;
    std::vector<Engine::Ref<Engine::GameObject>> thickNodes;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Transform> rewardRoot;
    Engine::Ref<Engine::Transform> rewardRoot2;
    Engine::Ref<Engine::Transform> rewardItem;
    int columnLimit = 4;
    std::vector<RewardTypeNodeItem*> rewardList;
    TipParam downParam, upParam, rightParam, leftParam;
    /// Margin kept from the screen's edges.
    float space = 30;
    /// Pointer position when the bubble was shown.
    Engine::Vector3 tPos{1, 1, 1};

    /// Shows the bubble at `pos`; `pos2` is the element's other anchor, used when the bubble
    /// opens below or to the right by itself. Null `rewards` leaves the reward rows as they are.
    void showPopTipAtPos(Engine::Vector3 pos, Engine::Vector3 pos2, const std::string& message,
                         const std::vector<RewardData>* rewards);
    void updateContent(const std::string& message, const std::vector<RewardData>* rewards);
    void hidePopTip();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override { hidePopTip(); }
    void Update() override;

private:
    struct Bounds {
        float minX, maxX, minY, maxY;
    };
    void setVerticalTip(const TipParam* param, Engine::Vector3 rPos, Engine::Vector3 pos2, const Bounds& b);
    void setHorizontalTip(const TipParam* param, Engine::Vector3 rPos, Engine::Vector3 pos2, const Bounds& b);
    void RotateArrow(float degrees);
    int64_t shownFrame_ = -1;
};
