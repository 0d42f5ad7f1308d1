// The level screens' pictures: every image names a sprite the art tool makes, has a colour of its
// own, or is one the screen fills when it shows; none is left a plain white box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "play/LevelFlowFixture.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace LevelFlowTest {
namespace {

using namespace Engine;

/// The names from the screen's root down to `t`, "/" between.
std::string PathOf(Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

class ScreenArtTest : public LevelFlowFixture {};

TEST_F(ScreenArtTest, EveryImageOfTheLevelScreensDrawsAPicture) {
    // Filled when shown: goal and toy portraits, booster icons from the design table, streak crowns.
    const std::set<std::string, std::less<>> filledWhenShown = {
        "Face/Icon", "WeeklyIcon", "ExtraTime/Icon", "ItemNode/Icon", "CollectItem/Icon", "Crown/Image"};
    for (std::string_view name : {UIName::GameUI, UIName::PauseUI, UIName::LevelStartUI, UIName::LevelQuitUI,
                                  UIName::OutOfUI, UIName::LevelFailUI, UIName::LevelClearUI,
                                  UIName::LevelClearStarMultiUI}) {
        SCOPED_TRACE(name);
        GameObject* root = Open("UI/" + std::string(name));
        ASSERT_NE(root, nullptr);
        int images = 0;
        for (Image* image : root->GetComponentsInChildren<Image>(true)) {
            ++images;
            const std::string path = PathOf(image->transform());
            const auto& sprite = image->sprite();
            if (sprite) {
                EXPECT_NE(sprite->texture(), nullptr) << path << ": a sprite with no atlas picture";
                continue;
            }
            const Color c = image->color();
            if (c.r < 0.99f || c.g < 0.99f || c.b < 0.99f || c.a < 0.99f) continue;
            bool filled = false;
            for (const std::string& tail : filledWhenShown) filled = filled || EndsWith(path, tail);
            EXPECT_TRUE(filled) << path << " draws a plain white box";
        }
        EXPECT_GT(images, 3);
        DestroyImmediate(root);
    }
}

} // namespace
} // namespace LevelFlowTest
