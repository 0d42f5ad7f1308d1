// ShopWiring: the battle pass as the shop's pass, the offers of the shop lists, and the piggy bank
// after a won level.
#include "app/ShopWiring.h"

#include <functional>
#include <memory>
#include <utility>

#include "pass/GoldenPassBuyUI.h"
#include "pass/GoldenPassLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shop/IShopPass.h"
#include "shop/ShopLogic.h"

namespace App {

namespace {

/// Held weakly: the pass goes with this build of the owner, and before its Init nothing runs.
class PassForShop : public IShopPass {
public:
    explicit PassForShop(std::weak_ptr<GoldenPassLogic> pass) : pass_(std::move(pass)) {}
    bool hasPass() override {
        auto p = pass_.lock();
        return p && p->hasPass();
    }
    bool isGoResult() override {
        auto p = pass_.lock();
        return p && p->activity && p->isGoResult(-1);
    }
    std::string getGroupIAPName() override {
        auto p = pass_.lock();
        return p ? p->getGroupIAPName() : std::string(GameConfig::GoldenPass::IAPName);
    }
    void OpenBuyUI(BattlePassBuyUIFrom from, std::function<void()> okAction) override {
        GoldenPassBuyUI::OpenFrom(from, std::move(okAction));
    }

private:
    std::weak_ptr<GoldenPassLogic> pass_;
};

} // namespace

void ShopWiring::Install(LogicMng& m) {
    if (!m.ShopLogic) return;
    m.ShopLogic->pass = std::make_shared<PassForShop>(m.GoldenPassLogic);
    m.ShopLogic->offer = m.OfferLogic;
    GameCtrl::Instance().piggyBank = m.ShopLogic;
}

} // namespace App
