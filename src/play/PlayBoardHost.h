// The board's host in a level: the controller's play state, the tutorial, the in-level screen.
#pragma once
#include "board/IBoardHost.h"

class PlayBoardHost : public IBoardHost {
public:
    /// Detaches itself when it is the board's host.
    ~PlayBoardHost() override;
    bool IsGaming() override;
    bool IsGamingTouch() override;
    void SetGamingTouch(bool on) override;
    /// Without a tutorial: none runs, each counts as finished and lets any toy be lifted.
    bool IsGuiding(BoardGuide guide) override;
    bool IsGuideFinished(BoardGuide guide) override;
    bool CanPickWithGuide(const Toy* toy) override;
    /// Without an in-level screen: nothing to restart.
    void ResetOutlineHint() override;
};
