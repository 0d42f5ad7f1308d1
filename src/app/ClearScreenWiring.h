// ClearScreenWiring: connects the clear screen's star flight to the star league.
#pragma once

namespace App {

class ClearScreenWiring {
public:
    static void Install();
};

} // namespace App
