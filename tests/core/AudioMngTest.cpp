// Tests of the audio manager: muting, minimum intervals, temporary sources, music.
#include <fstream>

#include <gtest/gtest.h>

#include "core/util/AudioMng.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

class AudioMngTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::TimePoint(std::chrono::seconds(1700000000)));
        Engine::Settings::Get();  // read from the build's resources before they are swapped
        resources = TestSupport::MakeTempDir("audio");
        Engine::Application::SetResourcesPath(resources);
        Clip("Audio/Sound/coin", 0.5f);
        Clip("Audio/Sound/click", 0.2f);
        Clip("Audio/Sound/tap", 0.2f);
        Clip("Audio/Music/home", 30);
        Clip("Audio/Music/level", 40);
        audio = &AudioMng::Instance();
        audio->Init("Audio/Music/", "Audio/Sound/");
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(resources);
    }
    // A clip of the resources folder: its descriptor "<path>.json".
    void Clip(const std::string& path, float length) {
        auto file = resources / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << nlohmann::json{{"length", length}}.dump();
    }
    static int Loads(const std::string& path) { return Engine::Resources::LoadCount(path); }
    // Sources playing sound effects (every source but the music's).
    int SoundSources() const {
        int n = 0;
        for (auto* s : audio->gameObject()->GetComponents<Engine::AudioSource>())
            if (!s->loop) ++n;
        return n;
    }
    static void After(int ms) { Engine::DeviceClock::AdvanceFake(std::chrono::milliseconds(ms)); }

    std::filesystem::path resources;
    AudioMng* audio = nullptr;
};

TEST_F(AudioMngTest, LivesOnAPersistentObjectWithTheListener) {
    Engine::GameObject* go = Engine::GameObject::Find("AudioMng");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<AudioMng>(), audio);
    EXPECT_NE(go->GetComponent<Engine::AudioListener>(), nullptr);
    EXPECT_EQ(&AudioMng::Instance(), audio);
    Engine::Scene::Instance().SetSceneBuilder(0, [] {});
    Engine::Scene::Instance().LoadScene(0);
    Frame();
    EXPECT_EQ(&AudioMng::Instance(), audio) << "kept across scene loads";
}

TEST_F(AudioMngTest, SoundsStaySilentWhileMuted) {
    audio->PlaySound("coin", 0);
    EXPECT_EQ(SoundSources(), 0) << "muted from creation until the settings say otherwise";
    audio->SetSoundMute(false);
    audio->PlaySound("coin", 0);
    EXPECT_EQ(SoundSources(), 1);
    audio->isMuteSound = true;
    audio->PlaySound("coin", 0);
    EXPECT_EQ(SoundSources(), 1);
}

TEST_F(AudioMngTest, ASoundInsideItsExclusiveTimePlaysOnce) {
    audio->SetSoundMute(false);
    audio->PlaySound("coin", 0.1f);
    After(50);
    audio->PlaySound("coin", 0.1f);
    EXPECT_EQ(SoundSources(), 1);
    audio->PlaySound("click", 0.1f);
    EXPECT_EQ(SoundSources(), 2) << "the interval is per name";
    After(50);
    audio->PlaySound("coin", 0.1f);
    EXPECT_EQ(SoundSources(), 3) << "100 ms after the first";

    for (int i = 0; i < 3; ++i) audio->PlaySound("tap", 0);  // same millisecond, no exclusive time
    EXPECT_EQ(SoundSources(), 6);
    EXPECT_EQ(Loads("Audio/Sound/coin"), 1) << "clips are cached";
}

TEST_F(AudioMngTest, ATemporarySourceLastsItsClipInGameTime) {
    audio->SetSoundMute(false);
    audio->PlaySound("click", 0);
    auto sources = audio->gameObject()->GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip->name, "click");
    EXPECT_EQ(sources[0]->Calls(), std::vector<std::string>{"Play:click"});

    Engine::Time::setTimeScale(0);
    Frames(30, 0.1f);
    EXPECT_EQ(SoundSources(), 1) << "no game time passes while the time scale is 0";
    Engine::Time::setTimeScale(1);
    Frames(3, 0.1f);
    EXPECT_EQ(SoundSources(), 0);
}

TEST_F(AudioMngTest, ASoundWithoutAClipPlaysNothingAndRaisesNoError) {
    audio->SetSoundMute(false);
    audio->PlaySound("missing", 0.5f);
    audio->PlaySound("missing", 0);
    Frames(5);
    EXPECT_EQ(SoundSources(), 0);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
    EXPECT_EQ(log.Count("AudioMng no clip at Audio/Sound/missing"), 1u) << "the absence is cached";
    EXPECT_TRUE(audio->soundName2NextPlayTime.count("missing"));
}

TEST_F(AudioMngTest, PlayingTheCurrentMusicAgainDoesNotRestartIt) {
    audio->PlayMusic("home");
    Engine::AudioSource* music = audio->MusicAudioSource();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    Frames(10, 0.5f);
    float at = music->time();
    EXPECT_GT(at, 0);
    audio->PauseMusic();
    audio->PlayMusic("home");
    EXPECT_TRUE(music->isPaused()) << "not restarted, even while paused";
    audio->UnPauseMusic();
    EXPECT_FLOAT_EQ(music->time(), at);

    audio->PlayMusic("level");
    EXPECT_EQ(music->clip->name, "level");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0);
    EXPECT_EQ(music->Calls(), (std::vector<std::string>{"Play:home", "Pause:home", "UnPause:home", "Play:level"}));

    audio->SetMusicMute(true);
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(music->isPlaying()) << "muted music plays on silently";
}

TEST_F(AudioMngTest, MissingMusicPlaysNothingAndIsNotLoadedAgain) {
    audio->PlayMusic("nothing");
    EXPECT_FALSE(audio->MusicAudioSource()->isPlaying());
    audio->PlayMusic("nothing");
    EXPECT_EQ(Loads("Audio/Music/nothing"), 1);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

TEST_F(AudioMngTest, MusicAndSoundOfOneNameShareTheirCacheEntry) {
    Clip("Audio/Sound/home", 1);
    audio->SetSoundMute(false);
    audio->PlayMusic("home");
    audio->PlaySound("home", 0);
    EXPECT_EQ(Loads("Audio/Sound/home"), 0);
    auto sources = audio->gameObject()->GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->clip, sources[1]->clip) << "the music's clip serves the sound";
    EXPECT_FLOAT_EQ(sources[1]->clip->length, 30);
}

} // namespace
