// HomeChestBars: the home page's chest bars and buttons.
#include "home/HomeChestBars.h"

#include "data/records/DataMng.h"
#include "engine/ui/Image.h"
#include "engine/GameObject.h"
#include "home/LevelChestUI.h"
#include "home/RewardBoxLogic.h"
#include "home/StarChestUI.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/SetActiveInAnimEvent.h"
#include "ui/UIHelp.h"

// Links the two chest bars to the reward logic and builds them for the home page. A tap asks
// GameCtrl whether the chest is due: if so, the box is granted, the reward screen opens and the
// bar refreshes from its callback; if not, an info dialog opens with numbers from the player's
// record. AddTo creates both bars with one shared builder and routes their buttons through the
// component, which passes its own widgets to the static tap methods.
void HomeChestBars::updateInfo() {
    if (chapterChest) chapterChest->updateInfo();
    if (starChest) starChest->updateInfo();
}

// Without reward logic the tap falls through to the info dialog, since that dialog needs only the
// player's record and the config.
void HomeChestBars::LevelChestTap(ChapterChestWidget* chapterChest) {
    auto logic = LogicMng::Instance().RewardBoxLogic;
    if (logic && GameCtrl::Instance().checkRewardForLevel()) {
        // Granted before the screen opens, so the reward does not depend on the screen being
        // closed.
        logic->giveRewardBox(ChestType::Chapter);
        // The callback can run after the home page is gone, so it holds a Ref and tests it instead
        // of keeping the raw pointer.
        Engine::Ref<ChapterChestWidget> bar(chapterChest);
        logic->CheckAndOpenUINewBoxReward([bar] {
            if (bar) bar->updateInfo();
        });
        return;
    }
    // The next goal is counted from the last rewarded level: with ChapterGotLevel at 20 and a step
    // of 10, the dialog names level 30.
    LevelChestOpenParams params(DataMng::Instance().PlayerData->ChapterGotLevel + GameConfig::rewardForEveryLevels);
    UIHelp::Open(params);
}

void HomeChestBars::StarChestTap(StarChestWidget* starChest) {
    auto logic = LogicMng::Instance().RewardBoxLogic;
    // Unlike the level chest, this one cannot fall back to its dialog, because the star limit
    // shown there comes from the logic.
    if (!logic) return;
    if (GameCtrl::Instance().checkRewardForStar()) {
        logic->giveRewardBox(ChestType::Star);
        Engine::Ref<StarChestWidget> bar(starChest);
        logic->CheckAndOpenUINewBoxReward([bar] {
            if (bar) bar->updateInfo();
        });
        return;
    }
    StarChestOpenParams params(DataMng::Instance().PlayerData->StarCount, logic->StarChestLimit());
    UIHelp::Open(params);
}

HomeChestBars* HomeChestBars::AddTo(Engine::GameObject* parent) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, "ChestBars", {0, 460}, {860, 160});
    auto* bars = root->AddComponent<HomeChestBars>();
    // The widget argument is a typed null pointer that is never read; its type alone selects the
    // component to add.
    auto makeBar = [root](const char* name, float x, auto* widget) {
        Engine::GameObject* node = ScreenTemplate::AddObject(root, name, {x, 0}, {400, 150});
        auto* bar = node->AddComponent<std::remove_pointer_t<decltype(widget)>>();
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(node, "ProgressBg", {40, -40}, {300, 30}), "ui/bar_bg");
        bar->progressBar = ScreenTemplate::AddImage(node, "ProgressBar", {40, -40}, {300, 30});
        ScreenTemplate::SetSprite(bar->progressBar.get(), "ui/bar_fill");
        bar->progressBar->setType(Engine::Image::Type::Filled);
        bar->progressBar->setFillMethod(Engine::Image::FillMethod::Horizontal);
        Engine::Button* button = ScreenTemplate::AddButton(node, "ChestBtn", {-140, 10}, {120, 120});
        ScreenTemplate::SetSprite(button->gameObject()->GetComponent<Engine::Image>(), "ui/chest");
        bar->anim = button->gameObject()->AddComponent<Engine::Animator>();
        bar->anim->AddState("boxidle", 1.0f);
        bar->anim->AddState("mainbox", 1.0f);
        return std::pair{bar, button};
    };
    // Each bar is 400 wide, so centres at -215 and 215 leave a gap of 30 between them and keep
    // both inside the 860 wide root.
    auto [chapter, levelBtn] = makeBar("LevelChest", -215, static_cast<ChapterChestWidget*>(nullptr));
    auto [star, starBtn] = makeBar("StarChest", 215, static_cast<StarChestWidget*>(nullptr));
    star->collectAnim = star->gameObject()->AddComponent<Engine::Animator>();
    // The "+n" shows while its pop plays and is gone after it.
    star->gameObject()->AddComponent<SetActiveInAnimEvent>();
    star->collectAnim->AddState("collect", 0.6f);
    // Both events find their target by the name "CollectCount", so the text created below must
    // keep that name. The second one fires at 0.6, the full length of the state.
    star->collectAnim->AddEvent("collect", {0.01f, "SetActive", 1, 0, "CollectCount"});
    star->collectAnim->AddEvent("collect", {0.6f, "SetActive", 0, 0, "CollectCount"});
    star->collectCount = ScreenTemplate::AddText(star->gameObject(), "CollectCount", "", {40, 40}, {200, 50});
    // Starts hidden, so no empty count shows before the first collect animation.
    star->collectCount->gameObject()->SetActive(false);
    bars->chapterChest = chapter;
    bars->starChest = star;
    bars->levelChestBtn = levelBtn;
    bars->starChestBtn = starBtn;
    // The click handlers hold a Ref, so a tap after the component is destroyed does nothing.
    Engine::Ref<HomeChestBars> self(bars);
    UIHelp::SetOnClick(levelBtn, [self] {
        if (self) self->onLevelChestClick();
    });
    UIHelp::SetOnClick(starBtn, [self] {
        if (self) self->onStarChestClick();
    });
    return bars;
}
