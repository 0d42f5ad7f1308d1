// The shop screen and its page: the offline node, the row templates, the rows' texts, badges and
// layouts, buying from a row, the offer row's countdown, "more", the pass row, and leaving the shop.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShopTestSupport.h"
#include "ads/AdLogic.h"
#include "ads/AdScreens.h"
#include "ads/RewardedVideoUI.h"
#include "board/HintLogic.h"
#include "data/tables/GameTable.h"
#include "core/event/YarvEventManager.h"
#include "core/flow/YarvTimer.h"
#include "core/time/DateTimeUtil.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "shop/OfferLogic.h"
#include "shop/ShopItems.h"
#include "shop/ShopLogic.h"
#include "shop/ShopPage.h"
#include "shop/ShopUI.h"
#include "support/FlightRecorder.h"
#include "support/RemoteConfigFetch.h"
#include "support/UIHarness.h"
#include "ui/ICashFlight.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "ui/UIScrollView.h"

namespace {

using ShopTest::MakeRow;
using ShopTest::Row;
using TestSupport::FlightRecorder;

// A video that is ready but never grants its reward. Being available is enough for the free-coins
// screen to be offered when the shop is left.
class ReadyVideo final : public IRewardedShow {
public:
    bool IsRewardedAvailable() override { return true; }
    Engine::Task<bool> ShowRewarded(RewardedAdFrom) override { co_return false; }
};

// A pass that is on offer and not owned. It records each request for the purchase dialog instead
// of opening one.
class PassProbe : public IShopPass {
public:
    bool hasPass() override { return false; }
    bool isGoResult() override { return true; }
    std::string getGroupIAPName() override { return "goldenPass1"; }
    void OpenBuyUI(BattlePassBuyUIFrom from, std::function<void()> ok) override {
        opened.push_back(from);
        // Kept so that the test can play the part of a successful purchase in the dialog by
        // calling it.
        okAction = std::move(ok);
    }
    std::vector<BattlePassBuyUIFrom> opened;
    std::function<void()> okAction;
};

/// A row with contents, a tag and coins.
Row ContentRow(int id, const std::string& name, int type, std::vector<int> counts, const std::string& tag = "",
               int cash = 0) {
    // Columns: 4 CashNum, 5 Shuffle, 6 Hint, 7 Freeze, 8 Undo, 9 Addtime, 10 Storm, 11 AddtimeTime,
    // 12 StormTime, 13 UnlimitedLife, 17 Tag.
    std::vector<std::string> text(27);
    // Cells that are not set below stay empty strings, so a row holds just what the test gives it.
    text[0] = std::to_string(id);
    text[1] = name;
    text[2] = "consumable";
    text[3] = std::to_string(type);
    text[4] = std::to_string(cash);
    // The counts fill columns 5 to 13 in order, and missing ones leave their cell empty. With {0,
    // 3} column 5 gets 0 and column 6 gets 3, which is no shuffles and three hints. A tenth count
    // would be ignored, which keeps the tag column intact.
    for (size_t i = 0; i < counts.size() && i < 9; ++i) text[5 + i] = std::to_string(counts[i]);
    text[15] = "$1.99";
    text[16] = "1.99";
    text[17] = tag;
    IapShopElement::Cells cells(text.begin(), text.end());
    return std::make_shared<IapShopElement>(cells);
}

// Runs the real shop screen on the shared LogicMng, with the store, pass, coin flights and video
// replaced by recorders or fixed answers. Tests open the shop with OpenShop, then look at the
// listed views or make a single row with RowFrom.
class ShopPageTest : public ShopTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        AdScreens::Register();
        ScreenTemplate::RegisterPlaceholder(UIName::FlyCashUI);
        ScreenTemplate::RegisterPlaceholder(UIName::GoldenPassProgressUI);
        // Flights go to the recorder from here on. It is a member of the fixture, so TearDown has
        // to detach it before the fixture is destroyed.
        CashFlight::Attach(&coins);
        Online(true);
        // The logic objects go into the shared LogicMng because the screen is opened by name and
        // is not handed a shop by the test.
        auto& m = LogicMng::Instance();
        m.OfferLogic = std::make_shared<OfferLogic>();
        m.ShopLogic = std::make_shared<ShopLogic>();
        m.ShopLogic->offer = m.OfferLogic;
        m.ShopLogic->pass = pass;
        m.ShopLogic->purchase = [this](std::string id) -> Engine::Task<bool> {
            // Noted before the outcome is decided, so declined and faulting purchases are listed
            // as well.
            bought.push_back(id);
            if (answer == Answer::Fault) throw std::runtime_error("store gone");
            co_return answer == Answer::Approve;
        };
        MakePlayer(true, true, 30);
    }
    // Global hooks and logic that point into this fixture are removed before the base teardown.
    // The video is detached after each test, although one test alone attaches it.
    void TearDown() override {
        GameTable::Reset();
        CashFlight::Detach(&coins);
        RewardedShow::Detach(&video);
        LogicMng::Reset();
        Fixture::TearDown();
    }
    // Changes the reachability of the whole process, so SetUp sets it back to online for each
    // test.
    static void Online(bool on) {
        Engine::SystemInfo::Current().internetReachability =
            on ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
    }
    static ShopLogic& Shop() { return *LogicMng::Instance().ShopLogic; }

    // Opens the shop by the same helper the game uses and steps frames until it takes clicks. The
    // result is null if the screen never appeared, so callers assert on it before use.
    ShopUI* OpenShop(int listType = 0) {
        UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::MainButton, listType);
        ShopUI* ui = nullptr;
        StepUntil([&] {
            // Looked up again on each step, since the screen may not exist yet in the first
            // frames.
            ui = dynamic_cast<ShopUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::ShopUI));
            return ui && ui->CanClick();
        }, 300);
        return ui;
    }
    /// The shown row views of the page's list, by entry index.
    static std::vector<Orvane::UI::SVItem*> Rows(ShopPage* page) {
        std::vector<Orvane::UI::SVItem*> rows;
        for (int i = 0; i < page->m_loopListView->ItemCount(); ++i) rows.push_back(page->m_loopListView->ViewAt(i));
        return rows;
    }
    /// A row view made from the page's template `name`, filled with `row`.
    template <class T>
    T* RowFrom(ShopPage* page, const std::string& name, Row row, int type) {
        // An unknown template name throws here, which ends the test with the wrong name instead of
        // a null row.
        auto tmpl = page->m_loopListView->Templates.at(name);
        // A copy under the page is filled, so the template stays as built for the next row.
        Engine::GameObject* go = Engine::Instantiate(tmpl->gameObject(), page->transform(), false);
        go->SetActive(true);
        T* item = go->GetComponent<T>();
        // The template must carry a component of type T or one derived from it. If not, the
        // failure is reported, Init is skipped and the caller receives null.
        EXPECT_NE(item, nullptr);
        if (item) item->Init(ShowShopList{type, std::move(row)}, 1);
        return item;
    }

    // Approve answers true and Decline answers false, while Fault throws inside the purchase.
    enum class Answer { Approve, Decline, Fault };
    // Read when the purchase runs, so a test sets it before the click.
    Answer answer = Answer::Approve;
    std::vector<std::string> bought;
    FlightRecorder coins;
    ReadyVideo video;
    std::shared_ptr<PassProbe> pass = std::make_shared<PassProbe>();
};

TEST_F(ShopPageTest, OfflineTheNoNetworkNodeShowsAndOnlineTheLeadingEmptyRowAndTheList) {
    // Set before opening, because the page chooses between the offline node and the list when it
    // is shown.
    Online(false);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    EXPECT_TRUE(page->noneNode->activeSelf());
    EXPECT_FALSE(page->m_loopListView->gameObject()->activeSelf());
    // A refresh reaching a page never filled online changes nothing.
    BaseEventParams payload;
    // The refresh is tried both as an event and as a direct call; neither may fill the list or
    // enable control on a page that was opened offline.
    Orvane::EventManager::YarvEventManager::Instance().SendEventMessage(YarvEventName::RefreshShopList, &payload);
    page->refreshView();
    Frames(3);
    EXPECT_FALSE(page->IsCanCtrl);
    EXPECT_TRUE(page->ShopItemList.empty());

    shop->closeUI();
    // The old screen must be gone before the shop is opened again, or OpenShop could find the
    // closing one.
    StepUntil([&] { return !IsOpen(UIName::ShopUI); }, 200);
    Online(true);
    shop = OpenShop();
    page = shop->shopPage.get();
    EXPECT_FALSE(page->noneNode->activeSelf());
    EXPECT_TRUE(page->m_loopListView->gameObject()->activeSelf());
    ASSERT_GE(page->ShopItemList.size(), 2u);
    EXPECT_FALSE(page->ShopItemList[0].Data) << "the leading empty entry";
    auto rows = Rows(page);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->templateName, "empty");
    // The page puts one empty entry in front of what ShopLogic returns, hence the minus one. Entry
    // index 1 on the page is index 0 in the shop's list.
    EXPECT_EQ(page->ShopItemList.size() - 1, Shop().GetShopList().size());
}

TEST_F(ShopPageTest, EachEntryKindGetsItsTemplateByTypeAndTimedPlan) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    struct Case {
        int type;
        // Value of TimeItemPlan. In these cases sale rows of types 1 and 2 change to the unlimited
        // template under plans 1 and 2 and keep "sale" under 0 and 3; an item pack changes under
        // plan 1.
        int plan;
        const char* name;
    } cases[] = {
        {1, 0, "sale"},           {2, 3, "sale"},          {2, 1, "unlimitedsale"}, {1, 2, "unlimitedsale"},
        {0, 1, "cashpack"},       {3, 1, "noad"},          {4, 1, "Item4"},         {5, 0, "itempack"},
        {5, 3, "itempack"},       {5, 1, "unlimiteditempack"}, {-1, 1, "btn_more"}, {-2, 1, "btn_restore"},
        {6, 1, "Item7"},          {7, 1, "goldenPassShopItem"},
    };
    auto* service = TestSupport::InstallRemoteConfig();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set and fetched before the template is asked for, so that each case sees its own plan.
        service->SetValues({{"TimeItemPlan", c.plan}});
        TestSupport::FetchRemoteConfig(service);
        // Entries without a row are enough, because the choice of template rests on the type and
        // the plan. Index 0 holds the empty leading entry, as on a real page.
        page->ShopItemList = {ShowShopList{}, ShowShopList{c.type, nullptr}};
        EXPECT_EQ(page->TemplateOf(1), c.name);
        EXPECT_EQ(page->TemplateOf(0), "empty");
        // A name without a registered template would leave the list with nothing to instantiate,
        // so the name alone is not enough.
        EXPECT_NE(page->m_loopListView->Templates.count(c.name), 0u);
    }
}

TEST_F(ShopPageTest, BadgesLayoutsAndLabelsFollowTheRow) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();

    // HOT and BEST have a badge, while another tag or none shows nothing. With IsTagInShop off,
    // even HOT stays hidden.
    struct TagCase {
        const char* tag;
        bool inShop;
        bool shown;
    } tags[] = {{"HOT", true, true}, {"BEST", true, true}, {"NEW", true, false}, {"", true, false}, {"HOT", false, false}};
    auto* service = TestSupport::InstallRemoteConfig();
    for (const auto& c : tags) {
        SCOPED_TRACE(std::string(c.tag) + (c.inShop ? " in shop" : " tags off"));
        service->SetValues({{"IsTagInShop", c.inShop}});
        TestSupport::FetchRemoteConfig(service);
        Row row = ContentRow(301, "tagged", 0, {}, c.tag, 500);
        // A row whose product is not in the catalogue shows no price, so it is added before the
        // view is filled.
        catalogue.rows.push_back(row);
        auto* item = RowFrom<ShopItem_CashPack>(page, "cashpack", row, 0);
        EXPECT_EQ(item->tagImg->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(item->cashText->text(), "500");
        EXPECT_EQ(item->priceText->text(), "$1.99") << "the shown price without a store price";
    }

    // Number of kinds in a pack and the layout index expected for it. A pack row uses layout 0 for
    // four and five kinds, 1 for six, 2 for seven and 0 again for eight; a sale row goes from 0 to
    // 1 at five kinds.
    struct LayoutCase {
        int kinds;
        int pack;
        int sale;
    } layouts[] = {{4, 0, 0}, {5, 0, 1}, {6, 1, 1}, {7, 2, 1}, {8, 0, 1}};
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.kinds);
        // A count of 1 in each of the first columns makes that many different kinds in the pack.
        std::vector<int> counts(static_cast<size_t>(c.kinds), 1);
        Row row = ContentRow(302, "contents", 5, counts);
        auto* packRow = RowFrom<ShopItem_ItemPack>(page, "itempack", row, 5);
        ASSERT_EQ(packRow->datalist.size(), static_cast<size_t>(c.kinds));
        // All three are checked, so a layout left on from another choice would be noticed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(packRow->layouts[i]->activeSelf(), i == c.pack) << "pack layout " << i;
        auto* saleRow = RowFrom<ShopItem_LimitSale>(page, "sale", row, 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(saleRow->layouts[i]->activeSelf(), i == c.sale) << "sale layout " << i;
    }

    // Three hints, 59 minutes of timed boosters, 120 minutes of unlimited lives.
    Row labels = ContentRow(303, "labels", 5, {0, 3, 0, 0, 0, 0, 59, 0, 120});
    // In the labels row, 59 stands in column 11 and 120 in column 13. Minutes below an hour are
    // written as "59m", and 120 minutes become "2h".
    auto* item = RowFrom<ShopItem_ItemPack>(page, "itempack", labels, 5);
    EXPECT_EQ(item->hintNums[0]->text(), "+3");
    EXPECT_EQ(item->unlimitedTimes[0]->text(), "59m");
    EXPECT_EQ(item->lifeTimes[0]->text(), "2h");

    // The view reused for a pack of shuffles only keeps no label of the last pack.
    Row shuffles = ContentRow(304, "shuffles", 5, {4});
    item->Init(ShowShopList{5, shuffles}, 2);
    // The hidden layouts are checked too, because a label left there would reappear when the view
    // is reused for a row that picks that layout.
    for (size_t layout = 0; layout < item->shuffleNums.size(); ++layout) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(item->shuffleNums[layout]->text(), "+4");
        EXPECT_EQ(item->hintNums[layout]->text(), "");
        EXPECT_EQ(item->unlimitedTimes[layout]->text(), "");
        EXPECT_EQ(item->lifeTimes[layout]->text(), "");
    }
}

TEST_F(ShopPageTest, ASaleRowsOldPriceCoversNoneOfItsOtherTextsAndPictures) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    // Four kinds use the first sale layout and seven the second, so the old price is measured
    // against both; nine fills every content column.
    for (int kinds : {4, 7, 9}) {
        SCOPED_TRACE(kinds);
        std::vector<int> counts(static_cast<size_t>(kinds), 1);
        // The 4200 coins give the row a wide coin amount, one more text that the old price could
        // run into.
        auto* sale = RowFrom<ShopItem_LimitSale>(page, "sale", ContentRow(306, "contents", 2, counts, "", 4200), 2);
        ASSERT_NE(sale, nullptr);
        // The text the catalogue's old price gives (this row's table has none).
        sale->oldPriceText->setText("$9.99");
        // Layout is brought up to date after the text change; the boxes measured below would
        // otherwise belong to the earlier text.
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect old = TestSupport::Box(sale->oldPriceText->transform());
        ASSERT_GT(old.width, 0);
        int checked = 0;
        for (const Engine::Graphic* g : sale->gameObject()->GetComponentsInChildren<Engine::Graphic>(false)) {
            const Engine::GameObject* go = g->gameObject();
            // The background lies behind the whole row and overlaps the price by design, so it is
            // not counted.
            if (!go->activeInHierarchy() || go->name() == "Bg") continue;
            // The price and the line that crosses it out.
            if (g == sale->oldPriceText.get() || go->transform()->parent() == sale->oldPriceText->transform()) continue;
            // An empty text draws nothing, so its box cannot cover anything the player sees.
            if (auto* text = dynamic_cast<const Engine::Text*>(g); text && text->text().empty()) continue;
            ++checked;
            EXPECT_FALSE(TestSupport::Overlap(old, TestSupport::Box(go->transform()))) << go->name();
        }
        // Guards against a loop that passes because it looked at nothing. Four kinds need at least
        // 8 graphics, a count and a picture for each.
        EXPECT_GE(checked, 2 * kinds) << "each kind's count and picture are looked at";
        Engine::Transform* strike = sale->oldPriceText->transform()->Find("Strike");
        ASSERT_NE(strike, nullptr) << "the old price is crossed out";
        EXPECT_TRUE(strike->gameObject()->activeInHierarchy());
        // The strike line is the one graphic that has to overlap the old price.
        EXPECT_TRUE(TestSupport::Overlap(old, TestSupport::Box(strike)));
    }
}

TEST_F(ShopPageTest, APacksRowShowsItsKindsUnderTheirIconsAndOnlyTheKindsOfTheRowItShowsNow) {
    // The item table names the icons.
    Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    // Icons are looked up through the item table, and loading takes several frames, so it must
    // finish before a row is filled.
    auto tables = GameTable::ForceInit("Table");
    StepUntil([&] { return tables.IsCompleted(); });
    ASSERT_TRUE(GameTable::IsInit());
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    // Each count text has its picture as a child named "Icon", so hiding the text object hides
    // both.
    auto icon = [](const Engine::Ref<Engine::Text>& count) {
        return count->transform()->Find("Icon")->gameObject()->GetComponent<Engine::Image>();
    };
    // Two shuffles, three hints, 30 minutes of unlimited lives.
    Row first = ContentRow(304, "first", 5, {2, 3, 0, 0, 0, 0, 0, 0, 30});
    auto* item = RowFrom<ShopItem_ItemPack>(page, "itempack", first, 5);
    ASSERT_NE(item, nullptr);
    struct Shown {
        const std::vector<Engine::Ref<Engine::Text>>* texts;
        ItemType type;
        const char* label;
    };
    for (Shown c : {Shown{&item->shuffleNums, ItemType::Shuffle, "+2"}, Shown{&item->hintNums, ItemType::Hint, "+3"},
                    Shown{&item->lifeTimes, ItemType::UnlimitedLife, "30m"}}) {
        SCOPED_TRACE(c.label);
        const auto& count = c.texts->at(0);
        EXPECT_TRUE(count->gameObject()->activeInHierarchy());
        EXPECT_EQ(count->text(), c.label);
        EXPECT_TRUE(icon(count)->enabled());
        // Checked apart from the comparison below, which would also hold if both sprites were
        // null.
        EXPECT_NE(icon(count)->sprite(), nullptr);
        EXPECT_EQ(icon(count)->sprite(), HintLogic::GetElementIconSprite(static_cast<int>(c.type)));
    }
    EXPECT_FALSE(item->undoNums[0]->gameObject()->activeInHierarchy()) << "a kind the pack lacks shows nothing";

    // The row view reused for a pack of undos only: the last pack's kinds leave.
    Row second = ContentRow(305, "second", 5, {0, 0, 0, 4});
    // The same view is filled again without being rebuilt, as happens when the list recycles it.
    // Init must therefore hide what the earlier row showed as well as show the new kind.
    item->Init(ShowShopList{5, second}, 2);
    EXPECT_TRUE(item->undoNums[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(item->undoNums[0]->text(), "+4");
    for (const auto* gone : {&item->shuffleNums, &item->hintNums, &item->lifeTimes})
        EXPECT_FALSE(gone->at(0)->gameObject()->activeInHierarchy());
}

TEST_F(ShopPageTest, RowsThatSellNoCoinsShowTheirOwnPictureAndNoCoinAmount) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The templates themselves are examined and not filled rows, so these states have to be right
    // before any Init runs.
    auto& templates = shop->shopPage->m_loopListView->Templates;
    const struct {
        const char* row;
        const char* picture;
    } cases[] = {{"noad", "no_ads"}, {"goldenPassShopItem", "pass_badge"}, {"btn_more", nullptr}, {"btn_restore", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* item = dynamic_cast<ShopItemBase*>(templates.at(c.row).get());
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->cashText->gameObject()->activeSelf());
        // Rows with a picture of their own reuse the coin image for it; button rows have none and
        // switch the image off.
        EXPECT_EQ(item->cashImg->gameObject()->activeSelf(), c.picture != nullptr);
        if (c.picture) {
            ASSERT_NE(item->cashImg->sprite(), nullptr);
            EXPECT_EQ(item->cashImg->sprite()->name(), c.picture);
        } else {
            // A button row's word stands in its button's middle, with no price beside it.
            Engine::Transform* label = item->buyBtn->transform()->Find("Label");
            ASSERT_NE(label, nullptr);
            const Engine::Rect b = TestSupport::Box(item->buyBtn->transform()), l = TestSupport::Box(label);
            // Centres are compared with a tolerance of one unit, which leaves room for rounding in
            // the layout.
            EXPECT_NEAR(l.y + l.height / 2, b.y + b.height / 2, 1.0f);
            EXPECT_NEAR(l.x + l.width / 2, b.x + b.width / 2, 1.0f);
            EXPECT_FALSE(item->priceText->gameObject()->activeSelf());
        }
    }
    // The coin pack is the counterexample: hiding the amount on every template would satisfy the
    // loop above but fail here.
    auto* coins = dynamic_cast<ShopItemBase*>(templates.at("cashpack").get());
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->cashText->gameObject()->activeSelf());
    EXPECT_TRUE(coins->cashImg->gameObject()->activeSelf());
}

TEST_F(ShopPageTest, BuyingFromARowFliesItsCoinsAndEveryOutcomeReenablesTheButton) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    Row pack = ContentRow(310, "coins500", 0, {}, "", 500);
    Row boosters = ContentRow(311, "boosters", 5, {2, 2});
    // Both rows join the catalogue, since a product that is missing there has its buy button
    // disabled.
    catalogue.rows.push_back(pack);
    catalogue.rows.push_back(boosters);

    struct Case {
        const char* label;
        Answer answer;
        Row row;
        int type;
        // Flights expected in the recorder. The list stays empty for a pack without coins and for
        // each purchase that did not succeed.
        std::vector<std::pair<int, int>> flights;
    } cases[] = {
        {"a 500-coin pack bought", Answer::Approve, pack, 0, {{500, 8}}},
        {"a pack without coins bought", Answer::Approve, boosters, 5, {}},
        {"declined", Answer::Decline, pack, 0, {}},
        {"the purchase faults", Answer::Fault, pack, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        answer = c.answer;
        coins.flights.clear();
        bought.clear();
        // Both templates are handled through their common base, so one loop body covers coin and
        // item packs.
        auto* item = RowFrom<ShopItemBase>(page, c.type == 0 ? "cashpack" : "itempack", c.row, c.type);
        ASSERT_TRUE(item->buyBtn->interactable());
        TestSupport::Click(item->buyBtn->gameObject());
        // Waiting for the recorded purchase comes first: before it starts, the overlay is closed
        // and the button is enabled as well, so the other two conditions alone could end the wait
        // too early.
        StepUntil([&] { return !bought.empty() && !IsOpen(UIName::WaitingUI) && item->buyBtn->interactable(); }, 200);
        // Comparing the whole list also shows that one click made exactly one purchase.
        EXPECT_EQ(bought, std::vector<std::string>{c.row->Name});
        EXPECT_EQ(coins.flights, c.flights);
        EXPECT_TRUE(item->buyBtn->interactable());
    }
}

TEST_F(ShopPageTest, AnEntryWhoseProductLeftTheCatalogueShowsNoPriceAndCannotBeBought) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Deliberately not added to the catalogue, like an entry still on screen after its product was
    // withdrawn.
    Row gone = ContentRow(320, "retired", 0, {}, "HOT", 100);
    auto* item = RowFrom<ShopItem_CashPack>(shop->shopPage.get(), "cashpack", gone, 0);
    EXPECT_EQ(item->priceText->text(), "");
    EXPECT_FALSE(item->buyBtn->interactable());
    // Calls the handler directly, because a disabled button would swallow the click and leave the
    // handler's own check untested.
    item->OnBuyClick();
    Frames(5);
    EXPECT_TRUE(bought.empty());
}

TEST_F(ShopPageTest, TheOfferRowCountsDownEachSecondAndStopsTakingTapsWhenTheOfferEnds) {
    auto offer = LogicMng::Instance().OfferLogic;
    // Opened before the shop, so the offer is already running when the page builds its head rows.
    offer->OpenOffer("sale1");
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    ShopLimitSaleBase* sale = nullptr;
    for (auto* view : Rows(page))
        if (auto* s = dynamic_cast<ShopLimitSaleBase*>(view)) sale = s;
    ASSERT_NE(sale, nullptr) << "the running offer is a head row";
    ASSERT_NE(sale->timer, nullptr);
    const std::string first = sale->lastTimeText->text();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(sale->buyBtn->interactable());

    // The clock passes the offer's end.
    Engine::DeviceClock::SetFakeNow(std::chrono::system_clock::time_point(
        std::chrono::milliseconds(offer->getOfferEndTime() + 1000)));
    Frames(45);
    EXPECT_FALSE(sale->buyBtn->interactable()) << "disabled at the next 1 s refresh";

    // A hidden row runs no timer; shown again it runs exactly one.
    auto timer = sale->timer;
    sale->gameObject()->SetActive(false);
    EXPECT_EQ(sale->timer, nullptr);
    EXPECT_TRUE(timer->IsDone());
    sale->gameObject()->SetActive(true);
    EXPECT_NE(sale->timer, nullptr);
}

TEST_F(ShopPageTest, MoreSwitchesToTheFullListAndTheRowsPopInOneAfterTheOther) {
    ShopUI* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    ShopPage* page = shop->shopPage.get();
    ShopItem_BtnMore* more = nullptr;
    // Stored as a number, because the page's list is replaced when the full list arrives.
    const auto simple = page->ShopItemList.size();
    for (auto* view : Rows(page))
        if (auto* m = dynamic_cast<ShopItem_BtnMore*>(view)) more = m;
    if (!more) {
        // The button may sit below the fold: the list's last entry is it.
        ASSERT_EQ(page->ShopItemList.back().Type, -1);
        // An offset far beyond the content scrolls to the end, so that the view of the last entry
        // is created.
        page->m_loopListView->SetContentOffsetY(1e6f);
        for (auto* view : Rows(page))
            if (auto* m = dynamic_cast<ShopItem_BtnMore*>(view)) more = m;
    }
    ASSERT_NE(more, nullptr);
    TestSupport::Click(more->buyBtn->gameObject());
    // The list type changes within the click itself, while the page's entries are checked one
    // frame later.
    EXPECT_EQ(Shop().NowShowListType, 1);
    Frames(1);
    EXPECT_GT(page->ShopItemList.size(), simple) << "the full list";
    auto rows = Rows(page);
    // Rows 0 and 2 are compared below, so at least three must be visible.
    ASSERT_GE(rows.size(), 3u);
    // Every shown row starts from nothing; each starts growing 0.05 s after the one before.
    Frames(1, 0.001f);
    for (auto* row : rows) EXPECT_LT(row->transform()->localScale().x, 0.2f);
    // Row 2 starts 0.1 s after row 0, and these three frames add 0.075 s. Row 0 is therefore well
    // into its growth while row 2 has barely begun, if at all.
    Frames(3, 0.025f);
    EXPECT_GT(rows[0]->transform()->localScale().x, rows[2]->transform()->localScale().x);
    // Enough frames for the last row to finish; a scale other than 1 would leave rows permanently
    // too small or too large.
    Frames(60);
    for (auto* row : rows) EXPECT_FLOAT_EQ(row->transform()->localScale().x, 1.0f);
}

TEST_F(ShopPageTest, ThePassRowOpensThePurchaseDialogAndAPurchaseThereRefreshesAndShowsProgress) {
    ShopUI* shop = OpenShop(1);
    ASSERT_NE(shop, nullptr);
    Row passRow = MakeRow(4, "goldenPass1", 7, 4.99f);
    auto* item = RowFrom<ShopItem_Pass>(shop->shopPage.get(), "goldenPassShopItem", passRow, 7);
    int refreshes = 0;
    Orvane::EventManager::YarvEventManager::Instance().RegisterEventMessage(
        YarvEventName::RefreshShopList, Orvane::EventManager::YarvEventHandle(this, [&](BaseEventParams*) { ++refreshes; }));
    // Unlike other rows, a tap here opens the pass dialog and hands it a callback, and the
    // purchase is left to that dialog.
    TestSupport::Click(item->buyBtn->gameObject());
    EXPECT_TRUE(bought.empty()) << "the row buys nothing itself";
    ASSERT_EQ(pass->opened, std::vector<BattlePassBuyUIFrom>{BattlePassBuyUIFrom::ShopUI});
    ASSERT_TRUE(pass->okAction);
    // Plays a successful purchase in the dialog. The refresh is expected within this call, and the
    // progress screen may take some frames to open.
    pass->okAction();
    EXPECT_EQ(refreshes, 1);
    StepUntil([&] { return IsOpen(UIName::GoldenPassProgressUI); }, 100);
}

TEST_F(ShopPageTest, LeavingWithFewCoinsOffersFreeCoinsFirstAndTheCloseActionRunsOnce) {
    // The free-coins offer needs ad logic, an available video and its remote switch, so all three
    // are in place before the shop is opened.
    LogicMng::Instance().AdLogic = std::make_shared<AdLogic>();
    RewardedShow::Attach(&video);
    auto* service = TestSupport::InstallRemoteConfig();
    service->SetValues({{"IsRVOpen_FreeCoins", true}});
    TestSupport::FetchRemoteConfig(service);
    Player().Level = 20;
    // The two sides of the limit: with 299 coins the free-coins screen is offered on leaving, with
    // 300 the shop simply closes.
    for (int cash : {299, 300}) {
        SCOPED_TRACE(cash);
        Player().Cash = cash;
        ShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        int closed = 0;
        shop->closeAction = [&] { ++closed; };
        TestSupport::Click(shop->closeBtn->gameObject());
        // A second tap while the shop is closing must not run the close action again or open a
        // second screen.
        TestSupport::Click(shop->closeBtn->gameObject());
        StepUntil([&] { return !IsOpen(UIName::ShopUI); }, 200);
        if (cash == 300) {
            EXPECT_EQ(closed, 1);
            EXPECT_FALSE(IsOpen(UIName::RewardedVideoUI));
            continue;
        }
        auto* offer = dynamic_cast<RewardedVideoUI*>(Orvane::UI::UIManager::Instance->GetUIByName(UIName::RewardedVideoUI));
        ASSERT_NE(offer, nullptr);
        // With few coins the close action is passed on to the free-coins screen, so at this point
        // the shop has gone but the action is still pending.
        EXPECT_EQ(closed, 0) << "runs when the free-coins screen closes";
        // The screen has to accept clicks before OnClose is called, as a player could not close it
        // earlier.
        StepUntil([&] { return offer->CanClick(); }, 200);
        offer->OnClose();
        StepUntil([&] { return !IsOpen(UIName::RewardedVideoUI); }, 200);
        EXPECT_EQ(closed, 1);
    }
}

} // namespace
