// How the popup queue is reached: the level controller's popups, and the dialog kinds it can build.
#pragma once

class LogicMng;

namespace App {

class PopupsWiring {
public:
    /// Gives the level controller this build's queue and tells the queue how to build each dialog
    /// kind that has landed; called at each build, after the members are made.
    static void Install(LogicMng& m);
};

} // namespace App
