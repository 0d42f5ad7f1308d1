// The home screen: three pages (shop, home, league) under a tab bar, the lives widget, the coin
// bar, the settings button and the league badge; each opening runs the after-open chain.
#pragma once
#include <functional>

#include "core/event/BaseEventParams.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "play/guide/IGuideControls.h"
#include "ui/BaseUI.h"
#include "ui/PagesPanelView.h"
#include "ui/UIToggleGroup.h"

class MainPage;

class MainUI : public Orvane::UI::BaseUI, public IGuideHomeTab {
public:
    ~MainUI() override { GuideHomeTab::Detach(this); }

    /// The lives widget, its icon and its add button.
    Engine::GameObject* life = nullptr;
    Engine::GameObject* lifeIcon = nullptr;
    Engine::Button* lifeAddBtn = nullptr;
    Engine::Text* lifeText = nullptr;
    Engine::Text* cashText = nullptr;
    Engine::Button* settingBtn = nullptr;
    /// The coin bar and its shop button.
    Engine::GameObject* cashBar = nullptr;
    Engine::Button* cashBarAddBtn = nullptr;
    Orvane::UI::PagesPanelView* pagesPanel = nullptr;
    UIToggleGroup* toggleGroup = nullptr;
    /// Pages 0 and 2 are filled by the shop and the league (placeholders until they do).
    Engine::GameObject* shopPage = nullptr;
    MainPage* mainPage = nullptr;
    Engine::GameObject* rankPage = nullptr;
    /// The league tab, lifted by the league guide.
    Engine::GameObject* rankTab = nullptr;
    int currentIndex = -1;
    Engine::Text* rankText = nullptr;
    Engine::Text* rankTextUnselected = nullptr;
    Engine::Text* rankCountdownText = nullptr;
    Engine::Color countdownColor{1, 1, 1, 1};
    /// Gold: reads on the crimson ribbon and stands apart from the white time.
    Engine::Color finishColor{1, 0.84f, 0.25f, 1};
    int showLastRank = 0;
    bool isReadyToPopLogic = false;
    bool isReadyToRankResult = false;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::GameObject* itemGot = nullptr;
    Engine::GameObject* itemGotCount = nullptr;
    Engine::GameObject* itemGotHitEffect = nullptr;
    float delayTime = 1.3f;
    float moveTime = 0.94f;
    int speed = 1;

    /// Test hook: runs at the start of the after-open chain (a throw stands for a failing step).
    static inline std::function<void()> chainProbe;

    void Init(BaseEventParams* data) override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;

    /// The after-open chain; started by Init, not awaited.
    Engine::Task<void> AfterOpen();
    /// False: the whole screen ignores taps.
    void setBlocksRaycasts(bool on);
    bool BlocksRaycasts() const;
    /// The screen's own taps, the tabs, page dragging, the coin bar's shop button and the lives add.
    void SetCanClick(bool v);
    void selectPage(int index);
    void pageChanged(int index);
    void initChangePages(int index);
    void setRankText(int rank);
    void setCountdownText();
    void OnTimerUpdate(BaseEventParams* params);
    void OnStatusChange(BaseEventParams* params);
    void checkPopTracking();
    void checkPopTrackingReward();
    void checkRankReward();
    void checkPopRankResult();
    void OnSettingBtnClick();
    void CloseUI();

    /// Registers "UI/MainUI".
    static void RegisterTemplate();

    /// The league tab, for the league guide to lift.
    Engine::GameObject* GuideRankTab() override { return rankTab; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<void> RunChain();
    /// After a failed step: taps back and both step flags set.
    void ReleaseAfterFailure();
};
