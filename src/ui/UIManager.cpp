// The screen manager's open, close, ordering and dimming-panel placement.
#include "ui/UIManager.h"

#include <algorithm>

#include "core/util/YarvResManager.h"
#include "core/event/YarvEventManager.h"
#include "core/event/YarvEventName.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/GameUtils.h"
#include "ui/UIBlackBlockPanel.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace Orvane::UI {

using Engine::Debug;

// Keeps open screens in uiStack, bottom first, and closed ones in hiddenList for reuse. OpenUI
// takes a screen from the hidden list, the stack or a template, puts it on top, places the dimming
// panel and then runs Init and Open. CloseUI unstacks the screen, re-places the panel, hides the
// screen and announces the close. Canvas orders follow from the stack index, with the panel one
// below the screen it serves, so a change to the stack has to be followed by RefreshSortOrder and
// a new placing of the panel.
void UIManager::Awake() {
    // The first manager keeps the role; one created later does not replace it while it lives.
    if (!Instance) Instance = this;
}

void UIManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// Gives -1 for a screen that is not stacked. Code that erases at begin() plus this index must know
// that the screen is there.
int UIManager::IndexOf(const BaseUI* ui) const {
    auto it = std::find(uiStack.begin(), uiStack.end(), ui);
    return it == uiStack.end() ? -1 : static_cast<int>(it - uiStack.begin());
}

BaseUI* UIManager::OpenUI(BaseEventParams* data) {
    // The cast gives null for a null request and for one of another type, so both end in the same
    // error.
    auto* request = dynamic_cast<UIOpenEventParams*>(data);
    if (!request) {
        Debug::LogError("UIManager OpenUI Fail");
        return nullptr;
    }
    // This name identifies the screen in both lists, while the template is loaded under the name
    // as requested; the two need not be equal.
    std::string name = GameUtils::GetUINameByEventParams(request->uiName);
    BaseUI* ui = FetchUIInHiddenList(name);
    if (ui) {
        ui->gameObject()->SetActive(true);
        ui->transform()->SetParent(ShowUIRoot.get(), false);
    } else if ((ui = GetUIByName(name))) {
        // Taken out here and pushed again below, the screen moves to the top instead of being
        // stacked twice: with A, B, C stacked, opening A gives B, C, A.
        uiStack.erase(uiStack.begin() + IndexOf(ui));
    } else {
        auto prefab = YarvResManager::Instance().LoadTemplate("UI/" + request->uiName);
        if (!prefab) {
            // A missing template must not take the caller down with it: logged, nothing changes.
            Debug::LogError("UIManager OpenUI Fail: no template at UI/" + request->uiName);
            return nullptr;
        }
        Engine::GameObject* go = Engine::Instantiate(prefab, ShowUIRoot.get(), false);
        ui = go->GetComponent<BaseUI>();
        if (!ui) {
            Debug::LogError("UIManager OpenUI Fail: the template UI/" + request->uiName + " has no screen");
            // The copy already hangs under ShowUIRoot and would stay there without being in either
            // list.
            Engine::DestroyImmediate(go);
            return nullptr;
        }
        // Later lookups, and the GuideUI test in showUIBlockPanel, go by this name, so it is set
        // before the screen is stacked.
        ui->uiName = name;
        go->transform()->setLocalScale({1, 1, 1});
        // This order is provisional: once the screen is stacked, RefreshSortOrder numbers it by
        // its index.
        SetUICanvasOrder(ui, CalcNextCanvasOrder());
    }
    uiStack.push_back(ui);
    // This must follow the push, because it takes the last entry as the new screen and the one
    // before it as the screen to pause.
    PauseLowerUI();
    RefreshSortOrder();
    showUIBlockPanel(ui);
    // A screen taken from the stack can still be in its close flow, which would otherwise go on to
    // close it after this opening.
    ui->InterruptClose();
    ui->Init(data);
    // The opening runs on unattended, so the caller gets the screen after Init but possibly before
    // Open has finished.
    ui->Open().Forget();
    return ui;
}

void UIManager::CloseUI(BaseEventParams* data) {
    auto* request = dynamic_cast<UICloseEventParams*>(data);
    if (!request) {
        Debug::LogError("UIManager CloseUI Fail");
        return;
    }
    std::string name = GameUtils::GetUINameByEventParams(request->uiName);
    BaseUI* ui = GetUIByName(name);
    if (ui) uiStack.erase(uiStack.begin() + IndexOf(ui));
    // Orders and panel are refreshed even when no screen of that name was stacked.
    RefreshSortOrder();
    refreshBlock();
    if (!ui) return;
    ui->gameObject()->SetActive(false);
    ui->transform()->SetParent(hiddenRoot.get(), false);
    // The screen is kept, not destroyed: the next OpenUI of this name takes the same object back
    // and runs Init on it again.
    hiddenList.push_back(ui);
    // Sent once the stack and the hidden list are settled, so a listener that opens a screen at
    // once, even this one, finds both up to date.
    FinishCloseUIEvent finished(ui->uiName);
    EventManager::YarvEventManager::Instance().SendEventMessage(EventManager::YarvEventName::FinishCloseUI,
                                                               &finished);
    ui->CheckBanner();
}

void UIManager::Forget(BaseUI* ui) {
    std::erase(hiddenList, ui);
    int index = IndexOf(ui);
    // A screen that was not stacked had no part in the orders or the dimming, so nothing needs
    // re-placing.
    if (index < 0) return;
    uiStack.erase(uiStack.begin() + index);
    // The whole screen root going down (scene end) needs no re-placing.
    if (gameObject()->IsDestroyed()) return;
    RefreshSortOrder();
    refreshBlock();
}

BaseUI* UIManager::GetUIByName(std::string_view name) const {
    for (BaseUI* ui : uiStack)
        if (ui->uiName == name) return ui;
    return nullptr;
}

std::string UIManager::GetTopUIName() const { return uiStack.empty() ? std::string() : uiStack.back()->uiName; }

std::vector<std::string> UIManager::GetStackUINames() const {
    std::vector<std::string> names;
    names.reserve(uiStack.size());
    for (BaseUI* ui : uiStack) names.push_back(ui->uiName);
    return names;
}

void UIManager::PauseLowerUI() {
    if (uiStack.size() < 2 || !uiStack.back()->IsCallLowerPauseOrResume()) return;
    uiStack[uiStack.size() - 2]->OnPause();
}

// Must run while the screen that is going away is still last in the stack: that screen decides
// whether anything resumes, and the search starts just below it.
void UIManager::ResumeLowerUI() {
    if (uiStack.size() < 2 || !uiStack.back()->IsCallLowerPauseOrResume()) return;
    // The index is lowered before the body runs: with three screens it visits 1, then 0, and stops
    // without wrapping below zero. Screens that are closing themselves are passed over, so the
    // nearest one that stays resumes.
    for (size_t i = uiStack.size() - 1; i-- > 0;) {
        if (uiStack[i]->IsClosing()) continue;
        uiStack[i]->OnResume();
        return;
    }
}

int UIManager::CalcNextCanvasOrder() const {
    if (uiStack.empty()) return 300;
    auto* c = uiStack.back()->GetComponent<Engine::Canvas>();
    // A top screen without a canvas counts as order 0, which gives ORDER_INTERVAL alone.
    return (c ? c->ownSortingOrder() : 0) + ORDER_INTERVAL;
}

void UIManager::SetUICanvasOrder(BaseUI* ui, int canvasOrder) {
    Engine::GameObject* go = ui->gameObject();
    // Components must not be added to an object that is already going down.
    if (go->IsDestroyed()) return;
    if (!go->GetComponent<Engine::GraphicRaycaster>())
        go->AddComponent<Engine::GraphicRaycaster>()->ignoreReversedGraphics = false;
    auto* c = go->GetComponent<Engine::Canvas>();
    if (!c) c = go->AddComponent<Engine::Canvas>();
    c->setOverrideSorting(true);
    c->setSortingOrder(canvasOrder);
    // A mask already made follows the screen, so it never sits below the screen it guards.
    if (Engine::Transform* musk = ui->transform()->Find("Musk"))
        if (auto* mc = musk->gameObject()->GetComponent<Engine::Canvas>()) mc->setSortingOrder(canvasOrder + 98);
}

// Numbering by index closes gaps: when B leaves A, B, C, the screen C goes from index 2 to 1 and
// its order drops by one ORDER_INTERVAL.
void UIManager::RefreshSortOrder() {
    for (size_t i = 0; i < uiStack.size(); ++i)
        SetUICanvasOrder(uiStack[i], ORDER_START + ORDER_INTERVAL * static_cast<int>(i));
}

BaseUI* UIManager::FetchUIInHiddenList(std::string_view name) {
    for (auto it = hiddenList.begin(); it != hiddenList.end(); ++it)
        if ((*it)->uiName == name) {
            // The pointer is copied out first, since erasing invalidates the iterator; the loop is
            // left at once for the same reason.
            BaseUI* ui = *it;
            hiddenList.erase(it);
            return ui;
        }
    return nullptr;
}

void UIManager::showUIBlockPanel(BaseUI* ui) {
    UIBlackBlockPanel* panel = UIBlackBlockPanel::instance.get();
    // The guide overlay leaves the panel where it is, serving the screen beneath.
    if (!panel || ui->uiName == UIName::GuideUI) return;
    if (!ui->hasBlock) {
        panel->Hide();
        return;
    }
    // A screen at index 2 has order ORDER_START + 2 * ORDER_INTERVAL, and the panel goes one below
    // that.
    int order = ORDER_START - 1 + ORDER_INTERVAL * IndexOf(ui);
    if (ui->animBlock) panel->AnimShow(order, ui->blockAlpha);
    else panel->Show(order, ui->isDarkBlock, ui->blockAlpha);
}

void UIManager::hideUIBlockPanel(BaseUI* ui) {
    UIBlackBlockPanel* panel = UIBlackBlockPanel::instance.get();
    // Only the top screen may start the fade: a lower one that closes must not take the dimming
    // away from the screen above it.
    if (!panel || uiStack.empty() || ui->uiName != GetTopUIName() || !ui->animBlock) return;
    // A screen below that wants the panel gets it when the close ends (refreshBlock); a fade-out
    // still running then would leave that screen undimmed and the screens under it tappable.
    if (uiStack.size() > 1)
        if (auto below = DimmedIndex(uiStack.size() - 2); below && uiStack[*below]->hasBlock) return;
    panel->AnimHide();
}

void UIManager::refreshBlock() {
    UIBlackBlockPanel* panel = UIBlackBlockPanel::instance.get();
    if (!panel) return;
    if (uiStack.empty()) {
        panel->Hide();
        return;
    }
    // Under the tutorial overlay the dim follows the screen it guides: a dialog that closes above
    // the overlay must not leave its dim on top of the overlay's lifted controls.
    auto dimmed = DimmedIndex(uiStack.size() - 1);
    // Only the guide overlay is stacked, with no screen under it to follow, so the panel is left
    // as it is.
    if (!dimmed) return;
    const size_t index = *dimmed;
    BaseUI* top = uiStack[index];
    // The -1 passed to Show selects the panel's default opacity, so a screen uncovered by a close
    // is not dimmed at its own blockAlpha.
    if (top->hasBlock)
        panel->Show(ORDER_START - 1 + ORDER_INTERVAL * static_cast<int>(index), top->isDarkBlock, -1);
    else
        panel->Hide();
}

// Steps down past a guide overlay by one place: with a shop at 0 and the guide at 1, index 1 gives
// 0, and a guide at 0 gives nothing. The index must lie within the stack, so callers check the
// size before they subtract from it.
std::optional<size_t> UIManager::DimmedIndex(size_t index) const {
    if (uiStack[index]->uiName != UIName::GuideUI) return index;
    if (index == 0) return std::nullopt;
    return index - 1;
}

Engine::Vector2 UIManager::GetTransformInUiPosition(const Engine::RectTransform* current) const {
    return TransformToCanvasLocalPosition(current, uicanvas.get());
}

// Goes from world to screen and from there into the canvas's rectangle, with the same camera both
// ways. The canvas is used without a null test, so it must exist.
Engine::Vector2 UIManager::TransformToCanvasLocalPosition(const Engine::RectTransform* current,
                                                          const Engine::Canvas* canvas) {
    using namespace Engine;
    Camera* cam = canvas->worldCamera();
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, current->position());
    auto* canvasRect = static_cast<const RectTransform*>(canvas->transform());
    Vector2 local{};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, cam, local);
    Rect r = current->rect();
    // The point found is where the element's pivot lies; this moves it to the spot matching the
    // canvas's pivot. For a width of 200, an element pivot of 0 and a canvas pivot of 0.5, x grows
    // by 200 × 0.5 = 100, the element's middle. Equal pivots add nothing.
    local.x += r.width * (canvasRect->pivot().x - current->pivot().x);
    local.y += r.height * (canvasRect->pivot().y - current->pivot().y);
    return local;
}

UIManager* UIManager::CreateRoot() {
    using namespace Engine;
    GameObject* root = GameObject::CreateWith<RectTransform>("UIRoot");
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    canvas->UpdatePlacement();
    GameObject* show = GameObject::CreateWith<RectTransform>("ShowUIRoot", root->transform());
    static_cast<RectTransform*>(show->transform())->Stretch();
    GameObject* hidden = GameObject::CreateWith<RectTransform>("HiddenRoot", root->transform());
    static_cast<RectTransform*>(hidden->transform())->Stretch();
    // The manager keeps no pointer to the panel; it finds it through UIBlackBlockPanel::instance,
    // which the creation sets.
    UIBlackBlockPanel::Create(root->transform());
    GameObject* tips = GameObject::CreateWith<RectTransform>("TipsCanvas", root->transform());
    static_cast<RectTransform*>(tips->transform())->Stretch();
    // Awake may run inside this call, before the roots below are set, which works because it
    // touches only Instance. Screens can be opened only after those assignments.
    auto* manager = root->AddComponent<UIManager>();
    manager->ShowUIRoot = show->transform();
    manager->hiddenRoot = hidden->transform();
    manager->uicanvas = canvas;
    manager->tipsCanvas = tips->transform();
    return manager;
}

} // namespace Orvane::UI
