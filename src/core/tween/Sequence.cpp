// Sequence: the timeline of a sequence and the driving of the tweens it holds.
#include "core/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Tweening {

void Sequence::Add(float at, TweenPtr tween) {
    if (!tween) throw std::invalid_argument("Sequence: no tween to add");
    if (IsPlaying() || Elapsed() > 0) throw std::logic_error("Sequence: cannot add to a running sequence");
    if (tween->inSequence_ || tween->started_ || !tween->IsActive())
        throw std::logic_error("Sequence: the tween already runs, ran or belongs to a sequence");
    tween->inSequence_ = true;
    duration_ = std::max(duration_, at + tween->delay_ + tween->duration_);
    items_.push_back({at, std::move(tween), nullptr, false});
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr tween) {
    lastAppendAt_ = duration_;
    Add(duration_, std::move(tween));
    return self();
}

std::shared_ptr<Sequence> Sequence::Join(TweenPtr tween) {
    Add(lastAppendAt_, std::move(tween));
    return self();
}

std::shared_ptr<Sequence> Sequence::Insert(float atPosition, TweenPtr tween) {
    Add(std::max(0.0f, atPosition), std::move(tween));
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
    items_.push_back({duration_, nullptr, std::move(callback), false});
    return self();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    float at = std::max(0.0f, atPosition);
    duration_ = std::max(duration_, at);
    items_.push_back({at, nullptr, std::move(callback), false});
    return self();
}

void Sequence::Apply(float time, bool atEnd, bool callbacks) {
    float t = atEnd ? duration_ : EasedProgress(time) * duration_;
    // By index: a callback may kill the sequence, but nothing adds to a running one.
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
        Item& item = items_[i];
        if (t < item.at) continue;
        if (item.tween) {
            // At the end every tween goes to its own end: `duration_ - at` can fall a rounding short of it.
            item.tween->GoTo(atEnd ? item.tween->delay_ + item.tween->duration_ : t - item.at, callbacks);
        } else if (!item.called) {
            item.called = true;
            if (callbacks && item.callback) item.callback();
        }
    }
}

void Sequence::OnKilled() {
    for (Item& item : items_)
        if (item.tween) item.tween->Kill();
}

} // namespace Tweening
