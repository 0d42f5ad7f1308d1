// The game's event names: the bus keys they stand for, beside the core library's name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "shell/YarvEventName.h"
#include "support/EngineTest.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Compares the event name constants with their literal keys, then sends through the bus to show
// that a listener registered by the literal hears the constant.
class YarvEventNameTest : public TestSupport::EngineTest {};

TEST_F(YarvEventNameTest, NamesAreTheBusKeysAsWritten) {
    // Case and spelling count, since listeners are found by this exact text.
    EXPECT_EQ(YarvEventName::FinishCloseUI, "finishCloseUI");
    EXPECT_EQ(YarvEventName::LevelCompleted, "LevelCompleted");
    EXPECT_EQ(YarvEventName::CardInfoRefreshIamge, "CardInfoRefreshIamge");
    EXPECT_EQ(YarvEventName::IapBuySuccess, "IapBuySuccess");

    std::vector<std::string> heard;
    // Only its address is used, as the identity of the listener.
    int owner = 0;
    auto& bus = YarvEventManager::Instance();
    bus.RegisterEventMessage("LoadingAnimTo", YarvEventHandle(&owner, [&](BaseEventParams*) { heard.push_back("loading"); }));
    bus.SendEventMessage(YarvEventName::LoadingAnimTo);
    bus.SendEventMessage(YarvEventName::PopCollectGemItem); // nobody listens: ignored
    // Exactly one entry also shows that the second event did not reach this listener.
    EXPECT_EQ(heard, (std::vector<std::string>{"loading"}));
}

} // namespace
