#pragma once
// A clean world with the local ad SDKs installed and scriptable, and helpers to run shows.
#include <memory>
#include <string>

#include "ads/AdMng.h"
#include "core/util/AudioMng.h"
#include "engine/EngineLoop.h"
#include "platform/BannerSdk.h"
#include "platform/MediationSdk.h"
#include "support/EngineTest.h"

namespace AdTest {

class AdFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallSdks();
    }
    /// A new world (engine, facade, SDKs), for a table of cases in one test.
    void Restart() {
        Engine::EngineLoop::Reset();
        InstallSdks();
    }
    void InstallSdks() {
        // Music playing, so that the bracket of a show can be seen.
        Engine::AudioSource* music = AudioMng::Instance().MusicAudioSource();
        music->clip = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"bgm", 60, "Audio/Music/bgm"});
        music->loop = true;
        music->Play();
        auto m = std::make_unique<Platform::LocalMediationSdk>();
        is = m.get();
        Platform::MediationSdk::Install(std::move(m));
        auto b = std::make_unique<Platform::LocalBannerSdk>();
        net = b.get();
        Platform::BannerSdk::Install(std::move(b));
    }

    static Orvane::Ad::ISConfig IsConfig() {
        Orvane::Ad::ISConfig c;
        c.AppKey = "0123abcde";
        return c;
    }
    static std::vector<std::string> Units(const std::string& kind, int n) {
        std::vector<std::string> ids;
        for (int i = 1; i <= n; ++i) ids.push_back("unit-" + kind + "-" + std::to_string(i));
        return ids;
    }
    static Orvane::Ad::AdMobConfig BannerConfig(int units) {
        Orvane::Ad::AdMobConfig c;
        c.BannerUnitIds = Units("banner", units);
        c.TestDevices = {"device-a"};
        return c;
    }

    /// Steps frames until `task` completes (at most `maxFrames`) and gives its result.
    template <class T>
    static T Run(const Engine::Task<T>& task, int maxFrames = 2000) {
        StepUntil([&] { return task.IsCompleted(); }, maxFrames);
        return task.Result();
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
    static bool MusicPaused() { return AudioMng::Instance().MusicAudioSource()->isPaused(); }

    Platform::LocalMediationSdk* is = nullptr;
    Platform::LocalBannerSdk* net = nullptr;
};

} // namespace AdTest
