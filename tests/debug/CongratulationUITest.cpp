// The praise overlay: pictures and sound by count, overlapping shows, and the screen below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/AudioMng.h"
#include "core/util/YarvResManager.h"
#include "debug/CongratulationUI.h"
#include "debug/DebugOptionRegistry.h"
#include "debug/DebugOptions.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/UIHarness.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIManager.h"
#include "ui/UIName.h"
#include "ui/UIOpenEventParams.h"

namespace {

// Drives the praise screen through the real UI manager with the built resources, and judges it by
// its sprites, the calls recorded on the audio sources and the log. SetUp must register the
// screen's template and start the audio before a test opens anything. Show sends a count in an
// open request, and frames are then stepped until the manager no longer lists the screen. The
// device clock is faked, so real time passing during a test has no effect on the sound guard.
class CongratulationUITest : public TestSupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
        CongratulationUI::RegisterTemplate();
        manager = Orvane::UI::UIManager::CreateRoot();
        AudioMng& audio = AudioMng::Instance();
        audio.Init("Audio/Music/", "Audio/Sound/");
        audio.SetSoundMute(false);
        // The repeat guard counts wall-clock time: held still, so each show's sound is its first.
        Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::Now());
    }

    // The count travels as the first argument after the screen name. The result is null if the
    // manager opens nothing or a screen of another type, so callers check it first.
    CongratulationUI* Show(int count) {
        UIOpenEventParams request(UIName::CongratulationUI, count, "", "");
        return dynamic_cast<CongratulationUI*>(manager->OpenUI(&request));
    }
    bool IsOpen() const { return manager->GetUIByName(UIName::CongratulationUI) != nullptr; }
    // Collects the clip names from the "Play:" entries of every audio source on the manager's
    // object. The lists are cumulative, so a caller compares the size before and after a show. The
    // names are grouped by source, not sorted by time.
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> played;
        for (auto* source : AudioMng::Instance().gameObject()->GetComponents<Engine::AudioSource>())
            for (const std::string& call : source->Calls())
                if (call.rfind("Play:", 0) == 0) played.push_back(call.substr(5));
        return played;
    }

    Orvane::UI::UIManager* manager = nullptr;
};

// Counts below 1 are treated as 1 and counts above 5 as 5, so 0 and -2 give the first row's result
// and 6 gives the fifth word. The word differs for each count, while backgrounds are shared: 1 and
// 2 use BG1, 4 and 5 use BG3. The log line for 5 is AWESOME, the same as for 4, although the sound
// differs.
TEST_F(CongratulationUITest, TheCountChoosesPicturesSoundAndWordClampedToOneToFive) {
    struct Case {
        int count;
        const char* background;
        const char* word;
        const char* sound;
        const char* logLine;
    };
    const Case cases[] = {
        {0, "BG1", "Congratulations_1", "word_good", "GOOD"},
        {-2, "BG1", "Congratulations_1", "word_good", "GOOD"},
        {2, "BG1", "Congratulations_2", "word_great", "GREAT"},
        {3, "BG2", "Congratulations_3", "word_amazing", "AMAZING"},
        {4, "BG3", "Congratulations_4", "word_awesome", "AWESOME"},
        {6, "BG3", "Congratulations_5", "word_excellent", "AWESOME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        log.Clear();
        const size_t soundsBefore = SoundsPlayed().size();
        CongratulationUI* ui = Show(c.count);
        ASSERT_NE(ui, nullptr);
        auto bg = YarvResManager::Instance().LoadSprite(std::string("Congratulations/") + c.background);
        auto word = YarvResManager::Instance().LoadSprite(std::string("Congratulations/") + c.word);
        ASSERT_NE(bg, nullptr);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(ui->Bg->sprite(), bg);
        EXPECT_EQ(ui->WordImage->sprite(), word);
        // Each picture takes its sprite's own size.
        const auto size = static_cast<Engine::RectTransform*>(ui->WordImage->transform())->sizeDelta();
        EXPECT_EQ(size.x, word->rect().width);
        EXPECT_EQ(size.y, word->rect().height);
        EXPECT_FALSE(ui->Startimage->gameObject()->activeSelf());
        const auto sounds = SoundsPlayed();
        // Exactly one new sound is expected per show, so a doubled sound fails here as well as a
        // missing one.
        ASSERT_EQ(sounds.size(), soundsBefore + 1);
        EXPECT_EQ(sounds.back(), c.sound);
        EXPECT_TRUE(log.Contains(c.logLine));
        StepUntil([&] { return !IsOpen(); }, 120);
        EXPECT_EQ(ui->sameTimeCount, 0);
        // Moves the held clock on between cases. The first two both expect word_good, and with no
        // time between them the repeat guard could drop the second.
        Engine::DeviceClock::SetFakeNow(Engine::DeviceClock::Now() + std::chrono::seconds(1));
    }
}

TEST_F(CongratulationUITest, ASecondShowKeepsTheScreenOpenUntilItsOwnAnimationEnds) {
    ASSERT_NE(Show(1), nullptr);
    Frames(15);  // half of the 1 s "Open"
    CongratulationUI* ui = Show(5);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->sameTimeCount, 2);
    EXPECT_EQ(ui->Bg->sprite(), YarvResManager::Instance().LoadSprite("Congratulations/BG3")) << "replaced at once";
    // At 30 frames a second the first show ends at frame 30 and the second, begun at frame 15, at
    // frame 45. This step reaches frame 39, where one show is finished and the other still runs,
    // so the count is 1 and the screen stays open.
    Frames(24);  // past the first show's end
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ui->sameTimeCount, 1);
    StepUntil([&] { return !IsOpen(); }, 30);
    EXPECT_EQ(ui->sameTimeCount, 0);
}

TEST_F(CongratulationUITest, TheScreenBelowIsNeitherPausedNorResumed) {
    ScreenTemplate::RegisterPlaceholder("BelowUI");
    UIOpenEventParams below("BelowUI");
    Orvane::UI::BaseUI* lower = manager->OpenUI(&below);
    ASSERT_NE(lower, nullptr);
    Frames(30);
    // Drops what the lower screen logged while it opened, so the checks below see only lines
    // written from the praise show onwards.
    log.Clear();
    ASSERT_NE(Show(3), nullptr);
    EXPECT_FALSE(lower->IsUiPause());
    StepUntil([&] { return !IsOpen(); }, 120);
    EXPECT_EQ(manager->GetTopUIName(), "BelowUI");
    EXPECT_FALSE(log.Contains("BelowUI Pause"));
    EXPECT_FALSE(log.Contains("BelowUI Resume"));
}

TEST_F(CongratulationUITest, AnOpenerWithoutAnOpenRequestFails) {
    CongratulationUI* ui = Show(1);
    ASSERT_NE(ui, nullptr);
    // A plain base event carries no count. Init has to reject it with an exception instead of
    // reading it as an open request.
    BaseEventParams notARequest;
    EXPECT_THROW(ui->Init(&notARequest), std::invalid_argument);
}

TEST_F(CongratulationUITest, ThePanelOpensTheScreenWithItsCountField) {
    // The fixture does not create the debug page, so this test starts it here and resets it at the
    // end.
    DebugOptions::OnStartup();
    DebugOptionRegistry& registry = DebugOptionRegistry::Instance();
    ASSERT_TRUE(registry.Set("CongratulationCount", 4));
    ASSERT_TRUE(registry.Press("CongratulationUI"));
    auto* ui = dynamic_cast<CongratulationUI*>(manager->GetUIByName(UIName::CongratulationUI));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->WordImage->sprite(), YarvResManager::Instance().LoadSprite("Congratulations/Congratulations_4"));
    DebugOptions::Reset();
}

} // namespace
