// The activity scheduler: sets up each timed activity's season once per process, retrying until it
// succeeds; it also carries the battle pass's season computation.
#pragma once
#include <map>
#include <memory>

#include "engine/Task.h"
#include "pass/GActivity.h"
#include "pass/IVersusActivityInfo.h"

class GActivityManagerLogic {
public:
    static constexpr const char* NetworkPromptText = "Oh no! There was a problem with the network. Please try again.";
    static constexpr const char* NetworkPromptTitle = "NOTICE";

    /// True while a set-up of that type runs.
    std::map<GActivityType, bool> activityNetworkDic;
    /// True once a set-up of that type has succeeded in this process.
    std::map<GActivityType, bool> activityInitedDic;
    /// The versus event's set-up; none until the app wires it (the versus type then answers false).
    std::weak_ptr<IVersusActivityInfo> versusActivityInfo;

    void Init();
    void RegisterEvents() {}
    void InitData();
    /// Starts, without waiting, the set-up of every type not set up yet.
    void InitActivityInfo();
    /// Sets up one type's window; true when it was set up.
    Engine::Task<bool> initActivityInfo(GActivityType activityType);

    bool checkActivityInfoInited(GActivityType type) { return activityInitedDic[type]; }
    bool getActivityInfoInited(GActivityType type) { return activityInitedDic[type]; }
    bool checkActivityInfoNetwork(GActivityType type) { return activityNetworkDic[type]; }
    bool getActivityInfoNetwork(GActivityType type) { return activityNetworkDic[type]; }
    /// For the battle pass: its status is Ready, Go or Result; false for every other type.
    bool getActivityActiveByType(GActivityType activityType);

    /// The battle pass's season computation (completes at once): true when a window was handed on.
    Engine::Task<bool> C2CGoldenPassInfo();
    /// The next-season step: leaves the season cycle, then computes the next window.
    void nextGoldenPassTime();

private:
    /// The computation itself, so that the next-season step can run it without a task.
    bool computeGoldenPassInfo();
};
