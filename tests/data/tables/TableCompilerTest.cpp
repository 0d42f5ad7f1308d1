// The content compiler: enciphered output equal to the sources, and a bad source failing with its place.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

using CompileRun = TestSupport::CommandResult;

// The paths are put in single quotes so that spaces in them survive the shell. 2>&1 joins the
// error stream to the output, which is where the tests look for messages.
CompileRun Compile(const fs::path& source, const fs::path& out) {
    std::string command = std::string("'") + TESSALY_TABLEC + "' --source '" + source.string() + "' --out '" + out.string() +
                          "' --settings '" + TestSupport::BuildResources().string() + "' 2>&1";
    return TestSupport::RunCommand(command);
}

class TableCompilerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        root = TestSupport::MakeTempDir("tablec");
        source = root / "Table";
        // The tests change the sources, so they work on a copy in a temporary folder.
        fs::copy(TestSupport::SourceDir() / "assets" / "Table", source, fs::copy_options::recursive);
        // Just the path is set; the folder is not created. That lets the failing cases check that
        // the compiler has not made it.
        out = root / "out";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
        TestSupport::EngineTest::TearDown();
    }

    static std::string Read(const fs::path& file) { return Engine::Files::ReadText(file).value_or(""); }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

    fs::path root, source, out;
};

TEST_F(TableCompilerTest, WritesEachSourceEncipheredUnderItsGroup) {
    fs::create_directories(source / "3");
    // Has no line break at the end, so the comparison below also shows that the text comes back
    // byte for byte, with nothing added.
    const std::string groupThree = "Id\tName\tDescription\tIcon\n0\tShuffle\tMixes.\ticon_shuffle";
    Write(source / "3" / "Item.tsv", groupThree);
    // A group that no source folder matches. The compile has to clear it away, not just write
    // beside it.
    fs::create_directories(out / "7");
    Write(out / "7" / "Stale", "left from an earlier build");

    CompileRun run = Compile(source, out);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
    const std::string key = Engine::Settings::Text("Keys/Table");
    int tables = 0;
    for (const auto& file : fs::directory_iterator(source / "0")) {
        // The output files have no extension: Item.tsv becomes Item.
        std::string name = file.path().stem().string();
        EXPECT_EQ(SecurityUtil::Decrypt(Read(out / "0" / name), key), Read(file.path())) << name;
        ++tables;
    }
    // Without this count, a source folder with no files would let the loop pass without checking
    // anything.
    EXPECT_EQ(tables, 22);
    EXPECT_EQ(SecurityUtil::Decrypt(Read(out / "3" / "Item"), key), groupThree);
    EXPECT_FALSE(fs::exists(out / "7")) << "the output holds only what the sources give";
}

TEST_F(TableCompilerTest, ABadSourceFailsWithItsFileLineAndColumn) {
    // Line 3 of the shop is the "noAd" row; its fifth cell (CashNum) starts at character 24.
    std::string shop = Read(source / "0" / "IapShop.tsv");
    // The leading line break ties the match to the start of a row, and the 0 before the last tab
    // is the CashNum cell to be spoiled.
    size_t row = shop.find("\n2\tnoAd\tnonconsumable\t3\t0\t");
    ASSERT_NE(row, std::string::npos);
    // The offset skips the line break and the 23 characters "2", "noAd", "nonconsumable" and "3"
    // with their tabs, which lands on the single character 0. It is replaced by 12x, so the bad
    // cell starts at character 24 of its line.
    shop.replace(row + std::string("\n2\tnoAd\tnonconsumable\t3\t").size(), 1, "12x");
    Write(source / "0" / "IapShop.tsv", shop);
    Write(source / "0" / "Itme.tsv", "Id\n");
    fs::remove(source / "0" / "NickName.tsv");
    // The third line has an id but no second cell. The error is placed at character 2, just past
    // the end of that line's text.
    Write(source / "0" / "StarChest.tsv", "Id\tProgressLimit\n1\t15\n2\n");

    // One run has to report all four faults: a bad number, an unknown table name, a missing table
    // and a missing cell. Stopping at the first would fail the checks below.
    CompileRun run = Compile(source, out);
    EXPECT_EQ(run.exitCode, 1);
    const std::string dir = (source / "0").string();
    EXPECT_NE(run.output.find(dir + "/IapShop.tsv:3:24: error: column 5 (CashNum): not an integer: '12x'"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(dir + "/StarChest.tsv:3:2: error: column 2 (ProgressLimit): missing cell"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(dir + "/Itme.tsv: error: there is no design table named \"Itme\""), std::string::npos)
        << run.output;
    // A table that is absent has no file or line to point to, so the message names the group and
    // the table instead.
    EXPECT_NE(run.output.find("group 0 lacks the table \"NickName\""), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out)) << "a failed compile leaves no tables behind";
}

TEST_F(TableCompilerTest, ABadTableKeyFailsNamingTheSettingsFileThatSetIt) {
    fs::path settings = root / "config";
    fs::create_directories(settings);
    fs::copy_file(TestSupport::BuildResources() / "settings.json", settings / "settings.json");
    // The local file overrides the key from settings.json, which is a sound copy of the built one.
    // The error must therefore name the local file as the place where the bad value was set.
    Write(settings / "settings.local.json", R"({"Keys":{"Table":"only-twenty-one-bytes"}})");
    // Built by hand because Compile passes the built settings folder, while this case needs its
    // own.
    std::string command = std::string("'") + TESSALY_TABLEC + "' --source '" + source.string() + "' --out '" +
                          out.string() + "' --settings '" + settings.string() + "' 2>&1";
    CompileRun run = TestSupport::RunCommand(command);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Keys/Table"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((settings / "settings.local.json").string()), std::string::npos) << run.output;
    // The message gives the actual length of the key: the text written above has 21 characters of
    // one byte each.
    EXPECT_NE(run.output.find("is 21 bytes long"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out)) << "nothing is written with a bad key";
}

} // namespace
