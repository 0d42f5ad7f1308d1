// GroundBottomView: booster use and its refusals, the shop round trip, the pause button, its template nodes.
#include "play/screen/GroundBottomView.h"

#include <memory>
#include <string>

#include "board/GroundMgr.h"
#include "board/GroundView.h"
#include "board/HintItem.h"
#include "board/HintLogic.h"
#include "board/MatchLogic.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/track/TrackHelper.h"
#include "data/tables/GameTable.h"
#include "data/tables/ItemTable.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/ctrl/ILevelPlay.h"
#include "play/ctrl/LevelDialogs.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"

using namespace Engine;

namespace {

// Runs the booster bar under the board: a tap passes the checks in useItem, then either spends a
// booster and applies it through LevelPlay(), or pauses the level and opens the shop. backFromShop
// undoes that pause, whether the shop closed or never opened. Build only creates the nodes;
// initView has to run afterwards to connect the pause button and the booster actions.
bool RowMoving() {
    GroundView* board = GroundMgr::Instance ? GroundMgr::Instance->GetGroundView() : nullptr;
    return board && board->IsTargetViewMoving();
}

bool GuidingFor(ItemType type) { return LevelPlay().isGuidingHint(type); }

// The bar's callbacks are optional; calling an empty std::function would throw.
void Call(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

void GroundBottomView::initView() {
    AddListeners();
    initHintItems();
}

void GroundBottomView::AddListeners() {
    if (!pauseBtn) return;
    // Clearing first lets initView run again without one tap opening the pause dialog twice.
    pauseBtn->onClick.RemoveAllListeners();
    pauseBtn->onClick.AddListener([this] { onPauseBtnClick(); }, this);
}

void GroundBottomView::initHintItems() {
    // Any of the buttons may be absent. Assigning useAction replaces the former action, so
    // repeating this does not stack handlers.
    for (HintItem* item : {hintItem, shuffleItem, freezeItem, undoItem}) {
        if (!item) continue;
        item->initData();
        item->useAction = [this, item] { useItem(item); };
    }
    if (freezeItem)
        freezeItem->overAction = [this] {
            freezeItem->playOverAnim();
            if (freezeTimeAction) freezeTimeAction(false);
        };
    // Minus infinity makes the elapsed time infinite, so the first shuffle passes the window check
    // whatever the clock reads.
    shuffleTime = -std::numeric_limits<double>::infinity();
}

// Ignored while the level takes no touches. The dialog is given pauseBackGame as its resume action
// before the level is paused.
void GroundBottomView::onPauseBtnClick() {
    if (!LevelPlay().isGamingTouch()) return;
    if (auto* pause = dynamic_cast<ILevelPauseDialog*>(UIHelp::Open(UIName::PauseUI))) pause->SetResume(pauseBackGame);
    Call(pauseGame);
}

// Every refusal comes before payment, so a refused tap costs no booster. The type-specific checks
// also come before the shop, so a booster that could not act now does not lead to a purchase.
void GroundBottomView::useItem(HintItem* item) {
    if (!item) return;
    const ItemType t = item->type;
    const int type = static_cast<int>(t);
    ILevelPlay& play = LevelPlay();
    if (!HintLogic::isUnLock(type)) return;
    if (!play.isGamingTouch()) {
        // With touches blocked, only the booster that the running guide points at gets through;
        // the others stay dead during that step.
        if (!GuidingFor(t)) return;
        // Handled at once: the guide step ends (and may resume the level) before the booster is used.
        Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::GuideUseHintItemInPlaying);
    }
    if (t == ItemType::Freeze && play.isFreezing()) return;
    if (t == ItemType::Shuffle) {
        // Real time keeps counting while the level is paused. With a window of 2 s and a shuffle
        // at 10 s, taps up to and including 12 s are refused. The time is stored before payment,
        // so a tap that leads to the shop also opens the window.
        const double now = Time::realtimeSinceStartup();
        if (now - shuffleTime <= shuffleWindow) return;
        shuffleTime = now;
    } else if (t == ItemType::Hint) {
        // A hint needs a board that can give one and a row at rest, since it would otherwise act
        // on toys still on their way to their places. Undo below has the same conditions.
        if (!MatchLogic::instance || !MatchLogic::instance->CanHint() || RowMoving()) return;
    } else if (t == ItemType::Undo) {
        if (!MatchLogic::instance || !MatchLogic::instance->CanUndo() || RowMoving()) return;
    }
    auto& hints = HintLogic::Instance();
    // Both answers are fetched before anything is spent, and the shop is reached only when both
    // are no.
    const bool canPay = HintLogic::CanUseItem(type);
    const bool unlimited = hints.ItemCanUseUnlimited(type);
    if (canPay || unlimited) {
        // Unlimited use takes precedence, so UseItem is not called while it lasts. UseItem can
        // still refuse, and then neither the effect nor the animation runs.
        if (unlimited) hints.UseUnlimitedItem(type);
        else if (!HintLogic::UseItem(type)) return;
        play.applyItemEffect(t);
        item->playUseAnim();
        return;
    }
    // Paused before the shop opens; each way out from here has to lead to backFromShop, which
    // resumes the level.
    Call(pauseGame);
    Orvane::UI::BaseUI* shop = UIHelp::OpenShopUIFromWithListType(TrackHelper::GetFromTypeFromHintType(t), 0);
    if (!shop) {
        // No shop to close later: the level must not stay paused.
        backFromShop();
        return;
    }
    // The bar may be destroyed while the shop is open; the callback then finds an empty reference
    // and does nothing.
    Ref<GroundBottomView> self(this);
    auto back = [self] {
        if (self) self->backFromShop();
    };
    // The shop's close action runs after what its close may open first (the free-coins offer).
    if (auto flow = LevelFlow::Get(); flow && flow->SetShopCloseAction(shop, back)) return;
    // A shop that takes no close action: the bar watches the screen stack for it to close.
    Engine::RunOwned(*this, [&] {
        // The lambda captures nothing and receives the callback as a parameter, because parameters
        // are copied into the coroutine's frame. A captured callback would live in the temporary
        // lambda, which is gone before the wait ends.
        [](std::function<void()> done) -> Task<void> {
            co_await AsyncHelp::WaitUntil([] {
                // A missing UI manager counts as a closed shop, so the wait ends instead of
                // polling forever.
                auto* m = Orvane::UI::UIManager::Instance.get();
                return !m || !m->GetUIByName(UIName::ShopUI);
            });
            done();
        }(back)
                                              .Forget();
    });
}

// Also called directly when no shop could be opened, so it must not rely on one having been shown.
void GroundBottomView::backFromShop() {
    Debug::Log("GroundBottomView backFromShop");
    Call(pauseBackGame);
    for (HintItem* item : {hintItem, shuffleItem, freezeItem})
        if (item) item->initStatus();
}

namespace {

std::shared_ptr<const SkeletonData> ButtonSkeleton() {
    // Built on the first call and then shared by all booster buttons; it is const, so no button
    // can change it for the others.
    static const auto data = [] {
        auto d = std::make_shared<SkeletonData>();
        d->animations = {{"idle", 1.0f, {}}, {"start", 1.2f, {}}};
        return d;
    }();
    return data;
}

// Builds one booster button and fills in the node references of its HintItem. It only lays things
// out: texts that depend on the player's state start empty.
HintItem* BuildItem(GameObject* parent, std::string_view name, ItemType type, float x) {
    Button* btn = ScreenTemplate::AddButton(parent, name, {x, 0}, {180, 180});
    GameObject* go = btn->gameObject();
    ScreenTemplate::SetSprite(go->GetComponent<Image>(), "ui/slot");
    auto* item = go->AddComponent<HintItem>();
    item->type = type;
    item->itemBtn = btn;
    auto* icon = ScreenTemplate::AddObject(go, "Icon", {0, 10}, {140, 140});
    item->spine = icon->AddComponent<SkeletalAnimation>();
    item->spine->SetData(ButtonSkeleton());
    // The booster's picture on the animation's object; taps go to the button.
    icon->AddComponent<CanvasRenderer>();
    auto* picture = icon->AddComponent<Image>();
    picture->setRaycastTarget(false);
    picture->setPreserveAspect(true);
    // The table names the icon; before the tables load the button shows no picture.
    std::shared_ptr<const ItemElement> row = GameTable::IsInit() ? HintLogic::GetTableElement(static_cast<int>(type)) : nullptr;
    if (row) ScreenTemplate::SetSprite(picture, "common3d/" + row->Icon);
    // Covers both a missing table row and a sprite that did not load.
    if (!picture->sprite()) picture->setEnabled(false);
    Image* lock = ScreenTemplate::AddImage(go, "Lock", {0, 0}, {180, 180});
    ScreenTemplate::SetSprite(lock, "ui/booster_locked");
    item->lockNode = lock->gameObject();
    item->lockText = ScreenTemplate::AddText(item->lockNode, "Text", "", {0, -60}, {170, 50});
    // Count, Price, Free and Add all hang under this node, so hiding it hides them together. Count
    // and Add share the spot {60, 60}, and Price and Free share {0, -70}; showing both of a pair
    // would draw one over the other.
    item->unlockNode = ScreenTemplate::AddObject(go, "Unlock", {0, 0}, {180, 180});
    Image* count = ScreenTemplate::AddImage(item->unlockNode, "Count", {60, 60}, {60, 60});
    ScreenTemplate::SetSprite(count, "ui/badge");
    item->countNode = count->gameObject();
    item->countText = ScreenTemplate::AddText(item->countNode, "Text", "", {0, 0}, {60, 60});
    // A count of three digits runs past the badge rather than wrapping its last digit out of sight.
    item->countText->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    Image* price = ScreenTemplate::AddImage(item->unlockNode, "Price", {0, -70}, {150, 50});
    ScreenTemplate::SetSprite(price, "ui/price_tag");
    item->priceNode = price->gameObject();
    Image* coin = ScreenTemplate::AddImage(item->priceNode, "Coin", {-50, 0}, {40, 40});
    ScreenTemplate::SetSprite(coin, "ui/coin");
    coin->setRaycastTarget(false);
    item->priceText = ScreenTemplate::AddText(item->priceNode, "Text", "", {15, 0}, {110, 50});
    Image* free = ScreenTemplate::AddImage(item->unlockNode, "Free", {0, -70}, {150, 50});
    ScreenTemplate::SetSprite(free, "ui/button_green");
    item->freeNode = free->gameObject();
    ScreenTemplate::AddText(item->freeNode, "Text", "FREE", {0, 0}, {150, 50});
    Image* add = ScreenTemplate::AddImage(item->unlockNode, "Add", {60, 60}, {60, 60});
    ScreenTemplate::SetSprite(add, "ui/button_plus");
    item->addNode = add->gameObject();
    ScreenTemplate::AddText(item->addNode, "Text", "+", {0, 0}, {60, 60});
    return item;
}

} // namespace

// Booster buttons are 180 wide and stand 210 apart (-240, -30, 180, 390), which leaves a gap of 30
// between neighbours. Another button or a wider one means moving the rest within the 1080 width.
GroundBottomView* GroundBottomView::Build(GameObject* parent) {
    GameObject* root = ScreenTemplate::AddObject(parent, "BottomView", {0, -860}, {1080, 200});
    auto* bar = root->AddComponent<GroundBottomView>();
    bar->pauseBtn = ScreenTemplate::AddButton(root, "PauseBtn", {-440, 0}, {120, 120}, "ui/button_pause");
    bar->hintItem = BuildItem(root, "HintItem", ItemType::Hint, -240);
    bar->shuffleItem = BuildItem(root, "ShuffleItem", ItemType::Shuffle, -30);
    bar->freezeItem = BuildItem(root, "FreezeItem", ItemType::Freeze, 180);
    bar->undoItem = BuildItem(root, "UndoItem", ItemType::Undo, 390);
    return bar;
}
