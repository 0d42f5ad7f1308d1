// What the board asks of the level controller and the tutorial, which live in later folders: they
// install these callbacks; unset ones read as a running level with taps on and no tutorial.
#pragma once
#include <functional>

class Toy;

/// Tutorial kinds the board tests for.
enum class BoardGuide : int { Lightning = 10, Clock = 11, PassItem = 13 };

struct BoardHooks {
    /// A level is in play.
    static inline std::function<bool()> isGaming;
    /// Taps on the board are accepted.
    static inline std::function<bool()> isGamingTouch;
    /// Switches taps (the tutorial pre-move does it around its own move).
    static inline std::function<void(bool)> setGamingTouch;
    /// The tutorial of that kind is running.
    static inline std::function<bool(BoardGuide)> isGuidingByGuideType;
    /// The tutorial of that kind was finished.
    static inline std::function<bool(BoardGuide)> isGuideFinished;
    /// The running tutorial lets this toy be lifted.
    static inline std::function<bool(const Toy*)> isCanPickToyWithGuide;
    /// A lifted toy was put down: the controller restarts its hint outline.
    static inline std::function<void()> resetOutlineHint;

    static bool IsGaming() { return !isGaming || isGaming(); }
    static bool IsGamingTouch() { return !isGamingTouch || isGamingTouch(); }
    static void SetGamingTouch(bool on) {
        if (setGamingTouch) setGamingTouch(on);
    }
    static bool IsGuiding(BoardGuide g) { return isGuidingByGuideType && isGuidingByGuideType(g); }
    static bool IsGuideFinished(BoardGuide g) { return !isGuideFinished || isGuideFinished(g); }
    static bool CanPickWithGuide(const Toy* toy) { return !isCanPickToyWithGuide || isCanPickToyWithGuide(toy); }
    static void Reset() {
        isGaming = {};
        isGamingTouch = {};
        setGamingTouch = {};
        isGuidingByGuideType = {};
        isGuideFinished = {};
        isCanPickToyWithGuide = {};
        resetOutlineHint = {};
    }
};
