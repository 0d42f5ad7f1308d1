// The tutorial overlay: shows one step of a guide at a time, dims what lies below, lifts the one
// control the step is about above the dim and points at it with an animated hand.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GuideTable.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/BaseUI.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine
class GameUI;

class GuideUI : public Orvane::UI::BaseUI {
public:
    /// What a tap on the mask or the OK button does; the tutorial logic sets it with each step.
    std::function<void()> tapToNext;

    Engine::GameObject* NoButtonPanel = nullptr;
    Engine::Text* NoButtonTxt = nullptr;
    Engine::Button* MaskBtn = nullptr;
    Engine::GameObject* MaskNode = nullptr;
    Engine::GameObject* WithButtonPanel = nullptr;
    Engine::Text* WithButtonTxt = nullptr;
    Engine::Button* WithButtonOKBtn = nullptr;
    Engine::GameObject* WithOutButtonPanel = nullptr;
    Engine::Text* WithOutButtonTxt = nullptr;
    Engine::GameObject* WithArrowPanel = nullptr;
    Engine::Text* WithArrowTxt = nullptr;
    Engine::GameObject* HandObj = nullptr;
    Engine::Image* HandImg = nullptr;
    Engine::Animator* HandAnimator = nullptr;
    bool isHandClick = false;
    bool isFollowTarget = false;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::Button* handBtn = nullptr;
    Engine::Image* handBtnImg = nullptr;
    /// What the current step lifted or follows.
    std::vector<Engine::Ref<Engine::GameObject>> chooseObjs;

    /// Seconds of game time between the hand's two "Click" starts.
    static constexpr float handClickDelay = 0.02f;

    void Init(BaseEventParams* data) override;

    void PlayStep(GuideType type, int step);
    void FinishStep(GuideType type, int step, bool isClose);
    /// Clears everything, lowers what was lifted and closes the overlay.
    void stopGuide();
    void setUIVisible(bool show);
    void Reset();
    /// The open level-start dialog (the win-streak one once the streak is unlocked), or null.
    static Orvane::UI::BaseUI* GetLevelStartUI();

    /// Gives each object a drawing layer above the overlay, so it shows over the dim and takes taps.
    void addSetCavansSortingOrder(const std::vector<Engine::GameObject*>& list);
    void ClearObjectsCavansSortingOrder();

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void ClickAnyArea(const GuideElement& row, GuideType type);
    void GoalStep(const GuideElement& row);
    Engine::Task<void> MatchToy(std::shared_ptr<const GuideElement> row);
    Engine::Task<void> SpecialToy(std::shared_ptr<const GuideElement> row, GuideType type);
    Engine::Task<void> ClickButton(std::shared_ptr<const GuideElement> row, GuideType type);
    void ButtonPanel(const GuideElement& row, GuideType type);
    Engine::Task<void> ForceHintItem(std::shared_ptr<const GuideElement> row);
    Engine::Task<void> HandClick();
    void FollowTarget();

    /// The control a row names for the running guide, or null.
    Engine::GameObject* FindControl(GuideType type, const std::string& name) const;
    /// Places a panel at the highest of the lifted objects moved by `d` in their parents' space.
    void PlaceByHeight(Engine::GameObject* panel, float d);
    void PlaceAtBottom(Engine::GameObject* panel);
    void SetRootLocalY(Engine::GameObject* panel, float y);
    static GameUI* OpenGameUI();
    void OnTapToNext();

    /// What lifting added to an object, so that lowering removes only that and restores the rest.
    struct Lifted {
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::Canvas> addedCanvas;
        Engine::Ref<Engine::GraphicRaycaster> addedRaycaster;
        Engine::Ref<Engine::Canvas> ownCanvas;
        bool ownOverride = false;
        int ownOrder = 0;
    };
    std::vector<Lifted> lifted_;
};
