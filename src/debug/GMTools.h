// The GM window's component: the coins and level fields, the star-league test buttons, and the keys
// that toggle it or open screens. The window itself is drawn by the desktop front end from this
// component's state, in the game's 1080 x 1920 reference units.
#pragma once
#ifndef NDEBUG
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

class GMTools : public Engine::Component {
public:
    /// Whether the "GM" button and window are drawn at all; shared by every instance.
    static inline bool isOpenDebug = true;
    bool isOpenGMWindow = false;
    /// The window's place; the drawing stores a drag back here.
    Engine::Rect rect{200, 500, 1000, 1500};
    std::string cash;
    std::string level;
    std::string playerNum = "50";
    std::string scoreNum = "10";

    /// The "GM" button's place.
    static constexpr Engine::Rect buttonRect{100, 100, 200, 300};

    /// With the game's debug switch set, creates the "GMTools" object, kept across scene loads.
    static void StartGM();
    /// The newest live component; null without one.
    static GMTools* Current();
    /// Whether the button and window are drawn.
    static bool Visible();
    /// Drops the component (tests, the in-process restart).
    static void Reset();
    /// Decimal text as an int (surrounding spaces allowed); none for anything else.
    static std::optional<int> ParseWhole(std::string_view text);

    void GetAllData();
    void SaveData();
    Engine::Task<void> FinishLevel();
    void AddExtraWord() {}

    // The window's controls.
    /// "GM": opens or closes the window and reloads both fields.
    void PressGM();
    /// The level field after an edit; text that is not a whole number gives back the current level.
    void EditLevel(std::string text);
    void PressSave() { SaveData(); }
    void PressFinishLevel() { FinishLevel().Forget(); }
    /// "AddWeekendActivityPlayerScores": made-up league players when the count is at least 1.
    void PressAddPlayerScores();
    /// "AddWeekendActivityMyScore": the own league score when it is at least 0.
    void PressAddMyScore();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
#endif
