// PKActivityUI: the versus lobby's view, its matchmaking attempt and its template.
#include "league/PKActivityUI.h"

#include <random>

#include "core/event/YarvEventManager.h"
#include "core/track/ShopTrackEvents.h"
#include "core/util/DisplayUtil.h"
#include "core/util/ListExtension.h"
#include "core/util/Util.h"
#include "data/records/AvatarData.h"
#include "data/records/AvatarLogic.h"
#include "data/records/DataMng.h"
#include "data/records/PKActivityData.h"
#include "data/records/PlayerData.h"
#include "data/screens/Avatar.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "home/CheckPopupLogic.h"
#include "home/PopUpUI.h"
#include "league/ScrollAvatar.h"
#include "pass/PopTip.h"
#include "shell/GameConfig.h"
#include "shell/LogicMng.h"
#include "shell/YarvEventName.h"
#include "engine/ui/Mask.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIHelp.h"
#include "ui/UIName.h"
#include "versus/PKGameCtrl.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Like SetText below, skips a null reference, so the view code can run on a screen that lacks some
// of its parts.
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Replaces the first {0} only; a pattern without one comes back unchanged. "Reach Level {0}" with
// "21" gives "Reach Level 21".
std::string Fill(std::string pattern, const std::string& value) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

} // namespace

PKActivityLogic* PKActivityUI::PKLogic() {
    return LogicMng::HasInstance() ? LogicMng::Instance().PKActivityLogic.get() : nullptr;
}

// PopStart is set here, whichever way the lobby was opened, so the start popup does not bring it
// up again in this run. Clicks stay ignored until AfterOpen releases canClick.
void PKActivityUI::Init(BaseEventParams* data) {
    BaseUI::Init(data);
    if (PKActivityLogic* logic = PKLogic()) logic->PopStart = true;
    InitView();
    canClick = false;
}

void PKActivityUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    AfterOpen().Forget();
}

// Decides when the buttons come alive: at once for most players, or only after the avatar screen
// for a player who has reached the entry level but still lacks a picture (index 0) or a name.
Engine::Task<void> PKActivityUI::AfterOpen() {
    Engine::Ref<PKActivityUI> self(this);
    PKActivityLogic* logic = PKLogic();
    const AvatarData& avatar = *DataMng::Instance().AvatarData;
    if (logic && logic->IsUnlockEntry(-1) && (avatar.AvatarIndex == 0 || avatar.AvatarName.empty())) {
        co_await Engine::WaitForSeconds(0.3);
        // The screen can be destroyed during the wait, so no member may be touched before this
        // test.
        if (!self) co_return;
        auto open = [self] {
            if (self) self->SetCanClick();
        };
        OpenAvatarUI(open, true);
        co_return;
    }
    canClick = true;
}

// Redraws the own picture, since it may have been changed while another screen was on top.
void PKActivityUI::OnResume() {
    BaseUI::OnResume();
    InitSelfAvatar();
}

void PKActivityUI::OnEnable() {
    BaseUI::OnEnable();
    RegistEvents();
}

void PKActivityUI::OnDisable() {
    UnregistEvents();
    BaseUI::OnDisable();
}

void PKActivityUI::OnDestroy() {
    CancelTimers();
    BaseUI::OnDestroy();
}

void PKActivityUI::RegistEvents() {
    Engine::Ref<PKActivityUI> self(this);
    // The click handler holds a Ref instead of a bare this, so a click that arrives after the
    // screen is destroyed does nothing.
    auto wire = [self](Engine::Button* button, void (PKActivityUI::*handler)()) {
        UIHelp::SetOnClick(button, [self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(closeBtn.get(), &PKActivityUI::OnCloseBtnClick);
    wire(rankBtn.get(), &PKActivityUI::OnRankBtnClick);
    wire(playBtn.get(), &PKActivityUI::OnPlayBtnClick);
    wire(avatarBtn.get(), &PKActivityUI::OnAvatarBtnClick);
    auto& bus = YarvEventManager::Instance();
    // Removing the handler before adding it keeps a repeated call from registering it twice, which
    // would run MatchFailed twice for one disconnection.
    bus.UnRegisterEventMessage(YarvEventName::InternetDisconnected, YarvEventHandle(this, &PKActivityUI::OnDisconnected));
    bus.RegisterEventMessage(YarvEventName::InternetDisconnected, YarvEventHandle(this, &PKActivityUI::OnDisconnected));
}

void PKActivityUI::UnregistEvents() {
    // Clears every listener on these buttons, not just the ones wired above. Besides OnDisable,
    // Reveal calls this once a duel has been started.
    for (auto* button : {closeBtn.get(), rankBtn.get(), playBtn.get(), avatarBtn.get()})
        if (button) button->onClick.RemoveAllListeners();
    if (YarvEventManager::HasInstance())
        YarvEventManager::Instance().UnRegisterEventMessage(YarvEventName::InternetDisconnected,
                                                            YarvEventHandle(this, &PKActivityUI::OnDisconnected));
}

void PKActivityUI::CancelTimers() {
    for (auto* timer : {&logicTimer, &textTimer, &freeTimer})
        if (*timer) (*timer)->Cancel();
}

// Puts the screen back to idle. Both match timers are cancelled before the groups are redrawn,
// because a late callback could otherwise start a reveal or switch the groups again. matchCount is
// left alone, so attempts keep distinct numbers.
void PKActivityUI::InitView() {
    isMatching = false;
    if (logicTimer) logicTimer->Cancel();
    if (textTimer) textTimer->Cancel();
    if (rankTip) rankTip->hidePopTip();
    if (closeBtn) closeBtn->gameObject()->SetActive(true);
    InitSelfAvatar();
    InitOpponentAvatar();
    InitBottom();
}

void PKActivityUI::InitSelfAvatar() {
    if (!selfAvatar) return;
    selfAvatar->SetAvatar(DataMng::Instance().AvatarData->getAvatarIndex());
    selfAvatar->HideNick();
}

void PKActivityUI::InitOpponentAvatar() {
    if (!opponentAvatar) return;
    opponentAvatar->SetAnounymous();
    opponentAvatar->HideNick();
}

// Shows either the lock or the play group, with the entry level itself already counting as
// unlocked. The matching text is hidden in both cases.
void PKActivityUI::InitBottom() {
    const int level = DataMng::Instance().PlayerData->Level;
    const int entry = GameConfig::PK::EntryLevel;
    Show(lockGroup, level < entry);
    Show(btnGroup, level >= entry);
    Show(textGroup, false);
    SetText(matchingText, "");
    SetText(locingText, Fill("Reach Level {0}", std::to_string(entry)));
    const int fee = GameConfig::PK::EntryFee();
    // The prize shown is twice the fee: a fee of 100 puts 200 on the prize and 100 under the play
    // button.
    SetText(coinText, std::to_string(2 * fee));
    SetText(entryFeeText, std::to_string(fee));
    InitFreeEntry();
}

// Chooses what stands under the play button. With a free entry at hand the Free label replaces the
// price; with the feature on but the entry used, the price and the countdown show together; with
// the feature off and no free entry, only the price shows. A missing versus event counts as no
// free entry.
void PKActivityUI::InitFreeEntry() {
    PKActivityLogic* logic = PKLogic();
    const bool free = logic && logic->CanUseFreeEntryChance();
    const bool freeOn = GameConfig::PK::HasOneFreeChance();
    Show(costNode, !free);
    Show(freeNode, free && freeOn);
    Show(timeNode, !free && freeOn);
    if (free || !freeOn || !logic) return;
    const int left = logic->GetFreeEntryChanceLeftSeconds();
    SetText(freeTimeText, DisplayUtil::GetSecondsToSting(left));
    // A countdown from an earlier call would otherwise keep writing to the same text.
    if (freeTimer) freeTimer->Cancel();
    Engine::Ref<PKActivityUI> self(this);
    // Each tick asks the versus event for the seconds left instead of counting down here, so the
    // text follows its clock. At the end InitFreeEntry runs again and either shows the Free label
    // or, if the entry is still not available, starts a new countdown.
    freeTimer = YarvTimer::RegisterIntervalTimer(
        static_cast<float>(left), 1,
        [self](float) {
            PKActivityLogic* now = PKLogic();
            if (self && now) SetText(self->freeTimeText, DisplayUtil::GetSecondsToSting(now->GetFreeEntryChanceLeftSeconds()));
        },
        [self] {
            if (self) self->InitFreeEntry();
        });
}

bool PKActivityUI::HasEnoughCoins4Play() const {
    return DataMng::Instance().PlayerData->Cash >= GameConfig::PK::EntryFee();
}

// The checks run in order: click lock, network, running season, then a free entry or enough coins.
// A player short of coins is sent to the shop. The fee is only checked here, not taken.
void PKActivityUI::OnPlayBtnClick() {
    if (!canClick) return;
    if (!Util::IsInternetReachable()) {
        UIHelp::Prompt(PKActivityLogic::NetworkPromptText, PKActivityLogic::NetworkPromptTitle, nullptr, "OK");
        return;
    }
    PKActivityLogic* logic = PKLogic();
    if (!logic || !logic->isGo()) return;
    if (!logic->CanUseFreeEntryChance() && !HasEnoughCoins4Play()) {
        UIHelp::OpenShopUIFromWithListType(OpenShopUIFrom::PKWithoutCash, 0);
        return;
    }
    // The level 0 and the empty queue are placeholders; for a Simple entry StartMatch replaces
    // them with the result of the versus event's Match.
    if (!isMatching) StartMatch(0, std::nullopt, PKGameEnterType::Simple);
}

// Turns a draw into a wait of 1 to 10 seconds by walking the weights and subtracting each one
// passed. If the first two weights were 5 and 10, a draw of 4 would give 1 second, and a draw of 5
// would become 0 and give 2. A draw at or above the sum of all ten falls through to 1.
int PKActivityUI::SecondsForDraw(int r) {
    for (int i = 0; i < 10; ++i) {
        if (r < secondsWeight[i]) return i + 1;
        r -= secondsWeight[i];
    }
    return 1;
}

int PKActivityUI::GetRandomSeconds() {
    // When randomDraw is set it replaces the shared generator, but its value still goes through
    // the same weights.
    if (randomDraw) return SecondsForDraw(randomDraw());
    // The distribution includes both ends, so WeightTotal itself can come up.
    std::uniform_int_distribution<int> draw(0, WeightTotal);
    return SecondsForDraw(draw(ListExtension::rnd()));
}

// Starts one attempt: the view switches to matching, a timer runs for the drawn wait, and the duel
// is set up meanwhile. OnWaitOver later joins the two. Entry types other than Simple keep the
// level and queue passed in and give the timer -1 instead of a draw.
void PKActivityUI::StartMatch(int levID, std::optional<PKOperateQueue> info, PKGameEnterType enterType) {
    isMatching = true;
    ++matchCount;
    StartMatchView();
    // Shared with the timer callback, so the matched flag set at the end of this method is visible
    // when the wait is over. The copied matchCount tells this attempt from later ones.
    auto attempt = std::make_shared<Attempt>();
    attempt->matchCountCopy = matchCount;
    attempt->enterType = enterType;
    attempt->gameInfo.LevelID = levID;
    attempt->gameInfo.operateQueue = std::move(info);
    const int wait = enterType == PKGameEnterType::Simple ? GetRandomSeconds() : -1;
    if (logicTimer) logicTimer->Cancel();
    Engine::Ref<PKActivityUI> self(this);
    logicTimer = YarvTimer::RegisterIntervalTimer(static_cast<float>(wait), 1, nullptr, [self, attempt] {
        if (self) self->OnWaitOver(attempt);
    });
    if (enterType == PKGameEnterType::Simple) {
        try {
            PKActivityLogic* logic = PKLogic();
            if (!logic) throw PKMatchError("no versus event");
            // Overwrites the whole gameInfo, including the level and queue stored above.
            attempt->gameInfo = logic->Match();
        } catch (const std::exception& e) {
            // Left alone, the wait would end unmatched with the countdown still running.
            Engine::Debug::LogError(std::string("PKActivityUI: the match failed: ") + e.what());
            // Returning here leaves matched false, so OnWaitOver would turn this attempt away even
            // if its timer still fired.
            ResetView();
            return;
        }
    }
    // Set last, once nothing can fail any more; OnWaitOver starts the reveal only for an attempt
    // that got this far.
    attempt->matched = true;
}

void PKActivityUI::StartMatchView() {
    if (opponentAvatar) opponentAvatar->SetScroll();
    Show(btnGroup, false);
    Show(textGroup, true);
    // Starts the text one second below the full time. With MatchSeconds at 10.0 the progress
    // passed is 1 - 9/10 = 0.1, which UpdateMatchText shows as 9.
    UpdateMatchText(1 - (MatchSeconds - 1) / MatchSeconds);
    if (textTimer) textTimer->Cancel();
    Engine::Ref<PKActivityUI> self(this);
    // The second callback runs only if the countdown reaches its end. It then brings back the
    // close button, the anonymous picture and the play group.
    textTimer = YarvTimer::RegisterIntervalTimer(
        MatchSeconds, 1,
        [self](float progress) {
            if (self) self->UpdateMatchText(progress);
        },
        [self] {
            if (!self) return;
            if (self->closeBtn) self->closeBtn->gameObject()->SetActive(true);
            if (self->opponentAvatar) self->opponentAvatar->SetAnounymous();
            Show(self->btnGroup, true);
            Show(self->textGroup, false);
        });
}

void PKActivityUI::UpdateMatchText(float progress) {
    // Shows the whole seconds left. The small addition makes up for float rounding: a product of
    // 2.99999 becomes 3.00009 and reads 3, where a bare floor would give 2.
    SetText(matchingText, std::to_string(static_cast<int>(std::floor((1 - progress) * MatchSeconds + 1e-4f))));
}

// Goes on to the reveal only if the set-up finished, the attempt was not cancelled and no newer
// one has started. Otherwise it just clears isMatching.
void PKActivityUI::OnWaitOver(std::shared_ptr<Attempt> attempt) {
    if (!attempt->matched || !isMatching || attempt->matchCountCopy != matchCount) {
        isMatching = false;
        return;
    }
    // From here the opponent is being revealed, so the close button is taken away and can no
    // longer cancel the attempt.
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    EndMatchView();
    Reveal(std::move(attempt)).Forget();
}

// Randomises the opponent held by PKGameCtrl itself and shows that player's picture, so the slot
// and the controller agree.
void PKActivityUI::EndMatchView() {
    GamePlayer& opponent = PKGameCtrl::Instance().opponent;
    opponent.RandomInit();
    if (opponentAvatar) opponentAvatar->SetAutonym(opponent.avatar, nullptr);
    // Left running, the countdown would end by putting the anonymous picture back over the
    // opponent and showing the play group again.
    if (textTimer) textTimer->Cancel();
}

// Waits for the opponent's picture to settle, then starts the duel if nothing has changed in the
// meantime.
Engine::Task<void> PKActivityUI::Reveal(std::shared_ptr<Attempt> attempt) {
    Engine::Ref<PKActivityUI> self(this);
    // Without an opponent slot one second stands in for the animation, so with the extra 0.2 the
    // wait is 1.2 seconds.
    const float wait = opponentAvatar ? opponentAvatar->AutonymMoveDownDelay + opponentAvatar->AutonymMoveDownDuration : 1.0f;
    co_await Engine::WaitForSeconds(wait + 0.2);
    if (!self) co_return;
    PKActivityLogic* logic = PKLogic();
    // The season can end during the wait. A Simple entry then goes back to the reset view; other
    // entry types go on regardless.
    if ((!logic || !logic->isGo()) && attempt->enterType == PKGameEnterType::Simple) {
        ResetView();
        co_return;
    }
    // Tested again because a disconnection during the wait can cancel the attempt, and a newer one
    // may have begun.
    if (isMatching && attempt->matchCountCopy == matchCount) {
        PKGameCtrl::Instance().StartPKGame(attempt->gameInfo, attempt->enterType);
        // Starting the duel may destroy this screen, hence the test. If it is still there, it must
        // stop reacting to clicks and disconnections.
        if (self) UnregistEvents();
    }
    if (self) isMatching = false;
}

// Resets the view for every reason, but only a time-out shows the network prompt; a cancelled
// attempt ends silently.
void PKActivityUI::MatchFailed(PKMatchFailed failedType) {
    if (failedType == PKMatchFailed::TimeOut)
        UIHelp::Prompt(PKActivityLogic::NetworkPromptText, PKActivityLogic::NetworkPromptTitle, nullptr, "OK");
    ResetView();
}

void PKActivityUI::OnCloseBtnClick() {
    if (canClick) CancleMatchAndCloseUI();
}

// While an attempt runs this cancels it and leaves the screen open; only with none running does it
// close the screen. It serves both the close button and callers that hold the lobby as an
// IPKLobby.
void PKActivityUI::CancleMatchAndCloseUI() {
    if (isMatching)
        MatchFailed(PKMatchFailed::UserCanceled);
    else
        CloseUI();
}

Engine::Transform* PKActivityUI::SelfAvatarAnchor() { return selfAvatar ? selfAvatar->transform() : nullptr; }

Engine::Transform* PKActivityUI::OpponentAvatarAnchor() { return opponentAvatar ? opponentAvatar->transform() : nullptr; }

void PKActivityUI::CloseUI() { CloseFlow().Forget(); }

// Closes the screen and then lets the popup queue go on. Everything after the await must work with
// the screen gone, so only canClick depends on self.
Engine::Task<void> PKActivityUI::CloseFlow() {
    Engine::Ref<PKActivityUI> self(this);
    // The free-entry countdown would otherwise keep calling into the closed screen.
    CancelTimers();
    co_await Close();
    if (self) canClick = true;
    if (!LogicMng::HasInstance()) co_return;
    auto popups = LogicMng::Instance().CheckPopupLogic;
    // The queue is restarted only if it was held back. The flag is raised before the call so that
    // the queue is already allowed to pop when it runs.
    if (popups && !popups->IsCanPop) {
        popups->IsCanPop = true;
        popups->PopUpIfNeeded(CheckPopUpkCondition::MainOrder).Forget();
    }
}

// A player who has joined the ranking gets the leaderboard, and clicks stay locked until
// ShowRankUI runs the callback. Anyone else gets a tip, and the lock is lifted straight away.
void PKActivityUI::OnRankBtnClick() {
    if (!canClick) return;
    canClick = false;
    Engine::Ref<PKActivityUI> self(this);
    PKActivityLogic* logic = PKLogic();
    if (logic && DataMng::Instance().PKActivityData->HasJoinedRank) {
        logic->ShowRankUI(nullptr, [self] {
            if (self) self->SetCanClick();
        });
        return;
    }
    // A tip that is already showing is left as it is rather than restarted.
    if (rankTip && !rankTip->gameObject()->activeSelf()) {
        const Engine::Vector3 at = rankTipAnchor ? rankTipAnchor->position() : Engine::Vector3{};
        rankTip->showPopTipAtPos(at, at, RankStr, nullptr);
    }
    canClick = true;
}

// Clicks stay locked until OpenAvatarUI reports back, so a double tap cannot open the avatar
// screen twice.
void PKActivityUI::OnAvatarBtnClick() {
    if (!canClick) return;
    canClick = false;
    Engine::Ref<PKActivityUI> self(this);
    OpenAvatarUI([self] { if (self) self->SetCanClick(); }, false);
}

// Wraps the caller's action so that it runs first and the own picture is redrawn afterwards,
// provided the lobby is still there and active. Without an AvatarLogic the wrapper runs at once,
// since callers rely on it to unlock their clicks.
void PKActivityUI::OpenAvatarUI(std::function<void()> action, bool inited) {
    Engine::Ref<PKActivityUI> self(this);
    auto done = [self, action = std::move(action)] {
        if (action) action();
        if (self && self->gameObject()->activeInHierarchy()) self->InitSelfAvatar();
    };
    if (LogicMng::HasInstance() && LogicMng::Instance().AvatarLogic)
        LogicMng::Instance().AvatarLogic->openAvatarUI(done, inited);
    else
        done();
}

// Treated like a cancellation by the player, so no prompt appears here; the view is reset even
// when no attempt is running.
void PKActivityUI::OnDisconnected(BaseEventParams*) { MatchFailed(PKMatchFailed::UserCanceled); }

// ---- template ----

using Engine::GameObject;
using Engine::Vector2;

// Registers the builder of the lobby's object tree. The builder also fills the component's
// references, which the methods above test for null before use.
void PKActivityUI::RegisterTemplate() {
    Engine::Templates::Register("UI/" + std::string(UIName::PKActivityUI), [] {
        ScreenTemplate t(UIName::PKActivityUI);
        auto* ui = t.root->AddComponent<PKActivityUI>();
        ui->hasBlock = true;
        ui->isDarkBlock = true;
        GameObject* panel = t.Panel("Panel", 1080, 1920);
        ScreenTemplate::SetSprite(panel->GetComponent<Engine::Image>(), "ui/panel_dark");
        ScreenTemplate::AddText(panel, "Title", "Duel", {0, 820}, {700, 110});
        ui->closeBtn = ScreenTemplate::AddButton(panel, "CloseBtn", {450, 820}, {100, 100}, "ui/button_close");
        ui->rankBtn = ScreenTemplate::AddButton(panel, "RankBtn", {-430, 820}, {130, 130}, "ui/cup");
        // An empty object 80 units below the centre of the rank button; OnRankBtnClick takes the
        // tip's position from it.
        ui->rankTipAnchor = ScreenTemplate::AddObject(panel, "RankTipAnchor", {-430, 740}, {10, 10})->transform();

        // Own avatar (a button) and the opponent slot.
        GameObject* self = ScreenTemplate::AddObject(panel, "SelfAvatar", {-250, 250}, {300, 300});
        auto* selfAvatar = self->AddComponent<Avatar>();
        selfAvatar->icon = ScreenTemplate::AddImage(self, "Icon", {0, 0}, {300, 300});
        selfAvatar->nick = ScreenTemplate::AddText(self, "Nick", "", {0, -190}, {400, 60});
        selfAvatar->nickObj = selfAvatar->nick->gameObject();
        ui->selfAvatar = selfAvatar;
        ui->avatarBtn = ScreenTemplate::AddButton(self, "AvatarBtn", {0, 0}, {300, 300});
        // The button covers the picture at the same size, so its own image is made fully
        // transparent to let the picture show through.
        ui->avatarBtn->gameObject()->GetComponent<Engine::Image>()->setColor({0, 0, 0, 0});
        ScreenTemplate::AddText(panel, "Versus", "VS", {0, 250}, {160, 120});

        GameObject* other = ScreenTemplate::AddObject(panel, "OpponentAvatar", {250, 250}, {300, 300});
        // The slot clips the pictures parked above and below it.
        other->AddComponent<Engine::RectMask2D>();
        auto* opponent = other->AddComponent<ScrollAvatar>();
        GameObject* roll = ScreenTemplate::AddObject(other, "Scroll", {0, 0}, {300, 300});
        // Under the strip's shader a dark slot; drawn without it, not a white one.
        roll->AddComponent<Engine::RawImage>()->setColor({0.16f, 0.16f, 0.22f, 1});
        auto* scroller = roll->AddComponent<AvatarBlurScroller>();
        for (int i = 1; i <= 30; ++i)
            if (auto sprite = ScreenTemplate::FindSprite("avatar/avatar" + std::to_string(i)); sprite && sprite->texture())
                scroller->textures.push_back(sprite->texture());
        opponent->scrollAvatar = scroller;
        // The slot is 300 high and reaches from -150 to 150. Centred at 300, this picture covers
        // 150 to 450 and starts wholly outside the clip, while the anonymous one below starts in
        // view.
        opponent->icon = ScreenTemplate::AddImage(other, "Icon", {0, 300}, {300, 300});
        opponent->anounymousAvatar = ScreenTemplate::AddImage(other, "Anonymous", {0, 0}, {300, 300});
        ScreenTemplate::SetSprite(opponent->anounymousAvatar.get(), "avatar/avatar0");
        opponent->nick = ScreenTemplate::AddText(other, "Nick", "", {0, -190}, {400, 60});
        opponent->nickObj = opponent->nick->gameObject();
        ui->opponentAvatar = opponent;

        // The prize of a win.
        GameObject* prize = ScreenTemplate::AddObject(panel, "Prize", {0, -120}, {700, 120});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(prize, "Coin", {-120, 0}, {100, 100}), "ui/coin");
        ui->coinText = ScreenTemplate::AddText(prize, "CoinText", "", {60, 0}, {240, 110});

        // Play group: fee or free entry.
        ui->btnGroup = ScreenTemplate::AddObject(panel, "BtnGroup", {0, -450}, {700, 400});
        ui->playBtn = ScreenTemplate::AddButton(ui->btnGroup.get(), "PlayBtn", {0, 0}, {460, 170}, "ui/button_green",
                                                "Play");
        ui->costNode = ScreenTemplate::AddObject(ui->btnGroup.get(), "Cost", {0, -130}, {400, 80});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->costNode.get(), "Coin", {-80, 0}, {70, 70}), "ui/coin");
        ui->entryFeeText = ScreenTemplate::AddText(ui->costNode.get(), "EntryFee", "", {40, 0}, {200, 80});
        // Sits exactly where the price does, because InitFreeEntry never shows both. The countdown
        // lies lower, as it appears together with the price.
        ui->freeNode = ScreenTemplate::AddObject(ui->btnGroup.get(), "Free", {0, -130}, {400, 80});
        ScreenTemplate::AddText(ui->freeNode.get(), "FreeText", "Free", {0, 0}, {400, 80});
        ui->timeNode = ScreenTemplate::AddObject(ui->btnGroup.get(), "Time", {0, -210}, {500, 70});
        ui->freeTimeText = ScreenTemplate::AddText(ui->timeNode.get(), "FreeTime", "", {0, 0}, {500, 70});

        ui->lockGroup = ScreenTemplate::AddObject(panel, "LockGroup", {0, -450}, {700, 200});
        ScreenTemplate::SetSprite(ScreenTemplate::AddImage(ui->lockGroup.get(), "Lock", {-260, 0}, {100, 100}), "ui/lock");
        ui->locingText = ScreenTemplate::AddText(ui->lockGroup.get(), "LockText", "", {60, 0}, {520, 110});

        ui->textGroup = ScreenTemplate::AddObject(panel, "TextGroup", {0, -450}, {700, 200});
        ScreenTemplate::AddText(ui->textGroup.get(), "Matching", "Matching...", {0, 50}, {600, 90});
        ui->matchingText = ScreenTemplate::AddText(ui->textGroup.get(), "MatchingText", "", {0, -50}, {200, 90});
        ui->textGroup->SetActive(false);

        GameObject* tip = ScreenTemplate::AddObject(panel, "RankTip", {-300, 640}, {520, 160});
        auto* popTip = tip->AddComponent<PopTip>();
        GameObject* content = ScreenTemplate::AddImage(tip, "Content", {0, 0}, {520, 160})->gameObject();
        ScreenTemplate::SetSprite(content->GetComponent<Engine::Image>(), "ui/panel_dark");
        // The cast yields null if the image's transform is not a RectTransform.
        popTip->content = dynamic_cast<Engine::RectTransform*>(content->transform());
        popTip->text = ScreenTemplate::AddText(content, "Text", "", {0, 0}, {480, 140});
        ui->rankTip = popTip;
        return t.root;
    });
}
