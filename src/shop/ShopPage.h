// The shop page: the shop list over a recycling list view with a row template per row kind, the
// no-network node, and the rows popping in one after the other; on the home screen's first page
// and inside the shop screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/event/BaseEventParams.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "shop/ShopLogic.h"

namespace Engine {
class GameObject;
} // namespace Engine

namespace Orvane::UI {
class UIScrollView;
}

class ShopPage : public Engine::Cloneable<ShopPage, Engine::UIBehaviour> {
public:
    static constexpr float RowWidth = 1000;
    static constexpr float RowHeight = 300;
    /// The gap between two rows' pop-in starts, and the pop-in's length.
    static constexpr float PopInterval = 0.05f;
    static constexpr float PopDuration = 0.4f;

    Engine::Ref<Orvane::UI::UIScrollView> m_loopListView;
    Engine::Ref<Engine::GameObject> noneNode;
    /// The entries shown: a leading empty entry, then the shop list.
    std::vector<ShowShopList> ShopItemList;
    /// Filled once while online; refreshes act only then.
    bool IsCanCtrl = false;

    /// Fills the page, or shows the no-network node when offline.
    void initView();
    /// Rebuilds and replays the list of a page filled before.
    void refreshView();
    void RefreshShopList(BaseEventParams* obj);
    void InitShop();
    void RefreshAllItem();
    /// The shown rows grow from nothing, one after the other.
    Engine::Task<void> PlayRefreshAni();
    /// The row template of entry `index`.
    std::string TemplateOf(int index) const;

    /// Builds a page under `parent` (stretched over it), with its row templates.
    static ShopPage* Build(Engine::GameObject* parent);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildList();

    bool listInited_ = false;
    /// A newer replay stops the one running.
    int replay_ = 0;
};
