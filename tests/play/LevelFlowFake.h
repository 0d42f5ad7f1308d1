// A stand-in provider for the level dialogs: each call left unset answers as no provider would.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "play/dialogs/ILevelFlow.h"

namespace PlayTest {

// Answers the ILevelFlow calls from functions a test may set, one function per call. Each override
// checks that its function is set before calling it, because calling an empty std::function
// throws, and otherwise falls back to false, zero, an empty string, a task with nothing to show or
// no action at all. Attached makes the fake under shared ownership and hands it to LevelFlow. The
// functions are looked up at call time, so a test can set or change them after attaching.
struct FakeLevelFlow : ILevelFlow {
    std::function<Engine::Task<void>(InterstitialAdFrom)> showInterstitial;
    std::function<Engine::Task<bool>(RewardedAdFrom)> watchRV;
    std::function<int()> getDisplayCash;
    std::function<void(int)> setDisplayCash;
    std::function<void(std::function<void()>)> buyLife;
    std::function<void(Orvane::UI::BaseUI*, std::function<void()>)> setShopCloseAction;
    std::function<bool()> passIsUnlock, passHasPass, rankIsGo;
    std::function<std::string()> passItemId;
    std::function<void(Engine::GameObject*, OutType, std::function<void()>)> setUpPassStrip;
    std::function<void(Engine::GameObject*, bool)> setPassStripInteractable;
    std::function<void(std::function<void()>)> openRankGameUI;
    std::function<void(Engine::GameObject*)> updateRankText;

    Engine::Task<void> ShowInterstitial(InterstitialAdFrom from) override {
        if (showInterstitial) return showInterstitial(from);
        // A caller awaits the result either way, so an unset call still has to hand back a task.
        return Done();
    }
    Engine::Task<bool> WatchRV(RewardedAdFrom from) override {
        if (watchRV) return watchRV(from);
        return NotWatched();
    }
    int DisplayCash() override { return getDisplayCash ? getDisplayCash() : 0; }
    void SetDisplayCash(int cash) override {
        if (setDisplayCash) setDisplayCash(cash);
    }
    bool BuyLife(std::function<void()> onClose) override {
        // False tells the caller that nobody took onClose; the callback is dropped without being
        // run.
        if (!buyLife) return false;
        buyLife(std::move(onClose));
        return true;
    }
    bool SetShopCloseAction(Orvane::UI::BaseUI* shop, std::function<void()> onClose) override {
        if (!setShopCloseAction) return false;
        setShopCloseAction(shop, std::move(onClose));
        return true;
    }
    bool PassIsUnlock() override { return passIsUnlock && passIsUnlock(); }
    bool PassHasPass() override { return passHasPass && passHasPass(); }
    std::string PassItemId() override { return passItemId ? passItemId() : std::string(); }
    void SetUpPassStrip(Engine::GameObject* strip, OutType type, std::function<void()> ok) override {
        // Left unset, the ok callback is dropped and never runs.
        if (setUpPassStrip) setUpPassStrip(strip, type, std::move(ok));
    }
    void SetPassStripInteractable(Engine::GameObject* strip, bool interactable) override {
        if (setPassStripInteractable) setPassStripInteractable(strip, interactable);
    }
    bool RankIsGo() override { return rankIsGo && rankIsGo(); }
    void OpenRankGameUI(std::function<void()> onClose) override {
        // There is no return value to tell the caller that onClose was dropped, so a test that
        // waits for the close must set this function.
        if (openRankGameUI) openRankGameUI(std::move(onClose));
    }
    void UpdateRankText(Engine::GameObject* rankWidget) override {
        if (updateRankText) updateRankText(rankWidget);
    }

    /// A fake made and attached as the dialogs' provider.
    static std::shared_ptr<FakeLevelFlow> Attached() {
        auto fake = std::make_shared<FakeLevelFlow>();
        LevelFlow::Attach(fake);
        return fake;
    }

private:
    // The co_return is what makes this a coroutine and gives it a task to return.
    static Engine::Task<void> Done() { co_return; }
    static Engine::Task<bool> NotWatched() { co_return false; }
};

} // namespace PlayTest
