/*
 * Drives state animations, particle systems and skeletal tracks with frames of chosen length and
 * checks what they report and when. The first two tests put a log component on the same game
 * object as the component under test and read the receiver calls from it; the skeletal test
 * listens on its animation state instead. Time moves through Frame and Frames, and later checks
 * build on the state that earlier frames left, so the order of the steps matters.
 */
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AnimationTest : public TestSupport::EngineTest {};

// Keeps the state, function and integer argument of an event in one string, so comparing logs also
// proves which state fired. An event added without an argument is logged with 0, as in
// "Idle:Tick:0".
struct EventLog : Cloneable<EventLog>, AnimationEventReceiver, ParticleSystemStoppedReceiver {
    std::vector<std::string> seen;
    int stopped = 0;
    void OnAnimationEvent(const AnimationEvent& e) override {
        seen.push_back(e.stateName + ":" + e.functionName + ":" + std::to_string(e.intParameter));
    }
    void OnParticleSystemStopped() override { ++stopped; }
};

TEST_F(AnimationTest, AnimationEventsFireAsTheStatePassesThemAndOnEveryLoop) {
    GameObject* go = GameObject::Create("Anim");
    auto* log = go->AddComponent<EventLog>();
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Win", 1);
    ASSERT_TRUE(animator->AddEvent("Win", {0, "Start", 1}));
    // A state is found by its plain name or with the layer in front, so this event lands in the
    // same Win as its neighbours.
    ASSERT_TRUE(animator->AddEvent("Base Layer.Win", {0.5f, "SetCountDownText", 3}));
    ASSERT_TRUE(animator->AddEvent("Win", {1, "OnAnimationCompleted"}));
    ASSERT_TRUE(animator->AddEvent("Idle", {0.25f, "Tick"}));
    EXPECT_FALSE(animator->AddEvent("Nope", {0, "x"}));

    Frames(3, 0.5f); // Idle: 0.25, 1.25
    EXPECT_EQ(log->seen, (std::vector<std::string>{"Idle:Tick:0", "Idle:Tick:0"}));
    log->seen.clear();
    animator->Play(Animator::StringToHash("Base Layer.Win"), 0, 0);
    // Win has run from 0 to 0.4: the event at 0 counts as passed, the one at 0.5 does not.
    Frame(0.4f);
    EXPECT_EQ(log->seen, std::vector<std::string>{"Win:Start:1"});
    // These frames end at 0.8, 1.2 and 1.6, so 0.5 is passed in the first and 1 in the second. The
    // last shows that a state that does not loop fires nothing more and holds its normalised time
    // at 1.
    Frame(0.4f);
    Frame(0.4f);
    Frame(0.4f);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"Win:Start:1", "Win:SetCountDownText:3", "Win:OnAnimationCompleted:0"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    EXPECT_EQ(animator->PlayHistory(), std::vector<std::string>{"Win"});
}

TEST_F(AnimationTest, ParticlesPlayOutAfterStoppingThenReportStopped) {
    GameObject* go = GameObject::Create("Lightning");
    auto* log = go->AddComponent<EventLog>();
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 1;
    ps->main.loop = false;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleSystem::StopAction::Callback;
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    // Emission lasts until 1 and a particle lives for 0.5, so the system ends at 1.5. The frames
    // reach 0.6, 1.2 and 1.8: emitting, living on, done.
    Frame(0.6f);
    EXPECT_TRUE(ps->isEmitting());
    Frame(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "the last particles live on";
    Frame(0.6f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(log->stopped, 1);

    // Stop while emitting: particles play out; the simulation speed scales the time.
    ps->main.loop = true;
    ps->main.simulationSpeed = 2;
    ps->Play();
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    // At speed 2 this is 0.4 of simulated time, short of the 0.5 lifetime; the next 0.1 brings it
    // to 0.6.
    Frame(0.2f);
    EXPECT_TRUE(ps->isPlaying());
    Frame(0.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(log->stopped, 2);

    GameObject* child = GameObject::Create("Spark", go->transform());
    auto* sub = child->AddComponent<ParticleSystem>();
    sub->main.playOnAwake = false;
    ps->Play();
    EXPECT_TRUE(sub->isPlaying()) << "children play with their parent";
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sub->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
    ps->main.stopAction = ParticleSystem::StopAction::Destroy;
    ps->Play(false);
    ps->setTime(0);
    ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    // The lookup comes after a frame, so that the destruction can take effect.
    Frame();
    EXPECT_EQ(GameObject::Find("Lightning"), nullptr);
}

TEST_F(AnimationTest, SkeletalTracksReportEventsCompletionsAndSkins) {
    auto data = std::make_shared<SkeletonData>();
    data->skins = {"default", "red", "green"};
    data->animations = {{"start", 1.0f, {{0.6f, "spineBoxOpen"}}}, {"idle", 0.5f, {}}};
    auto* anim = GameObject::Create("Curtain")->AddComponent<SkeletalAnimation>();
    anim->SetData(data);
    ASSERT_TRUE(anim->valid());
    EXPECT_TRUE(anim->skeleton()->SetSkin("red"));
    EXPECT_FALSE(anim->skeleton()->SetSkin("blue"));
    EXPECT_EQ(anim->skeleton()->skinName(), "red");

    auto* state = anim->AnimationState();
    std::vector<std::string> log;
    state->onEvent.AddListener([&](const TrackEntry& e, const std::string& name) { log.push_back(e.animationName + ":" + name); });
    // Remove then add: one registration whatever happened before.
    ListenerId id = state->onComplete.AddListener([](const TrackEntry&) {});
    state->onComplete.RemoveListener(id);
    state->onComplete.AddListener([&](const TrackEntry& e) {
        log.push_back("complete:" + e.animationName);
        // The condition keeps idle's own completions from setting the animation again.
        if (e.animationName == "start") state->SetAnimation(0, "idle", true);
    });
    EXPECT_EQ(state->SetAnimation(0, "missing", false), nullptr);
    ASSERT_NE(state->SetAnimation(0, "start", false), nullptr);
    Frames(4, 0.3f); // 1.2 s: event at 0.6, completion at 1.0, then idle
    EXPECT_EQ(log, (std::vector<std::string>{"start:spineBoxOpen", "complete:start"}));
    EXPECT_EQ(state->GetCurrent(0)->animationName, "idle");
    // These 0.6 s are longer than idle's 0.5, so a loop ends within them.
    Frames(2, 0.3f);
    EXPECT_EQ(log.back(), "complete:idle") << "a looping animation completes every loop";
    // The empty entry is current at first and gone once its 0.2 s have passed, which the 0.3 s
    // frame covers.
    state->SetEmptyAnimation(0, 0.2f);
    EXPECT_TRUE(state->GetCurrent(0)->isEmpty());
    Frame(0.3f);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

} // namespace
