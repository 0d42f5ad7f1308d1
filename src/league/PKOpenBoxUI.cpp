// PKOpenBoxUI: the rank chest's opening, its reward cells, the collect and its template.
#include "league/PKOpenBoxUI.h"

#include "core/flow/AsyncHelp.h"
#include "core/util/AudioMng.h"
#include "core/util/UIUtil.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "home/RewardFly.h"
#include "ui/ScreenTemplate.h"
#include "ui/SkeletalAnimHelper.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Runs one chest opening for each Init that has a chest: initView resets the screen and fills the
// reward cells, then playAnim starts the skeleton animation and the timed reveal side by side. The
// cells and glow follow the clock in showItem, while the burst and sound follow an event inside
// the animation. Tapping collect sends the cells to FlyOrQueueItems, waits for it, closes the
// screen and runs the caller's action. The counter opening_ ties each delayed reveal to the
// opening that started it. RegisterTemplate builds the object tree that these methods expect.
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

} // namespace

// The names have to match skins in the chest's skeleton data. The empty result tells initView to
// leave the current skin as it is.
std::string PKOpenBoxUI::SkinFor(ChestType type) {
    switch (type) {
    case ChestType::PKRankBox1: return "red";
    case ChestType::PKRankBox2: return "zi";
    case ChestType::PKRankBox3: return "lan";
    case ChestType::PKRankBox4: return "green";
    default: return "";
    }
}

void PKOpenBoxUI::Awake() {
    BaseUI::Awake();
    addListeners();
}

void PKOpenBoxUI::addListeners() {
    Engine::Ref<PKOpenBoxUI> self(this);
    auto collect = [self] {
        if (self) self->onCloseBtnClick().Forget();
    };
    for (auto* button : {CollectNoRVBtn.get(), CollectBtn.get()}) {
        if (!button) continue;
        // Cleared first, so calling this again does not make one tap collect twice.
        button->onClick.RemoveAllListeners();
        UIHelp::SetOnClick(button, collect);
    }
    // The video double is never offered (its button is hidden on every opening): no listener.
    if (CollectRVBtn) CollectRVBtn->onClick.RemoveAllListeners();
}

void PKOpenBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // Parameters of another type, or null, leave the stored chest and action in place, so such a
    // reopening shows the previous chest again.
    if (auto* params = dynamic_cast<PKOpenBoxUIOpenParams*>(data)) {
        rewardBoxData = params->RewardBoxData;
        closeAction = params->action;
        hasBox = true;
    }
    // Counted up even when there is no chest, so a reveal still waiting from an earlier opening
    // stops in that case too.
    ++opening_;
    if (!hasBox) {
        Engine::Debug::LogError("this.rewardBoxData == null!");
        return;
    }
    initView();
    playAnim();
}

void PKOpenBoxUI::initView() {
    if (boxSpine && boxSpine->skeleton()) {
        const std::string skin = SkinFor(rewardBoxData.type);
        if (!skin.empty()) boxSpine->skeleton()->SetSkin(skin);
    }
    // The same screen object can be opened again, so whatever the last opening revealed is hidden
    // before the new animation starts.
    Show(itemParticalNode, false);
    Show(openParticalNode, false);
    Show(itemRoot, false);
    itemList.clear();
    if (itemRoot) {
        const int count = static_cast<int>(rewardBoxData.rewardList.size());
        auto cells = UIUtil::AddChildrenInLayoutGroup<RewardIconItem>(itemRoot->transform(), itemPrefab.get(), count, false);
        // Cell i shows reward i. A missing cell is skipped without shifting the others, so
        // itemList can end up shorter than the reward list.
        for (size_t i = 0; i < cells.size(); ++i) {
            RewardIconItem* cell = cells[i];
            if (!cell) continue;
            const RewardData& reward = rewardBoxData.rewardList[i];
            cell->ShowReward(reward.type, reward.count);
            itemList.emplace_back(cell);
        }
    }
    ShowButton(CollectRVBtn, false);
    ShowButton(CollectBtn, false);
    ShowButton(CollectNoRVBtn, true);
}

void PKOpenBoxUI::playAnim() {
    SkeletalAnimHelper::PlayAnim(boxSpine.get(), 0, "start", false);
    if (Engine::SkeletalAnimationState* state = boxSpine ? boxSpine->AnimationState() : nullptr) {
        // Drops the listener of the previous opening; otherwise the sound would play once for each
        // time the screen had been opened.
        state->onEvent.RemoveListener(spineListener_);
        Engine::Ref<PKOpenBoxUI> self(this);
        spineListener_ = state->onEvent.AddListener(
            [self](const Engine::TrackEntry& entry, const std::string& name) {
                if (self) self->onSpineAnimEvent(entry, name);
            },
            this);
    }
    // Not awaited, so Init returns while the reveal is still counting down.
    showItem(ShowItemSeconds).Forget();
}

Engine::Task<void> PKOpenBoxUI::showItem(float time) {
    Engine::Ref<PKOpenBoxUI> self(this);
    // The coroutine keeps its own copy of the number. If opening 1 is still waiting when opening 2
    // starts, 1 no longer equals opening_ and the old reveal ends without showing cells early.
    const uint64_t opening = opening_;
    co_await AsyncHelp::Delay(time);
    // The order matters: opening_ is a member, so self has to be tested before it is read.
    if (!self || opening != opening_) co_return;
    Show(itemRoot, true);
    // Counted from the cells' appearance, so with the default times the cells show at 1.5 s and
    // the glow at 1.8 s.
    co_await AsyncHelp::Delay(OpenEffectSeconds);
    if (!self || opening != opening_) co_return;
    Show(openParticalNode, true);
}

void PKOpenBoxUI::onSpineAnimEvent(const Engine::TrackEntry&, const std::string& name) {
    // The name has to match the event in the skeleton data. The burst depends on it alone; the
    // cells do not, so the rewards appear even if the event never comes.
    if (name != "spineBoxOpen") return;
    AudioMng::Instance().PlaySound("box_open", 0.02f);
    Show(itemParticalNode, true);
}

Engine::Task<void> PKOpenBoxUI::onCloseBtnClick() {
    if (!canClick) co_return;
    // Cleared before the wait, so a second tap during the flight returns at once instead of
    // sending the same cells again.
    canClick = false;
    Engine::Ref<PKOpenBoxUI> self(this);
    co_await FlyOrQueueItems(itemList, Engine::Ref<Engine::Transform>(transform()));
    // The screen may be gone by the time the flight ends, and closeUI uses its members.
    if (self) closeUI();
}

void PKOpenBoxUI::closeUI() {
    canClick = false;
    Close().Forget();
    // Called through a local copy, because the action may open this screen again and so replace
    // closeAction while it is still running.
    if (auto action = closeAction) action();
}

// ---- template ----

using Engine::GameObject;

void PKOpenBoxUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::PKOpenBoxUI), [] {
        ScreenTemplate t(UIName::PKOpenBoxUI);
        auto* ui = t.root->AddComponent<PKOpenBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        GameObject* panel = t.Panel("Panel", 900, 1300);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "Rank Reward", {0, 560}, {700, 110});

        // The chest: a picture under the skeleton stand-in, which carries the skins and the open event.
        GameObject* box = ScreenTemplate::AddObject(panel, "Box", {0, 250}, {500, 500});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(box, "Picture", {0, 0}, {320, 280}), "ui/chest");
        ui->boxSpine = box->AddComponent<Engine::SkeletalAnimation>();
        // Without the data the chest picture below still shows, and initView skips the skin
        // because it checks for a skeleton.
        if (auto data = SkeletalAnimHelper::LoadData("Spine/pk_rank_box"))
            ui->boxSpine->SetData(std::move(data));

        ui->itemParticalNode = ScreenTemplate::AddObject(panel, "ItemPartical", {0, 250}, {500, 500});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->itemParticalNode.get(), "Burst", {0, 0}, {500, 500}), "ui/star");
        ui->openParticalNode = ScreenTemplate::AddObject(panel, "OpenPartical", {0, -50}, {800, 300});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->openParticalNode.get(), "Glow", {0, 0}, {800, 300}), "ui/ribbon");
        ui->itemRoot = ScreenTemplate::AddObject(panel, "ItemRoot", {0, -50}, {800, 200});
        auto* layout = ui->itemRoot->AddComponent<Engine::HorizontalLayoutGroup>();
        layout->setSpacing(20);
        layout->setChildAlignment(Engine::TextAnchor::MiddleCenter);
        // With size control and expansion off, the cells keep their built size and sit centred as
        // a group, 20 apart.
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        layout->setChildForceExpandHeight(false);

        GameObject* cells = ScreenTemplate::AddObject(panel, "Templates", {0, 0}, {10, 10});
        // The holder is inactive, so the model cell stays out of sight while initView makes its
        // copies under itemRoot.
        cells->SetActive(false);
        ui->itemPrefab = RewardIconItem::Build(cells, "Item")->gameObject();

        GameObject* buttons = ScreenTemplate::AddObject(panel, "BtnNode", {0, -450}, {800, 200});
        ui->CollectNoRVBtn = ScreenTemplate::AddButton(buttons, "CollectNoRVBtn", {0, 0}, {360, 150},
                                                       "ui/button_green", "Collect");
        ui->CollectBtn = ScreenTemplate::AddButton(buttons, "CollectBtn", {-200, 0}, {360, 150}, "ui/button_green",
                                                   "Collect");
        ui->CollectRVBtn = ScreenTemplate::AddButton(buttons, "CollectRVBtn", {200, 0}, {360, 150},
                                                     "ui/button_yellow", "x2");
        // These two form the side-by-side layout at -200 and 200. They start hidden, since they
        // would overlap the single button at the centre, which is 360 wide.
        ui->CollectBtn->gameObject()->SetActive(false);
        ui->CollectRVBtn->gameObject()->SetActive(false);
        return t.root;
    });
}
