// How the logic owner builds, initialises and updates its members (it names them; this knows them).
#pragma once

namespace App {

class LogicWiring {
public:
    /// Attaches the logic owner's builder: the members, the Init order and the frame pump.
    static void Install();
};

} // namespace App
