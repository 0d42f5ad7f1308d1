// The view of one versus leaderboard row: the league row plus avatar, medal, chest picture and the
// own row's score animations.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/tween/Ease.h"
#include "data/records/PKActivityData.h"
#include "engine/Task.h"
#include "home/RewardData.h"
#include "league/RankItem.h"

namespace Engine {
class Animator;
class RectTransform;
class Transform;
} // namespace Engine

class Avatar;

class PKRankItem : public Engine::Cloneable<PKRankItem, RankItem> {
public:
    static constexpr int FirstChest = 112;
    static constexpr int LastChest = 115;

    Engine::Ref<Engine::Image> chestImg;
    Engine::Ref<Engine::Button> chestBtn;
    Engine::Ref<Avatar> avatar;
    Engine::Ref<Engine::Image> rankImg;
    /// The score light the flying lights aim at.
    Engine::Ref<Engine::RectTransform> lightRectTrans;
    /// The row's content, moved and hidden by the leaderboard screen.
    Engine::Ref<Engine::GameObject> childRoot;
    Engine::Ref<Engine::Animator> loseAnimator;
    /// Chest pictures of chest types 112 to 115, in that order.
    std::array<std::shared_ptr<Engine::Sprite>, 4> chestSprites;
    /// Medals of ranks 1 to 3.
    std::array<std::shared_ptr<Engine::Sprite>, 3> rankSprites;
    Tweening::Ease showScaleEase = Tweening::Ease::Linear;
    float showScaleDuration = 0.2f;
    Tweening::Ease moveToTargetPointEase = Tweening::Ease::Linear;
    float moveToTargetPointDuration = 0.5f;
    /// The bend of a light's path, in light sizes from its start.
    Engine::Vector2 inflectionRelativePosRate{0, 0};
    Engine::Vector3 targetLightSizeDelta{1.1f, 1.1f, 1.1f};
    float targetLightSizeDuration = 0.2f;
    /// The chest picture's anchor and the row's rewards.
    std::function<void(Engine::RectTransform*, const std::vector<RewardData>&)> onChestClicked;
    /// The chest type of the row shown (0: none).
    int boxIndex = 0;

    void Init(const PKRankItemData& data);
    void UpdateData(Orvane::UI::SVData* data) override;
    void InitAvatar(const RankItemData& data);
    /// A chest picture for chest types 112 to 115, else the reward icons.
    void InitChestImg(const PKRankItemData& data);
    /// Medals for ranks 1 to 3 only.
    void InitRankImg(int rank);
    void OnChestBtnClicked();
    /// `count` lights fly from `fromTrans` into the score, which counts up from `oriScore` by one per arrival.
    Engine::Task<void> CollectLights(Engine::Transform* fromTrans, int count, int oriScore);
    /// Flies one light after `delay`; `onComplete` at its arrival.
    void DoCollectLight(Engine::RectTransform* lightTrans, float delay, std::function<void()> onComplete);
    /// Plays "Lose"; the score drops from `oriScore` by `count` (negative) half a second in.
    Engine::Task<void> LoseLights(int count, int oriScore);
    void DelaySetScore(int score);

    /// A row view under `parent` with the versus pictures, the score light and the "Lose" animation.
    static PKRankItem* Build(Engine::GameObject* parent, std::string_view name, float width, float height);

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Task<void> FlyLight(Engine::Ref<Engine::RectTransform> light, float delay, std::function<void()> onComplete);
    void SetScoreText(int score);
};
