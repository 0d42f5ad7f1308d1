// The duel's result screen: both participants with their results, the score lights while the
// versus season runs, the win's coins and the way back home.
#pragma once
#include <string>

#include "data/screens/Avatar.h"
#include "engine/Animator.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "versus/PKGameInfo.h"

class PKGameResultUI : public Orvane::UI::BaseUI, public Engine::AnimationEventReceiver {
public:
    Avatar* selfAvatar = nullptr;
    Avatar* otherAvatar = nullptr;
    Engine::Button* continueBtn = nullptr;
    Engine::Animator* selfAvatarAnimator = nullptr;
    Engine::Animator* otherAvatarAnimator = nullptr;
    Engine::Transform* selfAvatarAnchor = nullptr;
    Engine::Transform* otherAvatarAnchor = nullptr;
    Engine::Animator* selfLightAnimator = nullptr;
    Engine::Animator* otherLightAnimator = nullptr;
    Engine::Text* selfIncreaseText = nullptr;
    Engine::Text* selfReduceText = nullptr;
    Engine::Text* otherIncreaseText = nullptr;
    Engine::Text* otherReduceText = nullptr;
    Engine::Text* selfCoinsText = nullptr;
    Engine::Text* otherCoinsText = nullptr;
    Engine::Transform* selfCoinTrans = nullptr;
    Engine::Text* tapBtnText = nullptr;
    float avatarMoveDuration = 0.3f;
    /// Continues taken; at most one per opening.
    int continues = 0;

    static constexpr float CoinCountTime = 0.25f;
    static constexpr int FlyCoinCount = 8;

    void Init(BaseEventParams* data) override;
    void OnAfterOpen() override;
    void OnAnimationEvent(const Engine::AnimationEvent& e) override;

    Engine::Task<void> PlayResultAnim();
    Engine::Task<void> OnContinue();
    void SetSelfWinCoinText();
    void SetOtherWinCoinText();

    /// The screen animation for the player's result `self` and the opponent's `other`.
    static std::string ResultAnimName(PKGameResult self, PKGameResult other);
    static void RegisterTemplate();

private:
    void ShowLight(bool isSelf, PKGameResult result);
    void CountCoins(Engine::Text* text);
};
