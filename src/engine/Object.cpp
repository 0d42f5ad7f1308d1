#include "engine/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int64_t> g_nextId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(g_nextId++), life_(std::make_shared<char>(0)) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() = default;

} // namespace Engine
