// The player's profile record: nick name and avatar number.
#pragma once
#include <string>

#include "core/storage/Storage.h"

class AvatarData : public Orvane::Data::Storage {
public:
    int Version = 2;
    /// The profile editor has been opened once.
    bool hasOpenUI = false;
    /// Empty until the player sets one.
    std::string AvatarName;
    /// 1 to 30; 0 while none is chosen.
    int AvatarIndex = 0;

    const std::string& getName() const { return AvatarName; }
    int getAvatarIndex() const { return AvatarIndex; }
    /// Stores and saves a different name; the same name changes nothing.
    void setName(const std::string& name);
    /// Stores and saves a different number; the same number changes nothing.
    void setAvatarIndex(int index);

    std::string GetName() const override { return "AvatarData"; }
    ORVANE_STORAGE(AvatarData, Version, hasOpenUI, AvatarName, AvatarIndex)
};
