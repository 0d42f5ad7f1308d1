// A toy of the duel boards: the level toy's lift and drop, the duel's explode timings and the duel
// board's recycling.
#pragma once
#include <functional>

#include "board/Toy.h"

class PKToy : public Engine::Cloneable<PKToy, Toy> {
public:
    /// Set by the duel board: destroys a removed toy.
    std::function<void(PKToy*)> recycleToy;

    /// Hides the toy and hands it to the board, after the explosion when `match`.
    void setDisappear(bool match) override;
    /// Grows by the duel's large rate, shrinks to its small rate, then `callback`; in default time.
    void PlayExplodeAnim(std::function<void()> callback) override;

private:
    void Finish();
};
