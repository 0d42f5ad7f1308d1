// The event bus: handler identity, order, per-send snapshots, lazy entry removal and errors.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/event/YarvEventManager.h"
#include "core/event/YarvEventName.h"
#include "support/EngineTest.h"

using Orvane::EventManager::YarvEventHandle;
using Orvane::EventManager::YarvEventManager;

namespace {

// Handlers append to this list as they run, so one comparison of the whole vector checks who ran,
// how often and in what order. It is shared by the whole test file, which is why SetUp empties it
// and tests clear it between sends.
std::vector<std::string> g_calls;

struct Payload : BaseEventParams {
    int value = 0;
};

// A receiver whose handler logs its id. The handles hold its address, so a Listener has to outlive
// the sends that reach it; the tests keep theirs as locals for the whole body.
struct Listener {
    std::string id;
    explicit Listener(std::string name) : id(std::move(name)) {}
    void On(BaseEventParams* p) {
        auto* payload = dynamic_cast<Payload*>(p);
        // The suffix tells three inputs apart: the value of a Payload, ":?" for parameters of
        // another type and ":none" for a null pointer. Id "a" with value 7 logs "a:7".
        g_calls.push_back(id + (payload ? ":" + std::to_string(payload->value) : p ? ":?" : ":none"));
    }
    void Other(BaseEventParams*) { g_calls.push_back(id + ".Other"); }
    // Makes a new handle on each call. Unregistering with one still finds the registration,
    // because handles compare by receiver and method and not by which handle object was passed.
    YarvEventHandle Handle() { return YarvEventHandle(this, &Listener::On); }
};

class YarvEventManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    // Reached at each use: the fixture's set-up resets every singleton.
    static YarvEventManager& Bus() { return YarvEventManager::Instance(); }
    // Looks into the map itself, since a name with an empty list and a name without an entry look
    // the same to a sender.
    bool HasEntry(const std::string& name) { return Bus().EventCallback().count(name) == 1; }
};

TEST_F(YarvEventManagerTest, HandlersRunInRegistrationOrderAndUnregisterRemovesTheLastOne) {
    Listener a("a"), b("b");
    Bus().RegisterEventMessage("Go", a.Handle());
    Bus().RegisterEventMessage("Go", b.Handle());
    // Registering an equal handler again is not merged with the first: the list is now a, b, a,
    // and one send runs a twice.
    Bus().RegisterEventMessage("Go", YarvEventHandle(&a, &Listener::On));
    Payload payload;
    payload.value = 7;
    Bus().SendEventMessage("Go", &payload);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7", "b:7", "a:7"}));

    g_calls.clear();
    // This handle equals two of the three registrations, and one call removes one of them. From a,
    // b, a the last goes and leaves a, b; taking the first would leave b, a and fail the order
    // check below.
    Bus().UnRegisterEventMessage("Go", YarvEventHandle(&a, &Listener::On));
    Bus().SendEventMessage("Go");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none", "b:none"})) << "the last registration goes first";

    // Another method of the same receiver, or the same method of another receiver, is another handler.
    g_calls.clear();
    Bus().UnRegisterEventMessage("Go", YarvEventHandle(&a, &Listener::Other));
    // Carries the same id as a but has another address, so a comparison by content instead of by
    // receiver would wrongly drop a's registration.
    Listener a2("a");
    Bus().UnRegisterEventMessage("Go", a2.Handle());
    Bus().UnRegisterEventMessage("Elsewhere", a.Handle());
    Bus().SendEventMessage("Go");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none", "b:none"}));
    EXPECT_FALSE(HasEntry("Elsewhere"));
}

TEST_F(YarvEventManagerTest, AHandlerIsKnownByItsObjectWhateverThePointerTypeItCameThrough) {
    struct Screen : Listener {
        Screen() : Listener("screen") {}
    };
    Screen screen;
    Bus().RegisterEventMessage("Go", YarvEventHandle(&screen, &Listener::On));
    Listener* asBase = &screen;
    // Both handles are built from the same object, once through a base pointer and once through a
    // derived one. They must be equal, or code in a base class could not unregister what a derived
    // class registered.
    EXPECT_TRUE(YarvEventHandle(asBase, &Listener::On) == YarvEventHandle(&screen, &Listener::On));
    Bus().UnRegisterEventMessage("Go", YarvEventHandle(asBase, &Listener::On));
    Bus().SendEventMessage("Go");
    EXPECT_TRUE(g_calls.empty()) << "the registration made through the derived class is gone";
}

TEST_F(YarvEventManagerTest, LambdaHandlersAreKnownByOwnerAndExpression) {
    int owner1 = 0, owner2 = 0;
    // Each call evaluates the same lambda expression, so the closures share one type and the
    // handles differ only by owner. The lambda written out in the comparison further down has a
    // type of its own, even though its owner and signature match.
    auto make = [](const void* owner) {
        return YarvEventHandle(owner, [](BaseEventParams*) { g_calls.push_back("lambda"); });
    };
    Bus().RegisterEventMessage("Go", make(&owner1));
    Bus().RegisterEventMessage("Go", make(&owner2));
    EXPECT_TRUE(make(&owner1) == make(&owner1));
    EXPECT_FALSE(make(&owner1) == make(&owner2));
    EXPECT_FALSE(make(&owner1) == YarvEventHandle(&owner1, [](BaseEventParams*) {})) << "another expression";
    Bus().UnRegisterEventMessage("Go", make(&owner1));
    Bus().SendEventMessage("Go");
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(YarvEventManagerTest, EmptyEntriesAreRemovedLazily) {
    Listener a("a");
    Bus().SendEventMessage("Never");
    EXPECT_TRUE(Bus().EventCallback().empty()) << "a send creates no entry";

    Bus().RegisterEventMessage("Go", a.Handle());
    Bus().UnRegisterEventMessage("Go", a.Handle());
    EXPECT_TRUE(HasEntry("Go")) << "the entry stays when its list empties";
    Bus().SendEventMessage("Go");
    EXPECT_FALSE(HasEntry("Go"));
    EXPECT_TRUE(g_calls.empty());

    Bus().RegisterEventMessage("Go", a.Handle());
    Bus().UnRegisterEventMessage("Go", a.Handle());
    // The first unregister empties the list and leaves the entry; this second one finds the list
    // empty and erases the entry, with no send in between.
    Bus().UnRegisterEventMessage("Go", a.Handle());
    EXPECT_FALSE(HasEntry("Go")) << "an unregister on an empty entry removes it";

    // A default-made handle creates the entry without putting a handler in it, so the next send
    // treats it like any emptied list and erases it.
    Bus().RegisterEventMessage("Absent", YarvEventHandle());
    EXPECT_TRUE(HasEntry("Absent"));
    Bus().SendEventMessage("Absent");
    EXPECT_FALSE(HasEntry("Absent"));

    Bus().RegisterEventMessage("Go", a.Handle());
    Bus().RegisterEventMessage("Go", YarvEventHandle());
    Bus().SendEventMessage("Go");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none"})) << "an absent handler adds nothing";
}

TEST_F(YarvEventManagerTest, ChangesDuringASendTakeEffectFromTheNextSend) {
    Listener late("late"), added("added"), after("after");
    int changer = 0;
    int sends = 0;
    Bus().RegisterEventMessage("Go", YarvEventHandle(&changer, [&](BaseEventParams*) {
        g_calls.push_back("changer");
        // The counter limits the changes to the first send. Without it the second send would
        // register added once more.
        if (sends++ == 0) {
            Bus().UnRegisterEventMessage("Go", late.Handle());
            Bus().RegisterEventMessage("Go", added.Handle());
        }
    }));
    Bus().RegisterEventMessage("Go", late.Handle());
    Bus().SendEventMessage("Go");
    // late still runs although it was unregistered before its turn, and added does not run yet:
    // the send works through the handlers listed when it began.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"changer", "late:none"}));
    g_calls.clear();
    Bus().SendEventMessage("Go");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"changer", "added:none"}));

    // Clearing the bus from a handler lets the rest of that send run.
    Bus().UnRegisterAllEventMessage();
    g_calls.clear();
    Bus().RegisterEventMessage("Go", YarvEventHandle(&changer, [&](BaseEventParams*) { Bus().UnRegisterAllEventMessage(); }));
    Bus().RegisterEventMessage("Go", after.Handle());
    Bus().SendEventMessage("Go");
    Bus().SendEventMessage("Go");
    // The first send clears the bus in its first handler and still reaches after; the second finds
    // nothing registered. That makes one entry from two sends.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"after:none"}));
}

TEST_F(YarvEventManagerTest, AThrowingHandlerStopsTheSendAndTheSenderGetsTheError) {
    Listener before("before"), later("later");
    int thrower = 0;
    Bus().RegisterEventMessage("Go", before.Handle());
    // Sits between the two listeners, so the log shows that handlers ahead of the error ran and
    // those behind it did not.
    Bus().RegisterEventMessage("Go", YarvEventHandle(&thrower, [](BaseEventParams*) { throw std::runtime_error("boom"); }));
    Bus().RegisterEventMessage("Go", later.Handle());
    EXPECT_THROW(
        {
            try {
                // The inner try checks the message and rethrows, because EXPECT_THROW looks at the
                // type alone and needs the exception to leave the block.
                Bus().SendEventMessage("Go");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "boom");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before:none"}));
    EXPECT_EQ(Bus().EventCallback().at("Go").size(), 3u) << "the bus keeps its handlers";
}

TEST_F(YarvEventManagerTest, UnregisterAllSilencesEveryName) {
    Listener a("a");
    Bus().RegisterEventMessage("Go", a.Handle());
    Bus().RegisterEventMessage(Orvane::EventManager::YarvEventName::FinishCloseUI, a.Handle());
    Bus().UnRegisterAllEventMessage();
    Bus().SendEventMessage("Go");
    // Registered through the constant and sent by its text, then the other way round below, which
    // shows that both spell the same key.
    Bus().SendEventMessage("finishCloseUI");
    EXPECT_TRUE(g_calls.empty());
    Bus().RegisterEventMessage("finishCloseUI", a.Handle());
    Bus().SendEventMessage(Orvane::EventManager::YarvEventName::FinishCloseUI);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:none"}));
    Bus().SendEventMessage("FinishCloseUI");
    EXPECT_EQ(g_calls.size(), 1u) << "names are case-sensitive";
}

} // namespace
