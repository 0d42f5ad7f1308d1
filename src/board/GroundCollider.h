// Impact sounds of the board: a contact that starts on the object plays one of nine impact sounds.
#pragma once
#include "engine/Component.h"
#include "engine/physics/Collision.h"

class GroundCollider : public Engine::Component, public Engine::CollisionReceiver {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};
