// The bonus bank panel: its state, nodes, lock sign, descriptions and fill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "pass/GoldenPassBonusBank.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "PassTestSupport.h"

namespace PassTest {
namespace {

using B = PassBonusStatus;

// Builds the bonus bank panel on a bare screen and checks what it shows for a given step, coin
// count and ticket. Tests write those three into the pass record with Hold and then call
// updateView, initView or fillAnim, because the panel reads the record at that moment. The results
// are its status, the active nodes, the lock's animation history and the fill text and width.
class GoldenPassBonusBankTest : public PassFixture {
protected:
    void SetUp() override {
        PassFixture::SetUp();
        MakeLogic();
        ASSERT_TRUE(Compute());
        // The limits come from the pass data after Compute, so the cases are written relative to
        // them and hold for other table values.
        maxStep = Pass().getMaxStep();
        cap = Pass().getBonusMax();
        ASSERT_GT(maxStep, 0);
        // The cases use 30 coins as a partly filled bank, which needs a cap above 30.
        ASSERT_GT(cap, 30);
        screen = Engine::GameObject::Create("Screen");
        screen->AddComponent<Engine::Canvas>()->setSortingOrder(40);
        bank = GoldenPassBonusBank::Build(screen, {0, 0});
    }
    void TearDown() override {
        Engine::Destroy(screen);
        PassFixture::TearDown();
    }
    void Hold(int step, int cash, bool ticket) {
        Record().Step = step;
        Record().BonusCash = cash;
        Record().passTicket = ticket;
        // The screen's own coin count is set along with the record, so both sources agree
        // whichever one the panel reads.
        Pass().uiBonus = cash;
    }
    const std::string& LastLockState() const {
        // Static, because the method returns a reference and the empty string has to outlive the
        // call.
        static const std::string none;
        const auto& played = bank->lockSign->anim->PlayHistory();
        return played.empty() ? none : played.back();
    }
    float FillWidth() const { return dynamic_cast<Engine::RectTransform*>(bank->fillMask->transform())->sizeDelta().x; }

    Engine::GameObject* screen = nullptr;
    GoldenPassBonusBank* bank = nullptr;
    int maxStep = 0, cap = 0;
};

TEST_F(GoldenPassBonusBankTest, TheStateFollowsTheStepTheCoinsAndTheTicket) {
    // stepFromLast is added to the last step, so -1 is one step short and the bank is not active
    // yet. A cash of -1 stands for the full cap. justBought makes the panel show the state without
    // the ticket although the record holds it.
    struct Case {
        int stepFromLast, cash;
        bool ticket, justBought;
        B status;
    };
    const Case cases[] = {
        {-1, 0, false, false, B::NoActive_NoPass},  {-1, 0, true, false, B::NoActive_Pass},
        {0, 30, false, false, B::Active_NoPass_NoFull}, {0, 30, true, false, B::Active_Pass_NoFull},
        {0, -1, false, false, B::Active_NoPass_Full}, {0, -1, true, false, B::Active_Pass_Full},
        {0, 30, true, true, B::Active_NoPass_NoFull},  {-1, 0, true, true, B::NoActive_NoPass},
    };
    for (const Case& c : cases) {
        const int cash = c.cash < 0 ? cap : c.cash;
        SCOPED_TRACE(std::to_string(c.stepFromLast) + " " + std::to_string(cash) + " " + std::to_string(c.ticket) +
                     " " + std::to_string(c.justBought));
        Hold(maxStep + c.stepFromLast, cash, c.ticket);
        bank->updateView(-1, -1, c.justBought);
        EXPECT_EQ(bank->status, c.status);
        const int s = static_cast<int>(c.status);
        // The checks use the order of the states: 0 and 1 are not active, from 2 on the bank is
        // active, and odd numbers are the states with the ticket. Reordering the enum breaks these
        // lines.
        EXPECT_EQ(bank->activeNode->activeSelf(), s > 1);
        EXPECT_EQ(bank->notActiveNode->activeSelf(), s < 2);
        for (size_t i = 0; i < bank->desArray.size(); ++i)
            EXPECT_EQ(bank->desArray[i]->gameObject()->activeSelf(), static_cast<int>(i) == s) << i;
        EXPECT_EQ(LastLockState(), s % 2 == 1 ? "Unlock" : "Lock");
        EXPECT_EQ(bank->fillText->text(), std::to_string(cash) + "/" + std::to_string(cap));
    }
    // The screen was given order 40, so the lock sits 10 above it.
    EXPECT_EQ(bank->lockSign->canvas->ownSortingOrder(), 50) << "above the screen's canvas";
}

TEST_F(GoldenPassBonusBankTest, DescriptionsReadThePaymentAndThePoints) {
    const std::string coins = std::to_string(Pass().getBonusExchangeCount());
    const std::string points = std::to_string(GameConfig::GoldenPass::BonusExchangeScore);
    // Pins the constant itself. The cases build their expected text from it and would follow any
    // change unnoticed.
    EXPECT_EQ(points, "10");
    struct Case {
        std::string text, shown;
    };
    // v2 becomes the points and v1 the coins, wherever and however often they occur. Text without
    // them, or no text, passes through unchanged.
    const Case cases[] = {
        {"Every v2 points add v1 coins", "Every " + points + " points add " + coins + " coins"},
        {"v1v1 v2v2", coins + coins + " " + points + points},
        {"No placeholders here", "No placeholders here"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Entry 3 is the description of the active, not yet full bank with the ticket, which is
        // what the next line sets up. Other entries would be hidden and show nothing of this
        // change.
        bank->desStrList[3] = c.text;
        Hold(maxStep, 0, true);
        bank->updateView(-1, -1, false);
        EXPECT_EQ(bank->desArray[3]->text(), c.shown) << c.text;
    }
}

TEST_F(GoldenPassBonusBankTest, BuyingTheTicketPlaysTheUnlockOnlyWhenItChangesTheState) {
    struct Case {
        int stepFromLast, cash;
        B before, after;
    };
    const Case cases[] = {
        {-1, 0, B::NoActive_NoPass, B::NoActive_Pass},
        {0, 30, B::Active_NoPass_NoFull, B::Active_Pass_NoFull},
        {0, -1, B::Active_NoPass_Full, B::Active_Pass_Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Hold(maxStep + c.stepFromLast, c.cash < 0 ? cap : c.cash, true);
        // The screen opened right after the purchase: the states without the ticket first.
        bank->initView([] {});
        EXPECT_EQ(bank->status, c.before);
        EXPECT_EQ(LastLockState(), "Lock");
        EXPECT_FALSE(bank->bonusBankParticles->activeSelf());
        // Evaluates the state again, now with the ticket. Since the state changes, the lock plays
        // its animation instead of jumping to the open picture.
        bank->updateUnlockStatusAnim();
        EXPECT_EQ(bank->status, c.after);
        EXPECT_EQ(LastLockState(), "UnlockAnim");
        // A nested canvas uses its own sorting order only while this is on, so the lock depends on
        // it to be drawn above the screen.
        EXPECT_TRUE(bank->lockSign->canvas->overrideSorting());
    }
    // Already unlocked: no second unlock.
    bank->updateView(-1, -1, false);
    // The last case left the ticket in the record, so a plain update shows the open lock. This
    // confirms the starting point for the second unlock call.
    ASSERT_EQ(LastLockState(), "Unlock");
    bank->updateUnlockStatusAnim();
    EXPECT_EQ(LastLockState(), "Unlock");
}

TEST_F(GoldenPassBonusBankTest, TheFillMovesOneStepAFrameToItsEnd) {
    std::vector<std::string> seen;
    // The first step happens inside the call: the text reads 21/50 before any frame has passed.
    auto fill = bank->fillAnim(20, 35, 50);
    seen.push_back(bank->fillText->text());
    // The limit of 30 frames keeps a fill that does not end from hanging the test.
    for (int frame = 0; frame < 30 && !fill.IsCompleted(); ++frame) {
        Frame();
        seen.push_back(bank->fillText->text());
    }
    ASSERT_TRUE(fill.IsCompleted());
    std::vector<std::string> want;
    for (int c = 21; c <= 35; ++c) want.push_back(std::to_string(c) + "/50");
    // One text from the call and 14 from frames make the 15 values 21 to 35. The exact match also
    // shows that no value repeats and that the task ends in the frame that shows 35.
    EXPECT_EQ(seen, want) << "15 frames of one coin";
    // The width is the filled share of 680: 35 / 50 * 680 = 476.
    EXPECT_FLOAT_EQ(FillWidth(), 35.0f / 50.0f * 680.0f);

    EXPECT_TRUE(bank->fillAnim(35, 35, 50).IsCompleted()) << "nothing to fill ends at once";
    auto first = bank->fillAnim(0, 50, 50);
    // Started before the first fill has had a frame, so both aim at the same text and mask.
    auto second = bank->fillAnim(10, 20, 50);
    for (int frame = 0; frame < 30; ++frame) Frame();
    // The replaced fill still has to complete, or code awaiting it would wait for good. Its target
    // of 50 must not show up after the newer fill's 20.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(bank->fillText->text(), "20/50") << "the newer fill decides";
}

} // namespace
} // namespace PassTest
