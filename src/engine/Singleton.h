// Lazily created singletons that a test (or the in-process restart) can reset to a clean world.
#pragma once
#include <functional>
#include <memory>

namespace Engine {

class Singletons {
public:
    /// Registers a reset function; it runs on every ResetAll, in reverse order of registration.
    static void Register(std::function<void()> reset);
    /// Runs every reset function. A destructor that creates (or registers) another singleton makes it
    /// run again, until a round creates nothing.
    static void ResetAll();
    /// Counts a singleton's creation (ResetAll's rounds look at it).
    static void NoteCreated();
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            static bool registered = (Singletons::Register([] { instance_.reset(); }), true);
            (void)registered;
            instance_.reset(new T());
            Singletons::NoteCreated();
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    static void ResetInstance() { instance_.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

} // namespace Engine
