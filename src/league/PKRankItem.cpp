// PKRankItem: filling a versus row, its chest and medal pictures, the collect and lose animations.
#include "league/PKRankItem.h"

#include <algorithm>
#include <string>

#include "core/flow/AsyncHelp.h"
#include "core/tween/Sequence.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "core/tween/UITweenShortcuts.h"
#include "data/screens/Avatar.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {

// Fills a leaderboard row from its data and animates its score going up or down. Init and
// UpdateData both refill an existing row, so each picture is switched on or off explicitly rather
// than assumed to be in its built state. CollectLights clones a light, sends the copies through
// DoCollectLight and FlyLight to the row's own star, and counts arrivals in state shared with the
// callbacks. LoseLights plays an animation while DelaySetScore changes the number on its own
// clock. Build creates the objects, and RemapReferences points a cloned row at its own copies of
// them.
RectTransform* Rect(Engine::Transform* t) { return dynamic_cast<RectTransform*>(t); }

} // namespace

void PKRankItem::Init(const PKRankItemData& data) {
    RankItem::Init(data);
    boxIndex = data.boxIndex;
    // Without a server row the avatar, chest and medal are left untouched.
    if (HasServerRow(data)) {
        InitAvatar(data);
        InitChestImg(data);
        InitRankImg(data.PlayerRank);
        if (childRoot && !childRoot->activeSelf()) childRoot->SetActive(true);
    }
    // Done for every kind of row, so a refilled row does not keep showing a lose animation that
    // was cut short.
    if (loseAnimator) loseAnimator->gameObject()->SetActive(false);
}

void PKRankItem::UpdateData(Orvane::UI::SVData* data) {
    // Versus data goes through the full Init, which picks up the pictures as well; other data is
    // left to the base class.
    if (auto* row = dynamic_cast<PKRankItemData*>(data)) Init(*row);
    else RankItem::UpdateData(data);
}

void PKRankItem::InitAvatar(const RankItemData& data) {
    if (!avatar) return;
    avatar->SetAvatar(data.AvatarImageIndex);
    avatar->SetNick(data.PlayerName.empty() ? "YOU" : data.PlayerName);
}

void PKRankItem::InitChestImg(const PKRankItemData& data) {
    // Removed before the kind is known: a row that changes from a chest to plain rewards must not
    // keep the old tap.
    if (chestBtn) chestBtn->onClick.RemoveAllListeners();
    // Only the four rank chests have a picture; any other kind shows its reward icons.
    const bool chest = data.boxIndex >= FirstChest && data.boxIndex <= LastChest;
    if (chestImg) {
        // In a built row this image sits on the chest button's own object, so hiding it hides the
        // button too.
        chestImg->gameObject()->SetActive(chest);
        // FirstChest maps to sprite 0 and the next index to sprite 1. The range check above is
        // what keeps the subscript inside the array.
        if (chest) chestImg->setSprite(chestSprites[static_cast<size_t>(data.boxIndex - FirstChest)]);
    }
    if (rewardRoot) rewardRoot->SetActive(!chest);
    if (chest && chestBtn) {
        Engine::Ref<PKRankItem> self(this);
        UIHelp::SetOnClick(chestBtn.get(), [self] {
            if (self) self->OnChestBtnClicked();
        });
    }
}

void PKRankItem::InitRankImg(int rank) {
    if (!rankImg) return;
    // Ranks count from 1 and sprites from 0: rank 2 takes sprite 1, while rank 0 or 4 hides the
    // medal.
    const bool medal = rank >= 1 && rank <= 3;
    rankImg->gameObject()->SetActive(medal);
    if (medal) rankImg->setSprite(rankSprites[static_cast<size_t>(rank - 1)]);
}

void PKRankItem::OnChestBtnClicked() {
    if (!onChestClicked || !chestImg) return;
    std::vector<RewardData> rewards;
    for (const RankRewardEntry& r : Data.rewardList) rewards.push_back({r.type, r.count});
    onChestClicked(Rect(chestImg->transform()), rewards);
}

void PKRankItem::SetScoreText(int score) {
    if (scoreText) scoreText->setText(std::to_string(score));
}

Engine::Task<void> PKRankItem::CollectLights(Engine::Transform* fromTrans, int count, int oriScore) {
    // Written before the early return, so the score is right even when there is nothing to fly.
    SetScoreText(oriScore);
    if (!fromTrans || count <= 0 || !itemBg) co_return;
    Engine::Ref<PKRankItem> self(this);
    // The counters are shared because the arrival callbacks run later and may outlive this
    // coroutine's frame.
    auto remaining = std::make_shared<int>(count);
    auto score = std::make_shared<int>(oriScore);
    std::vector<Engine::Ref<RectTransform>> copies;
    RectTransform* fromRect = Rect(fromTrans);
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Engine::Instantiate(fromTrans->gameObject(), itemBg->transform(), false);
        // The copy has a new parent, so the world position is set explicitly to start it exactly
        // over the source; the size is taken from the source's rect for the same reason.
        copy->transform()->setPosition(fromTrans->position());
        copy->transform()->setRotation(Engine::Quaternion::Identity());
        RectTransform* r = Rect(copy->transform());
        if (r && fromRect) r->setSizeDelta({fromRect->rect().width, fromRect->rect().height});
        // Drawn over the list's mask while it flies.
        if (auto* image = copy->GetComponent<Engine::Image>()) image->setMaskable(false);
        // Kept hidden until its turn in the loop below.
        copy->SetActive(false);
        copies.emplace_back(r);
    }
    int k = 0;
    // Launched from the last copy to the first, because later siblings are drawn on top and the
    // top one should leave first. With three copies the delays are 0, 0.1 and 0.2 s.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it, ++k) {
        Engine::Ref<RectTransform> light = *it;
        if (!light) {
            // A copy without a rect will never arrive, so it is counted off here; otherwise the
            // wait below would not end.
            --*remaining;
            continue;
        }
        light->gameObject()->SetActive(true);
        DoCollectLight(light.get(), static_cast<float>(k) * 0.1f, [self, light, remaining, score] {
            // Counted before self is tested, so the total still reaches zero if the row has gone.
            --*remaining;
            if (!self) return;
            if (self->lightRectTrans) {
                Engine::Transform* target = self->lightRectTrans.get();
                // Lights can arrive faster than a pulse ends. Resetting the scale and killing the
                // running tween makes each pulse start from normal size instead of building on the
                // last.
                target->setLocalScale({1, 1, 1});
                Tweening::DOKill(target);
                auto pulse = Tweening::Tweens::Sequence();
                pulse->Append(Tweening::DOScale(target, self->targetLightSizeDelta, self->targetLightSizeDuration));
                pulse->Append(Tweening::DOScale(target, 1.0f, self->targetLightSizeDuration));
                pulse->SetTarget(target);
            }
            // Each arrival adds one: from 10 with three lights the text shows 11, 12 and 13.
            self->SetScoreText(++*score);
            if (light) Engine::Destroy(light->gameObject());
        });
    }
    auto arrived = [remaining] { return *remaining <= 0; };
    co_await AsyncHelp::WaitUntil(arrived);
    if (!self) co_return;
    // Waits for the first of the last pulse's two equal legs before the caller goes on.
    co_await AsyncHelp::Delay(targetLightSizeDuration);
}

void PKRankItem::DoCollectLight(RectTransform* lightTrans, float delay, std::function<void()> onComplete) {
    // Runs the flight as a task owned by this row and does not wait for it; the caller learns of
    // the end through onComplete alone.
    Engine::RunOwned(*this, [&] { return FlyLight(Engine::Ref<RectTransform>(lightTrans), delay, std::move(onComplete)); })
        .Forget();
}

Engine::Task<void> PKRankItem::FlyLight(Engine::Ref<RectTransform> light, float delay, std::function<void()> onComplete) {
    Engine::Ref<PKRankItem> self(this);
    if (delay > 0) co_await AsyncHelp::Delay(delay);
    // Rechecked after the delay, since either object may be gone. onComplete still runs on this
    // path, because CollectLights waits for every launched light to report.
    if (!self || !light || !lightRectTrans) {
        if (onComplete) onComplete();
        co_return;
    }
    const float w = light->rect().width, h = light->rect().height;
    const int r1 = Engine::Random::Range(-20, 21), r2 = Engine::Random::Range(-20, 21);
    Engine::Camera* cam = Engine::Camera::main();
    const Engine::Vector2 s = Engine::RectTransformUtility::WorldToScreenPoint(cam, light->position());
    // The bend lies off the light by a multiple of its own size, scaled from a 1080 by 1920 layout
    // to the real screen. With w 100, a rate of 2 and a screen 540 wide, the shift is 100 * 2 *
    // 540 / 1080 = 100 pixels.
    const Engine::Vector2 bent{s.x + w * inflectionRelativePosRate.x * static_cast<float>(Engine::Screen::width()) / 1080,
                               s.y + h * inflectionRelativePosRate.y * static_cast<float>(Engine::Screen::height()) / 1920};
    // Starts at the light's position, so b holds a usable point even if the conversion writes
    // nothing.
    Engine::Vector3 b = light->position();
    Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(lightRectTrans.get(), bent, cam, b);
    const Engine::Vector3 here = light->position();
    // A small random first step, so the lights do not all follow one line. With r1 = 15 and b.x =
    // 4 it moves 4 * 15 / 300 = 0.2 along x.
    const Engine::Vector3 p{here.x + b.x * static_cast<float>(r1) / 300, here.y + b.y * static_cast<float>(r2) / 300,
                            here.z};
    // Read once at take-off; the flight does not follow a row that moves afterwards.
    const Engine::Vector3 end = lightRectTrans->position();
    const Engine::Rect target = lightRectTrans->rect();
    auto seq = Tweening::Tweens::Sequence();
    seq->Append(Tweening::DOSizeDelta(light.get(), {target.width, target.height}, showScaleDuration)->SetEase(showScaleEase));
    seq->Join(Tweening::DOMove(light.get(), p, showScaleDuration));
    // The path begins at p, where the joined move ends, so the light goes from one tween to the
    // next without a jump.
    seq->Append(Tweening::DOPath(light.get(), {p, b, end}, moveToTargetPointDuration, Tweening::PathType::CatmullRom, 10)
                    ->SetEase(moveToTargetPointEase));
    co_await seq->AsyncWaitForCompletion();
    if (onComplete) onComplete();
}

Engine::Task<void> PKRankItem::LoseLights(int count, int oriScore) {
    SetScoreText(oriScore);
    Engine::Ref<PKRankItem> self(this);
    // Not awaited, so the number changes while the animation plays. The count is added as given:
    // 20 with -3 ends at 17.
    DelaySetScore(oriScore + count);
    if (!loseAnimator) {
        // Lasts as long as the delay in DelaySetScore, so the caller does not go on well before
        // the new score is due.
        co_await AsyncHelp::Delay(0.5f);
        co_return;
    }
    loseAnimator->gameObject()->SetActive(true);
    Engine::Ref<Engine::Animator> anim = loseAnimator;
    co_await AsyncHelp::PlayAnim(anim.get(), "Lose", true);
    if (self && anim) anim->gameObject()->SetActive(false);
}

void PKRankItem::DelaySetScore(int score) {
    Engine::Ref<PKRankItem> self(this);
    // Captures nothing and takes the row and value as parameters: those are copied into the
    // coroutine's frame, whereas captures would vanish with the lambda when this method returns.
    auto later = [](Engine::Ref<PKRankItem> row, int value) -> Engine::Task<void> {
        co_await AsyncHelp::Delay(0.5f);
        if (row) row->SetScoreText(value);
    };
    Engine::RunOwned(*this, [&] { return later(self, score); }).Forget();
}

PKRankItem* PKRankItem::Build(GameObject* parent, std::string_view name, float width, float height) {
    GameObject* row = ScreenTemplate::AddObject(parent, name, {0, 0}, {width, height});
    auto* item = row->AddComponent<PKRankItem>();
    // Has to come first: it sets up the node, background, name and score text that the lines below
    // build on.
    RankItem::Fill(item, width, height);
    GameObject* content = item->Content();
    item->childRoot = content;
    GameObject* node = item->rankNode.get();
    // A tap on the row (the chest button on top takes its own).
    item->itemBg->setRaycastTarget(true);
    item->itemBtn = node->AddComponent<Engine::Button>();
    // Positions count from the row's centre. In a row 1000 wide left is -500, which puts the medal
    // at -420 and the avatar at -290.
    const float left = -width / 2;
    item->rankImg = ScreenTemplate::AddImage(node, "RankImg", {left + 80, 0}, {120, 120});
    item->rankImg->setRaycastTarget(false);
    item->rankImg->gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i)
        item->rankSprites[static_cast<size_t>(i)] = ScreenTemplate::FindSprite("ui/pk_medal" + std::to_string(i + 1));
    GameObject* face = ScreenTemplate::AddObject(node, "Avatar", {left + 210, 0}, {100, 100});
    item->avatar = face->AddComponent<Avatar>();
    item->avatar->icon = ScreenTemplate::AddImage(face, "Icon", {0, 0}, {100, 100});
    item->avatar->icon->setRaycastTarget(false);
    // The avatar writes to the row's own name text, so SetNick in InitAvatar is what fills the
    // name.
    item->avatar->nick = item->nameText;
    item->avatar->nickObj = item->nameText->gameObject();
    // The name moves right of the avatar and stops short of the score's star, so that a long
    // name wraps instead of running under the picture.
    auto* nameRect = static_cast<RectTransform*>(item->nameText->transform());
    nameRect->setAnchoredPosition({left + 357.5f, 0});
    // Centred at left + 357.5 and 175 wide, the name spans left + 270 to left + 445, which leaves
    // 10 units after the avatar's edge at left + 260.
    nameRect->setSizeDelta({175, height});
    item->chestBtn = ScreenTemplate::AddButton(node, "ChestBtn", {width / 2 - 170, 0}, {130, 130});
    item->chestImg = item->chestBtn->gameObject()->GetComponent<Engine::Image>();
    for (int i = 0; i < 4; ++i)
        item->chestSprites[static_cast<size_t>(i)] = ScreenTemplate::FindSprite("ui/pk_chest" + std::to_string(i + 1));
    item->chestBtn->gameObject()->SetActive(false);
    // A child of the score text, so it moves with the score; it is both the target the lights fly
    // to and the object that pulses.
    Engine::Image* light = ScreenTemplate::AddImage(item->scoreText->gameObject(), "Light", {-110, 0}, {80, 80});
    ScreenTemplate::SetSprite(light, "ui/pk_light");
    light->setRaycastTarget(false);
    item->lightRectTrans = static_cast<RectTransform*>(light->transform());
    GameObject* lose = ScreenTemplate::AddObject(node, "LoseAnim", {left + 590, 0}, {180, height});
    ScreenTemplate::SetSprite(ScreenTemplate::AddImage(lose, "Mark", {0, 0}, {120, 120}), "ui/pk_lose");
    item->loseAnimator = lose->AddComponent<Engine::Animator>();
    item->loseAnimator->AddState("Lose", 1.0f);
    lose->SetActive(false);
    return item;
}

void PKRankItem::RemapReferences(const Engine::CloneMap& map) {
    // The base class maps its own references first. A new field that refers to an object inside
    // the row needs a line here, or a cloned row would drive the source's object. Sprites are
    // shared pictures and need none.
    RankItem::RemapReferences(map);
    chestImg = map.Map(chestImg.get());
    chestBtn = map.Map(chestBtn.get());
    avatar = map.Map(avatar.get());
    rankImg = map.Map(rankImg.get());
    lightRectTrans = map.Map(lightRectTrans.get());
    childRoot = map.Map(childRoot.get());
    loseAnimator = map.Map(loseAnimator.get());
}
