// The settings switches' saved record.
#pragma once
#include <string>

#include "core/storage/Storage.h"

class SettingData : public Orvane::Data::Storage {
public:
    int Version = 1;
    bool Sound = true;
    bool Music = true;
    bool Gravity = true;
    /// The add-time booster is pre-selected for the next level.
    bool ItemAddTime = false;
    /// The storm booster is pre-selected for the next level.
    bool ItemStorm = false;

    /// Local notifications allowed.
    bool Notification() const { return notification_; }
    /// A change is kept and, unless the record is loading, reported; it does not save.
    void Notification(bool value);

    std::string GetName() const override { return "SettingData"; }
    ORVANE_STORAGE(SettingData, Version, Sound, Music, Gravity, ItemAddTime, ItemStorm, Notification)

private:
    bool notification_ = true;
};
