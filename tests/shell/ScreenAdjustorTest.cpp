// Tests of the tall-screen inset.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ScreenAdjustor.h"
#include "support/EngineTest.h"

namespace {

// Sets a screen size, adds a ScreenAdjustor to a stretched rect and reads the rect's offsets
// straight afterwards.
class ScreenAdjustorTest : public TestSupport::EngineTest {};

TEST_F(ScreenAdjustorTest, InsetsOnlyScreensTallerThanTwoToOne) {
    struct Case { int w, h; bool inset; };
    // The limit is strict: 2160 is exactly twice 1080 and stays as it is, while 2161 gets the
    // inset.
    for (const Case& c : {Case{1080, 2161, true}, Case{1080, 2160, false}, Case{1080, 1920, false}, Case{1080, 2340, true}}) {
        Engine::SystemInfo::Current().screenWidth = c.w;
        Engine::SystemInfo::Current().screenHeight = c.h;
        auto* parent = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Safe", parent->transform());
        auto* rect = static_cast<Engine::RectTransform*>(go->transform());
        // Stretching first gives zero offsets to start from, so any change comes from the
        // component.
        rect->Stretch();
        go->AddComponent<Orvane::ScreenAdjustor>();
        if (c.inset) {
            // A negative top offset and a positive bottom one both move inwards. The amount is the
            // same for 2161 and 2340, so it does not grow with the height.
            EXPECT_NEAR(rect->offsetMax().y, -86.4f, 1e-4f) << c.h;
            EXPECT_NEAR(rect->offsetMin().y, 86.4f, 1e-4f) << c.h;
        } else {
            EXPECT_FLOAT_EQ(rect->offsetMax().y, 0) << c.h;
            EXPECT_FLOAT_EQ(rect->offsetMin().y, 0) << c.h;
        }
        EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
        EXPECT_FLOAT_EQ(rect->offsetMax().x, 0);
    }
}

} // namespace
