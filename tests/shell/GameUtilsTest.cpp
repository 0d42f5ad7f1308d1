// Tests of the screen ratios, screen names, device log and log switch.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Singleton.h"
#include "shell/AppConfig.h"
#include "shell/DeviceUtil.h"
#include "shell/GameUtils.h"
#include "shell/Util2.h"
#include "support/EngineTest.h"

namespace {

// Writes screen sizes and device facts straight into the shared Engine::SystemInfo and checks what
// the shell helpers make of them. The first call of GetRatioScale fixes the ratios, so a test that
// wants a new scale must reset the singletons first. The log switch test changes process-wide
// flags and puts them back at its end.
class GameUtilsTest : public TestSupport::EngineTest {
protected:
    static void Screen(int w, int h) {
        Engine::SystemInfo::Current().screenWidth = w;
        Engine::SystemInfo::Current().screenHeight = h;
    }
};

TEST_F(GameUtilsTest, RatioScaleAgainstTheDesignRatio) {
    struct Case { int w, h; float scale; };
    // The scale is the screen's width by height over the design's 1080 by 1920. For 1080x2340 that
    // is 0.4615385 / 0.5625 = 0.8205128; 1440x2560 has the design's shape and gives 1.
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 0.8205128f}, Case{1440, 2560, 1.0f}}) {
        // Without the reset the second case would still get the first case's scale.
        Engine::Singletons::ResetAll();
        Screen(c.w, c.h);
        EXPECT_NEAR(GameUtils::GetRatioScale(), c.scale, 1e-5f) << c.w << "x" << c.h;
    }
}

TEST_F(GameUtilsTest, RatiosStayFixedAfterTheFirstScale) {
    Screen(1080, 2340);
    EXPECT_NEAR(GameUtils::GetCurRatio(), 0.4615385f, 1e-6f);
    Screen(1080, 1920);
    EXPECT_NEAR(GameUtils::GetCurRatio(), 0.5625f, 1e-6f) << "recomputed until the scale is taken";
    // This call is the turning point: from here on the ratios ignore the new screen size set
    // below.
    float scale = GameUtils::GetRatioScale();
    Screen(1920, 1080);  // rotated
    EXPECT_FLOAT_EQ(GameUtils::GetRatioScale(), scale);
    EXPECT_FLOAT_EQ(GameUtils::GetCurRatio(), 0.5625f);
    EXPECT_FLOAT_EQ(GameUtils::GetResolutionRatio(), 0.5625f);
}

TEST_F(GameUtilsTest, ScreenNameIsTheLastPartOfItsPath) {
    EXPECT_EQ(GameUtils::GetUINameByEventParams("Home/MainUI"), "MainUI");
    EXPECT_EQ(GameUtils::GetUINameByEventParams("a/b/ShopUI"), "ShopUI");
    EXPECT_EQ(GameUtils::GetUINameByEventParams("MainUI"), "MainUI");
    // Nothing follows the last slash, so the name is empty; without a slash the whole text is the
    // name.
    EXPECT_EQ(GameUtils::GetUINameByEventParams("Home/"), "");
    EXPECT_EQ(GameUtils::GetRunningPuzzleType(), 0);
    EXPECT_FALSE(GameUtils::IsRegularReplay());
}

TEST_F(GameUtilsTest, DeviceFactsAreLogged) {
    Engine::SystemInfo::Current().deviceUniqueIdentifier = "dev-1";
    Engine::SystemInfo::Current().deviceModel = "Pixel";
    DeviceUtil::LogDevice();
    // The labels are Chinese for the device's unique ID and, below, its model.
    EXPECT_TRUE(log.Contains("设备唯一ID : dev-1"));
    EXPECT_TRUE(log.Contains("设备型号 : Pixel"));
}

TEST_F(GameUtilsTest, ReleaseBuildsSwitchTheLogOff) {
    bool debug = AppConfig::debugMode;
    bool enabled = Engine::Debug::IsEnabled();
    AppConfig::debugMode = true;
    Util2::CloseLogStackTrace();
    // Debug mode must leave the switch as it was, whichever way that is.
    EXPECT_EQ(Engine::Debug::IsEnabled(), enabled);
    AppConfig::debugMode = false;
    Util2::CloseLogStackTrace();
    EXPECT_FALSE(Engine::Debug::IsEnabled());
    // Both flags outlive this test, so the saved values are restored for those that follow.
    AppConfig::debugMode = debug;
    Engine::Debug::SetEnabled(enabled);
}

} // namespace
