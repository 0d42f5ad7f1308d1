// The base of scene objects and components: a name, an id and a lifetime token for "was destroyed" checks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Scheduler.h"

namespace Engine {

class Object {
public:
    explicit Object(std::string name = {});
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int64_t GetInstanceID() const { return id_; }

    /// A weak token that expires when this object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return life_; }
    /// The flows this object owns (see Task.h).
    detail::FlowOwner& flowOwner() const { return flows_; }

protected:
    /// Marks the object destroyed: its flows are cancelled now, while it still exists, then its token expires.
    void ExpireLifeToken();

private:
    std::string name_;
    int64_t id_;
    std::shared_ptr<const void> life_;
    mutable detail::FlowOwner flows_;
};

/// A non-owning reference that knows whether its object still exists.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ptr_(object), token_(object ? object->LifeToken() : std::weak_ptr<const void>{}) {}
    T* get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return Alive(); }
    bool Alive() const { return ptr_ && !token_.expired(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

} // namespace Engine
