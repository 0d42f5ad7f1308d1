// How the logic owner builds, initialises and updates its members (it names them; this knows them).
#pragma once

namespace App {

class LogicWiring {
public:
    /// Installs the member building, the Init order and the frame pump into LogicMng.
    static void Install();
};

} // namespace App
