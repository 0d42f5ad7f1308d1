// Duel toys and booster buttons: the duel's explosion and recycling, and the buttons' press rules
// against the duel controller.
#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKHintItem.h"
#include "versus/PKHintItemCoinTip.h"
#include "versus/PKToy.h"

namespace VersusTest {
namespace {

using namespace Engine;

class DuelPiecesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PKGameCtrl::ResetInstance();
        DuelBoosterHost::Attach(&PKGameCtrl::Instance());
        PKGameCtrl::Instance().screen = screen;
    }
    void TearDown() override {
        DuelBoosterHost::Detach();
        PKGameCtrl::ResetInstance();
        EngineTest::TearDown();
    }
    class Screen : public IPKDuelScreen {
    public:
        bool moving = false;
        bool IsTargetViewMoving() override { return moving; }
    };
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

TEST_F(DuelPiecesTest, AMatchedToyPopsWithTheDuelTimingsThenIsRecycled) {
    auto* go = GameObject::Create("Toy");
    auto* toy = go->AddComponent<PKToy>();
    toy->transform()->setLocalScale({2, 2, 2});
    toy->speed = 3; // a faster replay does not hurry the pop
    int recycled = 0;
    toy->recycleToy = [&](PKToy* t) {
        ++recycled;
        Destroy(t->gameObject());
    };
    float peak = 0, elapsed = 0;
    toy->setDisappear(true);
    while (recycled == 0 && elapsed < 2) {
        EngineLoop::Step(0.02f);
        elapsed += 0.02f;
        if (recycled == 0) peak = std::max(peak, toy->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 3.4f, 1e-3f) << "× 1.7 of the start";
    EXPECT_NEAR(elapsed, 0.42f, 0.03f) << "0.3 s up, 0.1 s down";
    EXPECT_EQ(recycled, 1);

    auto* other = GameObject::Create("Toy")->AddComponent<PKToy>();
    other->recycleToy = [&](PKToy*) { ++recycled; };
    other->setDisappear(false);
    EXPECT_EQ(recycled, 2) << "a cleared toy goes at once";
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(DuelPiecesTest, LiftAndDropAreIdempotent) {
    auto* cam = GameObject::Create("ToyCamera");
    cam->transform()->setPosition({0, 10, -10});
    auto* go = GameObject::Create("Toy");
    go->AddComponent<Rigidbody>();
    auto* toy = go->AddComponent<PKToy>();
    toy->rigidBody = go->GetComponent<Rigidbody>();
    const Vector3 start = toy->transform()->localPosition();
    toy->setPick(false);
    EXPECT_EQ(toy->transform()->localPosition(), start) << "a drop without a lift does not move it";
    toy->setPick(true);
    const Vector3 lifted = toy->transform()->localPosition();
    toy->setPick(true);
    EXPECT_EQ(toy->transform()->localPosition(), lifted) << "a second lift does not move it further";
    EXPECT_TRUE(toy->rigidBody->isKinematic());
    toy->setPick(false);
    toy->setPick(false);
    EXPECT_NEAR(toy->transform()->localPosition().y, start.y, 1e-5f);
    EXPECT_FALSE(toy->rigidBody->isKinematic());
}

TEST_F(DuelPiecesTest, BoosterPressesFollowTheDuel) {
    auto* item = GameObject::Create("Item")->AddComponent<PKHintItem>();
    int uses = 0, tips = 0;
    item->useAction = [&] { ++uses; };
    item->onCoinNotEnough = [&](PKHintItem*) { ++tips; };
    auto& duel = PKGameCtrl::Instance();
    auto press = [&](ItemType type, ITEM_STATUS status) {
        item->type = type;
        item->status = status;
        item->canClick = true;
        item->onItemClick();
    };
    duel.isGamingTouch = true;
    DataMng::Instance().PlayerData->Cash = 0;

    press(ItemType::Hint, ITEM_STATUS::COST);
    EXPECT_EQ(tips, 1) << "no stock, no coins: the coin tip";
    EXPECT_EQ(uses, 0);
    press(ItemType::Hint, ITEM_STATUS::HAS);
    EXPECT_EQ(uses, 1);

    screen->moving = true;
    press(ItemType::Shuffle, ITEM_STATUS::HAS);
    EXPECT_EQ(uses, 1) << "the row moves";
    EXPECT_TRUE(item->canClick) << "a refused press does not lock";
    screen->moving = false;

    press(ItemType::Shuffle, ITEM_STATUS::COST);
    EXPECT_EQ(tips, 2);
    EXPECT_FALSE(item->canClick) << "locked even though the press was refused";
    TestSupport::EngineTest::Frames(70, 0.02f);
    EXPECT_FALSE(item->canClick);
    TestSupport::EngineTest::Frames(10, 0.02f);
    EXPECT_TRUE(item->canClick) << "after 1.5 s";

    duel.selfGameResult = PKGameResult::OutOfSpace;
    press(ItemType::Undo, ITEM_STATUS::HAS);
    EXPECT_EQ(uses, 1) << "the result is set";
}

TEST_F(DuelPiecesTest, TheCoinTipRemovesItselfAtTheEndOfItsAnimation) {
    Ref<GameObject> go(GameObject::Create("Tip"));
    auto* tip = go->AddComponent<PKHintItemCoinTip>();
    tip->OnCoinNotEnoughTipAnimComplete();
    EngineLoop::Step(0.02f);
    EXPECT_TRUE(!go.get() || go->IsDestroyed());
}

} // namespace
} // namespace VersusTest
