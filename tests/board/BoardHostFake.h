// A stand-in host for the board: each call left unset answers as no host would.
#pragma once
#include <functional>

#include "board/IBoardHost.h"

namespace BoardTest {

// Lets a test script what the board asks of its surroundings: each override calls the matching
// function when one is assigned. Left empty, the questions answer yes, except IsGuiding, which
// answers no, and the two commands do nothing, so an untouched fake refuses no pick.
struct FakeBoardHost : IBoardHost {
    std::function<bool()> isGaming, isGamingTouch;
    std::function<void(bool)> setGamingTouch;
    std::function<bool(BoardGuide)> isGuidingByGuideType, isGuideFinished;
    std::function<bool(const Toy*)> isCanPickToyWithGuide;
    std::function<void()> resetOutlineHint;

    // Passes itself, so the fake ends its own attachment before its functions are destroyed.
    ~FakeBoardHost() override { BoardHost::Detach(this); }
    bool IsGaming() override { return !isGaming || isGaming(); }
    bool IsGamingTouch() override { return !isGamingTouch || isGamingTouch(); }
    void SetGamingTouch(bool on) override {
        if (setGamingTouch) setGamingTouch(on);
    }
    bool IsGuiding(BoardGuide g) override { return isGuidingByGuideType && isGuidingByGuideType(g); }
    bool IsGuideFinished(BoardGuide g) override { return !isGuideFinished || isGuideFinished(g); }
    bool CanPickWithGuide(const Toy* toy) override { return !isCanPickToyWithGuide || isCanPickToyWithGuide(toy); }
    void ResetOutlineHint() override {
        if (resetOutlineHint) resetOutlineHint();
    }
};

} // namespace BoardTest
