// DailyRewardUI and DailyRewardPanel: the gift choice, the opening, the collect and the video double.
#include "home/DailyRewardUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "core/util/AudioMng.h"
#include "data/tables/GameTable.h"
#include "engine/Prefab.h"
#include "home/CheckPopupLogic.h"
#include "home/DailyRewardLogic.h"
#include "home/RewardBoxLogic.h"
#include "home/TurnOnNotificationLogic.h"
#include "play/dialogs/ILevelFlow.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Runs the daily gift from the choice to the closing of the screen. DailyRewardUI::Init resets the
// gifts; ChooseGift draws the prize and hands it to DailyRewardPanel::Init, which claims it before
// the opening animation plays. A timer then swaps the choice for the panel, whose collect and
// video paths both end in collectAction and so in CloseFlow. The coroutines, timers and tween
// callbacks hold Engine::Ref handles and test them after a wait, because the screen can be gone by
// then.
constexpr const char* IdleState = "meirijianglidonghua";
constexpr const char* OpenState = "lihedakai";

// A missing animator or state is passed over, so callers need no check of their own.
void Play(Engine::Animator* animator, const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state, -1, 0);
}

} // namespace

// --- the panel

DailyRewardItem* DailyRewardItem::Create(Engine::GameObject* parent) {
    Engine::GameObject* item = ScreenTemplate::AddObject(parent, "RewardItem", {0, 0}, {220, 260});
    auto* c = item->AddComponent<DailyRewardItem>();
    c->icon = ScreenTemplate::AddImage(item, "Icon", {0, 30}, {160, 160});
    c->countText = ScreenTemplate::AddText(item, "Count", "", {0, -100}, {220, 70});
    c->countAni = c->countText->gameObject()->AddComponent<Engine::Animator>();
    // These are the states that Init and PlayDoubleAni ask for by name; one not added here would
    // be skipped without notice.
    for (const char* s : {"wenzinormal", "wenzidonghua", "wenzidonghua2"}) c->countAni->AddState(s, 0.3f);
    return c;
}

void DailyRewardPanel::Init(const std::vector<RewardData>& rewards) {
    logic = LogicMng::Live(&LogicMng::DailyRewardLogic);
    // The click handlers capture this handle instead of the bare pointer, so a tap that arrives
    // after the panel is destroyed does nothing.
    Engine::Ref<DailyRewardPanel> self(this);
    UIHelp::SetOnClick(WtachVideoToGet, [self] {
        if (self) self->OnWatchRV().Forget();
    });
    from = RewardedAdFrom::DailyRewardDouble;
    rewardsData = rewards;
    const bool video = GameConfig::Ad::IsRVOpen::DailyBonus();
    if (WtachVideoToGet) WtachVideoToGet->gameObject()->SetActive(video);
    if (CollectRVBtn) CollectRVBtn->gameObject()->SetActive(video);
    // CollectBtn is the fallback: it shows when the video is off, and also when the panel has no
    // CollectRVBtn to take its place.
    if (CollectBtn) CollectBtn->gameObject()->SetActive(!video || !CollectRVBtn);
    IsCanCtrl = true;
    // The prize is granted here, as soon as a gift is chosen, so leaving before the collect tap
    // does not forfeit it. The collect path below only shows the coins and closes.
    if (logic) logic->Claim(false);
    itemCountAniList.clear();
    for (size_t i = 0; i < rewardsData.size(); ++i) {
        // Items from an earlier opening are used again and missing ones are created. Without
        // rewardsRoot a missing item cannot be made, and its reward is just not shown.
        DailyRewardItem* item = i < items.size() ? items[i] : nullptr;
        if (!item && rewardsRoot) {
            item = DailyRewardItem::Create(rewardsRoot->gameObject());
            items.push_back(item);
        }
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->data = rewardsData[i];
        const auto type = static_cast<size_t>(rewardsData[i].type);
        // The reward type is the index into sprites; a type outside the array or without a sprite
        // leaves the icon as it was.
        if (item->icon && sprites && type < sprites->size() && (*sprites)[type]) item->icon->setSprite((*sprites)[type]);
        item->updateCount(rewardsData[i].count);
        if (item->countText) item->countText->gameObject()->SetActive(true);
        if (item->countAni) {
            Play(item->countAni, "wenzinormal");
            itemCountAniList.push_back(item->countAni);
        }
    }
    // Surplus items are hidden, not removed, which is why LastCashItem and PlayDoubleAni test
    // activeSelf.
    for (size_t i = rewardsData.size(); i < items.size(); ++i)
        if (items[i]) items[i]->gameObject()->SetActive(false);
    if (DoubleAni) DoubleAni->gameObject()->SetActive(false);
    if (textEffect) textEffect->SetActive(false);
    for (Engine::Button* b : {CollectBtn, CollectRVBtn})
        UIHelp::SetOnClick(b, [self] {
            if (self) self->CollectFunc().Forget();
        });
    DailyRewardOpenTrackEvent record;
    // Read after the button was switched above, so the record tells what the player really sees.
    record.IsHaveRVDoubleButton = WtachVideoToGet && WtachVideoToGet->gameObject()->activeSelf();
    record.DailyBonusId = logic ? logic->todayRewardId : 0;
    record.Trigger();
}

int DailyRewardPanel::CashOf(const std::vector<RewardData>& rewards) const {
    int coins = 0;
    for (const auto& r : rewards)
        if (r.type == RewardType::Cash) coins += r.count;
    return coins;
}

// The last visible coin item wins. Without one the panel itself is the starting point, so the coin
// flight always has a place to begin.
Engine::Transform* DailyRewardPanel::LastCashItem() const {
    Engine::Transform* at = transform();
    for (auto* item : items)
        if (item && item->gameObject()->activeSelf() && item->data.type == RewardType::Cash) at = item->transform();
    return at;
}

Engine::Task<void> DailyRewardPanel::CollectFunc() {
    if (!IsCanCtrl) co_return;
    // Set before the first wait, so a second tap during the coin flight returns at once; the next
    // Init opens the controls again.
    IsCanCtrl = false;
    Engine::Ref<DailyRewardPanel> self(this);
    // This sum only sizes the coin flight, as Init has already made the grant.
    const int coins = logic ? CashOf(logic->todayRewards) : CashOf(rewardsData);
    if (coins > 0) co_await UIHelp::FlyCash(coins, false, CashBarType::WithPlusButton, LastCashItem(), 8);
    if (!self) co_return;
    // The local copy keeps the callable alive while it closes the screen that the panel belongs
    // to.
    if (auto action = collectAction) {
        Engine::Task<void> done = action();
        // collectAction returns an empty task when its screen is gone, and that must not be
        // awaited.
        if (done.valid()) co_await done;
    }
}

Engine::Task<void> DailyRewardPanel::OnWatchRV() {
    if (!IsCanCtrl) co_return;
    Engine::Ref<DailyRewardPanel> self(this);
    DailyRewardRVClickTrackEvent().Trigger();
    // Stays false without a level flow, and then nothing is doubled.
    bool earned = false;
    if (auto flow = LevelFlow::Get()) earned = co_await flow->WatchRV(from);
    if (!earned || !self) co_return;
    // Cleared only after an earned video, so a video that was broken off leaves the buttons usable
    // for another try or a plain collect.
    IsCanCtrl = false;
    if (logic) logic->Claim(true);
    // One flight stands for both grants: a prize of 150 coins flies as 300, after Init and the
    // line above have each claimed 150.
    const int coins = 2 * CashOf(rewardsData);
    co_await PlayDoubleAni(1);
    if (!self) co_return;
    co_await Engine::WaitForSeconds(0.3);
    if (!self) co_return;
    if (coins > 0) co_await UIHelp::FlyCash(coins, false, CashBarType::WithPlusButton, LastCashItem(), 8);
    if (!self) co_return;
    if (auto action = collectAction) {
        Engine::Task<void> done = action();
        if (done.valid()) co_await done;
    }
}

// With a wait of 1 this takes 1 + 0.5 + 0.15 + 0.3 = 1.95 seconds; without DoubleAni the 0.5 drops
// out. The steps follow a fixed order: stamp, count animation, then the new number.
Engine::Task<void> DailyRewardPanel::PlayDoubleAni(float wait) {
    Engine::Ref<DailyRewardPanel> self(this);
    co_await Engine::WaitForSeconds(wait);
    if (!self) co_return;
    if (DoubleAni) {
        DoubleAni->gameObject()->SetActive(true);
        Play(DoubleAni, "gaizhangdonghua");
        AudioMng::Instance().PlaySound("peng", 0.02f);
        co_await Engine::WaitForSeconds(0.5);
        if (!self) co_return;
    }
    // Both lists are read by the same index, up to the end of the shorter one.
    for (size_t i = 0; i < itemCountAniList.size() && i < items.size(); ++i)
        Play(itemCountAniList[i], items[i]->data.type == RewardType::Cash ? "wenzidonghua2" : "wenzidonghua");
    co_await Engine::WaitForSeconds(0.15);
    if (!self) co_return;
    AudioMng::Instance().PlaySound("recharge", 0.02f);
    if (textEffect) textEffect->SetActive(true);
    // Works from the single count that Init stored in the item, so 150 is shown as 300.
    for (auto* item : items)
        if (item && item->gameObject()->activeSelf()) item->updateCount(item->data.count * 2);
    co_await Engine::WaitForSeconds(0.3);
}

// --- the screen

void DailyRewardUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // A timer left from an earlier opening would fire into the fresh screen; the 1.65 second one,
    // for example, would hide ChoosePanel before a gift is chosen.
    for (auto& t : timers_)
        if (t) t->Cancel();
    timers_.clear();
    if (OpenBoxEffect) OpenBoxEffect->SetActive(false);
    Engine::Ref<DailyRewardUI> self(this);
    for (Engine::Button* gift : GiftBtn) {
        if (!gift) continue;
        gift->setInteractable(true);
        Engine::Transform* t = gift->transform();
        // Tweens go first, since one still running would carry the gift away from the position and
        // scale set next.
        Tweening::DOKill(t);
        t->setLocalPosition({0, 0, 0});
        t->setLocalScale({1, 1, 1});
        if (auto* fade = gift->gameObject()->GetComponent<Engine::CanvasGroup>()) fade->setAlpha(1);
        // This path has to match the child names that RegisterTemplate gives the lid and the prize
        // picture.
        if (auto* prize = t->Find("Image (2)/Image (1)")) prize->gameObject()->SetActive(false);
        if (auto* animator = gift->gameObject()->GetComponent<Engine::Animator>()) {
            // ChooseGift switches the animators off, so they need to be on again before the idle
            // state can run.
            animator->setEnabled(true);
            Play(animator, IdleState);
        }
        UIHelp::SetOnClick(gift, [self, gift] {
            if (self) self->ChooseGift(gift);
        });
    }
    if (rewardPanel) rewardPanel->gameObject()->SetActive(false);
    if (ChoosePanel) ChoosePanel->SetActive(true);
    if (rewardPanel) rewardPanel->collectAction = [self]() -> Engine::Task<void> {
        if (self) return self->CloseFlow();
        return Engine::Task<void>();
    };
}

void DailyRewardUI::ChooseGift(Engine::Button* gift) {
    auto logic = LogicMng::Live(&LogicMng::DailyRewardLogic);
    if (!logic || !gift) return;
    // The draw does not depend on the gift tapped; the tap only decides which gift opens.
    rewardsData = logic->GenerateTodayReward();
    // Nothing has been switched off yet, so the gifts can still be tapped when no prize could be
    // drawn.
    if (rewardsData.empty()) return;
    if (rewardPanel) {
        // The panel reads the sprites through this pointer during its Init, so it is set first.
        rewardPanel->sprites = &sprites;
        rewardPanel->Init(rewardsData);
    }
    AudioMng::Instance().PlaySound("box_open", 0.02f);
    for (Engine::Button* g : GiftBtn) {
        if (!g) continue;
        // Stops the idle state for all gifts; the chosen one is switched on again for its opening
        // once it reaches the centre.
        if (auto* animator = g->gameObject()->GetComponent<Engine::Animator>()) animator->setEnabled(false);
        // The chosen gift is locked along with the others, so one opening cannot lead to a second
        // draw and claim.
        g->setInteractable(false);
        if (g == gift) continue;
        Engine::Ref<Engine::CanvasGroup> fade(g->gameObject()->GetComponent<Engine::CanvasGroup>());
        if (!fade) continue;
        // Alpha falls as progress rises, 0.25 giving 0.75. The end callback sets 0 outright, so
        // the result does not hang on the last step.
        timers_.push_back(YarvTimer::RegisterIntervalTimer(
            0.3f, 0.01f,
            [fade](float progress) {
                if (fade) fade->setAlpha(1 - progress);
            },
            [fade] {
                if (fade) fade->setAlpha(0);
            }));
    }
    Engine::Transform* t = gift->transform();
    t->setLocalScale({1, 1, 1});
    Tweening::DOScale(t, 1.4f, 0.3f);
    Engine::Ref<DailyRewardUI> self(this);
    Engine::Ref<Engine::Button> chosen(gift);
    // Taken by value now, while the list is known to hold a prize, so the callback does not need
    // rewardsData later.
    const auto prizeType = static_cast<size_t>(rewardsData.front().type);
    // Without a CenterPoint the gift moves to where it already is, which keeps the tween and with
    // it the callback that opens the gift.
    Tweening::DOMove(t, CenterPoint ? CenterPoint->position() : t->position(), 0.3f)->OnComplete([self, chosen, prizeType] {
        if (!self || !chosen) return;
        if (auto* animator = chosen->gameObject()->GetComponent<Engine::Animator>()) {
            animator->setEnabled(true);
            Play(animator, OpenState);
        }
        if (auto* prize = chosen->transform()->Find("Image (2)/Image (1)"))
            if (auto* image = prize->gameObject()->GetComponent<Engine::Image>();
                image && prizeType < self->sprites.size() && self->sprites[prizeType]) {
                image->setSprite(self->sprites[prizeType]);
                prize->gameObject()->SetActive(true);
            }
        self->timers_.push_back(YarvTimer::RegisterOnceTime(0.6f, [self] {
            if (!self || !self->OpenBoxEffect) return;
            // Switching off first makes the effect start over even if it was already active.
            self->OpenBoxEffect->SetActive(false);
            self->OpenBoxEffect->SetActive(true);
        }));
        // Both delays count from the arrival at the centre, so the panel shows about 0.3 + 1.65 =
        // 1.95 seconds after the tap. Keeping the timers in timers_ lets the next Init cancel
        // them.
        self->timers_.push_back(YarvTimer::RegisterOnceTime(1.65f, [self] {
            if (!self) return;
            if (self->ChoosePanel) self->ChoosePanel->SetActive(false);
            if (self->rewardPanel) self->rewardPanel->gameObject()->SetActive(true);
            Play(self->GetRewardAni, "huodejiangli");
        }));
    });
}

Engine::Task<void> DailyRewardUI::CloseFlow() {
    auto notify = LogicMng::Live(&LogicMng::TurnOnNotificationLogic);
    // Asked once before the close, so the announcement below and the popup after it rest on the
    // same answer.
    const bool due = notify && notify->IsNeedToShow();
    if (due)
        if (auto popups = LogicMng::Live(&LogicMng::CheckPopupLogic)) popups->WillPopUI(std::string(UIName::NotificationTurnOnUI));
    co_await Close();
    // Uses only locals, so nothing here touches the screen once Close has finished.
    if (due && notify) notify->Show();
}

void DailyRewardUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::DailyRewardUI), [] {
        ScreenTemplate t(UIName::DailyRewardUI);
        auto* ui = t.root->AddComponent<DailyRewardUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        t.AddAnimator(0.25f, 0.2f);
        // Each slot is indexed by its RewardType value. Cash is slot 0, and the loop below starts
        // at 1 so that it keeps the coin picture; without the tables the other slots stay empty.
        ui->sprites[static_cast<size_t>(RewardType::Cash)] = ScreenTemplate::FindSprite("ui/coin");
        // Every other prize shows its item's icon, as the item table names it.
        if (GameTable::IsInit())
            for (size_t i = 1; i < ui->sprites.size(); ++i)
                ui->sprites[i] = RewardBoxLogic::getIconSprite(static_cast<RewardType>(i));
        ui->ChoosePanel = t.Panel("ChoosePanel", 900, 900);
        ScreenTemplate::AddText(ui->ChoosePanel, "Title", "Daily Bonus", {0, 360}, {800, 100});
        ScreenTemplate::AddText(ui->ChoosePanel, "Hint", "Choose a gift", {0, 260}, {800, 80});
        ui->CenterPoint = ScreenTemplate::AddObject(ui->ChoosePanel, "CenterPoint", {0, 0}, {10, 10})->transform();
        // The holders stand at x = -260, 0 and 260.
        for (int i = 0; i < 3; ++i) {
            // Each open puts a gift back at its holder's centre: the holder keeps its place.
            Engine::GameObject* holder =
                ScreenTemplate::AddObject(ui->ChoosePanel, "GiftPos" + std::to_string(i + 1), {-260.0f + 260 * i, -120}, {220, 220});
            Engine::Button* gift = ScreenTemplate::AddButton(holder, "Gift" + std::to_string(i + 1), {0, 0}, {220, 220});
            ScreenTemplate::SetSprite(gift->gameObject()->GetComponent<Engine::Image>(), "ui/card_back");
            // ChooseGift fades the gifts not chosen through this group and skips a gift that has
            // none.
            gift->gameObject()->AddComponent<Engine::CanvasGroup>();
            auto* animator = gift->gameObject()->AddComponent<Engine::Animator>();
            animator->AddState(IdleState, 1.2f, true);
            animator->AddState(OpenState, 0.8f);
            Engine::GameObject* lid = ScreenTemplate::AddObject(gift->gameObject(), "Image (2)", {0, 0}, {220, 220});
            // The prize picture shows once the gift opens; without a sprite it would be a white box.
            ScreenTemplate::AddImage(lid, "Image (1)", {0, 0}, {140, 140})->gameObject()->SetActive(false);
            ui->GiftBtn.push_back(gift);
        }
        ui->OpenBoxEffect = ScreenTemplate::AddObject(ui->ChoosePanel, "OpenBoxEffect", {0, 0}, {300, 300});

        Engine::GameObject* panel = t.Panel("RewardPanel", 900, 900);
        auto* p = panel->AddComponent<DailyRewardPanel>();
        ui->rewardPanel = p;
        ui->GetRewardAni = panel->AddComponent<Engine::Animator>();
        ui->GetRewardAni->AddState("huodejiangli", 0.5f);
        ScreenTemplate::AddText(panel, "Title", "You got", {0, 340}, {800, 100});
        p->rewardsRoot = ScreenTemplate::AddObject(panel, "Rewards", {0, 80}, {600, 260})->transform();
        p->textEffect = ScreenTemplate::AddObject(panel, "TextEffect", {0, 80}, {300, 100});
        Engine::GameObject* stamp = ScreenTemplate::AddText(panel, "DoubleStamp", "x2", {220, 160}, {160, 100})->gameObject();
        p->DoubleAni = stamp->AddComponent<Engine::Animator>();
        p->DoubleAni->AddState("gaizhangdonghua", 0.4f);
        // CollectBtn stands alone in the middle for the layout without a video; CollectRVBtn and
        // the video button share the row at -210 and 210. Init of the panel shows one layout or
        // the other.
        p->CollectBtn = ScreenTemplate::AddButton(panel, "CollectBtn", {0, -260}, {380, 140}, "ui/button_green",
                                                  "Collect");
        p->CollectRVBtn = ScreenTemplate::AddButton(panel, "CollectRVBtn", {-210, -260}, {380, 140}, "ui/button_blue",
                                                    "Collect");
        p->WtachVideoToGet = ScreenTemplate::AddButton(panel, "WatchVideoBtn", {210, -260}, {380, 140},
                                                       "ui/button_green", "Double");
        // Stays hidden until the timer in ChooseGift shows it, although its Init runs earlier,
        // while it is still inactive.
        panel->SetActive(false);
        return t.root;
    });
}
