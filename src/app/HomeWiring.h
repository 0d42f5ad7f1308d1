// HomeWiring: the home screen's services from the subsystems built so far, and its popup entries.
#pragma once

class LogicMng;

namespace App {

class HomeWiring {
public:
    /// Installs the home screen's services and gives the popup queue its home entries.
    static void Install(LogicMng& m);
};

} // namespace App
