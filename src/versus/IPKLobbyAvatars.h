// What the duel screen asks of the versus lobby still open under it: where its two avatars stand,
// so that the duel's large avatars start from there.
#pragma once
#include "engine/Transform.h"

class IPKLobbyAvatars {
public:
    virtual ~IPKLobbyAvatars() = default;
    /// The lobby's avatar of the player; null when it has none.
    virtual Engine::Transform* SelfAvatarAnchor() = 0;
    /// The lobby's avatar of the opponent; null when it has none.
    virtual Engine::Transform* OpponentAvatarAnchor() = 0;
};
