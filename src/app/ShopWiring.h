// How the shop logic reaches the battle pass and the offers.
#pragma once

class LogicMng;

namespace App {

class ShopWiring {
public:
    /// Lends the shop lists this build's pass (through its seam) and offers; called at each build,
    /// after the members are made.
    static void Install(LogicMng& m);
};

} // namespace App
