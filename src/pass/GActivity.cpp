// GActivity: status changes, listeners and the countdown.
#include "pass/GActivity.h"

#include <exception>
#include <string>

#include "core/flow/YarvTimer.h"
#include "engine/Debug.h"

// Holds the status of a timed activity, tells listeners when it changes and runs a countdown that
// ends in timeOverAction. Control enters through updateStatus, which stores the status, invokes
// the listeners and then starts the timer; ticks write leftTime, and the end reaches onTimerOver.
std::string_view GActivityTypeName(GActivityType type) {
    switch (type) {
    case GActivityType::Default: return "Default";
    case GActivityType::GoldenPass: return "GoldenPass";
    case GActivityType::PKActivity: return "PKActivity";
    }
    // Reached by a value outside the enum, such as an array index of 3 cast to the type.
    return "Unknown";
}

std::string_view GActivityStatusName(GActivityStatus status) {
    switch (status) {
    case GActivityStatus::None: return "None";
    case GActivityStatus::NotReady: return "NotReady";
    case GActivityStatus::Ready: return "Ready";
    case GActivityStatus::Go: return "Go";
    case GActivityStatus::Result: return "Result";
    case GActivityStatus::Finish: return "Finish";
    case GActivityStatus::Over: return "Over";
    }
    return "Unknown";
}

// ---- listeners ----

GActivityListeners::Token GActivityListeners::Add(GActivityListener listener) {
    // Entry and closure share one listener, so an entry copied by Invoke still reaches it after
    // Remove has erased the original.
    auto bound = std::make_shared<GActivityListener>(std::move(listener));
    entries_.push_back({++next_, bound, [bound] { (*bound)(); }, std::make_shared<bool>(true)});
    return next_;
}

GActivityListeners::Token GActivityListeners::Add(std::function<void()> listener) {
    entries_.push_back({++next_, nullptr, std::move(listener), std::make_shared<bool>(true)});
    return next_;
}

bool GActivityListeners::Remove(const GActivityListener& listener) {
    // Walks from the back to find the newest match; testing before the decrement ends the unsigned
    // index at 0 and skips an empty list.
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].bound && *entries_[i].bound == listener) {
            *entries_[i].live = false;
            // The live flag is cleared before the erase because Invoke's copy shares it and must
            // skip entries removed during the call.
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

bool GActivityListeners::Remove(Token token) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].token == token) {
            *entries_[i].live = false;
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

void GActivityListeners::Invoke() const {
    // A copy: listeners may add and remove entries while the call runs.
    auto snapshot = entries_;
    for (const auto& e : snapshot)
        if (*e.live) e.call();
}

// ---- activity ----

GActivity::GActivity(GActivityType type, GActivityStatus status) : type(type), status(status) {}

// The timer's callbacks capture this, so the timer must not outlive the activity.
GActivity::~GActivity() { cancelTimer(); }

void GActivity::updateStatus(GActivityStatus newStatus, float duration) {
    // Written before the listeners run, so they read the new duration and not the rest of the old
    // one.
    leftTime = duration;
    if (newStatus != status) {
        status = newStatus;
        try {
            changeStatusAction.Invoke();
        } catch (const std::exception& e) {
            // The rest of this update is skipped; the caller goes on.
            Engine::Debug::LogError(std::string("GActivity: a status listener failed: ") + e.what());
            return;
        }
    }
    // Uses the arguments, not the status field, which a listener may have changed through a nested
    // updateStatus; the countdown of that nested call is replaced here.
    startTimer(newStatus, duration);
}

void GActivity::cancelTimer() {
    if (gTimer) gTimer->Cancel();
    gTimer.reset();
}

bool GActivity::hasTimer() const { return gTimer && !gTimer->IsDone(); }

void GActivity::startTimer(GActivityStatus forStatus, float duration) {
    Engine::Debug::Log("<color=green>GActivity-->startTimer</color> " + std::string(GActivityStatusName(forStatus)) +
                       " " + std::to_string(duration));
    leftTime = duration;
    cancelTimer();
    if (duration < 0) return;
    if (duration == 0) {
        // Runs synchronously, so timeOverAction is called before updateStatus returns.
        onTimerOver();
        return;
    }
    // The timer gets one second more, but leftTime is scaled to duration: for 10 it is set to 11,
    // and progress 0.5 gives 5.
    gTimer = YarvTimer::RegisterIntervalTimer(
        duration + 1, 1, [this, duration](float progress) { leftTime = (1 - progress) * duration; },
        [this] { onTimerOver(); });
}

void GActivity::onTimerOver() {
    // Set before the callback, since timeOverAction may call updateStatus and store a fresh
    // leftTime.
    leftTime = -1;
    if (timeOverAction) timeOverAction();
}
