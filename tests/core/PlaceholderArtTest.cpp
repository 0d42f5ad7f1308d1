// The placeholder content in the build's resources: every atlas sprite the screens name loads through
// the resource loader with a picture behind it, and every sound the game plays has a clip and a tone.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/YarvResManager.h"
#include "engine/Application.h"
#include "support/EngineTest.h"

namespace {

class PlaceholderArt : public TestSupport::EngineTest {
protected:
    // The resource path is set after the base set-up and points at the build's output, so the
    // tests load the generated files themselves.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(TestSupport::BuildResources());
    }
};

/// The icon column of the item table, as the booster logic reads it.
std::vector<std::string> ItemIcons() {
    // Without the variable the path is taken from the working directory. A table that cannot be
    // opened gives an empty list and no error here; the size check in the sprite test catches
    // that.
    const char* source = std::getenv("TESSALY_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : ".") / "assets/Table/0/Item.tsv");
    std::string line;
    // Drops the heading row, which would otherwise add its column title as an icon.
    std::getline(in, line);
    std::vector<std::string> icons;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string cell;
        // Counts cells from 0, so the icon is the fourth column. A row with fewer cells adds
        // nothing.
        for (int i = 0; std::getline(ss, cell, '\t'); ++i)
            if (i == 3) icons.push_back(cell);
    }
    return icons;
}

TEST_F(PlaceholderArt, EverySpriteTheGameNamesHasAPicture) {
    std::vector<std::string> paths = {"common3d/icon_coin320", "common3d/icon_ribbon_unlimitedlife",
                                      "goldenpass/reward_coins", "shopui/hot", "shopui/best"};
    for (const std::string& icon : ItemIcons()) paths.push_back("common3d/" + icon);
    for (int i = 0; i <= 30; ++i) paths.push_back("avatar/avatar" + std::to_string(i));
    // The fixed names and the avatars 0 to 30 make 5 + 31 = 36 paths, so passing 40 takes at least
    // 5 icons from the table. An unread table therefore fails here and does not pass unnoticed.
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        auto sprite = YarvResManager::Instance().LoadSprite(path);
        ASSERT_TRUE(sprite) << path;
        ASSERT_TRUE(sprite->texture()) << path;
        const auto& t = *sprite->texture();
        Engine::Rect r = sprite->rect();
        // The sprite's rectangle must have an area and must end within its texture, or part of the
        // picture would be missing.
        EXPECT_TRUE(r.width > 0 && r.height > 0 && r.xMax() <= t.width() && r.yMax() <= t.height()) << path;
        // The file is looked up by the texture's name and not the sprite's, since a sprite is a
        // rectangle within a texture.
        auto png = TestSupport::BuildResources() / "Textures" / (t.name() + ".png");
        EXPECT_TRUE(std::filesystem::is_regular_file(png)) << png;
    }
}

TEST_F(PlaceholderArt, EverySoundTheGamePlaysHasATone) {
    std::vector<std::string> names = {
        "box_open", "booster_collect", "booster_appear", "ExtraTime", "extraTimeDing", "FreezeTimeEnd", "ui_open",
        "ui_close", "ui_click", "progress_bar_fill", "level_clear", "coin_fly", "coin", "cloche_upgrade", "Victory",
        "Defeat", "Shuffle", "Hint", "Eject", "word_good", "word_incredible", "vintrosk_chest_open",
        "quorbel_gift_open", "tool_tip_open", "tab_btn", "star_collect", "recharge", "peng", "curtain_open",
        "collect_gem", "claim_rewards", "WeeklyItemCollect", "LightningBoltCollect"};
    // Adds 9 numbered names, Collect1 to LightningBoltFire3, and the next loop adds Impact1 to
    // Impact9. Names put together from a word and a number are not matched by the source scan in
    // the last test, so they have to be listed here.
    for (int i = 1; i <= 3; ++i)
        for (const char* f : {"Collect", "Grab", "LightningBoltFire"}) names.push_back(f + std::to_string(i));
    for (int i = 1; i <= 9; ++i) names.push_back("Impact" + std::to_string(i));
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back("Audio/Sound/" + n);
    paths.push_back("Audio/Music/bgm");
    for (const std::string& path : paths) {
        auto clip = YarvResManager::Instance().LoadAudioClip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length, 0.02f) << path;
        // Music may last up to 30 seconds and effects under 2. The lower bound above rules out a
        // clip that is as good as empty.
        EXPECT_LT(clip->length, path == "Audio/Music/bgm" ? 30.0f : 2.0f) << path;
        auto wav = TestSupport::BuildResources() / (path + ".wav");
        // Stops the test here if the file is missing, because file_size below throws for a path
        // that does not exist.
        ASSERT_TRUE(std::filesystem::is_regular_file(wav)) << wav;
        // A 16-bit mono wave whose data lasts as long as the clip says.
        double seconds = static_cast<double>(std::filesystem::file_size(wav) - 44) / (22050.0 * 2);
        // The 44 bytes of the header are taken off and one second is 22050 * 2 = 44100 bytes. A
        // file of 22094 bytes thus lasts 22050 / 44100 = 0.5 seconds.
        EXPECT_NEAR(seconds, clip->length, 0.01) << path;
    }
}

TEST_F(PlaceholderArt, EverySoundTheCodeNamesHasAClip) {
    // Each whole name written in a play call of the game's sources.
    const char* source = std::getenv("TESSALY_SOURCE_DIR");
    const std::filesystem::path src = std::filesystem::path(source ? source : ".") / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
    // The name has to be followed by a comma or a closing bracket. PlaySound("coin") matches,
    // while PlaySound("Impact" + n) does not, because that literal is just the start of a name.
    const std::regex call(R"re(PlaySound\("([A-Za-z0-9_]+)"\s*[,)])re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Held in a variable because the regex iterators point into the string and need it to live
        // through the loop.
        const std::string code = text.str();
        for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) names.insert((*m)[1]);
    }
    // Guards against a pattern or path that finds almost nothing, with which the loop below would
    // pass without checking much.
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names)
        EXPECT_TRUE(YarvResManager::Instance().LoadAudioClip("Audio/Sound/" + name)) << name;
}

} // namespace
