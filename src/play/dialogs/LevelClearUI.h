// The plain clear screen: the won level, its stars, the time left, the league button and the streak bar.
#pragma once
#include <vector>

#include "engine/Task.h"
#include "play/dialogs/LevelClearBaseUI.h"

namespace Engine {
class Text;
} // namespace Engine

/// Opened by name after a win when the star multiplier is off.
class LevelClearUI : public LevelClearBaseUI {
public:
    std::vector<Engine::Text*> leftTimeTexts;
    /// Streak step of the replay key.
    int idx = 0;

    void initView() override;

    static void RegisterTemplate();

protected:
    /// Debug builds only: key Q replays the streak bar with the next streak change.
    void Update() override;

private:
    Engine::Task<void> ReplayWinContinuity();
};
