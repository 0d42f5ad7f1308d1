// What the board asks of the level and the tutorial that hold it, which live in later folders.
#pragma once

class Toy;

/// Tutorial kinds the board tests for.
enum class BoardGuide : int { Lightning = 10, Clock = 11, PassItem = 13 };

class IBoardHost {
public:
    virtual ~IBoardHost() = default;
    /// A level is in play.
    virtual bool IsGaming() = 0;
    /// Taps on the board are accepted.
    virtual bool IsGamingTouch() = 0;
    /// Switches taps (the tutorial pre-move does it around its own move).
    virtual void SetGamingTouch(bool on) = 0;
    /// The tutorial of that kind is running.
    virtual bool IsGuiding(BoardGuide guide) = 0;
    /// The tutorial of that kind was finished.
    virtual bool IsGuideFinished(BoardGuide guide) = 0;
    /// The running tutorial lets this toy be lifted.
    virtual bool CanPickWithGuide(const Toy* toy) = 0;
    /// A lifted toy was put down: the level restarts its hint outline.
    virtual void ResetOutlineHint() = 0;
};

/// The board's link to its host: non-owning, cleared by the host as it goes. With no host the board
/// reads as a running level with taps on and no tutorial, and a put-down restarts nothing.
class BoardHost {
public:
    static void Attach(IBoardHost* host);
    /// Clears the link when it is `host` (any host when null).
    static void Detach(const IBoardHost* host = nullptr);
    static IBoardHost* Get();

    static bool IsGaming() { return !Get() || Get()->IsGaming(); }
    static bool IsGamingTouch() { return !Get() || Get()->IsGamingTouch(); }
    static void SetGamingTouch(bool on) {
        if (auto* host = Get()) host->SetGamingTouch(on);
    }
    static bool IsGuiding(BoardGuide g) { return Get() && Get()->IsGuiding(g); }
    static bool IsGuideFinished(BoardGuide g) { return !Get() || Get()->IsGuideFinished(g); }
    static bool CanPickWithGuide(const Toy* toy) { return !Get() || Get()->CanPickWithGuide(toy); }
    static void ResetOutlineHint() {
        if (auto* host = Get()) host->ResetOutlineHint();
    }
};
