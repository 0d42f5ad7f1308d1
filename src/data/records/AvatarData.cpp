// The profile record's setters.
#include "data/records/AvatarData.h"

void AvatarData::setName(const std::string& name) {
    if (name == AvatarName) return;
    AvatarName = name;
    Save();
}

void AvatarData::setAvatarIndex(int index) {
    // Passing 0 is stored too and puts the record back to no avatar chosen.
    if (index == AvatarIndex) return;
    AvatarIndex = index;
    Save();
}
