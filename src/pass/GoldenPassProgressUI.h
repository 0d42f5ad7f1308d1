// The battle-pass progress screen: the season's steps with their free and pass cells, the points
// bar, the countdown, the bonus bank, and the sequence that plays the progress since last shown.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pass/DoubleItemTip.h"
#include "pass/GActivity.h"
#include "pass/GoldenPassFillBar.h"
#include "pass/GoldenPassProgressItem.h"
#include "pass/GoldenPassProgressLines.h"
#include "pass/IPassBonusBankPanel.h"
#include "pass/PassUIScrollView.h"
#include "pass/PopTip.h"
#include "ui/BaseUI.h"

class GoldenPassProgressUI : public Orvane::UI::BaseUI {
public:
    using Row = GoldenPassProgressItem;
    using RowData = GoldenPassProgressItemData;

    Engine::Ref<GoldenPassFillBar> fillBar;
    Engine::Ref<Engine::GameObject> noPassNode, passNode;
    Engine::Ref<Engine::Button> passActiveBtn, passActiveBtn2;
    Engine::Ref<Engine::GameObject> timeNode;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<PassUIScrollView> ScrollView;
    /// Frames of the step-up scroll.
    float svAnimFrame = 15;
    Engine::Ref<GoldenPassProgressLines> lines, bg;
    /// Holds the bank panel (a component implementing IPassBonusBankPanel) and its fallback anchors.
    Engine::Ref<Engine::GameObject> bonusBankSlot;
    Engine::Ref<Engine::Button> bonusBtn;
    Engine::Ref<PopTip> boxTip, textTip;
    Engine::Ref<DoubleItemTip> doubleTip;
    std::string gotStr, notActiveStr, notFillStr, bonusNoPassStr, bonusPassStr;
    std::vector<Engine::Ref<Engine::GameObject>> tipObjectList;
    Engine::Ref<Engine::Button> helpBtn, closeBtn;
    /// Set by an opener; runs once when the player closes the screen.
    std::function<void()> okAction;
    /// Set in activation mode; runs once at the end of the next rebuild.
    std::function<void()> activateAction;
    std::vector<Engine::Ref<Row>> itemsList;
    Engine::Ref<Engine::GameObject> touchBlock;
    Engine::Ref<Engine::GameObject> collect;
    Engine::Ref<Engine::GameObject> cashCollectParticle;
    float collectInterval = 0.2f;
    Engine::Vector2 boxCollectBezierPoint{1.1f, -0.2f};
    float boxCollectBezierDuration = 0.5f;
    float waitTimeForAnim = 0.5f;
    /// The row records, by step.
    std::vector<std::shared_ptr<RowData>> dataList;

    void Init(BaseEventParams* data) override;
    /// Rebuilds the whole screen from the shown values; also the season's status listener.
    void initView();
    /// The refresh after the ticket was bought.
    void onPassActivated();
    Engine::Task<void> passActivated();

    void boxClick(Row* item, bool pass);
    void passClick(Row* item, bool pass);
    void gotClick(Row* item, bool pass);
    void notActiveClick(Row* item, bool pass);
    void claimClick(Row* item, bool pass, const std::vector<RewardData>& rewardList, RewardStatusIconItem* cell);
    void notFillClick(Row* item, Engine::Transform* anchor);

    void onBuyPassClick();
    void onBonusClick();
    void onHelpBtnClick();
    void onCloseBtnClick();
    /// Coins fly from the bar into the bank, which then fills.
    Engine::Task<void> addCashToBankAnim(int stepCash);

    /// The hosted bank panel; none until one is placed in the slot.
    IPassBonusBankPanel* bonusBank() const;
    /// The countdown text for `seconds` left: two leading spaces unless 3600 <= seconds <= 86400.
    static std::string CountdownText(int seconds);
    /// The offset that centres record `index` in the viewport.
    float CentreOffset(int index) const;
    bool StepUpRunning() const { return stepUp_.valid() && !stepUp_.IsDone(); }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void RegisterEventMessage() override;
    void UnRegisterEventMessage() override;
    void Update() override;

private:
    void setCountdownText();
    void initFillBar();
    void initList();
    void hideAllTips();
    void refreshBankButton();
    /// Row record refresh from the record's step.
    void updateSvData();
    void onItemClaim(int step, bool pass);
    void stopRoutines();
    /// Shown values above the record's (an older record restored) are brought down to it.
    void clampShownValues();
    void showTextTip(Engine::Transform* anchor, Engine::Transform* anchor2, const std::string& text);
    void showRewardTip(Engine::Transform* anchor, Engine::Transform* anchor2, const std::vector<RewardData>& rewards);
    Row* pooledRow(int order) const;
    Row* latestRow() const;
    int recordPosition(int order) const;

    Engine::Routine countdown();
    Engine::Routine stepUpRoutine();
    Engine::Routine listStepUp();
    Engine::Routine highlight(bool in);
    Engine::Routine collectIcons(std::vector<RewardData> rewards, std::vector<Engine::Vector3> starts);

    Engine::Coroutine countdown_, stepUp_;
    std::vector<Engine::Coroutine> claims_;
    /// The routines the step-up starts (list scroll, highlight moves); a rebuild stops them too.
    std::vector<Engine::Coroutine> steps_;
    Engine::Coroutine startStep(Engine::Routine routine);
    GActivity* watched_ = nullptr;
    GActivityListeners::Token token_ = 0;
    int activations_ = 0;
};
