// AvatarLogic: the player profile.
#include "data/AvatarLogic.h"

void AvatarLogic::Init() {}
