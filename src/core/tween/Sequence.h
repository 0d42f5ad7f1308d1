// Sequence: tweens, intervals and callbacks laid out on one timeline and run as one tween.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/tween/Tween.h"

namespace Tweening {

/// Added tweens are driven by the sequence from then on (they must not have started). Each starts,
/// reading its start value, when the sequence's time reaches its place. Killing the sequence kills
/// the tweens it holds; its own ease (Linear unless set) maps its whole timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() { ease_ = Ease::Linear; }

    /// After everything so far.
    std::shared_ptr<Sequence> Append(TweenPtr tween);
    /// Alongside the last appended tween (or at the start).
    std::shared_ptr<Sequence> Join(TweenPtr tween);
    /// At `atPosition` seconds of the sequence.
    std::shared_ptr<Sequence> Insert(float atPosition, TweenPtr tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, std::function<void()> callback);

protected:
    void Apply(float time, bool atEnd, bool callbacks) override;
    void OnKilled() override;

private:
    struct Item {
        float at = 0;
        TweenPtr tween;
        std::function<void()> callback;
        bool called = false;
    };
    void Add(float at, TweenPtr tween);

    std::vector<Item> items_;
    float lastAppendAt_ = 0;
};

} // namespace Tweening
