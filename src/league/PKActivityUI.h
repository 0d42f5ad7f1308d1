// The versus lobby: fee or free entry, the simulated matchmaking and the hand-over to the duel.
#pragma once
#include <functional>
#include <memory>

#include "core/event/BaseEventParams.h"
#include "core/flow/YarvTimer.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "league/PKActivityLogic.h"
#include "ui/BaseUI.h"
#include "versus/IPKLobbyAvatars.h"
#include "versus/PKGameInfo.h"

// Gathers the widgets, timers and per-attempt state of one screen that is at once a BaseUI and the
// implementation of IPKLobby and IPKLobbyAvatars, so its cancel and anchor calls can be made
// through those interfaces. The length of the simulated wait comes from a number drawn by
// randomDraw and turned into seconds by SecondsForDraw. What belongs to a single attempt sits in
// an Attempt object that is passed on to OnWaitOver and Reveal, apart from the screen's own
// fields.
class Avatar;
class PopTip;
class ScrollAvatar;

/// Why an attempt ends without a duel.
enum class PKMatchFailed { TimeOut = 0, UserCanceled = 1, OpponentDisconnect = 2 };

class PKActivityUI : public Orvane::UI::BaseUI, public IPKLobby, public IPKLobbyAvatars {
public:
    static constexpr const char* RankStr = "Win a Duel to join the Leaderboard";
    static constexpr float MatchSeconds = 31;
    static constexpr int secondsWeight[10] = {50, 100, 100, 80, 70, 10, 10, 10, 10, 10};
    // Has to equal the sum of secondsWeight, here 400 for the first five entries plus 50 for the
    // last five; change both together. It also bounds the default draw, so about eight draws in
    // nine land on the first five weights.
    static constexpr int WeightTotal = 450;

    Engine::Ref<Engine::Button> closeBtn, rankBtn, playBtn, avatarBtn;
    Engine::Ref<Engine::Text> coinText, entryFeeText, freeTimeText;
    Engine::Ref<Engine::GameObject> costNode, freeNode, timeNode;
    Engine::Ref<Avatar> selfAvatar;
    Engine::Ref<ScrollAvatar> opponentAvatar;
    Engine::Ref<Engine::GameObject> btnGroup, lockGroup, textGroup;
    Engine::Ref<Engine::Text> matchingText, locingText;
    Engine::Ref<PopTip> rankTip;
    Engine::Ref<Engine::Transform> rankTipAnchor;

    std::shared_ptr<YarvTimer> textTimer, logicTimer, freeTimer;
    bool isMatching = false;
    int matchCount = 0;
    /// The wait's draw, uniform in [0, WeightTotal] unless replaced.
    std::function<int()> randomDraw;

    void Init(BaseEventParams* data) override;
    void OnAfterOpen() override;
    void OnResume() override;
    void RegistEvents();
    void UnregistEvents();
    void InitView();
    // Reset and first setup are the same code, so view state that an attempt changes has to be put
    // back in InitView.
    void ResetView() { InitView(); }
    void InitSelfAvatar();
    void InitOpponentAvatar();
    void InitBottom();
    void InitFreeEntry();
    void OnPlayBtnClick();
    bool HasEnoughCoins4Play() const;
    /// Starts an attempt; a failing opponent choice is logged and resets the view.
    void StartMatch(int levID, std::optional<PKOperateQueue> info, PKGameEnterType enterType);
    // Replacing randomDraw with a fixed number makes the wait predictable.
    int GetRandomSeconds();
    /// The wait in seconds for a draw in [0, WeightTotal]: the weights walked in order, 1 past the end.
    static int SecondsForDraw(int r);
    void StartMatchView();
    void UpdateMatchText(float progress);
    void EndMatchView();
    void MatchFailed(PKMatchFailed failedType);
    void OnCloseBtnClick();
    void CancleMatchAndCloseUI() override;
    Engine::Transform* SelfAvatarAnchor() override;
    Engine::Transform* OpponentAvatarAnchor() override;
    void CloseUI();
    void OnRankBtnClick();
    void OnAvatarBtnClick();
    void OpenAvatarUI(std::function<void()> action, bool inited);
    void OnDisconnected(BaseEventParams* params);

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Held by shared_ptr and passed by value, so a suspended Reveal keeps its own attempt alive
    // whatever the screen does in the meantime.
    struct Attempt {
        bool matched = false;
        int matchCountCopy = 0;
        PKGameEnterType enterType = PKGameEnterType::Simple;
        PKGameInfo gameInfo;
    };
    void OnWaitOver(std::shared_ptr<Attempt> attempt);
    Engine::Task<void> Reveal(std::shared_ptr<Attempt> attempt);
    Engine::Task<void> AfterOpen();
    Engine::Task<void> CloseFlow();
    void CancelTimers();
    static PKActivityLogic* PKLogic();
};
