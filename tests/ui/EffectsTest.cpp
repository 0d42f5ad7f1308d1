// Effects on screens: self-recycling particle players, effect sorting above the owning screen, the
// delayed show, the curtain's intro-then-idle and the skeletal track calls.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/SkeletalAnimation.h"
#include "engine/Transform.h"
#include "ui/CurtainWidget.h"
#include "ui/EffectSortLayer.h"
#include "ui/ParticlePlayer.h"
#include "ui/SkeletalAnimHelper.h"
#include "UITestSupport.h"

namespace UITests {
namespace {

using Engine::GameObject;

class Effects : public ScreenTest {};

/// A player on its own object under `parent`, driving a one-shot system (1 s of emission, particles
/// living 0.5 s).
ParticlePlayer* MakePlayer(Engine::Transform* parent, bool pooled) {
    // Nothing is emitted until Play, because playOnAwake is off. The pooled flag decides how the
    // effect ends: a pooled object is reset and survives, any other is destroyed.
    GameObject* go = GameObject::Create("Fx", parent);
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->main.playOnAwake = false;
    auto* player = go->AddComponent<ParticlePlayer>();
    player->MainParticle = ps;
    player->CreatedFromPool = pooled;
    return player;
}

// HardIdle is a hard stop on a player that was never started.
enum class Stop { None, Soft, Hard, HardIdle };

// With Stop::None, stopAt still sets when the first check is made: 0.5 + 0.4 = 0.9 s after Play.
struct RecycleCase {
    const char* label;
    bool pooled;
    Stop stop;
    float stopAt;      // seconds after Play
    bool aliveBefore;  // 0.4 s after the stop
    bool aliveAfter;   // 2 s after Play
};

class Recycling : public Effects, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(Recycling, APlayerEndsWithItsParticles) {
    const RecycleCase& c = GetParam();
    GameObject* holder = GameObject::Create("Holder");
    ParticlePlayer* player = MakePlayer(holder->transform(), c.pooled);
    // The reference can still be asked whether the object lives after it is destroyed, when the
    // raw player pointer must no longer be used.
    Engine::Ref<GameObject> fx = player->gameObject();
    Frame(0.1f);
    if (c.stop != Stop::HardIdle) player->Play();
    float t = 0;
    // The slack absorbs the rounding of repeated 0.1f steps. Without it a sum that lands just
    // short of stopAt would run one frame too many and shift the later checks.
    for (; t + 1e-4f < c.stopAt; t += 0.1f) Frame(0.1f);
    switch (c.stop) {
    case Stop::None: break;
    case Stop::Soft: player->SoftStop(); break;
    case Stop::Hard:
    case Stop::HardIdle: player->HardStop(); break;
    }
    Frames(4, 0.1f);
    t += 0.4f;
    EXPECT_EQ(fx.Alive(), c.aliveBefore) << c.label;
    for (; t + 1e-4f < 2.0f; t += 0.1f) Frame(0.1f);
    ASSERT_EQ(fx.Alive(), c.aliveAfter) << c.label;
    // What follows reads through the player pointer, so it must not be reached once the object is
    // gone. The idle template case also leaves here, alive but not pooled.
    if (!c.pooled || !fx) return;
    // A pooled effect is reset and left for its spawner, active and out of its parent.
    EXPECT_FALSE(player->Acting);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->parent(), nullptr);
    EXPECT_EQ(player->MainParticle->time(), 0.0f);
}

// Played out, emission ends at 1 s and the last particle dies by 1.5 s, so the object is there at
// 0.9 s and gone at 2 s. Soft stopped at 0.3 s, its particles last until 0.8 s, past the check at
// 0.7 s. A hard stop does not wait for them, and on an idle player it ends nothing. The tests are
// named by index because the labels hold spaces and commas, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recycling,
    ::testing::Values(RecycleCase{"template, played out", false, Stop::None, 0.5f, true, false},
                      RecycleCase{"template, soft stop lets the particles live out", false, Stop::Soft, 0.3f, true, false},
                      RecycleCase{"template, hard stop", false, Stop::Hard, 0.3f, false, false},
                      RecycleCase{"template, hard stop while idle", false, Stop::HardIdle, 0.3f, true, true},
                      RecycleCase{"pooled, played out", true, Stop::None, 0.5f, true, true},
                      RecycleCase{"pooled, hard stop", true, Stop::Hard, 0.3f, true, true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Effects, ASoftStoppedTemplatePlayerIsGoneOnlyAfterItsLastParticles) {
    ParticlePlayer* player = MakePlayer(nullptr, false);
    Engine::Ref<GameObject> fx = player->gameObject();
    Frame(0.1f);
    player->Play();
    Frames(3, 0.1f);
    player->SoftStop();
    // The stop comes at 0.3 s and the last particles live until about 0.8 s, so the object must
    // still exist at 0.7 s and be gone at 0.9 s.
    Frames(4, 0.1f);
    EXPECT_TRUE(fx.Alive());
    Frames(2, 0.1f);
    EXPECT_FALSE(fx.Alive());
}

TEST_F(Effects, PlayingWithoutParentKeepsTheWorldPlacement) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->setLocalPosition({100, 20, 0});
    ParticlePlayer* player = MakePlayer(holder->transform(), true);
    player->transform()->setLocalPosition({10, 0, 0});
    // The call both detaches the player and starts it. The world place is 100 + 10 = 110 and 20;
    // keeping the local position instead would drop the effect at 10, 0.
    player->PlayWithoutParent();
    EXPECT_EQ(player->transform()->parent(), nullptr);
    Engine::Vector3 p = player->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 110);
    EXPECT_FLOAT_EQ(p.y, 20);
    EXPECT_TRUE(player->Acting);
    EXPECT_TRUE(player->MainParticle->isEmitting());
}

/// "UI/<name>": a probe screen carrying three effects 5 above it: one with a canvas of its own
/// (and renderers below it), one sorted through a sprite mask, and a bare one whose renderer is
/// left at its template order 7.
void RegisterEffectScreen(const std::string& name) {
    // The name is captured by value because the factory runs later, when a screen is opened, and
    // the parameter is gone by then.
    Engine::Templates::Register("UI/" + name, [name] {
        ScreenTemplate t(name);
        t.root->AddComponent<ProbeUI>();
        auto effect = [&](const char* n) {
            GameObject* go = GameObject::Create(n, t.root->transform());
            auto* layer = go->AddComponent<EffectSortLayer>();
            layer->HightLayer = 5;
            // The layer counts its order from this object's canvas, so a screen at 300 puts its
            // effects at 300 + 5 = 305.
            layer->View = t.root;
            return go;
        };
        GameObject* own = effect("OwnCanvas");
        own->AddComponent<Engine::Canvas>();
        GameObject::Create("Spark", own->transform())->AddComponent<Engine::ParticleSystemRenderer>();
        GameObject* hidden = GameObject::Create("Hidden", own->transform());
        hidden->AddComponent<Engine::ParticleSystemRenderer>();
        // An inactive renderer has to be sorted too, or it would appear at a stale order once it
        // is switched on.
        hidden->SetActive(false);
        GameObject* bare = effect("Bare");
        GameObject::Create("Loose", bare->transform())->AddComponent<Engine::ParticleSystemRenderer>()->sortingOrder = 7;
        GameObject* masked = effect("Masked");
        // The mask has to be assigned to the layer; the bare effect, with neither a canvas nor a
        // mask, is left alone.
        masked->GetComponent<EffectSortLayer>()->SpriteMask = masked->AddComponent<Engine::SpriteMask>();
        return t.root;
    });
}

TEST_F(Effects, AnEffectDrawsAboveItsScreenAndFollowsTheRenumbering) {
    RegisterProbe("Below");
    RegisterEffectScreen("WithFx");
    OpenScreen("Below");
    Orvane::UI::BaseUI* top = OpenScreen("WithFx");
    ASSERT_NE(top, nullptr);
    GameObject* root = top->gameObject();
    // Reads the orders afresh on each call, as spark, hidden, loose, own canvas, mask. The canvas
    // must also override sorting and the mask use its custom range, not just carry the right
    // number.
    auto orders = [&] {
        std::vector<int> out;
        for (const char* path : {"OwnCanvas/Spark", "OwnCanvas/Hidden", "Bare/Loose"})
            out.push_back(TestSupport::Widget<Engine::Renderer>(root, path)->sortingOrder);
        Engine::Canvas* own = TestSupport::Widget<Engine::Canvas>(root, "OwnCanvas");
        EXPECT_TRUE(own->overrideSorting());
        out.push_back(own->sortingOrder());
        auto* mask = TestSupport::Widget<Engine::SpriteMask>(root, "Masked");
        EXPECT_TRUE(mask->isCustomRangeActive);
        out.push_back(mask->frontSortingOrder);
        return out;
    };
    Frame();
    // The second screen on the stack sits at 300. The exact numbers below rest on this, so the
    // test stops here if it differs.
    ASSERT_EQ(root->GetComponent<Engine::Canvas>()->sortingOrder(), 300);
    EXPECT_EQ(orders(), (std::vector<int>{305, 305, 7, 305, 305}));
    // One frame is enough for the close to take the lower screen off the stack. The remaining
    // screen moves down to 200 and its effects must follow to 205, while the loose renderer stays
    // at 7.
    Engine::Task<void> closing = manager->GetUIByName("Below")->Close();
    Frame();
    EXPECT_EQ(manager->GetStackUINames(), (std::vector<std::string>{"WithFx"}));
    EXPECT_EQ(orders(), (std::vector<int>{205, 205, 7, 205, 205}));
}

TEST_F(Effects, ADelayedEffectShowsAfterItsDelayOfGameTime) {
    GameObject* go = GameObject::Create("Late");
    auto* layer = go->AddComponent<EffectSortLayer>();
    // The layer switches its own object off for the delay, so the countdown has to go on while
    // that object is inactive.
    layer->DailyTime = 1.5f;
    Frame(0.1f);
    EXPECT_FALSE(go->activeSelf());
    Frames(13, 0.1f);  // 1.4 s since its start
    EXPECT_FALSE(go->activeSelf());
    // Two more steps bring the time to 1.6 s, past the delay of 1.5 s.
    Frames(2, 0.1f);
    EXPECT_TRUE(go->activeSelf());
}

// The intro lasts 1 s and the idle 2 s, neither with events; the frame counts in the curtain tests
// are chosen against these lengths.
std::shared_ptr<Engine::SkeletonData> CurtainData() {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->animations = {{"start", 1.0f, {}}, {"idle", 2.0f, {}}};
    return data;
}

struct CurtainFixture {
    GameObject* go = nullptr;
    Engine::SkeletalAnimation* spine = nullptr;
    CurtainWidget* curtain = nullptr;
    std::vector<std::string> started;  // animations in the order they started, with their loop flag
};

// The curtain comes back inactive and fully wired, so each test decides when the first enable
// happens.
std::unique_ptr<CurtainFixture> MakeCurtain(bool autoPlay) {
    auto f = std::make_unique<CurtainFixture>();
    f->go = GameObject::Create("Curtain");
    f->go->SetActive(false);
    f->spine = f->go->AddComponent<Engine::SkeletalAnimation>();
    f->spine->SetData(CurtainData());
    f->curtain = f->go->AddComponent<CurtainWidget>();
    f->curtain->spine = f->spine;
    f->curtain->isAutoPlay = autoPlay;
    // The fixture lives on the heap, so this pointer into it stays valid when the unique_ptr is
    // handed to the caller. A looping animation is logged with a trailing "~".
    auto* log = &f->started;
    f->spine->AnimationState()->onStart.AddListener(
        [log](const Engine::TrackEntry& e) { log->push_back(e.animationName + (e.loop ? "~" : "")); }, nullptr);
    return f;
}

TEST_F(Effects, ACurtainPlaysItsIntroOnceThenLoopsIdleOnEveryEnable) {
    auto f = MakeCurtain(true);
    f->go->SetActive(true);
    EXPECT_TRUE(f->started.empty());  // waits for the end of the frame
    Frame(0.1f);
    EXPECT_EQ(f->started, (std::vector<std::string>{"start"}));
    Frames(3, 0.1f);
    // Enabled again halfway through the intro: it starts over and still switches once.
    f->go->SetActive(false);
    f->go->SetActive(true);
    // 30 * 0.2 = 6 s covers the 1 s intro and more than two rounds of the 2 s idle. Looping starts
    // no new entry, so "idle~" is logged once per enable.
    Frames(30, 0.2f);  // the intro ends, then idle loops a few times
    EXPECT_EQ(f->started, (std::vector<std::string>{"start", "start", "idle~"}));
    f->go->SetActive(false);
    f->go->SetActive(true);
    Frames(30, 0.2f);
    EXPECT_EQ(f->started, (std::vector<std::string>{"start", "start", "idle~", "start", "idle~"}));
    // The curtain must take its completion listener off again; one left behind at each enable
    // would pile up and switch to idle more than once.
    EXPECT_EQ(f->spine->AnimationState()->onComplete.listenerCount(), 0u);
}

TEST_F(Effects, ACurtainWithoutAutoPlayGoesStraightToIdle) {
    auto f = MakeCurtain(false);
    f->go->SetActive(true);
    Frames(30, 0.2f);
    EXPECT_EQ(f->started, (std::vector<std::string>{"idle~"}));
}

TEST_F(Effects, SkeletalTrackCallsToleratesAMissingGraphicAndMixOut) {
    // Both a null graphic and, further down, one that has no skeleton data yet must be accepted
    // without a crash.
    SkeletalAnimHelper::PlayAnim(nullptr, 0, "idle", true);
    SkeletalAnimHelper::StopAnim(nullptr, 0, 0.2f);
    auto* spine = GameObject::Create("Spine")->AddComponent<Engine::SkeletalAnimation>();
    SkeletalAnimHelper::PlayAnim(spine, 0, "idle", true);  // no data yet
    spine->SetData(CurtainData());
    SkeletalAnimHelper::PlayAnim(spine, 1, "idle", true);
    const Engine::TrackEntry* entry = spine->AnimationState()->GetCurrent(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "idle");
    EXPECT_TRUE(entry->loop);
    // Stopping puts an empty entry on the track that blends the pose out over 0.2 s, so the entry
    // has to be fetched again. After 0.3 s the blend is over and the track is clear.
    SkeletalAnimHelper::StopAnim(spine, 1, 0.2f);
    entry = spine->AnimationState()->GetCurrent(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEmpty());
    EXPECT_FLOAT_EQ(entry->mixDuration, 0.2f);
    Frames(3, 0.1f);
    EXPECT_EQ(spine->AnimationState()->GetCurrent(1), nullptr);
}

TEST_F(Effects, SkeletonDescriptionsAreReadOrRefusedWithTheirFault) {
    auto data = SkeletalAnimHelper::ParseData(
        R"({"skins": ["default", "red"], "animations": [{"name": "start", "duration": 2,
            "events": [{"time": 0.8, "name": "open"}]}, {"name": "idle", "duration": 1}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->skins, (std::vector<std::string>{"default", "red"}));
    ASSERT_EQ(data->animations.size(), 2u);
    EXPECT_FLOAT_EQ(data->animations[0].duration, 2);
    // Events are kept as pairs of time and name, and an animation that lists none, like "idle",
    // gets an empty list rather than an error.
    EXPECT_EQ(data->animations[0].events, (std::vector<std::pair<float, std::string>>{{0.8f, "open"}}));
    EXPECT_TRUE(data->animations[1].events.empty());

    // Each text is paired with a piece of the message it must cause. A duration of 0 and one given
    // as a string are refused alike. An event at 2 s in a 1 s animation gets the same message as
    // an event with no name.
    const std::pair<const char*, const char*> damaged[] = {
        {"not JSON", "not a JSON object"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"animations": []})", "no skins"},
        {R"({"skins": [], "animations": []})", "no skins"},
        {R"({"skins": ["default", 3], "animations": []})", "a skin without a name"},
        {R"({"skins": ["default"]})", "no animations"},
        {R"({"skins": ["default"], "animations": [{"duration": 1}]})", "an animation without a name"},
        {R"({"skins": ["default"], "animations": [{"name": "a", "duration": 0}]})", "no positive duration"},
        {R"({"skins": ["default"], "animations": [{"name": "a", "duration": "2"}]})", "no positive duration"},
        {R"({"skins": ["default"], "animations": [{"name": "a", "duration": 1, "events": {}}]})", "events not a list"},
        {R"({"skins": ["default"], "animations": [{"name": "a", "duration": 1, "events": [{"time": 2, "name": "e"}]}]})",
         "an event without a time in it"},
        {R"({"skins": ["default"], "animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})",
         "an event without a time in it"},
    };
    for (auto [text, fault] : damaged) {
        SCOPED_TRACE(text);
        // The message has to be read, so the exception is caught by hand. Reaching the line after
        // the call means the damaged text was accepted.
        try {
            SkeletalAnimHelper::ParseData(text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
    // Unlike a damaged text, a skeleton that cannot be found gives null and no exception, so
    // callers have to check for it.
    EXPECT_EQ(SkeletalAnimHelper::LoadData("Spine/no_such_skeleton"), nullptr);
}

} // namespace
} // namespace UITests
