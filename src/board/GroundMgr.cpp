/*
 * Keeps two boards, the normal one and the versus one, building each from its template at the
 * first start that needs it and reusing it afterwards. Each start hides the other board before
 * showing its own. A template that fails is logged and leaves its board unset, so the next start
 * tries again.
 */
#include "board/GroundMgr.h"

#include "board/GroundView.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

using namespace Engine;

void GroundMgr::Awake() {
    Instance = this;
    GroundView::RegisterTemplate();
    if (!groundPrefab) groundPrefab = Templates::Find(GroundView::TemplatePath);
}

void GroundMgr::OnDestroy() {
    // A newer manager may have taken Instance in its Awake; the older one's end must not clear it.
    if (Instance == this) Instance = nullptr;
}

void GroundMgr::OnGameStart() {
    if (pkGroundView) pkGroundView->SetActive(false);
    if (groundView) {
        groundView->gameObject()->SetActive(true);
        return;
    }
    GameObject* go = nullptr;
    try {
        if (groundPrefab) go = Instantiate(groundPrefab, nullptr);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GroundMgr: the board template failed: ") + e.what());
    }
    groundView = go ? go->GetComponent<GroundView>() : nullptr;
    if (!groundView) {
        Debug::LogError("GroundMgr: no GroundView on the board template");
        if (go) Destroy(go);
        return;
    }
    go->transform()->setPosition({});
    go->transform()->setRotation(Quaternion::Identity());
    // Reached just after a fresh build; a reused board returned above with its walls in place.
    groundView->initWalls();
}

void GroundMgr::OnPKGameStart() {
    if (groundView) groundView->gameObject()->SetActive(false);
    if (pkGroundView) {
        pkGroundView->SetActive(true);
        return;
    }
    try {
        if (pkGroundPrefab) pkGroundView = Instantiate(pkGroundPrefab, nullptr);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GroundMgr: the versus board template failed: ") + e.what());
    }
    if (!pkGroundView) Debug::LogError("GroundMgr: no versus board template");
}
