// CrossPromotionWiring: the promotion service's place in the home page.
#pragma once

namespace App {

class CrossPromotionWiring {
public:
    /// The home page's promotion slot is filled by the cross-promotion service.
    static void Install();
};

} // namespace App
