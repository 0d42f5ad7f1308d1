// What the duel controller asks of its surroundings: the duel screen, the clock, the opponent's
// replay and the versus event. Each has a default that the wiring or a test replaces.
#pragma once
#include <functional>
#include <string>

#include "engine/Task.h"
#include "versus/PKGameInfo.h"

/// The rank screen's open request, filled by the hand-over.
struct PKRankUIOpenParams {
    int oldScore = 0, newScore = 0;
    int oldStreak = 0, newStreak = 0;
};

/// The duel screen and its boards (a placeholder until the duel screens land).
class IPKDuelScreen {
public:
    virtual ~IPKDuelScreen() = default;
    virtual void OpenGameUI() {}
    /// The elapsed part of the duel, 0 to 1.
    virtual void SetTimeBar(float /*fraction*/) {}
    virtual void ShowOutOfSpacePanel(bool /*show*/) {}
    /// The opponent filled its row for good; `armKeepPlayingHint` while the player plays on.
    virtual void OpponentFailed(bool /*armKeepPlayingHint*/) {}
    virtual void RestartKeepPlayingTimer() {}
    virtual void CancelKeepPlayingTimer() {}
    /// Closes the duel's message boxes and opens the result screen.
    virtual void ShowResult() {}
    /// Clears and hides the boards, opens the home screen and then the rank screen or the lobby.
    virtual void LeaveToHome(bool /*openVersus*/, bool /*openRank*/) {}
    virtual bool IsTargetViewMoving() { return false; }
    virtual void PlaySound(const std::string& /*name*/) {}
    /// Opens the quit box showing `coins` lost; `onLeave` runs from its leave button. False when it
    /// could not open.
    virtual bool OpenQuitBox(int /*coins*/, std::function<void()> /*onLeave*/) { return false; }
    /// Opens the failed box: `keepWatching` from its keep-watching and close buttons, `exit` from its
    /// exit button. False when it could not open.
    virtual bool OpenFailedBox(std::function<void()> /*keepWatching*/, std::function<void()> /*exit*/) { return false; }
    /// Opens the disconnect box counting `leftSeconds` down; `onQuit` runs at its end or from its close
    /// button. False when it could not open.
    virtual bool OpenDisconnectedBox(int /*leftSeconds*/, std::function<void()> /*onQuit*/) { return false; }
    virtual bool HasDisconnectedBox() { return false; }
    /// Closes the disconnect box and stops its countdown.
    virtual void CloseDisconnectedBox() {}
    /// The ready animation's speed; 0 halts it.
    virtual void SetReadyAnimSpeed(float /*speed*/) {}
    /// The player's failure animation; completes when it has played.
    virtual Engine::Task<void> PlaySelfFailed() { co_return; }
};

/// Time for the duel: the trusted clock, a scaled-time delay and the clock's interval timer.
class IPKDuelClock {
public:
    virtual ~IPKDuelClock() = default;
    /// Trusted-clock seconds.
    virtual double Now() = 0;
    /// Calls `done` after `seconds` of scaled game time.
    virtual void After(float seconds, std::function<void()> done) = 0;
    /// Replaces any running interval timer with one of `seconds`, ticking every `interval`.
    virtual void StartInterval(float seconds, float interval, std::function<void()> tick, std::function<void()> done) = 0;
    virtual void CancelInterval() = 0;
};

/// The opponent's replay of its recording.
class IPKReplay {
public:
    virtual ~IPKReplay() = default;
    /// `levelItemCount`: the level's toy count; `passedTime`: seconds since the duel clock's start.
    virtual void Start(const PKGameInfo& info, int levelItemCount, float passedTime, PKGameEnterType type) = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Stop() = 0;
    virtual bool HasOperationsLeft() = 0;
};

/// The versus event's side of the duel.
class IPKVersusEvent {
public:
    virtual ~IPKVersusEvent() = default;
    /// Counts the duel, pays a win and moves score and streaks; fills `params`.
    virtual void UpdateGameScore(bool win, PKRankUIOpenParams& params) = 0;
    virtual bool CanUseFreeEntryChance() = 0;
    virtual void UseFreeEntryChance() = 0;
    virtual bool isActive(int index) = 0;
    virtual bool HasJoinedRank() = 0;
    virtual int WinningStreakLevel() = 0;
    virtual void LogMsg(const std::string& text) = 0;
    /// The season is running (its score lights show).
    virtual bool IsSeasonGo() { return false; }
    /// A win's score drawn for the opponent's show.
    virtual int DrawShownVictoryScore() { return 0; }
    /// Marks a duel in play as left in the background, and clears the mark on return.
    virtual void ApplicationInterrupt() {}
    virtual void ApplicationResume() {}
    /// The leaderboard with a duel's open request (offline: the network prompt instead).
    virtual void ShowRankUI(const PKRankUIOpenParams* /*openParams*/, std::function<void()> /*openAction*/) {}
    /// The lobby while the season runs (offline: the network prompt instead).
    virtual void ShowActivityUI(std::function<void()> /*openAction*/) {}
};
