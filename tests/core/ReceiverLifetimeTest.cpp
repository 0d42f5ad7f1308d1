// Handlers on the buses and on engine events are dropped once their receiver is destroyed.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/track/TrackEventMng.h"
#include "core/event/YarvEventManager.h"
#include "engine/EngineLoop.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

using namespace Orvane;

namespace {

class ReceiverLifetimeTest : public TestSupport::EngineTest {};

// A receiver that reports to a counter outside itself, so the count can still be read once the
// screen is gone. The event stays null except in the case that adds its listener from Start.
struct Screen : Engine::Component {
    int* calls = nullptr;
    Engine::Event<>* event = nullptr;
    void OnSignal(BaseEventParams*) { ++*calls; }
    void OnRecord(const Track::TrackEvent&) { ++*calls; }
    // Registered from a callback and never removed: the screen "forgets" to unregister.
    void Start() override {
        // No owner is passed along with this lambda, unlike the bus handlers, which name the
        // screen when they are registered.
        if (event) event->AddListener([this] { ++*calls; });
    }
};

TEST_F(ReceiverLifetimeTest, AForgottenHandlerIsNeverCalledAfterItsReceiverIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Screen*)> subscribe;
        std::function<void()> send;
    };
    // Lives through all the cases, as the last one captures it by reference and its listener count
    // is read at the end.
    Engine::Event<> clicked;
    std::vector<Case> cases{
        {"event bus, method",
         [](Screen* s) {
             EventManager::YarvEventManager::Instance().RegisterEventMessage(
                 "Go", EventManager::YarvEventHandle(s, &Screen::OnSignal));
         },
         [] { EventManager::YarvEventManager::Instance().SendEventMessage("Go"); }},
        {"event bus, lambda owned by the screen",
         [](Screen* s) {
             EventManager::YarvEventManager::Instance().RegisterEventMessage(
                 "Go", EventManager::YarvEventHandle(s, [s](BaseEventParams*) { ++*s->calls; }));
         },
         [] { EventManager::YarvEventManager::Instance().SendEventMessage("Go"); }},
        {"tracking bus",
         [](Screen* s) {
             Track::TrackEventMng::Instance().AddEventListener("AppOpen", Track::TrackEventListener(s, &Screen::OnRecord));
         },
         [] { Track::TrackEventMng::Instance().DispatchEvent(Track::TrackEvent("AppOpen")); }},
        {"engine event, listener added in Start", [&](Screen* s) { s->event = &clicked; }, [&] { clicked.Invoke(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::EngineLoop::Reset();
        // A new counter for each case; the screen gets its address before anything is sent,
        // because the handlers write through the pointer.
        int calls = 0;
        auto* go = Engine::GameObject::Create("Screen");
        auto* screen = go->AddComponent<Screen>();
        screen->calls = &calls;
        c.subscribe(screen);
        // Runs Start, where the last case adds its listener. Without this frame the first send
        // would reach nobody there.
        Frame();
        c.send();
        // Proves that the handler was connected at all; otherwise the check after the destruction
        // would pass for one that never worked.
        EXPECT_EQ(calls, 1);
        // Destroyed at once, with no frame before the next send that could do the clean-up.
        Engine::DestroyImmediate(go);
        c.send();
        EXPECT_EQ(calls, 1) << "the dead receiver is not called";
    }
    // The dead listener has been taken off the list and is not merely skipped.
    EXPECT_EQ(clicked.listenerCount(), 0u);
}

} // namespace
