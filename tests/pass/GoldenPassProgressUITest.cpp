// The pass progress screen: opening, the step-up sequence, claims, the ticket's unlock, the season's
// end, the countdown and the taps that must never stay blocked.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/AudioMng.h"
#include "data/records/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "pass/CollectAnimation.h"
#include "pass/DoubleItemTip.h"
#include "pass/GoldenPassBuyUI.h"
#include "pass/GoldenPassBonusBank.h"
#include "pass/GoldenPassProgressUI.h"
#include "shell/GameConfig.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "home/RewardBoxLogic.h"
#include "home/PassRewardIconItem.h"
#include "home/RewardTypeNodeItem.h"
#include "pass/PopTip.h"
#include "ui/UIOpenEventParams.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using R = RewardStates;
using S = GActivityStatus;

/// A bank panel that notes what the screen asks of it.
class FakeBank : public Engine::Component, public IPassBonusBankPanel {
public:
    // Calls are kept in the order they arrive, so a test can look at the last one to learn what
    // the screen asked for most recently.
    std::vector<std::string> calls;
    /// Drawn as the bank's state: 0/2/4 without the ticket, 1/3/5 with it.
    int status = -1;
    // A waiting activation action means the unlock is still to be played, so the bank is drawn as
    // if there were no ticket, even when the record has one.
    void initView(const std::function<void()>& activateAction) override {
        calls.push_back("init");
        draw(static_cast<bool>(activateAction));
    }
    void updateView(int, int, bool forActivateAction) override {
        calls.push_back("view");
        draw(forActivateAction);
    }
    void updateUnlockStatusAnim() override {
        calls.push_back("unlock");
        draw(false);
    }
    void PlayBankActiveParticles() override { calls.push_back("particles"); }
    // Logs the target cut to a whole number and finishes without suspending, so a sequence that
    // awaits the bank is not held up by it.
    Engine::Task<void> fillAnim(float, float to, float) override {
        calls.push_back("fill " + std::to_string(static_cast<int>(to)));
        co_return;
    }
    Engine::Transform* TipPos() override { return transform(); }
    Engine::Transform* BoxAnim() override { return transform(); }

private:
    // The base depends on the step after the current one: 0 while that is not the bank, 2 while
    // the bank is filling, 4 when it is full. A ticket adds 1 unless the bank is drawn locked.
    // With Step 4 and a ticket just unlocked this gives 0 + 1 = 1.
    void draw(bool locked) {
        auto& logic = *LogicMng::Instance().GoldenPassLogic;
        const PassData& d = *DataMng::Instance().PassData;
        const int base = !logic.isBonusBank(d.Step + 1) ? 0 : logic.isBonusFull() ? 4 : 2;
        status = base + (logic.hasPass() && !locked ? 1 : 0);
    }
};

// Opens the real screen over a running season. Two sets of values matter: the record, and the ui
// values in the logic that say what the screens last showed. Calling initGame after changing the
// record makes them equal; leaving them apart gives the opened screen something to catch up on.
class GoldenPassProgressUITest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartRunningSeason());
        Pass().initGame();
        // Sound starts are counted from the times the audio manager keeps, so it is unmuted for
        // these tests and muted again in TearDown.
        AudioMng::Instance().isMuteSound = false;
    }
    void TearDown() override {
        AudioMng::Instance().isMuteSound = true;
        PassFixture::TearDown();
    }

    // A param of 0 opens the screen normally, 1 in activation mode. The check here cannot be a
    // fatal one, because the function returns a value, so callers assert the pointer before using
    // it.
    GoldenPassProgressUI* OpenScreen(int param = 0) {
        UIOpenEventParams open(UIName::GoldenPassProgressUI);
        open.Param = param;
        auto* ui = dynamic_cast<GoldenPassProgressUI*>(UIHelp::Open(open));
        EXPECT_TRUE(ui);
        return ui;
    }
    /// A won level of `points` as the level controller banks it; the screens last showed the start.
    static void WinLevel(int points) {
        // The order matters: initGame first fixes the shown values at the state before the win,
        // and only then are the points added, which leaves the record ahead of the screens.
        Pass().initGame();
        Pass().UpdateGameScoreAdd(points);
    }
    static int SoundCount(const std::string& name) { return plays[name]; }
    /// Counts the sounds started since the last call (each start moves its next allowed time).
    static void CountSounds() {
        for (auto& [name, next] : AudioMng::Instance().soundName2NextPlayTime)
            if (seen[name] != next) {
                // Only a changed time is noticed, so several starts of one sound between two calls
                // count as one. Tests that need exact counts call this just before and just after
                // the action.
                seen[name] = next;
                ++plays[name];
            }
    }
    // Finds the row that currently shows a step. Entries can be null and are skipped, and null
    // comes back when no row shows that order.
    static GoldenPassProgressItem* RowOf(GoldenPassProgressUI* ui, int order) {
        for (auto& row : ui->itemsList)
            if (row && row->data.order == order) return row.get();
        return nullptr;
    }
    static float Offset(GoldenPassProgressUI* ui) { return ui->ScrollView->ContentOffsetY(); }
    Orvane::UI::BaseUI* Screen(std::string_view name) const { return manager->GetUIByName(name); }

    static inline std::map<std::string, int64_t> seen;
    static inline std::map<std::string, int> plays;
};

TEST_F(GoldenPassProgressUITest, OpeningWithNothingNewPlaysNothing) {
    Record().Step = 3;
    Record().Score = 1;
    Record().Save();
    // Brings the shown values up to step 3, so the screen finds no difference and has no sequence
    // to play.
    Pass().initGame();
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->dataList.size(), static_cast<size_t>(Pass().getStepCount()));
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Checked in each frame and not only at the end, since a block that came and went within
        // the 60 frames would still have swallowed taps.
        ASSERT_FALSE(ui->touchBlock->activeSelf()) << "frame " << i;
    }
    const auto& history = ui->lines->linesAnim->PlayHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), "passLinesOut"), 0);
    EXPECT_TRUE(ui->bonusBtn->interactable());
    // The screen hosts the real bank panel, drawn for a pass below its last step without the ticket.
    auto* bank = dynamic_cast<GoldenPassBonusBank*>(ui->bonusBank());
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->status, PassBonusStatus::NoActive_NoPass);
    // The bar counts towards the next step: with Step 3 and Score 1 it reads 1 out of what step 4
    // costs.
    EXPECT_EQ(ui->fillBar->fillText->text(), "1/" + std::to_string(Pass().getStepScore(4)));
    // Step 4 is centred in the list, with the highlight on it.
    EXPECT_FLOAT_EQ(Offset(ui), ui->CentreOffset(4));
    EXPECT_TRUE(ui->lines->look->activeSelf());
}

TEST_F(GoldenPassProgressUITest, APrivilegeCellShowsTheTicketsLifeCapBesideIt) {
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    Frame();
    const std::string cap = std::to_string(GameConfig::GoldenPass::LifeMax());
    int shown = 0;
    for (auto& row : ui->itemsList) {
        if (!row || !row->lifeText || !row->lifeText->activeInHierarchy()) continue;
        auto* life = row->lifeText->GetComponent<GoldenPassMaxLife>();
        ASSERT_TRUE(life && life->lifeText) << "row " << row->data.order;
        EXPECT_EQ(life->lifeText->text(), cap) << "row " << row->data.order;
        ++shown;
    }
    // Rows without a privilege are skipped above, so without this count the loop could pass having
    // checked nothing.
    EXPECT_GT(shown, 0) << "the season's first rows hold a privilege cell";
}

TEST_F(GoldenPassProgressUITest, TwoNewStepsPlayAsOneSequence) {
    // Seven points pay for both steps, 3 + 3, and leave 1 towards step 3, which is where the "1/"
    // in the expected bar text comes from.
    WinLevel(7);  // steps 1 and 2 need 3 points each
    ASSERT_EQ(Record().Step, 2);
    ASSERT_EQ(Pass().uiStep, 0);
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    EXPECT_FLOAT_EQ(Offset(ui), 0) << "step 0 opens at the top";
    // Takes the sounds of the opening as already seen, so the log below holds only those of the
    // sequence.
    CountSounds();

    std::vector<std::string> log;
    std::map<std::string, float> at;
    // The log keeps every event, but the time only of its first occurrence. That matters for
    // "curtain_open", which comes twice.
    auto note = [&](const std::string& e) {
        log.push_back(e);
        if (!at.count(e)) at[e] = Engine::Time::time();
    };
    bool block = false;
    std::string bar = ui->fillBar->fillText->text();
    size_t lineEntries = ui->lines->linesAnim->PlayHistory().size();
    // Each step is noted once, when its fill or glow is first seen, since both last for several
    // frames.
    std::map<int, bool> filling, glowing;
    int shownStep = Pass().uiStep;
    note("open");
    for (int i = 0; i < 150; ++i) {
        // The sounds' exclusive time runs on the device clock.
        Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(34));
        Frame();
        // Events of one frame are logged in the order of these checks, so moving a check can
        // change the list. The block is looked at before the shown step; "shown 2" ahead of "block
        // off" therefore means that the block leaves in a later frame.
        if (ui->touchBlock->activeSelf() != block) {
            block = !block;
            note(block ? "block on" : "block off");
        }
        if (ui->fillBar->fillText->text() != bar) {
            bar = ui->fillBar->fillText->text();
            note("bar " + bar);
        }
        const auto& lines = ui->lines->linesAnim->PlayHistory();
        for (; lineEntries < lines.size(); ++lineEntries)
            if (lines[lineEntries] == "passLinesOut" || lines[lineEntries] == "passLinesIn") note(lines[lineEntries]);
        // The count is read before and after CountSounds, so a difference means that the curtain
        // sound started within this frame.
        const int curtains = SoundCount("curtain_open");
        CountSounds();
        if (SoundCount("curtain_open") != curtains) note("curtain_open");
        for (auto& row : ui->itemsList) {
            const float h = row->fillMask->rect().height;
            const int order = row->data.order;
            // The margin of 1 at both ends leaves out rows at rest on the short or the full
            // height, so only a growing segment is noted.
            if (h > row->fillMin + 1 && h < row->fillMax - 1 && !filling[order]) {
                filling[order] = true;
                note("fill " + std::to_string(order));
            }
            const auto& glow = row->rewardItem->claimAnim->PlayHistory();
            if (!glow.empty() && glow.back() == "claimchuxian" && !glowing[order]) {
                glowing[order] = true;
                note("claim " + std::to_string(order));
            }
        }
        // The shown step moves from 0 straight to 2, and only after both claims have lit up, so an
        // interrupted sequence leaves it at 0.
        if (Pass().uiStep != shownStep) {
            shownStep = Pass().uiStep;
            note("shown " + std::to_string(shownStep));
        }
    }
    const std::string barText = "1/" + std::to_string(Pass().getStepScore(3));
    const std::vector<std::string> expected = {"open",     "block on", "bar " + barText, "passLinesOut", "curtain_open",
                                               "fill 1",   "fill 2",   "passLinesIn",    "curtain_open", "claim 1",
                                               "claim 2",  "shown 2",  "block off"};
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(at["bar " + barText] - at["block on"], 0.5f, 0.05f);
    // The cells light up about 0.9 s after the lines come back, within 0.2 s either way.
    EXPECT_NEAR(at["claim 1"] - at["passLinesIn"], 0.5f + 0.4f, 0.2f);
    EXPECT_EQ(Pass().uiScore, Record().Score);
    EXPECT_EQ(Pass().uiBonus, Record().BonusCash);
    EXPECT_GT(Offset(ui), 0);
    EXPECT_NEAR(Offset(ui), ui->CentreOffset(3), 0.5f);
    // Once the sequence is over, exactly the record after the reached step is the latest: order 3
    // for Step 2.
    for (auto& record : ui->dataList) EXPECT_EQ(record->isLatest, record->order == 3) << record->order;
}

TEST_F(GoldenPassProgressUITest, AllStepsDoneOpensAtTheEndWithoutHighlight) {
    Record().Step = Pass().getMaxStep();
    Record().Save();
    Pass().initGame();
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    // There is no next step to centre, so the list rests at its very end and the highlight is
    // hidden on both the lines and the background.
    EXPECT_FLOAT_EQ(Offset(ui), ui->ScrollView->getMaxOffsetY());
    EXPECT_FALSE(ui->lines->look->activeSelf());
    EXPECT_FALSE(ui->bg->look->activeSelf());
    EXPECT_FALSE(ui->bonusBtn->interactable());
}

TEST_F(GoldenPassProgressUITest, ShownValuesAboveTheRecordAreBroughtDownWithoutAnimating) {
    // The screens last showed step 5; a restored older record is at step 2.
    Record().Step = 2;
    Record().Score = 1;
    Record().Save();
    // Set by hand and without another initGame, which would bring them level with the record and
    // remove the case under test.
    Pass().uiStep = 5;
    Pass().uiScore = 2;
    Pass().uiBonus = 40;
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    EXPECT_EQ(Pass().uiStep, 2);
    EXPECT_EQ(Pass().uiScore, 1);
    EXPECT_EQ(Pass().uiBonus, 0);
    // The list follows the record and not the old shown step: Step 2 centres step 3.
    EXPECT_NEAR(Offset(ui), ui->CentreOffset(3), 0.5f);
    Frames(40);
    EXPECT_FALSE(ui->StepUpRunning());
    EXPECT_FALSE(ui->touchBlock->activeSelf());
}

TEST_F(GoldenPassProgressUITest, AClaimGrantsOnceAndASecondTapGrantsNothing) {
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    Frames(2);
    GoldenPassProgressItem* first = RowOf(ui, 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->data.state, R::Active);
    ASSERT_EQ(first->data.rewardList.size(), 1u);
    // Amount and balance are read before the tap, so the checks hold for whatever the season's
    // first reward is.
    const int amount = first->data.rewardList[0].count;
    const int cash = DataMng::Instance().PlayerData->Cash;
    CountSounds();
    TestSupport::Click(first->rewardItem->claimBtn->gameObject());
    CountSounds();
    EXPECT_EQ(SoundCount("claim_rewards"), 1);
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + amount);
    EXPECT_EQ(Pass().getRewardStatusByStep(0), R::Got);
    EXPECT_EQ(first->rewardItem->checkAnim->PlayHistory().back(), "freeduihaodonghua");
    EXPECT_EQ(ui->dataList[0]->state, R::Got);
    // Tapped again while the icon still flies.
    Frames(3);
    TestSupport::Click(first->rewardItem->claimBtn->gameObject());
    // On a claimable single reward the cell's own button claims as well, so both ways into a claim
    // are tried again.
    TestSupport::Click(first->rewardItem->itemBtn->gameObject());
    Frames(3);
    CountSounds();
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + amount);
    EXPECT_EQ(SoundCount("claim_rewards"), 1);
    // After the restart the balance has to be the same, so the grant was saved and is not given a
    // second time.
    Restart();
    EXPECT_EQ(DataMng::Instance().PlayerData->Cash, cash + amount);
}

TEST_F(GoldenPassProgressUITest, AFiveRewardChestStartsItsIconsAcrossTheAnchors) {
    // Pass step 10 is chest 3 of five rewards.
    Record().Step = 10;
    // Step 10 is reached, but the pass side becomes claimable only with the ticket.
    Record().passTicket = true;
    Record().Save();
    Pass().initGame();
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    Frames(2);
    GoldenPassProgressItem* row = RowOf(ui, 10);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->data.passRewardList.size(), 5u);
    ASSERT_EQ(row->data.passState, R::Active);
    RewardStatusIconItem* cell = row->passRewardItem.get();
    // The flying icons appear as new children of the screen, so they are recognised by their index
    // beyond this count.
    size_t children = ui->transform()->children().size();
    const float start = Engine::Time::time();
    TestSupport::Click(cell->claimBtn->gameObject());
    std::vector<float> times;
    std::vector<Engine::Vector3> places;
    for (int i = 0; i < 40 && times.size() < 5; ++i) {
        // The children are read before the frame runs, so an icon created by the tap itself gets a
        // time of 0 and its starting place.
        const auto kids = ui->transform()->children();
        for (size_t k = children; k < kids.size(); ++k) {
            times.push_back(Engine::Time::time() - start);
            places.push_back(kids[k]->position());
        }
        children = kids.size();
        Frame();
    }
    ASSERT_EQ(times.size(), 5u);
    // Five rewards use the anchors 0, 2 and 4 and then start over at 0 and 2. They leave 0.2 s
    // apart, so the last one starts at 0.8 s.
    const int slots[5] = {0, 2, 4, 0, 2};
    for (size_t i = 0; i < 5; ++i) {
        const Engine::Vector3 anchor = cell->collectTrans[static_cast<size_t>(slots[i])]->position();
        EXPECT_NEAR(places[i].x, anchor.x, 0.01f) << i;
        EXPECT_NEAR(places[i].y, anchor.y, 0.01f) << i;
        EXPECT_NEAR(times[i], 0.2f * static_cast<float>(i), 0.04f) << i;
    }
    EXPECT_FALSE(ui->CanClick()) << "help and close wait for the icons";
    Frames(40);
    EXPECT_TRUE(ui->CanClick());
}

TEST_F(GoldenPassProgressUITest, AChestsTipShowsEachRewardsPictureAboveItsCount) {
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui && ui->boxTip);
    const std::vector<RewardData> chest = {{RewardType::Cash, 200}, {RewardType::Shuffle, 1}, {RewardType::Hint, 1},
                                           {RewardType::UnlimitedLife, 30}};
    // The text is left empty because the rewards are given as a list, passed by address; the list
    // stays alive to the end of the test.
    ui->boxTip->showPopTipAtPos({540, 960, 0}, {540, 900, 0}, "", &chest);
    Frames(5);
    ASSERT_EQ(ui->boxTip->rewardList.size(), chest.size());
    for (size_t i = 0; i < chest.size(); ++i) {
        SCOPED_TRACE(i);
        PassRewardIconItem* shown = nullptr;
        // A reward node holds several icon items, and the active one is the one in use.
        for (PassRewardIconItem* icon : ui->boxTip->rewardList[i]->rewards)
            if (icon->gameObject()->activeInHierarchy()) shown = icon;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->type, GoldenPassLogic::RewardTypeToInventoryItemType(chest[i].type));
        ASSERT_TRUE(shown->icon->sprite());
        EXPECT_EQ(shown->icon->sprite(), RewardBoxLogic::getIconSprite(shown->type));
        // The count is written in one of two texts, so the overlap is measured against the one
        // that is switched on.
        Engine::Text* count = shown->countText->gameObject()->activeSelf() ? shown->countText.get()
                                                                          : shown->countUnlimitedText.get();
        EXPECT_FALSE(TestSupport::Overlap(TestSupport::Box(shown->icon->transform()), TestSupport::Box(count->transform())));
    }
}

TEST_F(GoldenPassProgressUITest, EveryTextTipFitsItsBubble) {
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui && ui->textTip);
    for (const std::string* text : {&ui->gotStr, &ui->notActiveStr, &ui->notFillStr, &ui->bonusNoPassStr, &ui->bonusPassStr}) {
        SCOPED_TRACE(*text);
        // Hidden first, so each text goes through a complete showing and is not measured in the
        // bubble left by the one before.
        ui->textTip->hidePopTip();
        ui->textTip->showPopTipAtPos({540, 960, 0}, {540, 900, 0}, *text, nullptr);
        Frames(1);
        Engine::Text* shown = ui->textTip->text.get();
        ASSERT_EQ(shown->text(), *text);
        // The text must not need more height than its own rectangle has, and that rectangle must
        // lie within the bubble from bottom to top; the two checks together keep all lines inside.
        EXPECT_LE(shown->preferredHeight(), shown->rectTransform()->rect().height);
        const Engine::Rect box = TestSupport::Box(shown->transform()), bubble = TestSupport::Box(ui->textTip->content.get());
        EXPECT_GE(box.y, bubble.y);
        EXPECT_LE(box.y + box.height, bubble.y + bubble.height);
    }
}

TEST_F(GoldenPassProgressUITest, BuyingTheTicketUnlocksThePassCellsAfterHalfASecond) {
    Record().Step = 4;
    Record().Save();
    Pass().initGame();
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    auto* bank = ui->bonusBankSlot->AddComponent<FakeBank>();
    // The screen has to be drawn again after the fake is added; this takes its status from -1 to
    // 0, as step 5 is not the bank and there is no ticket.
    ui->initView();
    EXPECT_EQ(bank->status, 0);
    Frames(2);
    EXPECT_TRUE(ui->noPassNode->activeSelf());
    TestSupport::Click(ui->passActiveBtn->gameObject());
    auto* buy = dynamic_cast<GoldenPassBuyUI*>(Screen(UIName::GoldenPassBuyUI));
    ASSERT_TRUE(buy);
    ASSERT_TRUE(buy->okAction);
    EXPECT_EQ(buy->from, BattlePassBuyUIFrom::BattlePassUI);
    // The store grants the ticket; the completed dialog's button runs the action.
    Record().passTicket = true;
    Record().Save();
    // Called directly in place of the dialog's button. The record must hold the ticket by then,
    // because the unlock compares the drawn cells with it.
    buy->okAction();
    buy->Close().Forget();
    GoldenPassProgressItem* row = RowOf(ui, 4);
    ASSERT_TRUE(row);
    Frames(13);
    EXPECT_EQ(row->passRewardItem->status, R::Lock) << "not before 0.5 s";
    // While the unlock is pending, help and close stay shut, so the screen cannot be left halfway
    // through it.
    EXPECT_FALSE(ui->CanClick());
    Frames(5);
    // Five frames later the half second is over, and the cell, the ticket node, the bank and the
    // data record must all have changed together.
    EXPECT_EQ(row->passRewardItem->status, R::Active);
    EXPECT_EQ(row->passRewardItem->lockSign->anim->PlayHistory().back(), "UnlockAnim");
    EXPECT_TRUE(ui->passNode->activeSelf());
    EXPECT_EQ(bank->calls.back(), "unlock");
    EXPECT_EQ(bank->status, 1);
    EXPECT_EQ(ui->dataList[4]->passState, R::Active);
    EXPECT_TRUE(ui->CanClick());
    // With the ticket the buy buttons open nothing.
    TestSupport::Click(ui->passActiveBtn2->gameObject());
    Frames(2);
    EXPECT_EQ(Screen(UIName::GoldenPassBuyUI), nullptr);
}

TEST_F(GoldenPassProgressUITest, ActivationModeDrawsThePassLockedThenUnlocksIt) {
    Record().Step = 3;
    Record().passTicket = true;
    Record().Save();
    Pass().initGame();
    // The ticket is already in the record, so a normal opening would draw the cell unlocked; the
    // param of 1 makes it start locked and play the unlock after the delay.
    GoldenPassProgressUI* ui = OpenScreen(1);
    ASSERT_TRUE(ui);
    EXPECT_FALSE(ui->activateAction);
    GoldenPassProgressItem* row = RowOf(ui, 3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->passRewardItem->status, R::Lock);
    Frames(18);
    EXPECT_EQ(row->passRewardItem->status, R::Active);
}

TEST_F(GoldenPassProgressUITest, TheSeasonsEndClosesTheScreenAndOpensTheSettlement) {
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    Frames(2);
    Pass().activity->updateStatus(S::Result, -1);
    Frames(30);
    EXPECT_EQ(Screen(UIName::GoldenPassProgressUI), nullptr);
    EXPECT_NE(Screen(UIName::GoldenPassFinishUI), nullptr);
    // Read through the pointer from before the close, so the test relies on a closed screen's
    // object still being there.
    EXPECT_EQ(ui->timeText->text(), "Finished");
}

TEST_F(GoldenPassProgressUITest, CountdownSpacing) {
    // The pairs sit on both sides of the limits: below one hour the text is indented, from 3600 to
    // 86400 seconds it is not, and from 86401 it is again.
    for (auto [seconds, spaced] : {std::pair{59, true}, std::pair{3599, true}, std::pair{3600, false},
                                   std::pair{86400, false}, std::pair{86401, true}}) {
        const std::string text = GoldenPassProgressUI::CountdownText(seconds);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with two spaces.
        EXPECT_EQ(text.rfind("  ", 0) == 0, spaced) << seconds << " '" << text << "'";
        // The next character must not be a space, so the indent is exactly two or none at all.
        EXPECT_NE(text.substr(spaced ? 2 : 0, 1), " ") << seconds;
    }
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->timeText->text(), GoldenPassProgressUI::CountdownText(Pass().getActivityLeftTime()));
    // The label is compared with the time left once more after two seconds, so it has to keep
    // counting and not just be right at the opening.
    Seconds(2);
    EXPECT_EQ(ui->timeText->text(), GoldenPassProgressUI::CountdownText(Pass().getActivityLeftTime()));
}

TEST_F(GoldenPassProgressUITest, AScreenClosedMidSequenceOpensUnblockedAndCloseRunsItsActionsOnce) {
    WinLevel(7);
    GoldenPassProgressUI* ui = OpenScreen(1);
    ASSERT_TRUE(ui);
    // Twenty frames bring the screen into the sequence, and the next check makes sure that it is
    // closed while taps are blocked.
    Frames(20);
    ASSERT_TRUE(ui->touchBlock->activeSelf());
    ui->Close().Forget();
    Frames(10);
    EXPECT_FALSE(ui->touchBlock->activeSelf());
    // The shown values stay behind: the next opening plays the sequence again and can be closed.
    EXPECT_EQ(Pass().uiStep, 0);
    ui = OpenScreen();
    ASSERT_TRUE(ui);
    // Waits for the sequence to end by itself, with a limit of 200 steps so that one that hangs
    // fails below instead of looping forever.
    StepUntil([&] { return !ui->StepUpRunning(); }, 200);
    EXPECT_FALSE(ui->touchBlock->activeSelf());
    EXPECT_EQ(Pass().uiStep, 2);
    EXPECT_TRUE(ui->CanClick());
    int ok = 0;
    ui->okAction = [&] { ++ok; };
    TestSupport::Click(ui->helpBtn->gameObject());
    Frames(2);
    ASSERT_NE(Screen(UIName::GoldenPassHelpUI), nullptr);
    Screen(UIName::GoldenPassHelpUI)->Close().Forget();
    Frames(10);
    TestSupport::Click(ui->closeBtn->gameObject());
    // The second click comes before any frame has run. The action must run once and be cleared, so
    // that a hurried double tap does not continue the flow twice.
    TestSupport::Click(ui->closeBtn->gameObject());
    Frames(10);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(ui->okAction);
    EXPECT_EQ(Screen(UIName::GoldenPassProgressUI), nullptr);
}

TEST_F(GoldenPassProgressUITest, ARebuildMidScrollStopsTheWholeOldSequence) {
    WinLevel(7);
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    ASSERT_FLOAT_EQ(Offset(ui), 0);
    // Into the list's scroll, as a status change of the season would find it.
    StepUntil([&] { return Offset(ui) > 0; }, 200);
    ASSERT_GT(Offset(ui), 0);
    // Confirms that the scroll is caught on its way and at least 1 short of its target; a finished
    // scroll would leave the rebuild nothing to stop.
    ASSERT_LT(Offset(ui), ui->CentreOffset(3) - 1);
    ui->initView();
    ASSERT_FLOAT_EQ(Offset(ui), 0) << "the rebuild draws the shown step again";
    const auto& history = ui->lines->linesAnim->PlayHistory();
    // Counted after the rebuild, so only animations started later, by a part of the old sequence
    // still running, would add to it.
    const size_t moves = history.size();
    // The new sequence waits half a second before anything moves; nothing of the old one runs on.
    for (int i = 0; i < 10; ++i) {
        Frame();
        ASSERT_FLOAT_EQ(Offset(ui), 0) << "frame " << i;
    }
    EXPECT_EQ(history.size(), moves);
    // The new sequence must then run its full course and reach the same end as an undisturbed one.
    StepUntil([&] { return !ui->StepUpRunning(); }, 300);
    EXPECT_EQ(Pass().uiStep, 2);
    EXPECT_NEAR(Offset(ui), ui->CentreOffset(3), 0.5f);
    EXPECT_FALSE(ui->touchBlock->activeSelf());
}

TEST_F(GoldenPassProgressUITest, TipsOpenOnTapsAndAPressHidesThem) {
    Record().Step = 1;
    // Bit 1 marks the free reward of step 1 as claimed, so tapping row 1 gives the "got" tip,
    // while row 4 lies beyond Step 1 and has the tip on its segment.
    Record().RewardsClaimStatus = 1 << 1;
    Record().Save();
    Pass().initGame();
    GoldenPassProgressUI* ui = OpenScreen();
    ASSERT_TRUE(ui);
    Frames(2);
    GoldenPassProgressItem* got = RowOf(ui, 1);
    GoldenPassProgressItem* far = RowOf(ui, 4);
    ASSERT_TRUE(got && far);
    TestSupport::Click(got->rewardItem->itemBtn->gameObject());
    EXPECT_TRUE(ui->textTip->gameObject()->activeSelf());
    EXPECT_EQ(ui->textTip->text->text(), ui->gotStr);
    // The countdown label has nothing to do with the tip, so this shows that a press elsewhere
    // hides it. The next tip is then opened from a hidden state.
    TestSupport::TapAt(TestSupport::ScreenPointOf(ui->timeText->gameObject()));  // any press
    EXPECT_FALSE(ui->textTip->gameObject()->activeSelf());
    TestSupport::Click(far->fillBtn->gameObject());
    EXPECT_EQ(ui->textTip->text->text(), ui->notFillStr);
}

} // namespace
} // namespace PassTest
