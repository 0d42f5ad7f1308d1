// The game's event-bus names; each name's text is the constant's own name.
#pragma once
#include <string_view>

#include "core/event/YarvEventName.h"

// The value is spelled by the preprocessor from the constant, so the two cannot drift apart.
#define YARV_EVENT_NAME(name) static constexpr std::string_view name = #name;

class YarvEventName : public Orvane::EventManager::YarvEventName {
public:
    // Heard on the event bus but never sent there: these signals travel on the tracking bus.
    YARV_EVENT_NAME(ApplicationQuit)
    YARV_EVENT_NAME(EnterBackground)
    YARV_EVENT_NAME(EnterForeground)

    YARV_EVENT_NAME(RefreshShopList)
    YARV_EVENT_NAME(ClearResult)
    YARV_EVENT_NAME(UpdateCashBar)
    YARV_EVENT_NAME(UpdateCashInView)
    YARV_EVENT_NAME(GuideLevelStartUI)
    YARV_EVENT_NAME(GuideLevelStartUIClickItem)
    YARV_EVENT_NAME(GuideLevelStartUIClickPlay)
    YARV_EVENT_NAME(GuideLevelFailUI)
    YARV_EVENT_NAME(GuideGameUI)
    YARV_EVENT_NAME(GuideGameSelectToy)
    YARV_EVENT_NAME(GuideUseHintItemInPlaying)
    YARV_EVENT_NAME(TriggerCardBuyGuide)
    YARV_EVENT_NAME(PressCardBuyGuide)
    // Spelled as every sender and handler spells it.
    YARV_EVENT_NAME(CardInfoRefreshIamge)
    YARV_EVENT_NAME(LevelRewardBoxOpen)
    YARV_EVENT_NAME(LoadingAnimTo)
    YARV_EVENT_NAME(CollectGemItem)
    YARV_EVENT_NAME(PopCollectGemItem)
    YARV_EVENT_NAME(OnUpdateTheme)
    YARV_EVENT_NAME(InternetConnected)
    YARV_EVENT_NAME(InternetDisconnected)
    YARV_EVENT_NAME(CollectStarItem)
    YARV_EVENT_NAME(PopCollectStarItem)
    YARV_EVENT_NAME(StatusChange)
    YARV_EVENT_NAME(StatusTimerUpdate)
    YARV_EVENT_NAME(StatusTimerFinished)
    YARV_EVENT_NAME(LevelCompleted)
    YARV_EVENT_NAME(LevelFailure)
    YARV_EVENT_NAME(LevelQuit)
    YARV_EVENT_NAME(UseItem)
    YARV_EVENT_NAME(OnMatchToy)
    YARV_EVENT_NAME(IapBuySuccess)
};

#undef YARV_EVENT_NAME
