// The screen manager: opens screens by name, stacks them, orders them and parks closed ones for reuse.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"

namespace Orvane::UI {

class UIManager : public Engine::Component {
public:
    /// The first manager created (a second one neither replaces it nor is destroyed).
    static inline Engine::Ref<UIManager> Instance;

    /// Parent of parked screens.
    Engine::Ref<Engine::Transform> hiddenRoot;
    /// Parent of open screens.
    Engine::Ref<Engine::Transform> ShowUIRoot;
    /// The canvas used for coordinate conversion.
    Engine::Ref<Engine::Canvas> uicanvas;
    Engine::Ref<Engine::Transform> tipsCanvas;
    /// Open screens, bottom first.
    std::vector<BaseUI*> uiStack;
    /// Parked screens, in the order they were closed.
    std::vector<BaseUI*> hiddenList;

    static constexpr int ORDER_START = 200;
    static constexpr int ORDER_INTERVAL = 100;

    /// Opens the screen named by an open request and returns it; null for any other payload, for a
    /// name without a template and for a template without a screen (each logged, nothing changed).
    BaseUI* OpenUI(BaseEventParams* data);
    /// The last step of a close flow: unstacks and parks the screen named by a close request.
    void CloseUI(BaseEventParams* data);
    /// The bottom-most stacked screen of that name, or null.
    BaseUI* GetUIByName(std::string_view name) const;
    /// The top screen's name, or empty when nothing is stacked.
    std::string GetTopUIName() const;
    std::vector<std::string> GetStackUINames() const;
    void PauseLowerUI();
    void ResumeLowerUI();
    int CalcNextCanvasOrder() const;
    void SetUICanvasOrder(BaseUI* ui, int canvasOrder);
    void RefreshSortOrder();
    BaseUI* FetchUIInHiddenList(std::string_view name);
    void showUIBlockPanel(BaseUI* ui);
    void hideUIBlockPanel(BaseUI* ui);
    void refreshBlock();
    Engine::Vector2 GetTransformInUiPosition(const Engine::RectTransform* current) const;
    static Engine::Vector2 TransformToCanvasLocalPosition(const Engine::RectTransform* current,
                                                         const Engine::Canvas* canvas);

    /// Drops a screen that is being destroyed from both lists and re-places orders and the panel.
    void Forget(BaseUI* ui);

    /// The scene's screen root: an overlay canvas "UIRoot" (1080 × 1920 reference) holding
    /// "ShowUIRoot", "HiddenRoot" and the dimming panel, with this manager on it.
    static UIManager* CreateRoot();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int IndexOf(const BaseUI* ui) const;
    /// The screen whose dim shows while the screen at `index` is on top: under the tutorial overlay,
    /// the screen it guides; none when the overlay is alone.
    std::optional<size_t> DimmedIndex(size_t index) const;
};

} // namespace Orvane::UI
