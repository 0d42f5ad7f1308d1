// ShopPage: filling and replaying the shop list, and the page's row templates.
#include "shop/ShopPage.h"

#include "core/event/YarvEventManager.h"
#include "core/flow/AsyncHelp.h"
#include "core/tween/Tweens.h"
#include "core/tween/TweenShortcuts.h"
#include "core/util/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "shop/IAPLogic.h"
#include "shop/ShopItems.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIScrollView.h"

using Engine::GameObject;
using Engine::RectTransform;
using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// The cast is unchecked: pass only UI objects, whose transform is a RectTransform.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

void Show(const Engine::Ref<GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

GameObject* Stretched(GameObject* parent, std::string_view name) {
    GameObject* go = ScreenTemplate::AddObject(parent, name, {0, 0}, {0, 0});
    Rect(go)->Stretch();
    return go;
}

// Plans 0 and 3 use the plain pack and sale templates; any other value, such as 1, uses the
// "unlimited" ones.
bool TimedPlan() {
    const int plan = GameConfig::TimeItemPlan();
    return plan != 0 && plan != 3;
}

} // namespace

// Points a cloned page at its own list view and no-network node instead of those of the page it
// was cloned from.
void ShopPage::RemapReferences(const Engine::CloneMap& map) {
    m_loopListView = map.Map(m_loopListView.get());
    noneNode = map.Map(noneNode.get());
}

void ShopPage::OnEnable() {
    auto& bus = YarvEventManager::Instance();
    // Removing the handler first keeps it registered once even if OnEnable runs twice without an
    // OnDisable between; otherwise one event would replay the list twice.
    bus.UnRegisterEventMessage(YarvEventName::RefreshShopList, YarvEventHandle(this, &ShopPage::RefreshShopList));
    bus.RegisterEventMessage(YarvEventName::RefreshShopList, YarvEventHandle(this, &ShopPage::RefreshShopList));
}

void ShopPage::OnDisable() {
    YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::RefreshShopList,
                                                        YarvEventHandle(this, &ShopPage::RefreshShopList));
}

// The names returned must match the object names given to the templates in Build, because the
// view's Templates map is keyed by them. A new row kind needs a case here and a template there.
std::string ShopPage::TemplateOf(int index) const {
    // This test has to come before the switch: entry 0 is a default ShowShopList, whose Type 0
    // would otherwise choose "cashpack". Indices beyond the list get the empty template too.
    if (index <= 0 || index >= static_cast<int>(ShopItemList.size())) return "empty";
    switch (ShopItemList[static_cast<size_t>(index)].Type) {
    case 1:
    case 2: return TimedPlan() ? "unlimitedsale" : "sale";
    case 0: return "cashpack";
    case 3: return "noad";
    case 4: return "Item4";
    case 5: return TimedPlan() ? "unlimiteditempack" : "itempack";
    case -1: return "btn_more";
    case -2: return "btn_restore";
    case 6: return "Item7";
    case 7: return "goldenPassShopItem";
    default: return "empty";
    }
}

void ShopPage::initView() {
    if (auto iap = LogicMng::Live(&LogicMng::IAPLogic)) iap->Init(false);
    GameObject* list = m_loopListView ? m_loopListView->gameObject() : nullptr;
    // Offline, the method returns without setting IsCanCtrl, so a page not yet filled goes on
    // ignoring refreshView and the refresh event until initView runs with a connection.
    if (!Util::IsInternetReachable()) {
        if (list) list->SetActive(false);
        Show(noneNode, true);
        return;
    }
    if (list) list->SetActive(true);
    Show(noneNode, false);
    IsCanCtrl = true;
    BuildList();
    InitShop();
    Engine::RunOwned(*this, [&] { return PlayRefreshAni(); }).Forget();
}

void ShopPage::refreshView() {
    if (!IsCanCtrl) return;
    BuildList();
    InitShop();
    Engine::RunOwned(*this, [&] { return PlayRefreshAni(); }).Forget();
}

// The event's parameter is not used. PlayRefreshAni refills the rows through RefreshAllItem, which
// asks ShopLogic for a new list, so a change made by a purchase shows up without further work
// here.
void ShopPage::RefreshShopList(BaseEventParams*) {
    if (!IsCanCtrl) return;
    Engine::RunOwned(*this, [&] { return PlayRefreshAni(); }).Forget();
}

// The blank entry shifts everything by one: a shop list of five gives six entries, with the first
// shop row at index 1. Without a live ShopLogic only the blank entry remains.
void ShopPage::BuildList() {
    ShopItemList.clear();
    ShopItemList.push_back(ShowShopList{});
    if (auto shop = LogicMng::Live(&LogicMng::ShopLogic))
        for (auto& entry : shop->GetShopList()) ShopItemList.push_back(std::move(entry));
}

void ShopPage::InitShop() {
    // The callback is set once and before RefreshAllItem hands the view its rows. While the view
    // is missing the flag stays false, so a later call tries again.
    if (!listInited_ && m_loopListView) {
        Engine::Ref<ShopPage> self(this);
        // Captures a Ref instead of a bare this, so a call arriving after the page is destroyed
        // answers "empty" rather than reading a dead object.
        m_loopListView->TemplateOf = [self](int index) { return self ? self->TemplateOf(index) : std::string("empty"); };
        listInited_ = true;
    }
    RefreshAllItem();
}

void ShopPage::RefreshAllItem() {
    Orvane::UI::UIScrollView* view = m_loopListView.get();
    if (!view) return;
    BuildList();
    Orvane::UI::UIScrollView::DataRows rows;
    rows.reserve(ShopItemList.size());
    for (size_t i = 0; i < ShopItemList.size(); ++i) {
        // Each row gets its own copy of the entry, so clearing ShopItemList later does not disturb
        // rows the view still holds. The index equals the position in ShopItemList, the same one
        // TemplateOf takes.
        auto row = std::make_shared<ShopRowData>();
        row->entry = ShopItemList[i];
        row->index = static_cast<int>(i);
        rows.push_back(std::move(row));
    }
    view->InitData(&rows, 0);
    view->SetContentOffsetY(0);
}

// Works in two passes after the refill: first all shown rows are shrunk to nothing, then they are
// grown one by one. The first pass has no await, so no row starts growing while others still stand
// at full size.
Engine::Task<void> ShopPage::PlayRefreshAni() {
    // Identifies this replay. If a second call raises replay_ to 2 while run 1 is waiting, run 1
    // finds 1 != 2 on waking and stops, leaving the rows to the newer replay.
    const int run = ++replay_;
    Engine::Ref<ShopPage> self(this);
    RefreshAllItem();
    co_await AsyncHelp::Delay(0);
    // The page may be destroyed or replayed during any wait. self is tested first because replay_
    // and m_loopListView are members and must not be read once the page is gone.
    if (!self || run != replay_ || !m_loopListView) co_return;
    // Looks the view up anew on each call, since the recycling list may have changed a slot during
    // a wait. Gives null for an empty slot or an inactive view.
    auto shown = [&](int slot) -> Orvane::UI::SVItem* {
        Orvane::UI::SVItem* v = m_loopListView ? m_loopListView->ViewAt(slot) : nullptr;
        return v && v->gameObject()->activeInHierarchy() ? v : nullptr;
    };
    const int slots = m_loopListView->ItemCount();
    for (int i = 0; i < slots; ++i) {
        Orvane::UI::SVItem* v = shown(i);
        if (!v) continue;
        if (auto* row = dynamic_cast<ShopItemBase*>(v); row && row->effectNode) row->effectNode->SetActive(true);
        // A tween left from a replay that was cut short would go on scaling the row and undo the
        // zero set next.
        Tweening::Tweens::Kill(v->transform());
        v->transform()->setLocalScale({0, 0, 0});
    }
    for (int i = 0; i < slots; ++i) {
        // Repeated on each pass because the delay at the loop's end gives others the chance to
        // destroy or replay the page.
        if (!self || run != replay_ || !m_loopListView) co_return;
        Orvane::UI::SVItem* v = shown(i);
        if (!v) continue;
        // The tween is not awaited, so rows overlap: the fourth shown row starts about 0.15 s in
        // and ends near 0.55 s, while later ones are already growing. Slots without a shown view
        // cost no delay.
        Tweening::DOScale(v->transform(), 1.0f, PopDuration)->SetEase(Tweening::Ease::OutBack);
        co_await AsyncHelp::Delay(PopInterval);
    }
}

// Templates

namespace {

struct RowParts {
    GameObject* root = nullptr;
    GameObject* content = nullptr;
};

// Builds the frame shared by the row templates and reports the objects made through `parts`. With
// withButton false, buyBtn and priceText stay unset, so code working on a finished row has to test
// them.
template <class Row>
Row* MakeRow(GameObject* parent, std::string_view name, RowParts& parts, bool withButton = true) {
    GameObject* go = ScreenTemplate::AddObject(parent, name, {0, 0}, {ShopPage::RowWidth, ShopPage::RowHeight});
    // Anchored to the top centre of its parent with the pivot in the row's middle.
    Rect(go)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {ShopPage::RowWidth, ShopPage::RowHeight}, {0, 0});
    auto* row = go->AddComponent<Row>();
    parts.root = go;
    // 20 units smaller each way than the row, 980 by 280, which leaves a margin of 10 on each
    // side.
    Engine::Image* bg = ScreenTemplate::AddImage(go, "Bg", {0, 0}, {ShopPage::RowWidth - 20, ShopPage::RowHeight - 20});
    // White labels: the dark panel keeps them readable.
    ScreenTemplate::SetSprite(bg, "ui/panel_dark");
    parts.content = bg->gameObject();
    // Has to be `if constexpr`: a Row type that does not derive from ShopItemBase lacks these
    // members, and a plain if would not compile for it.
    if constexpr (std::is_base_of_v<ShopItemBase, Row>) {
        row->effectNode = ScreenTemplate::AddObject(go, "Effect", {0, 0}, {ShopPage::RowWidth, ShopPage::RowHeight});
        row->productNameText = ScreenTemplate::AddText(go, "Title", "", {-160, 100}, {560, 70});
        // The coins above the contents' icons.
        row->cashImg = ScreenTemplate::AddImage(go, "CashImg", {-400, 25}, {100, 100});
        ScreenTemplate::SetSprite(row->cashImg.get(), "common3d/icon_coin320");
        row->cashText = ScreenTemplate::AddText(go, "CashText", "", {-250, 25}, {200, 80});
        row->tagImg = ScreenTemplate::AddImage(go, "Tag", {-420, 110}, {120, 56});
        row->tagImg->gameObject()->SetActive(false);
        if (withButton) {
            row->buyBtn = ScreenTemplate::AddButton(go, "BuyBtn", {340, -40}, {260, 120});
            ScreenTemplate::SetSprite(row->buyBtn->gameObject()->template GetComponent<Engine::Image>(), "ui/button_green");
            row->priceText = ScreenTemplate::AddText(row->buyBtn->gameObject(), "Price", "", {0, 0}, {250, 110});
        }
    }
    return row;
}

/// The contents' count texts of one layout node.
void AddCounts(ShopItemWithItems* row, GameObject* layout) {
    // Pairs a node name with the ShopItemWithItems list that collects its texts; the pointer to
    // member lets one loop serve all kinds.
    struct Kind {
        const char* name;
        std::vector<Engine::Ref<Engine::Text>> ShopItemWithItems::*texts;
    };
    const Kind kinds[] = {
        {"Hint", &ShopItemWithItems::hintNums},       {"Undo", &ShopItemWithItems::undoNums},
        {"Shuffle", &ShopItemWithItems::shuffleNums}, {"Freeze", &ShopItemWithItems::freezeNums},
        {"AddTime", &ShopItemWithItems::addTimeNums}, {"Storm", &ShopItemWithItems::stormNums},
        {"Unlimited", &ShopItemWithItems::unlimitedTimes}, {"Life", &ShopItemWithItems::lifeTimes},
    };
    // Adds one text per kind on each call. AddLayouts calls this once per layout in order, so
    // element i of each list belongs to layout i, and that pairing breaks if a kind is skipped for
    // some layout.
    for (const Kind& kind : kinds) {
        // The count under its kind's icon; the row fills the icon with the count.
        Engine::Text* text = ScreenTemplate::AddText(layout, kind.name, "", {0, 0}, {80, 40});
        text->setFontSize(30);
        ItemCountTexts::AddIcon(text, {0, 46}, {56, 56});
        (row->*kind.texts).push_back(text);
    }
}

// The layouts lie at the same position as alternatives to one another, so only the first starts
// active; showing two at once would draw them on top of each other.
std::vector<Engine::Ref<GameObject>> AddLayouts(ShopItemWithItems* row, GameObject* root, int count) {
    std::vector<Engine::Ref<GameObject>> layouts;
    for (int i = 0; i < count; ++i) {
        GameObject* layout = ScreenTemplate::AddObject(root, "Layout" + std::to_string(i), {-70, -100}, {760, 110});
        // The kinds a pack holds stand side by side, without gaps for those it lacks.
        auto* line = layout->AddComponent<Engine::HorizontalLayoutGroup>();
        line->setChildAlignment(Engine::TextAnchor::MiddleLeft);
        line->setChildControlWidth(false);
        line->setChildControlHeight(false);
        line->setChildForceExpandWidth(false);
        line->setChildForceExpandHeight(false);
        AddCounts(row, layout);
        layout->SetActive(i == 0);
        layouts.push_back(layout);
    }
    return layouts;
}

// Three alternative layouts for a pack row, against two for a sale row.
template <class Pack>
Orvane::UI::SVItem* PackRow(GameObject* parent, std::string_view name) {
    RowParts parts;
    Pack* row = MakeRow<Pack>(parent, name, parts);
    row->layouts = AddLayouts(row, parts.root, 3);
    return row;
}

// A sale row adds the remaining time above the buy button and a struck-out old price to what a
// pack row has.
template <class Sale>
Orvane::UI::SVItem* SaleRow(GameObject* parent, std::string_view name) {
    RowParts parts;
    Sale* row = MakeRow<Sale>(parent, name, parts);
    row->layouts = AddLayouts(row, parts.root, 2);
    row->lastTimeText = ScreenTemplate::AddText(parts.root, "LastTime", "", {340, 90}, {260, 60});
    // On the coin amount's line, clear of the contents and of the buy button.
    row->oldPriceText = ScreenTemplate::AddStruckText(parts.root, "OldPrice", {100, 20}, {180, 60});
    return row;
}

// Adds no layouts, so rows made here for "Item4" and "Item7" have empty layout and count lists.
template <class Plain>
Orvane::UI::SVItem* PlainRow(GameObject* parent, std::string_view name) {
    RowParts parts;
    return MakeRow<Plain>(parent, name, parts);
}

// Moves the buy button from the right side to the row's centre. Returns the row it was given, so
// that the calls in Build can be nested.
Orvane::UI::SVItem* LabelledButtonRow(Orvane::UI::SVItem* row, std::string_view label) {
    if (auto* item = dynamic_cast<ShopItemBase*>(row); item && item->buyBtn) {
        item->buyBtn->transform()->setLocalPosition({0, 0, 0});
        // The label stands in the button's middle, in place of a price.
        if (item->priceText) item->priceText->gameObject()->SetActive(false);
        ScreenTemplate::AddText(item->buyBtn->gameObject(), "Label", std::string(label), {0, 0}, {250, 110});
    }
    return row;
}

/// A row that sells no coins shows its own picture (none when empty) in place of the coin and its amount.
Orvane::UI::SVItem* WithoutCoins(Orvane::UI::SVItem* row, std::string_view picture) {
    if (auto* item = dynamic_cast<ShopItemBase*>(row)) {
        if (item->cashText) item->cashText->gameObject()->SetActive(false);
        // An empty picture is tested first, so SetSprite is not called for it. The image is also
        // hidden when SetSprite reports failure, so the coin set by MakeRow does not remain on a
        // row that sells none.
        if (item->cashImg && (picture.empty() || !ScreenTemplate::SetSprite(item->cashImg.get(), picture)))
            item->cashImg->gameObject()->SetActive(false);
    }
    return row;
}

} // namespace

ShopPage* ShopPage::Build(GameObject* parent) {
    GameObject* root = Stretched(parent, "ShopPageView");
    auto* page = root->AddComponent<ShopPage>();
    ScreenTemplate::AddText(root, "Title", "Shop", {0, 0}, {900, 100});
    // Child 0 is the title just added. An object added under root before it would be moved here in
    // its place.
    Rect(root->transform()->GetChild(0)->gameObject())
        ->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {900, 100}, {0, -230});

    GameObject* list = ScreenTemplate::AddObject(root, "ScrollView", {0, 0}, {0, 0});
    Rect(list)->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The offsets replace the zero size set above: 1040 wide around the centre line, from 185
    // above the bottom to 300 below the top. Under a parent 1920 high that leaves a list 1435
    // high.
    Rect(list)->setOffsetMin({-520, 185});
    Rect(list)->setOffsetMax({520, -300});
    list->AddComponent<Engine::CanvasRenderer>();
    list->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0.1f});
    auto* scroll = ScreenTemplate::AddVerticalScroll(list);
    auto* view = list->AddComponent<Orvane::UI::UIScrollView>();
    view->ScrollRect = scroll;
    view->ExtraItemCount = 2;
    view->itemSize = {RowWidth, RowHeight};

    // The templates wait outside the content, switched off.
    GameObject* templates = ScreenTemplate::AddObject(root, "Templates", {0, 0}, {RowWidth, RowHeight});
    templates->SetActive(false);
    // Keyed by object name, so the names passed below are the ones TemplateOf returns; two
    // templates with one name would overwrite each other.
    auto add = [&](Orvane::UI::SVItem* row) { view->Templates[row->gameObject()->name()] = row; };
    {
        // Used for the blank entry 0, and only 40 high instead of RowHeight.
        GameObject* empty = ScreenTemplate::AddObject(templates, "empty", {0, 0}, {RowWidth, 40});
        add(empty->AddComponent<Orvane::UI::SVItem>());
    }
    add(PlainRow<ShopItem_CashPack>(templates, "cashpack"));
    add(PackRow<ShopItem_ItemPack>(templates, "itempack"));
    add(PackRow<ShopItem_UnlimitedItemPack>(templates, "unlimiteditempack"));
    add(SaleRow<ShopItem_LimitSale>(templates, "sale"));
    add(SaleRow<ShopItem_UnlimitedLimitSale>(templates, "unlimitedsale"));
    add(WithoutCoins(PlainRow<ShopItem_NoAds>(templates, "noad"), "shopui/no_ads"));
    add(PlainRow<ShopItemWithItems>(templates, "Item4"));
    add(PlainRow<ShopItemWithItems>(templates, "Item7"));
    add(WithoutCoins(LabelledButtonRow(PlainRow<ShopItem_BtnMore>(templates, "btn_more"), "More"), ""));
    add(WithoutCoins(LabelledButtonRow(PlainRow<ShopItem_BtnRestore>(templates, "btn_restore"), "Restore"), ""));
    add(WithoutCoins(PlainRow<ShopItem_Pass>(templates, "goldenPassShopItem"), "goldenpass/pass_badge"));
    page->m_loopListView = view;

    // Starts hidden; initView shows it in place of the list when there is no connection.
    GameObject* none = Stretched(root, "NoneNode");
    ScreenTemplate::AddText(none, "Text", "No internet connection", {0, 0}, {900, 200});
    none->SetActive(false);
    page->noneNode = none;
    return page;
}
