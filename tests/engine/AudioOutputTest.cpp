// Audio sources hand what they are asked to the installed output (the desktop mixer), so that it
// never plays a source that stopped, paused or no longer exists.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Application.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Turns the calls it receives into strings, in order, so that a test can compare the whole
// sequence. The clip's name is read without a check, so a source needs a clip before it is played.
class RecordingOutput : public AudioOutput {
public:
    std::vector<std::string> calls;
    void Play(AudioSource& s) override { calls.push_back("Play:" + s.clip->name); }
    void Stop(AudioSource& s) override { calls.push_back("Stop:" + s.clip->name); }
    void Pause(AudioSource& s) override { calls.push_back("Pause:" + s.clip->name); }
    void UnPause(AudioSource& s) override { calls.push_back("UnPause:" + s.clip->name); }
    void Update(AudioSource& s) override { calls.push_back(std::string("Update:") + (s.mute ? "muted" : "loud")); }
};

class AudioOutputTest : public TestSupport::EngineTest {
protected:
    // The output goes in after the base set-up and comes out before the base tear-down. It is a
    // member of this fixture, so the engine must have let go of it before the fixture is
    // destroyed.
    void SetUp() override {
        EngineTest::SetUp();
        AudioOutput::Set(&output);
    }
    void TearDown() override {
        AudioOutput::Set(nullptr);
        EngineTest::TearDown();
    }
    AudioSource* Source(float length, bool loop = false) {
        auto* s = GameObject::Create("Sound")->AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>(AudioClip{"coin", length, "Audio/Sound/coin"});
        s->loop = loop;
        return s;
    }
    RecordingOutput output;
};

TEST_F(AudioOutputTest, SourcesForwardOnlyTheChangesThatMatter) {
    AudioSource* s = Source(10);
    s->Pause(); // not playing: nothing to pause
    s->Play();
    s->Pause();
    s->Pause(); // already paused
    s->UnPause();
    s->UnPause(); // already running
    s->mute = true;
    // One frame gives one Update entry, which already carries the mute set just before.
    Frame();
    s->Stop();
    s->Stop(); // already stopped
    EXPECT_EQ(output.calls,
              (std::vector<std::string>{"Play:coin", "Pause:coin", "UnPause:coin", "Update:muted", "Stop:coin"}));
}

TEST_F(AudioOutputTest, DestroyingAPlayingSourceStopsItsSound) {
    AudioSource* playing = Source(10, true);
    AudioSource* done = Source(0.01f);
    playing->Play();
    done->Play();
    Frames(2); // the short one has ended on its own
    // Drops the entries from starting both sources, so that what follows comes from their
    // destruction.
    output.calls.clear();
    Destroy(playing->gameObject());
    Destroy(done->gameObject());
    Frame();
    // How often the sources are updated is not under test here. Both clips are named coin, so the
    // single Stop left over stands for the looping source; the one that ended by itself gets none.
    std::erase(output.calls, "Update:loud");
    EXPECT_EQ(output.calls, (std::vector<std::string>{"Stop:coin"}));
}

TEST_F(AudioOutputTest, LoadedClipsKnowTheirResourcePath) {
    auto dir = TestSupport::MakeTempDir("clips");
    std::filesystem::create_directories(dir / "Audio" / "Sound");
    // The description holds just a length, so name and path must come from the path asked for.
    std::ofstream(dir / "Audio" / "Sound" / "coin.json") << R"({"length": 0.25})";
    Application::SetResourcesPath(dir);
    auto clip = Resources::LoadAudioClip("Audio/Sound/coin");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "coin");
    EXPECT_EQ(clip->path, "Audio/Sound/coin");
}

} // namespace
