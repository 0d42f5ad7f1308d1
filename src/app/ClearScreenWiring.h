// ClearScreenWiring: connects the clear screens to the star league and the ads.
#pragma once

namespace App {

class ClearScreenWiring {
public:
    static void Install();
};

} // namespace App
