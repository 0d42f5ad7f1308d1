// The scene's owner of the two boards: the normal level board and the versus board, each made from its
// template on first use and shown one at a time.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Prefab.h"

class GroundView;

class GroundMgr : public Engine::Component {
public:
    static inline GroundMgr* Instance = nullptr;

    std::shared_ptr<const Engine::Prefab> groundPrefab;
    std::shared_ptr<const Engine::Prefab> pkGroundPrefab;
    GroundView* groundView = nullptr;
    /// The versus board's root; its view component belongs to the versus code.
    Engine::GameObject* pkGroundView = nullptr;

    GroundView* GetGroundView() const { return groundView; }
    Engine::GameObject* PKGroundView() const { return pkGroundView; }

    /// Hides the versus board and shows the normal one, making it on first use.
    void OnGameStart();
    /// Hides the normal board and shows the versus one, making it on first use.
    void OnPKGameStart();

protected:
    void Awake() override;
    void OnDestroy() override;
};
