// The "UI/MainUI" template: the top bar, the three pages in a paged panel, the tab bar and the
// home page with its play buttons, chest bars and side buttons.
#include <string>

#include "engine/Animator.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "home/CashBarWidget.h"
#include "home/ChestWidgets.h"
#include "home/HomeChestBars.h"
#include "home/HomeServices.h"
#include "home/LifeWidget.h"
#include "home/MainPage.h"
#include "home/MainUI.h"
#include "ui/PageView.h"
#include "ui/PagesPanelView.h"
#include "ui/ScreenTemplate.h"
#include "ui/SetActiveInAnimEvent.h"
#include "ui/UIName.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Builds the home screen's object tree in code and registers the builder under the screen's
// template name. The builder creates the root, the three pages, the top bar, the tab bar and the
// reward nodes, and stores pointers to them in MainUI and MainPage, which MainUI::Init and the
// later steps rely on. Page and tab order must agree, since both are addressed by the same index.
// HomeServices fills the shop, the league and several widgets; a page it does not build gets a
// placeholder text.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Fills the fields of a MainPage that already sits on the page. The pointers are borrowed: the
// nodes belong to the object tree, not to the component.
void BuildHomePage(GameObject* page, MainPage* p) {
    ScreenTemplate::AddText(page, "Title", "Level", {0, 330}, {700, 90});
    p->levelText = ScreenTemplate::AddText(page, "LevelText", "", {0, 220}, {600, 140});
    // Both play buttons hang under this node, so one animator moves them together whichever is
    // showing.
    GameObject* playNode = ScreenTemplate::AddObject(page, "PlayNode", {0, -120}, {440, 170});
    p->levelAnim = playNode->AddComponent<Engine::Animator>();
    p->levelAnim->AddState("playButton", 0.3f);
    // Two names for the same animator: a state played through one field replaces what was started
    // through the other.
    p->playNodeAnim = p->levelAnim;
    p->playBtn = ScreenTemplate::AddButton(playNode, "PlayBtn", {0, 0}, {440, 170}, "ui/button_green", "Play");
    // Same place and size as the normal play button, so the two cover each other unless one is
    // hidden.
    p->winPlayBtn = ScreenTemplate::AddButton(playNode, "WinPlayBtn", {0, 0}, {440, 170}, "ui/button_yellow", "Play");
    p->winPlayBtnCrown = ScreenTemplate::AddImage(p->winPlayBtn->gameObject(), "Crown", {0, 110}, {110, 80});
    // Loads the sprites icon_crown0 to icon_crown3, so the index in winCrowns equals the number in
    // the sprite name.
    for (int i = 0; i < 4; ++i)
        p->winCrowns[static_cast<size_t>(i)] = ScreenTemplate::FindSprite("common3d/icon_crown" + std::to_string(i));
    p->hintParticle = ScreenTemplate::AddObject(playNode, "HintParticle", {0, 0}, {10, 10});
    // The chest bars come as a ready-made group; the page only keeps direct pointers to its parts.
    HomeChestBars* bars = HomeChestBars::AddTo(page);
    bars->transform()->setLocalPosition({0, -360, 0});
    p->chapterChest = bars->chapterChest.get();
    p->starChest = bars->starChest.get();
    p->chapterChestBtn = bars->levelChestBtn.get();
    p->starChestBtn = bars->starChestBtn.get();
    p->piggyBtn = ScreenTemplate::AddButton(page, "PiggyBtn", {-360, 60}, {130, 130}, "ui/button_blue");
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(p->piggyBtn->gameObject(), "Icon", {0, 10}, {80, 80}), "ui/coin");
    p->piggyCashText = ScreenTemplate::AddText(p->piggyBtn->gameObject(), "Cash", "", {0, -50}, {130, 40});
    p->piggyAnim = p->piggyBtn->gameObject()->AddComponent<Engine::Animator>();
    // The normal pig is added first and is therefore the state entered on opening.
    p->piggyAnim->AddState("mainPageNormalPig", 1, true);
    p->piggyAnim->AddState("mainpageFullpig", 1, true);
    p->noAdBtn = ScreenTemplate::AddButton(page, "NoAdBtn", {360, 60}, {130, 130}, "ui/button_red", "No Ads");
    // The badge draws its own price tag, shown only while an offer runs.
    p->offerWidget = ScreenTemplate::AddObject(page, "OfferWidget", {360, 230}, {130, 130});
    HomeServices::Get().BuildOfferWidget(p->offerWidget);
    p->trackingWidget = ScreenTemplate::AddObject(page, "TrackingWidget", {-360, 230}, {130, 130});
    p->trackingBtn = ScreenTemplate::AddButton(p->trackingWidget, "TrackingBtn", {0, 0}, {130, 130}, "ui/button_blue");
    // Hiding the widget hides the button too, since the button is its child.
    p->trackingWidget->SetActive(false);
    p->goldenPassWidget = ScreenTemplate::AddObject(page, "GoldenPassWidget", {0, -560}, {700, 110});
    // The pass bar is 700 wide and centred, so its left edge is at -350; an 80 wide target at -300
    // spans -340 to -260 and stays inside. As a child of the bar it moves with it.
    p->passCollectTarget = ScreenTemplate::AddObject(p->goldenPassWidget, "FillIcon", {-300, 0}, {80, 80})->transform();
    p->pkWidget = ScreenTemplate::AddObject(page, "PKWidget", {-360, -120}, {130, 130});
    // The promotion slot, in the free band above the title (lower down the tab bar would cover it):
    // hidden until the promotion service fills it.
    p->BlockAdWidget = ScreenTemplate::AddButton(page, "BlockAdWidget", {0, 560}, {600, 150})->gameObject();
    // Fully transparent, yet the image stays in place, so the button keeps an area that can be
    // tapped once the slot is shown.
    p->BlockAdWidget->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
    p->BlockAdWidget->SetActive(false);
    GameObject* collect = ScreenTemplate::AddObject(page, "PassCollect", {0, 0}, {200, 200});
    p->passCollectAnim = collect->AddComponent<Engine::Animator>();
    p->passCollectAnim->AddState("idle", 1, true);
    p->passCollectAnim->AddState("collect", 0.6666667f);
    // The points show while the toy pops up and are gone before it flies.
    collect->AddComponent<SetActiveInAnimEvent>();
    // The last value is the name of the child to switch, so it must match the "Count" node created
    // below.
    p->passCollectAnim->AddEvent("collect", {0.01f, "SetActive", 1, 0, "Count"});
    // This time equals the length of the "collect" state, so the points vanish just as the state
    // ends. Change both numbers together.
    p->passCollectAnim->AddEvent("collect", {0.6666667f, "SetActive", 0, 0, "Count"});
    p->passCollectCount = ScreenTemplate::AddText(collect, "Count", "", {0, -90}, {200, 60});
    p->passCollectCount->gameObject()->SetActive(false);
    p->collectItem = ScreenTemplate::AddImage(collect, "CollectItem", {0, 0}, {120, 120});
    // Starts hidden like the count, so the idle node shows nothing on the page.
    p->collectItem->gameObject()->SetActive(false);
    p->passCollectIconAnim = p->goldenPassWidget->AddComponent<Engine::Animator>();
    // Rests until a landing plays "collect" (the first state is the one entered on opening).
    p->passCollectIconAnim->AddState("idle", 1, true);
    p->passCollectIconAnim->AddState("collect", 0.3f);
    // The pass and PK widgets are filled last, when the nodes they are built into exist.
    HomeServices::Get().BuildPassWidget(p->goldenPassWidget);
    HomeServices::Get().BuildPKWidget(p->pkWidget);
}

// Puts a centred text on a page that has no content of its own and hands the same page back.
GameObject* Placeholder(GameObject* page, std::string text) {
    ScreenTemplate::AddText(page, "Placeholder", std::move(text), {0, 0}, {700, 200});
    return page;
}

} // namespace

void MainUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::MainUI), [] {
        ScreenTemplate t(UIName::MainUI);
        auto* ui = t.root->AddComponent<MainUI>();
        // setBlocksRaycasts works through this group and does nothing without it, so it has to sit
        // on the root to cover the whole screen.
        ui->canvasGroup = t.root->AddComponent<Engine::CanvasGroup>();
        Engine::Image* bg = t.root->AddComponent<Engine::Image>();
        bg->setColor({0.22f, 0.29f, 0.42f, 1});

        // The paged panel over the whole screen, under the bars.
        GameObject* pages = ScreenTemplate::AddObject(t.root, "PagesPanel", {0, 0}, {0, 0});
        Rect(pages)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -360}, {0, -40});
        // Invisible, but it gives the panel a surface that catches drags between the page
        // contents.
        pages->AddComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        auto* scroll = pages->AddComponent<Engine::ScrollRect>();
        // Pages lie side by side, so only sideways dragging is allowed. Without inertia and with
        // clamped movement the content neither glides on after a drag nor leaves its ends.
        scroll->vertical = false;
        scroll->inertia = false;
        scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
        GameObject* viewport = ScreenTemplate::AddObject(pages, "Viewport", {0, 0}, {0, 0});
        Rect(viewport)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Cuts off the neighbouring pages, which lie beside the visible one in the same content.
        viewport->AddComponent<Engine::RectMask2D>();
        GameObject* content = ScreenTemplate::AddObject(viewport, "Content", {0, 0}, {0, 0});
        // Pinned to the viewport's left edge with the pivot on that edge, so a wider content grows
        // to the right and page 0 stays first.
        Rect(content)->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {100, 0}, {0, 0});
        scroll->setViewport(Rect(viewport));
        scroll->setContent(Rect(content));
        auto* view = pages->AddComponent<Orvane::UI::PageView>();
        view->scrollRect = scroll;
        ui->pagesPanel = pages->AddComponent<Orvane::UI::PagesPanelView>();
        ui->pagesPanel->pageView = view;
        // The order fixes the page indexes used all over MainUI: 0 shop, 1 home, 2 league.
        const char* names[] = {"ShopPage", "MainPage", "RankPage"};
        GameObject* page[3];
        for (int i = 0; i < 3; ++i) {
            page[i] = ScreenTemplate::AddObject(content, names[i], {0, 0}, {10, 0});
            Rect(page[i])->SetLayout({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {10, 0}, {0, 0});
            // The panel addresses pages by their place in this list, so they must be added in
            // index order.
            ui->pagesPanel->pageList.emplace_back(Rect(page[i]));
        }
        ui->shopPage = page[0];
        // A false result means the service built nothing, so the page gets a text instead of
        // staying blank.
        if (!HomeServices::Get().BuildShopPage(page[0])) Placeholder(page[0], "Shop");
        // The component has to exist before BuildHomePage, which writes into its fields.
        ui->mainPage = page[1]->AddComponent<MainPage>();
        BuildHomePage(page[1], ui->mainPage);
        ui->rankPage = page[2];
        if (!HomeServices::Get().BuildRankPage(page[2])) Placeholder(page[2], "League");

        // The top bar: lives, coins, settings.
        GameObject* top = ScreenTemplate::AddObject(t.root, "TopBar", {0, 0}, {0, 160});
        // Stretched across the screen with the pivot on the top edge, so the 160 units of height
        // hang down from there.
        Rect(top)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 160}, {0, 0});
        ScreenTemplate::SetSprite(top->AddComponent<Engine::Image>(), "ui/top_bar");
        LifeWidget* lives = LifeWidget::Create(top, "LifeWidget");
        // Measured from the bar's pivot on its top edge, so -80 is the middle of the 160 high bar.
        lives->transform()->setLocalPosition({-320, -80, 0});
        ui->life = lives->gameObject();
        // The icon is optional; with none, Init passes a null target to the reward layout.
        ui->lifeIcon = lives->icon ? lives->icon->gameObject() : nullptr;
        ui->lifeAddBtn = lives->addBtn.get();
        CashBarWidget* cash = CashBarWidget::Create(top, "CashBar", true);
        cash->transform()->setLocalPosition({60, -80, 0});
        ui->cashBar = cash->gameObject();
        ui->cashBarAddBtn = cash->ShopBtn.get();
        // The widget keeps this action, so it holds a reference that can be tested rather than a
        // bare pointer.
        Engine::Ref<MainUI> home(ui);
        cash->addAction = [home] {
            // The coin bar leads to the shop by moving to page 0, the same path as a tap on the
            // shop tab, and respects the screen's click lock.
            if (home && home->CanClick()) home->selectPage(0);
        };
        ui->settingBtn = ScreenTemplate::AddButton(top, "SettingBtn", {370, -80}, {100, 100}, "ui/button_blue", "Set");

        // The tab bar; the league tab carries the rank badge and the countdown box.
        GameObject* tabs = ScreenTemplate::AddObject(t.root, "TabBar", {0, 0}, {0, 200});
        // Mirror of the top bar: the pivot lies on the bottom edge and the bar rises 200 units
        // from there.
        Rect(tabs)->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 0});
        ScreenTemplate::SetSprite(tabs->AddComponent<Engine::Image>(), "ui/panel_dark");
        ui->toggleGroup = tabs->AddComponent<UIToggleGroup>();
        // These three arrays run in step with each other and with the page names; a tab moved in
        // one must be moved in all.
        const char* tabNames[] = {"ShopTab", "HomeTab", "RankTab"};
        const char* labels[] = {"Shop", "Home", "League"};
        const char* icons[] = {"ui/tab_shop", "ui/tab_home", "ui/tab_league"};
        for (int i = 0; i < 3; ++i) {
            // Gives x = -300, 0 and 300. The tabs are 280 wide, so 20 units stay free between
            // neighbours.
            const Engine::Vector2 at{-300.0f + 300.0f * static_cast<float>(i), 100};
            Engine::Button* b = ScreenTemplate::AddButton(tabs, tabNames[i], at, {280, 180}, "ui/slot");
            auto* toggle = b->gameObject()->AddComponent<UIToggle>();
            toggle->btn = b;
            toggle->canClick = true;
            // Each tab carries two complete looks, a selected and an unselected one, and the
            // toggle is given both nodes. Anything that must show in both states is either doubled
            // or placed above them.
            GameObject* on = ScreenTemplate::AddImage(b->gameObject(), "Selected", {0, 0}, {280, 180})->gameObject();
            ScreenTemplate::SetSprite(on->GetComponent<Engine::Image>(), "ui/button_yellow");
            ScreenTemplate::AddText(on, "Label", labels[i], {0, -50}, {280, 60});
            GameObject* off = ScreenTemplate::AddObject(b->gameObject(), "Unselected", {0, 0}, {280, 180});
            ScreenTemplate::AddText(off, "Label", labels[i], {0, -50}, {280, 60});
            // Over both looks, above the label.
            Engine::Image* icon = ScreenTemplate::AddImage(b->gameObject(), "Icon", {0, 14}, {84, 84});
            ScreenTemplate::SetSprite(icon, icons[i]);
            // The icon lies over the button, so it is taken out of hit testing and taps reach the
            // button.
            icon->setRaycastTarget(false);
            toggle->selectedNode = on->transform();
            toggle->unselectedNode = off->transform();
            // Position in this list is the tab index, so the tabs are added in page order.
            ui->toggleGroup->toggleList.emplace_back(toggle);
            if (i == 2) {
                ui->rankTab = b->gameObject();
                // The rank beside the cup, the countdown along the tab's top edge: both inside the tab,
                // clear of the home page above it.
                ui->rankText = ScreenTemplate::AddText(on, "Rank", "", {90, 14}, {90, 60});
                ui->rankTextUnselected = ScreenTemplate::AddText(off, "Rank", "", {90, 14}, {90, 60});
                // The tab is 180 high, so its top edge is at 90; a 44 high box centred at 68 ends
                // exactly there.
                GameObject* box = ScreenTemplate::AddImage(b->gameObject(), "CountdownBox", {0, 68}, {220, 44})->gameObject();
                ScreenTemplate::SetSprite(box->GetComponent<Engine::Image>(), "ui/ribbon");
                // Must stay a direct child of the box, because setCountdownText shows and hides
                // the text's parent.
                ui->rankCountdownText = ScreenTemplate::AddText(box, "Countdown", "", {0, 0}, {220, 44});
                ui->rankCountdownText->setFontSize(32);
                // Hidden until setCountdownText finds a league status other than none.
                box->SetActive(false);
            }
        }

        // The item-got flight's parts, hidden at every opening.
        ui->itemGot = ScreenTemplate::AddImage(t.root, "ItemGot", {0, 0}, {120, 120})->gameObject();
        // A child of the item, so it moves and hides with it; Init still switches off both nodes
        // separately.
        ui->itemGotCount = ScreenTemplate::AddText(ui->itemGot, "Count", "", {0, -70}, {120, 50})->gameObject();
        // Given to the reward layout as the hit effect when the screen opens.
        ui->itemGotHitEffect = ScreenTemplate::AddObject(t.root, "ItemGotHitEffect", {0, 0}, {10, 10});
        return t.root;
    });
}
