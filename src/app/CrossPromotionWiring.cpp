// CrossPromotionWiring: attaches the home page's promotion provider for the process.
#include "app/CrossPromotionWiring.h"

#include <memory>

#include "ads/MainUIPromotion.h"

namespace App {

void CrossPromotionWiring::Install() {
    static const auto provider = std::make_shared<MainUIPromotion>();
    HomePromotion::Attach(provider);
}

} // namespace App
