// The home page's chest bars (least form): the level chest and the star chest, each a bar that
// shows its progress, fills from an old value to a new one and tells when the fill is done.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChestBarWidget : public Engine::Component {
public:
    Engine::Image* fill = nullptr;
    Engine::Text* progressText = nullptr;
    /// States "mainbox" (a chest is ready) and "boxidle".
    Engine::Animator* animator = nullptr;
    /// Cleared when the bar is enabled, set at the end of each fill.
    bool fillDone = false;
    /// Seconds a fill takes.
    float fillTime = 0.5f;

    /// Shows the saved progress.
    void init() { Show(CurrentValue()); }
    void updateInfo() { init(); }
    /// The collect pulse before a fill.
    Engine::Task<void> PlayCollect(int cur, int target);
    /// Fills from `cur` to `target` (not awaited; `fillDone` tells the end).
    void PlayAnim(int cur, int target);
    /// The saved progress towards the next chest: 1 or more when a chest is ready.
    float progress() const { return ProgressOf(CurrentValue()); }

protected:
    void OnEnable() override { fillDone = false; }
    virtual int CurrentValue() const = 0;
    virtual float ProgressOf(float value) const = 0;
    virtual std::string TextOf(int value) const = 0;

private:
    void Show(float value);
    Engine::Task<void> Fill(int cur, int target);
};

/// The level chest: a chest every ten levels after the last one opened. Values are levels - 1.
class ChapterChestWidget : public ChestBarWidget {
protected:
    int CurrentValue() const override;
    float ProgressOf(float value) const override;
    std::string TextOf(int value) const override;
};

/// The star chest: a chest at the star limit of the next star-chest row. Values are stars.
class StarChestWidget : public ChestBarWidget {
protected:
    int CurrentValue() const override;
    float ProgressOf(float value) const override;
    std::string TextOf(int value) const override;

private:
    int Limit() const;
};
