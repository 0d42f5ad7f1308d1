// PKGameResultUI: opening, the result animation and lights, the coin count-up and the continue.
#include "versus/PKGameResultUI.h"

#include "core/flow/AsyncHelp.h"
#include "core/tween/TweenShortcuts.h"
#include "core/tween/Tweens.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "shell/GameConfig.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKGameUI.h"
#include "versus/PKSelfSlotPanel.h"
#include "versus/PKSlotPanel.h"

using namespace Engine;

namespace {

// Screen parts are plain pointers that may be unset, so a missing one is skipped. The whole game
// object is switched, children included.
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Only a win and a full row have a pose of their own. Fail, OutOfTime and None fall back to
// "Idle", so an opponent who merely ran out of time stands still beside a winner.
std::string AvatarAnim(PKGameResult r) {
    if (r == PKGameResult::Win) return "Win";
    if (r == PKGameResult::OutOfSpace) return "Lose";
    return "Idle";
}

} // namespace

// The order decides: the player's own win is tested first, so Win against Win still gives "Win".
// Without a winner only the player's side counts: OutOfSpace against OutOfTime gives "DrawLose",
// OutOfTime against OutOfSpace gives "Draw". Each name returned must exist as a state in
// RegisterTemplate.
std::string PKGameResultUI::ResultAnimName(PKGameResult self, PKGameResult other) {
    if (self == PKGameResult::Win) return "Win";
    if (other == PKGameResult::Win) return "Lose";
    return self == PKGameResult::OutOfSpace ? "DrawLose" : "Draw";
}

// Sets the neutral picture: idle poses, dark lights and one fee per side. The outcome is added
// later by PlayResultAnim, except for the button label, which reads selfGameResult here, so the
// result must be set before the screen opens.
void PKGameResultUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    // The button stays shut until PlayResultAnim has run through.
    canClick = false;
    continues = 0;
    auto& ctrl = PKGameCtrl::Instance();
    const std::string fee = std::to_string(GameConfig::PK::EntryFee());
    if (selfCoinsText) selfCoinsText->setText(fee);
    if (otherCoinsText) otherCoinsText->setText(fee);
    // The duel screen may already be gone. The avatars then start from where they stand and still
    // move to their anchors.
    PKGameUI* duel = PKGameUI::current.get();
    auto place = [&](Avatar* avatar, Animator* anim, Transform* anchor, const GamePlayer& who, PKSlotPanel* from,
                     Animator* light) {
        if (avatar) {
            avatar->SetAvatar(who.avatar);
            avatar->SetNick(who.nick);
            // The jump to the slot panel's avatar comes before the tween, which starts from the
            // position the avatar has at that moment.
            if (from && from->avatar) avatar->transform()->setPosition(from->avatar->transform()->position());
            if (anchor) Tweening::DOMove(avatar->transform(), anchor->position(), avatarMoveDuration);
        }
        if (anim) anim->Play("Idle", -1, 0);
        Show(light, false);
    };
    place(selfAvatar, selfAvatarAnimator, selfAvatarAnchor, ctrl.player, duel ? duel->selfSlotPanel : nullptr,
          selfLightAnimator);
    place(otherAvatar, otherAvatarAnimator, otherAvatarAnchor, ctrl.opponent, duel ? duel->otherSlotPanel : nullptr,
          otherLightAnimator);
    if (tapBtnText) tapBtnText->setText(ctrl.selfGameResult == PKGameResult::Win ? "Tap to Claim!" : "Tap to Continue");
    Ref<PKGameResultUI> self(this);
    UIHelp::SetOnClick(continueBtn, [self] {
        if (self) self->OnContinue().Forget();
    });
}

void PKGameResultUI::OnAfterOpen() {
    canClick = false;
    PlayResultAnim().Forget();
}

// Both texts are hidden first because the screen can show another result on the next opening, and
// a "+" left beside a "-1" would contradict it.
void PKGameResultUI::ShowLight(bool isSelf, PKGameResult result) {
    Animator* light = isSelf ? selfLightAnimator : otherLightAnimator;
    Text* increase = isSelf ? selfIncreaseText : otherIncreaseText;
    Text* reduce = isSelf ? selfReduceText : otherReduceText;
    Show(increase, false);
    Show(reduce, false);
    IPKVersusEvent* season = PKGameCtrl::Instance().versusEvent;
    // Scores move only while a season runs, so without one the whole light stays off, as it does
    // for an undecided side.
    if (!season || !season->IsSeasonGo() || result == PKGameResult::None) {
        Show(light, false);
        return;
    }
    Show(light, true);
    // Everything but a win counts as a loss of one here, running out of time included.
    if (result != PKGameResult::Win) {
        Show(reduce, true);
        if (reduce) reduce->setText("-1");
        return;
    }
    int score;
    if (isSelf) {
        const auto& p = PKGameCtrl::Instance().rankUIOpenParams;
        // The player's gain is the difference of the two stored scores: 120 before and 145 after
        // shows "+25".
        score = p.newScore - p.oldScore;
    } else {
        score = season->DrawShownVictoryScore();
    }
    Show(increase, true);
    if (increase) increase->setText("+" + std::to_string(score));
}

Task<void> PKGameResultUI::PlayResultAnim() {
    Ref<PKGameResultUI> self(this);
    auto& ctrl = PKGameCtrl::Instance();
    const PKGameResult s = ctrl.selfGameResult, o = ctrl.otherGameResult;
    if (selfAvatarAnimator) selfAvatarAnimator->Play(AvatarAnim(s), -1, 0);
    if (otherAvatarAnimator) otherAvatarAnimator->Play(AvatarAnim(o), -1, 0);
    ShowLight(true, s);
    ShowLight(false, o);
    // Without an animator there is nothing to wait for and the button opens at once.
    if (Animator* anim = GetAnimator()) co_await AsyncHelp::PlayAnim(anim, ResultAnimName(s, o), true);
    // The screen can be destroyed during the wait, so no member is touched before this check.
    if (!self) co_return;
    canClick = true;
}

// Runs the figure from one fee to two within CoinCountTime: a fee of 100 counts from 100 to 200.
// The tween outlives this call, so it holds a checked reference to the text and not the bare
// pointer.
void PKGameResultUI::CountCoins(Text* text) {
    if (!text) return;
    Ref<Text> target(text);
    const int fee = GameConfig::PK::EntryFee();
    Tweening::Tweens::To([fee] { return fee; },
                         [target](int v) {
                             if (target) target->setText(std::to_string(v));
                         },
                         2 * fee, CoinCountTime);
}

void PKGameResultUI::SetSelfWinCoinText() { CountCoins(selfCoinsText); }
void PKGameResultUI::SetOtherWinCoinText() { CountCoins(otherCoinsText); }

// The count-up is timed by the animation, not by code. The names must match the events added in
// RegisterTemplate, and an unknown name is ignored. The draw states carry no event, so both
// figures then stay at a single fee.
void PKGameResultUI::OnAnimationEvent(const AnimationEvent& e) {
    if (e.functionName == "SetSelfWinCoinText") SetSelfWinCoinText();
    else if (e.functionName == "SetOtherWinCoinText") SetOtherWinCoinText();
}

Task<void> PKGameResultUI::OnContinue() {
    // canClick covers the running animation. The counter keeps a second continue out for the rest
    // of this opening, even if canClick is set again.
    if (!canClick || continues > 0) co_return;
    canClick = false;
    ++continues;
    Ref<PKGameResultUI> self(this);
    if (PKGameCtrl::Instance().selfGameResult == PKGameResult::Win) {
        // The amount equals the end of the count-up. The flight is not awaited; the "WinClaim"
        // animation alone sets how long the screen stays. Without a coin row the coins start from
        // the screen itself.
        UIHelp::FlyCash(2 * GameConfig::PK::EntryFee(), true, CashBarType::NoPlusButton,
                        selfCoinTrans ? selfCoinTrans : transform(), FlyCoinCount)
            .Forget();
        if (Animator* anim = GetAnimator()) co_await AsyncHelp::PlayAnim(anim, "WinClaim", true);
        if (!self) co_return;
    }
    // The duel is left before this screen closes itself. Leaving may take the screen down, hence
    // the check before Close.
    PKGameCtrl::Instance().QuitGame();
    if (self) co_await Close();
}

void PKGameResultUI::RegisterTemplate() {
    Templates::Register("UI/" + std::string(UIName::PKGameResultUI), [] {
        ScreenTemplate t(UIName::PKGameResultUI);
        auto* ui = t.root->AddComponent<PKGameResultUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        Animator* anim = t.AddAnimator(0.25f, 0.2f);
        // These are the names ResultAnimName returns. A count-up started at 0.6 and lasting 0.25
        // ends at 0.85, before the state of length 1 is over and the button opens.
        for (const char* s : {"Win", "Lose", "Draw", "DrawLose"}) anim->AddState(s, 1.0f);
        anim->AddState("WinClaim", 0.8f);
        anim->AddEvent("Win", {0.6f, "SetSelfWinCoinText"});
        anim->AddEvent("Lose", {0.6f, "SetOtherWinCoinText"});
        GameObject* panel = t.Panel("Panel", 1000, 1200);
        ScreenTemplate::SetSprite(panel->GetComponent<Image>(), "ui/dialog_Normal");
        // Builds one half of the panel, mirrored at x = -240 and 240, and wires its parts to the
        // matching members. A part added here needs its pointer set in both branches below.
        auto side = [&](bool isSelf) {
            const float x = isSelf ? -240.0f : 240.0f;
            const std::string p = isSelf ? "Self" : "Other";
            // The anchor is a separate object because the avatar itself is moved away in Init and
            // needs a fixed target to return to.
            GameObject* anchor = ScreenTemplate::AddObject(panel, p + "AvatarAnchor", {x, 220}, {10, 10});
            GameObject* go = ScreenTemplate::AddObject(panel, p + "Avatar", {x, 220}, {260, 260});
            auto* avatar = go->AddComponent<Avatar>();
            avatar->icon = ScreenTemplate::AddImage(go, "Icon", {0, 0}, {260, 260});
            avatar->nick = ScreenTemplate::AddText(go, "Nick", "", {0, -170}, {400, 60});
            avatar->nickObj = avatar->nick->gameObject();
            auto* avatarAnim = go->AddComponent<Animator>();
            for (const char* s : {"Idle", "Win", "Lose"}) avatarAnim->AddState(s, 1, std::string(s) == "Idle");
            // Both score texts are children of the light, so hiding the light hides them too.
            GameObject* lightGo = ScreenTemplate::AddObject(panel, p + "Light", {x, 20}, {240, 80});
            auto* light = lightGo->AddComponent<Animator>();
            light->AddState("Idle", 1, true);
            Text* increase = ScreenTemplate::AddText(lightGo, "Increase", "", {0, 0}, {240, 80});
            Text* reduce = ScreenTemplate::AddText(lightGo, "Reduce", "", {0, 0}, {240, 80});
            GameObject* coin = ScreenTemplate::AddObject(panel, p + "Coins", {x, -120}, {240, 90});
            ScreenTemplate::SetSprite(ScreenTemplate::AddImage(coin, "Coin", {-70, 0}, {80, 80}), "ui/coin");
            Text* coins = ScreenTemplate::AddText(coin, "Text", "", {40, 0}, {160, 90});
            // Only the player's side keeps its coin transform, since coins fly from there alone.
            if (isSelf) {
                ui->selfAvatar = avatar, ui->selfAvatarAnimator = avatarAnim, ui->selfAvatarAnchor = anchor->transform();
                ui->selfLightAnimator = light, ui->selfIncreaseText = increase, ui->selfReduceText = reduce;
                ui->selfCoinsText = coins, ui->selfCoinTrans = coin->transform();
            } else {
                ui->otherAvatar = avatar, ui->otherAvatarAnimator = avatarAnim, ui->otherAvatarAnchor = anchor->transform();
                ui->otherLightAnimator = light, ui->otherIncreaseText = increase, ui->otherReduceText = reduce;
                ui->otherCoinsText = coins;
            }
        };
        side(true);
        side(false);
        ui->continueBtn = ScreenTemplate::AddButton(panel, "ContinueBtn", {0, -420}, {480, 150});
        ScreenTemplate::SetSprite(ui->continueBtn->gameObject()->GetComponent<Image>(), "ui/button_green");
        ui->tapBtnText = ScreenTemplate::AddText(ui->continueBtn->gameObject(), "Label", "", {0, 0}, {480, 150});
        return t.root;
    });
}
