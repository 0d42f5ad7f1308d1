// The pre-level booster toggle of the level-start and fail dialogs: lock, stock, coins, unlimited time.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>

#include "core/flow/YarvTimer.h"
#include "data/tables/GuideTable.h"
#include "data/records/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

enum class SELECT_STATUS : int { LOCK = 0, NOT_ENOUGH = 1, UNSELECT = 2, SELECT = 3, NOT_ENOUGH_SELECT = 4, UNLIMITED = 5 };

class LevelSelectItem : public Engine::Component {
public:
    /// The booster; set by the owning dialog before initData.
    ItemType type = ItemType::AddTime;
    Engine::Button* btn = nullptr;
    Engine::GameObject* itemNode = nullptr;
    Engine::Image* icon = nullptr;
    Engine::GameObject* numNode = nullptr;
    Engine::GameObject* freeNode = nullptr;
    Engine::GameObject* itemNumNode = nullptr;
    Engine::Text* numText = nullptr;
    Engine::GameObject* addNode = nullptr;
    Engine::GameObject* selectedNode = nullptr;
    Engine::GameObject* coinNode = nullptr;
    Engine::Text* coinText = nullptr;
    Engine::GameObject* selectedCoinNode = nullptr;
    Engine::GameObject* unlimitedNode = nullptr;
    Engine::Text* unlimitedTime = nullptr;
    Engine::GameObject* lockNode = nullptr;
    Engine::Text* lockText = nullptr;
    SELECT_STATUS status = SELECT_STATUS::LOCK;
    /// Set by the owning dialogs; the toggle never calls it.
    std::function<void(ItemType, std::function<void()>)> OnAddAction;
    bool canClick = false;
    /// Chosen in NOT_ENOUGH_SELECT: its price is already off the displayed coins only.
    bool selectedWithOutCount = false;

    void initData();
    void initStatus();
    void setStatus(SELECT_STATUS s);
    void refreshStatusView();
    /// After a purchase in the buy dialog: LOCK, NOT_ENOUGH or SELECT from the stock.
    void checkSelectStatus();
    void OnBtnClick();
    void addItem();
    int GetPrice() const;
    /// Writes the unlimited time left into `text`; returns the seconds left.
    int UpdateTimeCount(Engine::Text* text, ItemType itemType) const;

    bool IsSelected() const {
        return status == SELECT_STATUS::SELECT || status == SELECT_STATUS::NOT_ENOUGH_SELECT ||
               status == SELECT_STATUS::UNLIMITED;
    }
    bool IsLocking() const { return status == SELECT_STATUS::LOCK; }
    bool IsSelectedWithOutCount() const { return selectedWithOutCount; }
    void SetSelectedWithOutCount(bool v) { selectedWithOutCount = v; }

    /// Sends "UpdateCashInView" from `from` to `to`.
    static void ChangeCashBar(int from, int to);
    /// Puts the displayed coins back to the player's coins when either toggle previewed a coin pick.
    static void RestoreDisplayCash(LevelSelectItem* a, LevelSelectItem* b);

    /// One of these tutorials runs now.
    static bool GuideRuns(std::initializer_list<GuideType> types);

    /// The toggle's objects under `parent`.
    static LevelSelectItem* Build(Engine::GameObject* parent, const char* name, Engine::Vector2 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopCountdown();
    /// The buy dialog for `type`; `bought` runs after a purchase.
    void OpenBuyItemUI();
    std::shared_ptr<YarvTimer> unlimitedTimer;
};
