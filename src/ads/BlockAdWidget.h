// BlockAdWidget: a promotion slot on screen; holds the promotion's art and opens its store page.
#pragma once
#include <optional>

#include "ads/CrossPromotionRecords.h"
#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

class BlockAdWidget : public Engine::Component {
public:
    /// Where the art goes.
    Engine::GameObject* AdObj = nullptr;
    /// The tap area.
    Engine::Button* SelfButton = nullptr;
    std::optional<AppInfo> appInfo;
    AdInfo adInfo;
    PlacementType placementType = PlacementType::MainBlock;
    int clearPos = 0;
    bool isShowActive = false;

    /// Dresses `slot` as a promotion slot: its Button (added when missing) is the tap area, its child
    /// "AdObj" (made when missing) the holder of the art. Returns the widget already there if any.
    static BlockAdWidget* AttachTo(Engine::GameObject* slot);

    void Awake() override;
    void OnEnable() override;
    /// Puts the art in place and shows the slot; without art the slot stays hidden.
    void Show(Engine::GameObject* adInstanceObj, std::optional<AppInfo> appInfo, AdInfo adInfo,
              PlacementType placementType, int clearPos);
    /// The tap: the promoted app's page in the build's store, and the click record.
    void OnSelect();

private:
    bool listening = false;
};
