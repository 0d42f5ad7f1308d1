#include "engine/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int64_t> g_nextId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(g_nextId++), life_(std::make_shared<char>(0)) {
    flows_.object = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

// An object freed without being destroyed (one that never joined the scene) still ends its flows.
Object::~Object() { detail::CancelOwnedFlows(flows_); }

void Object::ExpireLifeToken() {
    detail::CancelOwnedFlows(flows_);
    life_.reset();
}

} // namespace Engine
