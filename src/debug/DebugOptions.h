// The game's page of the debug panel: its fields, its single instance, its log lines and the
// options it registers (player, difficulty, toys, automatic play).
#pragma once
#ifndef NDEBUG
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DebugOptionRegistry;

class DebugOptions {
public:
    std::string iconName = "icon";
    int pkActivityPlayerNum = 0;
    int pkActivityScore = 0;
    int passScore = 0;
    int rankPlayerNum = 0;
    int rankScore = 0;
    int RobotStartLevel = 0;
    int robotEndLevel = 0;
    float itemScaleMultiplier = 1;

    struct PropertyChangedEventArgs {
        std::string PropertyName;
    };
    using Listener = std::function<void(DebugOptions&, const std::string&)>;
    using InterfaceListener = std::function<void(DebugOptions&, const PropertyChangedEventArgs&)>;
    std::vector<Listener> PropertyChanged;
    std::vector<InterfaceListener> InterfacePropertyChangedEventHandler;

    /// The single page; null before OnStartup.
    static DebugOptions* Current();
    /// Creates the page and adds its options to the panel's registry. Reads no record: the
    /// consuming time is read when the page is first looked at (after the storage key is set).
    static void OnStartup();
    /// Drops the page (tests, the in-process restart).
    static void Reset();

    static void LogMsg(const std::string& text);
    static void LogError(const std::string& text);

    void OnPropertyChanged(const std::string& name);

    // The options, by the members the panel shows.
    void PlayerLevel(int value);
    void PlayerLife(int value);
    void PlayerGold(int value);
    void PlayerHintItemNum(int value);
    int LevelAdjustmentTimeConsume();
    void LevelAdjustmentTimeConsume(int value);
    void InitAbility();
    void LogLevelMsg();
    void ToyScale(float value);
    void RobotEndLevel(int value);
    void StartAutoPlay();
    /// The versus play count := |value|, in memory only.
    void PKLevel(int value);
    /// Adds `pkActivityScore` to the versus score while the season runs (and sends it).
    void AddAndUpdatePKMyScore(int score);
    /// Stores the win-streak level unchanged, in memory only.
    void PKWinStreakLevel(int value);
    /// Ends the pass period now; on the home screen shows its result. Saves nothing.
    /// Banks `passScore` pass points as a won level would, then plays the home page's pass flight.
    void AddPassScore();
    void OverPassActivity();
    /// Made-up league players when `rankPlayerNum` > 0 and the own score when `rankScore` > 0, both
    /// started without waiting.
    void SetRank();

private:
    /// `LevelAdjustData.ConsumingTime` at the first look.
    std::optional<int> levelAdjustmentTimeConsume;
    /// `GameConfig.ItemScaleMultiplier` is read at creation; a remote value is known by then.
    void AddBasicPage(DebugOptionRegistry& registry);
    void AddPlatformPages(DebugOptionRegistry& registry);
    void AddPlayerPage(DebugOptionRegistry& registry);
    void AddToyPage(DebugOptionRegistry& registry);
    void AddRobotPage(DebugOptionRegistry& registry);
    void AddVersusPage(DebugOptionRegistry& registry);
    void AddPassPage(DebugOptionRegistry& registry);
    void AddRankPage(DebugOptionRegistry& registry);
    void AddHarnessPage(DebugOptionRegistry& registry);
    void AddToolsPage(DebugOptionRegistry& registry);
    /// The season the server harness's score and group buttons use.
    int harnessTimes = 0;
    /// The count the praise overlay's button opens it with.
    int congratulationCount = 1;
};
#endif
