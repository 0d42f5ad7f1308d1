// HomeWiring: the league status from the league logic; the daily bonus in the home popups.
#include "app/HomeWiring.h"

#include <memory>

#include "home/CheckPopupLogic.h"
#include "home/DailyRewardLogic.h"
#include "home/HomeServices.h"
#include "data/records/DataMng.h"
#include "league/RankLogic.h"
#include "play/ctrl/GameCtrl.h"
#include "shell/LogicMng.h"
#include "shop/OfferLogic.h"

namespace App {

namespace {

class WiredHomeServices : public IHomeServices {
public:
    int LeagueStatus() override {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank ? static_cast<int>(rank->CurrentStatus) : 0;
    }
    double LeagueLeftSeconds() override {
        auto rank = LogicMng::Live(&LogicMng::RankLogic);
        return rank ? rank->CurrentStatusLeftTime : 0;
    }
    int LeagueRank() override { return DataMng::Instance().RankData->Rank; }
    void InitActivityInfo() override {
        if (auto pass = GameCtrl::Instance().pass.lock()) pass->InitActivityInfo();
    }
    bool IsInOffer() override {
        auto offer = LogicMng::Live(&LogicMng::OfferLogic);
        return offer && offer->isInOffer();
    }
};

} // namespace

void HomeWiring::Install(LogicMng& m) {
    HomeServices::Install(std::make_shared<WiredHomeServices>());
    if (m.CheckPopupLogic && m.DailyRewardLogic) {
        std::weak_ptr<DailyRewardLogic> daily = m.DailyRewardLogic;
        m.CheckPopupLogic->SetMaker(PopUpUIType::DailyRewardUI, [daily] {
            return std::make_unique<DailyRewardPopUpUI>(daily.lock());
        });
    }
}

} // namespace App
