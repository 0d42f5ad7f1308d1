// The purchase-result dialog's presentation.
#include "home/RewardInfoUI.h"

#include <string>

#include "core/flow/AsyncHelp.h"
#include "data/tables/IapShopTable.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"

namespace {

// Joins the positive amounts in a fixed order: CashNum 100 and HintNum 2 give "Coins x100, Hint
// x2". Zero and negative amounts are left out, so an empty string means that none of these was
// given.
std::string Contents(const IapShopElement& e) {
    std::string s;
    auto add = [&s](const char* what, int n) {
        if (n <= 0) return;
        if (!s.empty()) s += ", ";
        s += std::string(what) + " x" + std::to_string(n);
    };
    add("Coins", e.CashNum);
    add("Shuffle", e.ShuffleNum);
    add("Hint", e.HintNum);
    add("Freeze", e.FreezeNum);
    add("Undo", e.UndoNum);
    add("Add time", e.AddtimeNum);
    add("Storm", e.StormNum);
    add("Unlimited lives (min)", e.UnlimitedLife);
    return s;
}

} // namespace

// `data` is held by reference, and its last read comes before the wait for the animation. A read
// added after that wait would need the caller's element to be still alive.
Engine::Task<void> RewardInfoUI::ShowGetReword(const IapShopElement& data, bool isShowRemoveAd) {
    std::string contents = Contents(data);
    // Empty contents alone are no error: a product that just removes ads has NoAd set and still
    // gets its dialog. With neither, the dialog closes at once, so a caller awaiting it is not
    // left hanging.
    if (contents.empty() && data.NoAd == 0) {
        Engine::Debug::LogError("RewardInfoUI Invalid IapShopElement: " + data.Name);
        co_await Close();
        co_return;
    }
    if (TitleText) TitleText->setText(data.Title);
    if (ContentText) ContentText->setText(contents);
    if (NoAdNode) NoAdNode->SetActive(data.NoAd != 0 && isShowRemoveAd);
    // The flight is not awaited, so the coins travel while "Appear" plays. Without a CoinNode they
    // start from the dialog itself.
    if (data.CashNum > 0)
        UIHelp::FlyCash(data.CashNum, true, CashBarType::NoPlusButton, CoinNode ? CoinNode->transform() : transform(), 8)
            .Forget();
    // The animation's length keeps the dialog up; without an animator it goes straight to closing.
    if (Engine::Animator* animator = GetAnimator()) co_await AsyncHelp::PlayAnim(animator, "Appear", true);
    co_await Close();
}

void RewardInfoUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::RewardInfoUI), [] {
        ScreenTemplate t(UIName::RewardInfoUI);
        auto* ui = t.root->AddComponent<RewardInfoUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Engine::Animator* animator = t.AddAnimator(0.25f, 0.2f);
        // ShowGetReword plays this state by name, so the two strings must stay equal.
        animator->AddState("Appear", 1.5f);
        Engine::GameObject* panel = t.Panel("Panel", 860, 700);
        ui->TitleText = ScreenTemplate::AddText(panel, "Title", "", {0, 270}, {760, 90});
        ui->ContentText = ScreenTemplate::AddText(panel, "Content", "", {0, 40}, {760, 300});
        Engine::Image* noAd = ScreenTemplate::AddImage(panel, "NoAd", {0, -200}, {200, 100});
        ScreenTemplate::SetSprite(noAd, "shopui/no_ads");
        noAd->setPreserveAspect(true);
        ui->NoAdNode = noAd->gameObject();
        Engine::Image* coin = ScreenTemplate::AddImage(panel, "Coin", {-300, 40}, {80, 80});
        ScreenTemplate::SetSprite(coin, "ui/coin");
        ui->CoinNode = coin->gameObject();
        return t.root;
    });
}

Engine::Task<void> RewardInfoUI::Present(const IapShopElement& data, bool isShowRemoveAd) {
    return Engine::RunOwned(*this, [&] { return ShowGetReword(data, isShowRemoveAd); });
}

void RewardInfoUI::OnEnable() {
    BaseUI::OnEnable();
    RewardInfo::Attach(this);
}

void RewardInfoUI::OnDisable() {
    BaseUI::OnDisable();
    RewardInfo::Detach(this);
}
