// CrossPromotionWiring: attaches the home page's promotion provider and the promotion events'
// analytics provider for the process.
#include "app/CrossPromotionWiring.h"

#include <memory>

#include "ads/MainUIPromotion.h"
#include "analytics/TAPromotionAnalytics.h"

namespace App {

void CrossPromotionWiring::Install() {
    static const auto provider = std::make_shared<MainUIPromotion>();
    HomePromotion::Attach(provider);
    static const auto analytics = std::make_shared<TAPromotionAnalytics>();
    PromotionAnalytics::Attach(analytics);
}

} // namespace App
