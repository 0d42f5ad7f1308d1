// GActivity: a timed activity's status, the countdown of that status and its status listeners.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class YarvTimer;

enum class GActivityType : int { Default = 0, GoldenPass = 1, PKActivity = 2 };

enum class GActivityStatus : int { None = 0, NotReady = 1, Ready = 2, Go = 3, Result = 4, Finish = 5, Over = 6 };

std::string_view GActivityTypeName(GActivityType type);
std::string_view GActivityStatusName(GActivityStatus status);

/// A parameterless status listener, equal to another bound to the same owner and member.
class GActivityListener {
public:
    /// `method` of `owner`.
    template <class R>
    GActivityListener(R* owner, void (R::*method)())
        : impl_(std::make_shared<Method<R>>(owner, method)) {}

    void operator()() const { impl_->Call(); }
    bool operator==(const GActivityListener& other) const { return impl_->Same(*other.impl_); }

private:
    struct Impl {
        virtual ~Impl() = default;
        virtual void Call() const = 0;
        virtual bool Same(const Impl& other) const = 0;
    };
    template <class R>
    struct Method final : Impl {
        Method(R* r, void (R::*m)()) : owner(r), method(m) {}
        void Call() const override { (owner->*method)(); }
        bool Same(const Impl& other) const override {
            auto* o = dynamic_cast<const Method*>(&other);
            return o && o->owner == owner && o->method == method;
        }
        R* owner;
        void (R::*method)();
    };
    std::shared_ptr<const Impl> impl_;
};

/// The status listeners, called in the order added. A listener added twice is called twice; a
/// removal takes the most recently added equal entry. A listener removed during a call is skipped;
/// one added during a call runs from the next call on.
class GActivityListeners {
public:
    /// Removes exactly the entry it was returned for.
    using Token = uint64_t;

    Token Add(GActivityListener listener);
    /// A listener without owner; only its token removes it.
    Token Add(std::function<void()> listener);
    /// Removes the newest entry equal to `listener`; false when there is none.
    bool Remove(const GActivityListener& listener);
    bool Remove(Token token);
    size_t Count() const { return entries_.size(); }
    void Invoke() const;

private:
    struct Entry {
        Token token;
        std::shared_ptr<GActivityListener> bound;
        std::function<void()> call;
        std::shared_ptr<bool> live;
    };
    std::vector<Entry> entries_;
    Token next_ = 0;
};

class GActivity {
public:
    GActivity(GActivityType type, GActivityStatus status);
    ~GActivity();
    GActivity(const GActivity&) = delete;
    GActivity& operator=(const GActivity&) = delete;

    GActivityType type;
    GActivityStatus status;
    /// The running countdown, or none.
    std::shared_ptr<YarvTimer> gTimer;
    /// Seconds left of the current status's countdown; -1 once it has expired.
    float leftTime = 0;
    GActivityListeners changeStatusAction;
    std::function<void()> timeOverAction;

    GActivityListeners::Token addListener(GActivityListener listener) { return changeStatusAction.Add(std::move(listener)); }
    GActivityListeners::Token addListener(std::function<void()> listener) {
        return changeStatusAction.Add(std::move(listener));
    }
    bool delListener(const GActivityListener& listener) { return changeStatusAction.Remove(listener); }
    bool delListener(GActivityListeners::Token token) { return changeStatusAction.Remove(token); }

    /// Sets the status (calling the listeners when it changes) and restarts the countdown for this
    /// call's status and duration: below 0 none, 0 the time-over at once, else duration + 1 s.
    void updateStatus(GActivityStatus newStatus, float duration);
    /// Cancels the running countdown; leftTime stays as it is.
    void cancelTimer();
    /// True while a countdown runs.
    bool hasTimer() const;

private:
    void startTimer(GActivityStatus forStatus, float duration);
    void onTimerOver();
};
