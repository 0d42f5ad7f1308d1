// A callable bound to a receiver and one of its methods, equal to any other bound to the same pair.
//
// Both buses find a registration to remove by this equality, so a caller removes a handler by
// building a new one for the same receiver and method:
//
//     bus.RegisterEventMessage(name, YarvEventHandle(this, &HomePage::OnStatusChange));
//     bus.UnRegisterEventMessage(name, YarvEventHandle(this, &HomePage::OnStatusChange));
//
// A lambda can stand for the method: its identity is the owner pointer given with it and the
// lambda's own type (each lambda expression in the source has one), so the same expression with
// the same owner is the same handler. The buses keep no ownership of receivers. A receiver (or
// owner) that is an engine object is tracked: once it is destroyed the handler is dead, is never
// called again and the buses drop it, so a screen that forgets to unregister is not called after.
#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace Orvane {

template <class Arg>
class BoundHandler {
public:
    /// The absent handler.
    BoundHandler() = default;

    /// `method` of `receiver`.
    template <class R, class M>
        requires std::is_member_function_pointer_v<M> && std::invocable<M, R*, Arg>
    BoundHandler(R* receiver, M method) : impl_(std::make_shared<Method<R, M>>(receiver, method)) {
        Track(receiver);
    }

    /// A lambda or function object standing for a method of `owner`.
    template <class O, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>) && std::invocable<std::decay_t<F>&, Arg>
    BoundHandler(const O* owner, F&& function)
        : impl_(std::make_shared<Function<std::decay_t<F>>>(static_cast<const void*>(owner), std::forward<F>(function))) {
        Track(owner);
    }
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>) && std::invocable<std::decay_t<F>&, Arg>
    BoundHandler(std::nullptr_t, F&& function)
        : impl_(std::make_shared<Function<std::decay_t<F>>>(nullptr, std::forward<F>(function))) {}

    explicit operator bool() const { return impl_ != nullptr; }
    /// False once its engine-object receiver is destroyed.
    bool Alive() const { return impl_ && (!tracked_ || !token_.expired()); }

    /// Calls the method; a dead handler does nothing.
    void operator()(Arg arg) const {
        if (!impl_) throw std::bad_function_call();
        if (!Alive()) return;
        impl_->Call(arg);
    }

    /// Same receiver and same method (both absent counts as equal).
    bool operator==(const BoundHandler& other) const {
        if (!impl_ || !other.impl_) return impl_ == other.impl_;
        return impl_->Same(*other.impl_);
    }

private:
    struct Impl {
        virtual ~Impl() = default;
        virtual void Call(Arg arg) const = 0;
        virtual bool Same(const Impl& other) const = 0;
    };

    // Identity is the receiver's address and the method, not the pointer type the receiver came
    // through: a handler registered from a derived class is removed by one built in its base.
    template <class M>
    struct MethodOf : Impl {
        MethodOf(const void* r, M m) : receiverAddress(r), method(m) {}
        bool Same(const Impl& other) const override {
            auto* o = dynamic_cast<const MethodOf*>(&other);
            return o && o->receiverAddress == receiverAddress && o->method == method;
        }
        const void* receiverAddress;
        M method;
    };

    template <class R, class M>
    struct Method final : MethodOf<M> {
        Method(R* r, M m) : MethodOf<M>(static_cast<const void*>(r), m), receiver(r) {}
        void Call(Arg arg) const override { std::invoke(this->method, receiver, arg); }
        R* receiver;
    };

    template <class F>
    struct Function final : Impl {
        template <class G>
        Function(const void* o, G&& f) : owner(o), function(std::forward<G>(f)) {}
        void Call(Arg arg) const override { std::invoke(function, arg); }
        bool Same(const Impl& other) const override {
            auto* o = dynamic_cast<const Function*>(&other);
            return o && o->owner == owner;
        }
        const void* owner;
        mutable F function;
    };

    template <class R>
    void Track(const R* receiver) {
        if constexpr (std::is_base_of_v<Engine::Object, R>) {
            if (receiver) {
                token_ = receiver->LifeToken();
                tracked_ = true;
            }
        }
    }

    // Shared and immutable, so that a copy of a whole list (one per send) costs no allocation per handler.
    std::shared_ptr<const Impl> impl_;
    std::weak_ptr<const void> token_;
    bool tracked_ = false;
};

} // namespace Orvane
