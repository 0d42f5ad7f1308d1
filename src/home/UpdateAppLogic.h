// The update prompt: the remote versions of the build's store against its own, and the store call.
#pragma once
#include <string_view>

struct VersionConfig;

enum class AppUpdateType { None = 0, ForceUpdate = 1, Update = 2 };

std::string_view ToString(AppUpdateType type);

class UpdateAppLogic {
public:
    /// The version of this build.
    static constexpr int AppVersion = 5;

    /// Forced above this build's version; suggested from the next one, at most once a calendar day.
    AppUpdateType GetUpdateType() const;
    bool IsNeedToShow() const { return GetUpdateType() != AppUpdateType::None; }
    /// Opens the update prompt and records the day.
    void Show();
    /// Opens the prompt when one is due; returns whether it did.
    bool ShowIfNeeded();
    /// A newer version is suggested or forced.
    bool IsNeedUpdate() const;
    /// Opens the game's own store page.
    void UpdateApp();

    /// The build's store's (suggest, force) pair; a record out of range reads as zeros (logged).
    static std::pair<int, int> StoreVersions();
};
