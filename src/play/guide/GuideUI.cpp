// GuideUI: the step presentations, lifting and lowering of controls, the hand and its template.
#include "play/guide/GuideUI.h"

#include <algorithm>

#include "board/GroundView.h"
#include "board/HintItem.h"
#include "board/Toy.h"
#include "data/tables/GameTable.h"
#include "core/flow/AsyncHelp.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "levels/ToyItems.h"
#include "levels/WinContinuityLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "play/dialogs/LevelFailUI.h"
#include "play/dialogs/LevelStartUI.h"
#include "play/guide/IGuideControls.h"
#include "play/screen/GameGoalView.h"
#include "play/screen/GameUI.h"
#include "play/screen/GroundBottomView.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using namespace Engine;

namespace {

// Logged by GoalStep, MatchToy, SpecialToy and FollowTarget when the in-level screen is not open;
// each of them returns right after it.
constexpr const char* kNoGameUI = "GuideUI PlayFindWord cannot find gameUI";

// Serves only the error log. A value outside the listed ones also reads "Invalid", so the log
// cannot tell it from GuideType::Invalid.
const char* TypeName(GuideType type) {
    switch (type) {
    case GuideType::Invalid: return "Invalid";
    case GuideType::UnlockTime: return "UnlockTime";
    case GuideType::UnlockStorm: return "UnlockStorm";
    case GuideType::Addtime: return "Addtime";
    case GuideType::Storm: return "Storm";
    case GuideType::Shuffle: return "Shuffle";
    case GuideType::Hint: return "Hint";
    case GuideType::Freeze: return "Freeze";
    case GuideType::Rank: return "Rank";
    case GuideType::SelectToy: return "SelectToy";
    case GuideType::Undo: return "Undo";
    case GuideType::Lightning: return "Lightning";
    case GuideType::Clock: return "Clock";
    case GuideType::OnMatch: return "OnMatch";
    case GuideType::PassItem: return "PassItem";
    case GuideType::Num: return "Num";
    }
    return "Invalid";
}

// PlayStep and FinishStep call this when the guide table has no row for the pair; type Hint with
// step 3 logs "type:Hint step:3".
void LogMissingStep(GuideType type, int step) {
    Debug::LogError(std::string("GuideUI PlayStep Invalid type:") + TypeName(type) + " step:" + std::to_string(step));
}

// Scans the whole guide table and returns the first row matching both type and step, so a
// duplicate further down is never used. Null means no such row, or an out_of_range thrown on the
// way; callers must check for it. The shared pointer lets a running step hold on to its row.
std::shared_ptr<const GuideElement> FindRow(GuideType type, int step) {
    try {
        for (const auto& r : GameTable::GetTable<GuideTable>()->GetAllElement())
            if (r->Type == static_cast<int>(type) && r->Step == step) return r;
    } catch (const std::out_of_range&) {
    }
    return nullptr;
}

/// The message with each backslash-n pair turned into a line break.
std::string Message(const std::string& desc) {
    std::string out;
    out.reserve(desc.size());
    for (size_t i = 0; i < desc.size(); ++i) {
        // The bound check keeps a lone backslash at the very end as it is. For a pair, the extra
        // increment skips the letter n, so the four characters a, backslash, n, b come out as
        // three: a, line break, b.
        if (desc[i] == '\\' && i + 1 < desc.size() && desc[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += desc[i];
        }
    }
    return out;
}

// Ignores null, so Reset can run on a screen that lacks some of its parts.
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

/// The in-level bar's booster of that name.
GameObject* BoosterButton(GameUI* game, const std::string& name) {
    GroundBottomView* bar = game ? game->bottomView : nullptr;
    if (!bar) return nullptr;
    HintItem* item = name == "Shuffle" ? bar->shuffleItem
                     : name == "Hint"  ? bar->hintItem
                     : name == "Freeze" ? bar->freezeItem
                     : name == "Undo"  ? bar->undoItem
                                       : nullptr;
    return item ? item->gameObject() : nullptr;
}

// Gives 0 for a null object or one without a RectTransform, so PlaceAtBottom still computes a
// position.
float RectHeight(const GameObject* go) {
    const auto* rt = go ? dynamic_cast<const RectTransform*>(go->transform()) : nullptr;
    return rt ? rt->rect().height : 0;
}

} // namespace

// Starts each opening from a blank overlay, whatever the last step left visible.
void GuideUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    Reset();
}

// Hides all step parts and turns off tap handling, but leaves lifted controls and chooseObjs
// alone; ClearObjectsCavansSortingOrder handles those, and FinishStep and stopGuide call both. It
// also reactivates the overlay, which undoes an earlier setUIVisible(false).
void GuideUI::Reset() {
    gameObject()->SetActive(true);
    Show(MaskNode, false);
    Show(NoButtonPanel, false);
    Show(WithButtonPanel, false);
    Show(WithOutButtonPanel, false);
    Show(WithArrowPanel, false);
    Show(HandObj, false);
    // FollowTarget may have left the hand mirrored with x scale -1; a later step that only places
    // the hand would otherwise show it flipped.
    if (HandObj) HandObj->transform()->setLocalScale({1, 1, 1});
    if (MaskBtn) MaskBtn->setInteractable(false);
    isFollowTarget = false;
    // MatchToy and SpecialToy turn this off to let taps through to the board. It has to come back
    // on before a step that uses the mask or the OK button.
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    isHandClick = false;
    if (handBtn) handBtn->setInteractable(false);
    if (handBtnImg) handBtnImg->setRaycastTarget(false);
}

GameUI* GuideUI::OpenGameUI() {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    return screens ? dynamic_cast<GameUI*>(screens->GetUIByName(UIName::GameUI)) : nullptr;
}

Orvane::UI::BaseUI* GuideUI::GetLevelStartUI() {
    auto* screens = Orvane::UI::UIManager::Instance.get();
    if (!screens) return nullptr;
    // HasInstance is asked first so that a lookup before the logic exists falls back to the plain
    // level-start dialog.
    bool streak = LogicMng::HasInstance() && LogicMng::Instance().WinContinuityLogic &&
                  LogicMng::Instance().WinContinuityLogic->IsUnlock();
    return screens->GetUIByName(streak ? UIName::LevelStartWithWinContinuityUI : UIName::LevelStartUI);
}

// Chooses the screen to search by guide type: unlock guides look in the level-start dialog,
// Addtime and Storm in the level-fail dialog, boosters in the level bar and Rank in the home tabs.
// Other types have no control to lift and get null. The name comes from the row's ItemUnlock.
GameObject* GuideUI::FindControl(GuideType type, const std::string& name) const {
    switch (type) {
    case GuideType::UnlockTime:
    case GuideType::UnlockStorm:
        return LevelStartUI::GuideControl(GetLevelStartUI(), name);
    case GuideType::Addtime:
    case GuideType::Storm: {
        auto* screens = Orvane::UI::UIManager::Instance.get();
        auto* dialog = screens ? screens->GetUIByName(UIName::LevelFailUI) : nullptr;
        return LevelFailUI::GuideControl(dialog, name);
    }
    case GuideType::Shuffle:
    case GuideType::Hint:
    case GuideType::Freeze:
    case GuideType::Undo:
        // A registered booster bar takes precedence, and its answer is final even when null; the
        // in-level screen is searched only when there is no such bar.
        if (auto* bar = GuideBoosterBar::Get()) return bar->GuideBoosterButton(name);
        return BoosterButton(OpenGameUI(), name);
    case GuideType::Rank: {
        auto* home = GuideHomeTab::Get();
        return name == "MainRankBtn" && home ? home->GuideRankTab() : nullptr;
    }
    default:
        return nullptr;
    }
}

// Puts each object on its own canvas one order above the overlay: with the overlay at 30, controls
// go to 31. Whatever is added or changed is noted in lifted_, so ClearObjectsCavansSortingOrder
// can undo exactly that. Lifting an object a second time before lowering would record the lifted
// order as its own.
void GuideUI::addSetCavansSortingOrder(const std::vector<GameObject*>& list) {
    auto* own = GetComponent<Canvas>();
    int order = (own ? own->sortingOrder() : 0) + 1;
        for (GameObject* go : list) {
        if (!go) continue;
        Lifted entry;
        entry.object = go;
        auto* raycaster = go->GetComponent<GraphicRaycaster>();
        // A disabled raycaster counts as missing: a new one is added and only that one is removed
        // later, so the object's own component stays as it was.
        if (!raycaster || !raycaster->enabled()) {
            raycaster = go->AddComponent<GraphicRaycaster>();
            raycaster->ignoreReversedGraphics = false;
            entry.addedRaycaster = raycaster;
        }
        auto* canvas = go->GetComponent<Canvas>();
        if (canvas && canvas->enabled()) {
            // An enabled canvas of the object's own is reused, so its override flag and order are
            // saved before the two setters below overwrite them.
            entry.ownCanvas = canvas;
            entry.ownOverride = canvas->overrideSorting();
            entry.ownOrder = canvas->ownSortingOrder();
        } else {
            canvas = go->AddComponent<Canvas>();
            entry.addedCanvas = canvas;
        }
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(order);
        lifted_.push_back(std::move(entry));
        // PlaceByHeight measures the objects in this list, so lifting has to happen before the
        // message panel is placed.
        chooseObjs.emplace_back(go);
    }
}

// Removes the components that lifting added and restores the canvases it borrowed. It also empties
// chooseObjs, which ends FollowTarget's work even while isFollowTarget stays true. A second call
// finds empty lists and does nothing.
void GuideUI::ClearObjectsCavansSortingOrder() {
    for (auto& entry : lifted_) {
        if (entry.addedRaycaster) {
            // Disabled before Destroy, so a lift that follows at once does not take the leftover
            // for the object's own: addSetCavansSortingOrder only reuses enabled components.
            entry.addedRaycaster->setEnabled(false);
            Destroy(entry.addedRaycaster.get());
        }
        if (entry.addedCanvas) {
            entry.addedCanvas->setEnabled(false);
            Destroy(entry.addedCanvas.get());
        }
        if (entry.ownCanvas) {
            entry.ownCanvas->setOverrideSorting(entry.ownOverride);
            entry.ownCanvas->setSortingOrder(entry.ownOrder);
        }
    }
    lifted_.clear();
    chooseObjs.clear();
}

// Takes y in the overlay's space and converts it through world space into the panel's parent
// space. Only the height is carried over; x and z become 0.
void GuideUI::SetRootLocalY(GameObject* panel, float y) {
    if (!panel) return;
    Transform* parent = panel->transform()->parent();
    // Heights are measured in the overlay's own space, whose origin is the middle of the screen.
    Vector3 world = transform()->TransformPoint({0, y, 0});
    Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    panel->transform()->setLocalPosition({0, local.y, 0});
}

// With d = 450 and two controls whose heights come out at -250 and -200 after the shift, the panel
// goes to -200. With nothing lifted, or only objects that are gone, it goes to height 0, the
// middle.
void GuideUI::PlaceByHeight(GameObject* panel, float d) {
    bool any = false;
    float y = 0;
    for (const auto& ref : chooseObjs) {
        GameObject* go = ref.get();
        if (!go) continue;
        // The shift is added in the object's parent space, before the conversion, so a scaled
        // parent scales the distance too.
        Vector3 local = go->transform()->localPosition() + Vector3{0, d, 0};
        Transform* parent = go->transform()->parent();
        Vector3 world = parent ? parent->TransformPoint(local) : local;
        float h = transform()->InverseTransformPoint(world).y;
        // The first height is taken as it is instead of being compared with the initial 0;
        // otherwise controls below the middle, which have negative heights, would always lose to
        // 0.
        y = any ? std::max(y, h) : h;
        any = true;
    }
    SetRootLocalY(panel, any ? y : 0);
}

// Makes the panel's lower edge meet the overlay's, given centred pivots. An overlay 1920 high and
// a panel 220 high give -(1920 - 220) / 2 = -850, and half the panel below that is -960, the
// bottom edge.
void GuideUI::PlaceAtBottom(GameObject* panel) {
    if (!panel) return;
    float ho = RectHeight(gameObject());
    float hp = RectHeight(panel);
    panel->transform()->setLocalPosition({0, -(ho - hp) / 2, 0});
}

void GuideUI::OnTapToNext() {
    if (!canClick) return;
    // Calls a copy, because the callback may move to the next step and replace tapToNext while it
    // is still running.
    if (auto next = tapToNext) next();
}

// Picks the presentation from the row's GuideUIType, not from the guide type, which only selects
// variants within it. The dim goes on first and the presentations that need a clear view turn it
// off again. Waiting presentations run as tasks owned by this overlay, so PlayStep returns before
// they are done. An unknown GuideUIType shows only the dim.
void GuideUI::PlayStep(GuideType type, int step) {
    Show(MaskNode, true);
    auto row = FindRow(type, step);
    if (!row) {
        LogMissingStep(type, step);
        return;
    }
    switch (row->GuideUIType) {
    case 1:
        if (type == GuideType::OnMatch) GoalStep(*row);
        else ClickAnyArea(*row, type);
        break;
    case 2:
    case 6:
        // The tasks take the row as a shared pointer by value, since they read its text after a
        // wait, when PlayStep's own pointer is gone.
        if (IsSpecialToyGuide(type)) RunOwned(*this, [&] { return SpecialToy(row, type); }).Forget();
        else RunOwned(*this, [&] { return MatchToy(row); }).Forget();
        break;
    case 3: RunOwned(*this, [&] { return ClickButton(row, type); }).Forget(); break;
    case 4: ButtonPanel(*row, type); break;
    case 5: RunOwned(*this, [&] { return ForceHintItem(row); }).Forget(); break;
    default: break;
    }
}

// The whole-screen mask button moves the guide on. Addtime and Storm also lift the item in the
// fail dialog and put the message 450 below it; other guides lift nothing here, so the message
// lands in the middle.
void GuideUI::ClickAnyArea(const GuideElement& row, GuideType type) {
    bool failItem = type == GuideType::Addtime || type == GuideType::Storm;
    if (failItem) addSetCavansSortingOrder({FindControl(type, row.ItemUnlock)});
    MaskBtn->setInteractable(true);
    // Listeners from an earlier step are dropped first; otherwise they would pile up and one tap
    // would run tapToNext several times.
    MaskBtn->onClick.RemoveAllListeners();
    MaskBtn->onClick.AddListener([this] { OnTapToNext(); }, this);
    Show(NoButtonPanel, true);
    PlaceByHeight(NoButtonPanel, failItem ? -450.0f : 0.0f);
    NoButtonTxt->setText(Message(row.Desc));
}

void GuideUI::GoalStep(const GuideElement& row) {
    GameUI* game = OpenGameUI();
    if (!game) {
        Debug::LogError(kNoGameUI);
        return;
    }
    // Must come before the mask button is enabled below, because Reset makes it non-interactable.
    Reset();
    Show(MaskNode, false);
    Show(WithArrowPanel, true);
    WithArrowTxt->setText(Message(row.Desc));
    GameObject* card = game->goalView ? game->goalView->GetFirst() : nullptr;
    auto* parentRect = dynamic_cast<RectTransform*>(WithArrowPanel->transform()->parent());
    // The card's position goes from world to screen and then into the space of the panel's parent.
    // A card at local (-300, 700) puts the panel at (-200, 570). Without a card, or if the
    // conversion fails, the panel keeps its last place.
    if (card && parentRect) {
        Canvas* canvas = Canvas::Of(gameObject());
        Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, card->transform()->position());
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screen, cam, local))
            WithArrowPanel->transform()->setLocalPosition({local.x + 100, local.y - 130, 0});
    }
    MaskBtn->setInteractable(true);
    MaskBtn->onClick.RemoveAllListeners();
    MaskBtn->onClick.AddListener([this] { OnTapToNext(); }, this);
}

// Lets the player tap the guided toy on the board itself: the overlay stops blocking taps and the
// dim is hidden. The toy goes into chooseObjs without being lifted, only so that FollowTarget can
// find it. If there is no toy, the message still shows.
Task<void> GuideUI::MatchToy(std::shared_ptr<const GuideElement> row) {
    GameUI* game = OpenGameUI();
    if (!game) {
        Debug::LogError(kNoGameUI);
        co_return;
    }
    canvasGroup->blocksRaycasts = false;
    Show(MaskNode, false);
    if (Toy* target = game->groundView ? game->groundView->findGuideToy() : nullptr)
        chooseObjs.emplace_back(target->gameObject());
    co_await HandClick();
    Show(NoButtonPanel, true);
    PlaceAtBottom(NoButtonPanel);
    NoButtonTxt->setText(Message(row->Desc));
    isFollowTarget = true;
}

// Like MatchToy, but the toy is chosen by item id and the hand is a button: tapping the hand
// selects the toy under it, just as tapping the toy would.
Task<void> GuideUI::SpecialToy(std::shared_ptr<const GuideElement> row, GuideType type) {
    GameUI* game = OpenGameUI();
    if (!game) {
        Debug::LogError(kNoGameUI);
        co_return;
    }
    canvasGroup->blocksRaycasts = false;
    Show(MaskNode, false);
    // Lightning and Clock have fixed ids; for the remaining special guide the id is asked of
    // GameCtrl when the step starts.
    std::string id = type == GuideType::Lightning ? ToyItems::SpecialItems::Lightning
                     : type == GuideType::Clock   ? ToyItems::SpecialItems::Clock
                                                 : GameCtrl::Instance().PassItemId();
    Ref<GroundView> board(game->groundView);
    Toy* target = board ? board->findSpecialToy(id) : nullptr;
    Ref<Toy> toy(target);
    if (target) chooseObjs.emplace_back(target->gameObject());
    handBtn->onClick.RemoveAllListeners();
    handBtn->onClick.AddListener(
        [board, toy] {
            // Both are weak references checked at tap time, so a tap after the board or the toy is
            // gone does nothing.
            if (board && toy) board->onSelectToy(toy.get());
        },
        this);
    co_await HandClick();
    // The hand accepts taps only after HandClick is done, when its listener is set and it is on
    // screen.
    handBtn->setInteractable(true);
    handBtnImg->setRaycastTarget(true);
    Show(NoButtonPanel, true);
    PlaceAtBottom(NoButtonPanel);
    NoButtonTxt->setText(Message(row->Desc));
    isFollowTarget = true;
}

// Lifts the named control and points the hand at it. No listener is added, because the lifted
// control receives the tap itself. Unlock guides put the message 450 below the control, other
// guides 500 above it.
Task<void> GuideUI::ClickButton(std::shared_ptr<const GuideElement> row, GuideType type) {
    GameObject* control = FindControl(type, row->ItemUnlock);
    addSetCavansSortingOrder({control});
    if (control) HandObj->transform()->setPosition(control->transform()->position());
    Show(NoButtonPanel, true);
    bool unlock = type == GuideType::UnlockTime || type == GuideType::UnlockStorm;
    PlaceByHeight(NoButtonPanel, unlock ? -450.0f : 500.0f);
    Vector3 nudge{};
    if ((type == GuideType::UnlockTime && row->ItemUnlock == "AddTime") ||
        (type == GuideType::UnlockStorm && row->ItemUnlock == "Storm"))
        nudge = {60, -20, 0};
    else if (row->ItemUnlock == "MainRankBtn")
        nudge = {20, 10, 0};
    // The nudge is in the hand's local units and is added after the hand was set on the control,
    // so it counts from the control's position: (60, -20) moves the hand right and slightly down.
    HandObj->transform()->setLocalPosition(HandObj->transform()->localPosition() + nudge);
    NoButtonTxt->setText(Message(row->Desc));
    co_await HandClick();
}

// Only the OK button is wired to move on here. A booster is lifted with the panel 450 above it, a
// Rank panel stands at the height of its parent's origin, and other guides use the middle.
void GuideUI::ButtonPanel(const GuideElement& row, GuideType type) {
    if (IsBoosterGuide(type)) addSetCavansSortingOrder({FindControl(type, row.ItemUnlock)});
    Show(WithButtonPanel, true);
    if (IsBoosterGuide(type)) {
        PlaceByHeight(WithButtonPanel, 450);
    } else if (type == GuideType::Rank) {
        Transform* parent = WithButtonPanel->transform()->parent();
        SetRootLocalY(WithButtonPanel,
                      parent ? transform()->InverseTransformPoint(parent->position()).y : 0.0f);
    } else {
        SetRootLocalY(WithButtonPanel, 0);
    }
    WithButtonTxt->setText(Message(row.Desc));
    WithButtonOKBtn->onClick.RemoveAllListeners();
    WithButtonOKBtn->onClick.AddListener([this] { OnTapToNext(); }, this);
}

// Combines a lifted control, a message panel without a button and the pointing hand. Nothing here
// calls tapToNext, so the step lasts until something outside the overlay finishes it, such as use
// of the lifted control.
Task<void> GuideUI::ForceHintItem(std::shared_ptr<const GuideElement> row) {
    GameObject* control = FindControl(static_cast<GuideType>(row->Type), row->ItemUnlock);
    addSetCavansSortingOrder({control});
    Show(WithOutButtonPanel, true);
    PlaceByHeight(WithOutButtonPanel, 450);
    WithOutButtonTxt->setText(Message(row->Desc));
    if (control) HandObj->transform()->setPosition(control->transform()->position());
    HandObj->transform()->setLocalPosition(HandObj->transform()->localPosition() + Vector3{15, 30, 0});
    co_await HandClick();
}

// Shows the hand and starts "Click" twice, handClickDelay apart; the second start runs it from the
// beginning once the hand has been active for a moment. isHandClick tells setUIVisible to restart
// it later.
Task<void> GuideUI::HandClick() {
    isHandClick = true;
    Show(HandObj, true);
    if (HandAnimator) HandAnimator->Play("Click", 0, 0.0f);
    co_await AsyncHelp::Delay(handClickDelay);
    if (HandAnimator) HandAnimator->Play("Click", 0, 0.0f);
}

// A missing row closes the overlay even when isClose is false, since there is no presentation type
// to clean up by.
void GuideUI::FinishStep(GuideType type, int step, bool isClose) {
    auto row = FindRow(type, step);
    if (!row) {
        LogMissingStep(type, step);
        Close().Forget();
        return;
    }
    switch (row->GuideUIType) {
    case 1:
    case 3:
    case 4:
    case 5:
        Reset();
        ClearObjectsCavansSortingOrder();
        break;
    case 2:
    // Board steps skip Reset: the message, the hand and the pass-through of taps stay as they are,
    // so a board step that follows goes on without a flicker. Only the followed toy is dropped.
    case 6: ClearObjectsCavansSortingOrder(); break;
    default: break;
    }
    Show(MaskNode, false);
    if (isClose) Close().Forget();
}

void GuideUI::stopGuide() {
    Reset();
    ClearObjectsCavansSortingOrder();
    Close().Forget();
}

// Hides or shows the whole overlay without ending the step. When it is shown again, the click
// animation starts over, but only if the step uses the hand; Reset clears that flag.
void GuideUI::setUIVisible(bool show) {
    gameObject()->SetActive(show);
    if (show && isHandClick && HandAnimator) HandAnimator->Play("Click", 0, 0.0f);
}

// Runs each frame, so the hand keeps to a toy that moves. Both checks matter: the flag is set only
// by board steps, and a hidden hand needs no placing.
void GuideUI::Update() {
    if (isFollowTarget && HandObj && HandObj->activeSelf()) FollowTarget();
}

// The toy is seen by the board's camera and the hand by the overlay's, so the position goes
// through screen pixels: the toy camera projects the toy, then the point is cast onto the plane of
// the hand's parent. Only the first entry of chooseObjs is followed.
void GuideUI::FollowTarget() {
    if (chooseObjs.empty()) return;
    GameUI* game = OpenGameUI();
    if (!game) {
        Debug::LogError(kNoGameUI);
        return;
    }
    GameObject* target = chooseObjs.front().get();
    Camera* toyCamera = game->groundView ? game->groundView->toyCamera : nullptr;
    auto* handParent = dynamic_cast<RectTransform*>(HandObj->transform()->parent());
    if (!target || !toyCamera || !handParent) return;
    Vector3 p = toyCamera->WorldToScreenPoint(target->transform()->position());
    Canvas* canvas = Canvas::Of(gameObject());
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(handParent, {p.x, p.y}, cam, world)) return;
    HandObj->transform()->setPosition(world);
    Vector2 back = RectTransformUtility::WorldToScreenPoint(cam, world);
    // Beyond 80% of the screen width the hand is flipped so that it reaches inwards. On a screen
    // 1080 wide the limit is 864: a hand at 900 is mirrored, one at 800 is not.
    bool mirrored = back.x > 0.8f * static_cast<float>(Screen::width());
    HandObj->transform()->setLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

void GuideUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::GuideUI), [] {
        ScreenTemplate t(UIName::GuideUI);
        auto* ui = t.root->AddComponent<GuideUI>();
        ui->IsPlaySound = false;
        ui->canvasGroup = t.root->AddComponent<CanvasGroup>();
        // The tap catcher lies under everything and stays clickable while the dim is hidden.
        auto* maskImage = ScreenTemplate::AddImage(t.root, "MaskBtn", {0, 0}, {1080, 1920});
        // Fully transparent, yet still the target of taps for the mask button.
        maskImage->setColor({0, 0, 0, 0});
        ui->MaskBtn = maskImage->gameObject()->AddComponent<Button>();
        ui->MaskBtn->setTargetGraphic(maskImage);
        auto* dim = ScreenTemplate::AddImage(t.root, "MaskNode", {0, 0}, {1080, 1920});
        dim->setColor({0, 0, 0, 0.6f});
        // The dim is drawn over the tap catcher, so it must not take taps itself or the mask
        // button would never get them.
        dim->setRaycastTarget(false);
        ui->MaskNode = dim->gameObject();
        auto panel = [&](std::string_view name, Vector2 size, Text*& text) {
            auto* image = ScreenTemplate::AddImage(t.root, name, {0, 0}, size);
            image->setColor({0.97f, 0.95f, 0.88f, 1});
            // A tap on a message is a tap on the mask under it ("tap anywhere" steps).
            image->setRaycastTarget(false);
            // The text box is 60 smaller than the panel each way, a margin of 30 per side: a 960
            // by 220 panel holds 900 by 160 of text.
            text = ScreenTemplate::AddText(image->gameObject(), "Txt", "", {0, 0}, {size.x - 60, size.y - 60});
            text->setRaycastTarget(false);
            text->setColor({0.24f, 0.18f, 0.12f, 1});
            return image->gameObject();
        };
        // Low enough at the bottom edge to leave the slot row in sight.
        ui->NoButtonPanel = panel("NoButtonPanel", {960, 220}, ui->NoButtonTxt);
        ui->WithButtonPanel = panel("WithButtonPanel", {960, 420}, ui->WithButtonTxt);
        // Moves the text up to make room for the OK button in the lower part of the panel.
        ui->WithButtonTxt->transform()->setLocalPosition({0, 50, 0});
        ui->WithButtonOKBtn = ScreenTemplate::AddButton(ui->WithButtonPanel, "OKBtn", {0, -140}, {300, 110},
                                                        "ui/button_green", "OK");
        ui->WithOutButtonPanel = panel("WithOutButtonPanel", {960, 300}, ui->WithOutButtonTxt);
        // The arrow panel is placed by its top-left part: its message hangs below and right of the
        // goal card, and its arrow points back up at the card from under the card's count.
        ui->WithArrowPanel = panel("WithArrowPanel", {700, 300}, ui->WithArrowTxt);
        if (auto* rect = dynamic_cast<RectTransform*>(ui->WithArrowPanel->transform())) rect->setPivot({0.15f, 1.0f});
        auto* arrow = ScreenTemplate::AddImage(ui->WithArrowPanel, "Arrow", {-300, 170}, {80, 80});
        arrow->setRaycastTarget(false);
        ScreenTemplate::SetSprite(arrow, "ui/arrow");
        // The hand takes taps of its own (special-toy steps) while the overlay lets the rest through.
        ui->HandObj = ScreenTemplate::AddObject(t.root, "Hand", {0, 0}, {160, 160});
        auto* handGroup = ui->HandObj->AddComponent<CanvasGroup>();
        // Without this the root group's blocksRaycasts = false, set by SpecialToy, would switch
        // off the hand's taps as well.
        handGroup->ignoreParentGroups = true;
        ui->handBtnImg = ui->HandObj->AddComponent<Image>();
        ui->handBtnImg->setColor({0, 0, 0, 0});
        ui->handBtn = ui->HandObj->AddComponent<Button>();
        ui->handBtn->setTargetGraphic(ui->handBtnImg);
        ui->HandImg = ScreenTemplate::AddImage(ui->HandObj, "HandImg", {30, -40}, {120, 140});
        ui->HandImg->setRaycastTarget(false);
        if (auto a = Resources::LoadSpriteAtlas("Textures/ui")) ui->HandImg->setSprite(a->GetSprite("hand"));
        ui->HandAnimator = ui->HandObj->AddComponent<Animator>();
        ui->HandAnimator->AddState("Idle", 1, true);
        // The name must stay the one that HandClick and setUIVisible play.
        ui->HandAnimator->AddState("Click", 0.8f, true);
        // Has to come last: Reset skips parts that are still null, so anything created after it
        // would start out visible.
        ui->Reset();
        return t.root;
    });
}
