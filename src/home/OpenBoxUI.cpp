// The chest-opening screen.
#include "home/OpenBoxUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/track/RewardTrackEvents.h"
#include "core/track/TrackHelper.h"
#include "core/util/AudioMng.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "home/RewardBoxLogic.h"
#include "home/RewardFly.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/SkeletalAnimHelper.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

// Runs the chest screen from layout to payout. Init takes one chest record, fills a row of reward
// items, chooses between one collect button and a pair, and starts the box animation. The reveal
// then follows two clocks: RevealItems works on fixed delays, while the sound and the first
// particles wait for the skeleton's event. Collect and CollectRV share the canClick latch, so only
// one of them can be under way, and both end in FlyOrQueue followed by CloseScreen. The item list
// is the common state: Init fills it, the video path doubles its counts, and the flight reads it.
void OpenBoxUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    auto logic = LogicMng::Instance().RewardBoxLogic;
    // Popping removes the record from the logic's hands, so it is kept in the member for CollectRV
    // to grant from later. With no logic or no waiting chest an empty record is used, and the
    // screen opens without items.
    auto box = logic ? logic->PopNewRewardBoxData() : std::nullopt;
    rewardBoxData = box ? std::move(*box) : RewardBoxData{};

    if (boxSkeleton && boxSkeleton->skeleton()) {
        if (rewardBoxData.type == ChestType::Chapter) boxSkeleton->skeleton()->SetSkin("green");
        else if (rewardBoxData.type == ChestType::Star) boxSkeleton->skeleton()->SetSkin("red");
    }
    // These nodes start hidden because RevealItems and the skeleton event switch them on at their
    // own moments.
    for (auto* node : {itemParticalNode.get(), openParticalNode.get(), itemRoot.get()})
        if (node) node->SetActive(false);

    // Exactly one item per reward: made ones reused, extra ones hidden, missing ones made.
    itemList.clear();
    // The pool only grows. With three items made, a chest of two rewards reuses items 0 and 1 and
    // the loop below hides item 2; a chest of five makes items 3 and 4. A slot whose item is gone
    // is built again in place.
    for (size_t i = 0; i < rewardBoxData.rewardList.size() && itemRoot; ++i) {
        if (i >= pool_.size() || !pool_[i]) {
            if (i >= pool_.size()) pool_.resize(i + 1);
            pool_[i] = RewardIconItem::Build(itemRoot.get(), "Item" + std::to_string(i));
        }
        pool_[i]->gameObject()->SetActive(true);
        const RewardData& reward = rewardBoxData.rewardList[i];
        pool_[i]->ShowReward(reward.type, reward.count);
        itemList.push_back(pool_[i]);
    }
    for (size_t i = itemList.size(); i < pool_.size(); ++i)
        if (pool_[i]) pool_[i]->gameObject()->SetActive(false);

    // A chest that is neither Chapter nor Star gets no video offer and therefore shows the single
    // collect button.
    bool video = false;
    if (rewardBoxData.type == ChestType::Chapter) video = GameConfig::Ad::IsRVOpen::LevelChest();
    else if (rewardBoxData.type == ChestType::Star) video = GameConfig::Ad::IsRVOpen::StarChest();
    if (CollectRVBtn) CollectRVBtn->gameObject()->SetActive(video);
    if (CollectBtn) CollectBtn->gameObject()->SetActive(video);
    if (CollectNoRVBtn) CollectNoRVBtn->gameObject()->SetActive(!video);

    if (boxSkeleton) {
        SkeletalAnimHelper::PlayAnim(boxSkeleton.get(), 0, "start", false);
        if (auto* state = boxSkeleton->AnimationState()) {
            // The listener of an earlier Init is removed first; otherwise a repeated Init would
            // play the sound once per registration.
            state->onEvent.RemoveListener(skeletonListener_);
            Engine::Ref<OpenBoxUI> self(this);
            skeletonListener_ = state->onEvent.AddListener(
                [self](const Engine::TrackEntry& entry, const std::string& name) {
                    if (self) self->OnSkeletonEvent(entry, name);
                },
                this);
        }
    }
    RevealItems().Forget();
}

Engine::Task<void> OpenBoxUI::RevealItems() {
    // The item row appears 1.5 s after Init and the second particles at 1.8 s, while the animation
    // built in RegisterTemplate lasts 2 s and fires its event at 0.8 s.
    co_await AsyncHelp::Delay(1.5f);
    if (itemRoot) itemRoot->SetActive(true);
    co_await AsyncHelp::Delay(0.3f);
    if (openParticalNode) openParticalNode->SetActive(true);
}

void OpenBoxUI::OnSkeletonEvent(const Engine::TrackEntry&, const std::string& name) {
    if (name != "spineBoxOpen") return;
    AudioMng::Instance().PlaySound("box_open", 0.02f);
    if (itemParticalNode) itemParticalNode->SetActive(true);
}

Engine::Task<void> OpenBoxUI::FlyOrQueue() {
    return FlyOrQueueItems(itemList, Engine::Ref<Engine::Transform>(transform()));
}

Engine::Task<void> OpenBoxUI::Collect() {
    if (!canClick) co_return;
    canClick = false;
    co_await FlyOrQueue();
    CloseScreen();
}

Engine::Task<void> OpenBoxUI::CollectRV() {
    if (!canClick) co_return;
    // The latch is taken before the video starts, which also blocks the plain collect button while
    // the player watches.
    canClick = false;
    const RewardedAdFrom from =
        rewardBoxData.type == ChestType::Star ? RewardedAdFrom::StarChestDouble : RewardedAdFrom::LevelChestDouble;
    bool earned = false;
    if (auto flow = LevelFlow::Get()) earned = co_await flow->WatchRV(from);
    // A missing flow leaves earned false, so it ends like an unfinished video: nothing is granted
    // and both buttons work again.
    if (!earned) {
        canClick = true;
        co_return;
    }
    // The grant comes from the chest record, not from the items on show, so doubling the displayed
    // counts below cannot change what is paid.
    RewardBoxLogic::setRewardDataToPlayer(rewardBoxData);
    RewardedAdRewardTrackEvent record;
    record.From = from;
    std::vector<RewardData> shown;
    // The tracked list is copied before the counts are doubled. For an item of 50 the event
    // carries 50, the video's share, while the screen goes on to show 100.
    for (const auto& item : itemList)
        if (item) shown.push_back({item->type, item->count});
    TrackHelper::RewardDataList2TrackEvent(record, shown);
    record.Trigger();
    for (const auto& item : itemList)
        if (item) item->updateCount(item->count * 2);
    // The short pause leaves the doubled counts readable before the items fly.
    co_await AsyncHelp::Delay(0.5f);
    co_await FlyOrQueue();
    CloseScreen();
}

void OpenBoxUI::CloseScreen() {
    canClick = false;
    Close().Forget();
    // The callback is copied to a local first, so it stays alive for the whole call even if
    // closeAction is replaced or cleared meanwhile.
    if (auto action = closeAction) action();
}

void OpenBoxUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::OpenBoxUI), [] {
        ScreenTemplate t(UIName::OpenBoxUI);
        auto* ui = t.root->AddComponent<OpenBoxUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::GameObject* panel = t.Panel("Panel", 900, 1300);
        // The chest: a picture under the skeleton stand-in, which carries the skins and the open event.
        Engine::GameObject* box = ScreenTemplate::AddObject(panel, "Box", {0, 250}, {500, 500});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(box, "Picture", {0, 0}, {400, 350}), "ui/chest");
        auto data = std::make_shared<Engine::SkeletonData>();
        // Skin, animation and event names must match the strings used in Init and OnSkeletonEvent;
        // a renamed event would silence the sound and keep the first particles hidden.
        data->skins = {"default", "green", "red"};
        data->animations.push_back({"start", 2.0f, {{0.8f, "spineBoxOpen"}}});
        ui->boxSkeleton = box->AddComponent<Engine::SkeletalAnimation>();
        ui->boxSkeleton->SetData(data);
        ui->itemParticalNode = ScreenTemplate::AddObject(panel, "ItemPartical", {0, 250}, {500, 500});
        ui->openParticalNode = ScreenTemplate::AddObject(panel, "OpenPartical", {0, -50}, {800, 300});
        ui->itemRoot = ScreenTemplate::AddObject(panel, "ItemRoot", {0, -50}, {800, 200});
        // The prizes stand in a row, each with its count under it.
        auto* row = ui->itemRoot->AddComponent<Engine::HorizontalLayoutGroup>();
        row->setChildAlignment(Engine::TextAnchor::MiddleCenter);
        row->setSpacing(40);
        row->setChildForceExpandWidth(false);
        row->setChildForceExpandHeight(false);
        ui->BtnNode = ScreenTemplate::AddObject(panel, "BtnNode", {0, -450}, {800, 200});
        ui->CollectNoRVBtn = ScreenTemplate::AddButton(ui->BtnNode.get(), "CollectNoRVBtn", {0, 0}, {360, 150});
        ScreenTemplate::AddText(ui->CollectNoRVBtn->gameObject(), "Label", "Collect", {0, 0}, {360, 150});
        // The pair sits 400 apart with a width of 360 each, which leaves a gap of 40. The single
        // button takes the middle, where it would overlap both, so Init never shows it together
        // with them.
        ui->CollectBtn = ScreenTemplate::AddButton(ui->BtnNode.get(), "CollectBtn", {-200, 0}, {360, 150});
        ScreenTemplate::AddText(ui->CollectBtn->gameObject(), "Label", "Collect", {0, 0}, {360, 150});
        ui->CollectRVBtn = ScreenTemplate::AddButton(ui->BtnNode.get(), "CollectRVBtn", {200, 0}, {360, 150});
        ScreenTemplate::AddText(ui->CollectRVBtn->gameObject(), "Label", "x2", {0, 0}, {360, 150});
        Engine::Ref<OpenBoxUI> self(ui);
        auto collect = [self] {
            if (self) self->Collect().Forget();
        };
        UIHelp::SetOnClick(ui->CollectNoRVBtn.get(), collect);
        UIHelp::SetOnClick(ui->CollectBtn.get(), collect);
        UIHelp::SetOnClick(ui->CollectRVBtn.get(), [self] {
            if (self) self->CollectRV().Forget();
        });
        return t.root;
    });
}
