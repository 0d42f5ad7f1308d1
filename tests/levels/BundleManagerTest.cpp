// The level-data update: the server check, staging, resuming, hostile lists and the apply at start.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "engine/Http.h"
#include "engine/Settings.h"
#include "levels/LevelFixture.h"
#include "support/Process.h"
#include "support/TestTls.h"
#include "testserver/TestGameServer.h"

using namespace LevelTest;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Runs the level update end to end against a local TLS server. Publish fills the server's folder
// "5" with level files, their list and its digest. Start then plays one launch, which applies what
// an earlier run staged, reads the levels and checks the server. A new set therefore takes two
// starts to become active: the first stages it, the second applies it. The goal id of each level
// names its source, so Goal shows which set a level came from.
class BundleManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        WriteConfig(3);
        // Every bundled level has the goal "bundle", so Goal returns that word whenever no
        // downloaded file replaces the level.
        for (int n = 1; n <= 3; ++n) Write(bundle / "NewLevel" / LevelReader::LevelFileName(n), Encode(Level("bundle")));
        WriteLoop(bundle / "NewLevel", {{"0", {1}}});
        const auto& certs = TestSupport::TestCertificates::Get();
        server = std::make_unique<TestServer::TestGameServer>(
            "unused-network-key", TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        serverDir = TestSupport::MakeTempDir("leveldata");
        server->ServeLevelData(serverDir.string());
        // Done after the server has started, since its address is needed here. Both the test and
        // the product address lead to it, so either choice of address reaches this server, and the
        // CA file lets the client accept its certificate.
        Engine::Settings::Overlay({{"Tls", {{"CaFile", certs.caFile.string()}}},
                                   {"ServerUrl", {{"FixedLevelTest", server->BaseUrl() + "/Quenmarch/levelData"},
                                                  {"FixedLevelProduct", server->BaseUrl() + "/Quenmarch/levelData"}}}});
        // The step hook is global, so it is cleared before and after each test.
        BundleApplySteps::Detach();
    }
    void TearDown() override {
        // Open requests are ended before the server they talk to is destroyed.
        Engine::Http::AbortAll();
        server.reset();
        std::error_code ec;
        fs::remove_all(serverDir, ec);
        BundleApplySteps::Detach();
        LevelFixture::TearDown();
    }

    /// Encoded level files with their goal toy as content.
    static Files Set(const std::string& goal, std::vector<int> levels = {1, 2}) {
        Files files;
        // The level number is added to the goal: Set("new") holds "new1" for level 1 and "new2"
        // for level 2.
        for (int n : levels) files["NewLevel/" + LevelReader::LevelFileName(n)] = Encode(Level(goal + std::to_string(n)));
        return files;
    }
    static std::string ListOf(const Files& files) {
        nlohmann::ordered_json list = nlohmann::ordered_json::object();
        // Maps each path to the MD5 of the encoded file content. Files is sorted by path and the
        // json object keeps insertion order, so equal sets list their entries in the same order.
        for (const auto& [path, content] : files) list[path] = SecurityUtil::CalcMD5(content);
        return Encode(list);
    }
    /// Publishes `files` on the server with their list (or `list`, when given) and its digest.
    void Publish(const Files& files, std::optional<std::string> list = std::nullopt) {
        // The old folder is removed first, so no file of an earlier publish can still be served.
        fs::remove_all(serverDir / "5");
        for (const auto& [path, content] : files) Write(serverDir / "5" / path, content);
        std::string text = list ? *list : ListOf(files);
        Write(serverDir / "5" / "fileList.json", text);
        // The digest covers the encoded list text, not the level files. It is taken from the list
        // actually served, so a deliberately wrong list still matches its digest and gets as far
        // as the checks on the list itself.
        Write(serverDir / "5" / "md5value", LevelCodec::Encode(SecurityUtil::CalcMD5(text), LevelCodec::Key()));
    }
    /// One start: apply, reader, check; waits for the check to end.
    BundleManager::CheckState Start() {
        StartReader();
        // A check that is refused at once has already left Running, so the wait then ends
        // immediately.
        EXPECT_TRUE(TestSupport::PumpUntil([] { return BundleManager::checkState != BundleManager::CheckState::Running; }, 30));
        return BundleManager::checkState;
    }
    std::string Goal(int level) {
        auto data = LevelData::Load("normal", level);
        // "none" means that the level could not be loaded at all, neither from a downloaded set
        // nor from the bundle.
        return data ? data->goals[0].id : "none";
    }
    // The count runs over the whole test, not one start, and includes requests answered with an
    // injected fault.
    int Fetches(const std::string& path) { return server->RequestCount("levelData/5/" + path); }
    /// Every file below `folder`, by relative path.
    static Files Tree(const fs::path& folder) {
        Files files;
        std::error_code ec;
        // A missing folder gives the same empty result as a folder without files; tests that care
        // about the difference check fs::exists.
        if (!fs::exists(folder, ec)) return files;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = *Engine::Files::ReadText(e.path());
        return files;
    }
    static Files WithList(Files files) {
        // Since C++17 the right side of an assignment is evaluated first, so the list is built
        // before its own entry exists and does not name itself.
        files["fileList.json"] = ListOf(files);
        return files;
    }

    std::unique_ptr<TestServer::TestGameServer> server;
    fs::path serverDir;
};

TEST_F(BundleManagerTest, FirstRunStagesTheSetAndTheNextStartAppliesIt) {
    Publish(Set("new"));
    // The apply step comes before the server check, so this start finds nothing to apply and only
    // stages the set.
    EXPECT_EQ(Start(), BundleManager::CheckState::Staged);
    EXPECT_EQ(Goal(1), "bundle");  // this run keeps the bundle
    EXPECT_EQ(Tree(dataDir / "levelData" / "cache"), WithList(Set("new")));

    EXPECT_EQ(Start(), BundleManager::CheckState::UpToDate);
    EXPECT_EQ(Goal(1), "new1");
    EXPECT_EQ(Goal(2), "new2");
    // Level 3 is not in the published set, so it still comes from the bundle.
    EXPECT_EQ(Goal(3), "bundle");
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache"));
    // An equal digest makes no further request.
    EXPECT_EQ(Fetches("fileList.json"), 1);
    // One digest request for each of the two starts.
    EXPECT_EQ(Fetches("md5value"), 2);
}

// The compiler's publish mode makes a folder of level files a set the game takes.
TEST_F(BundleManagerTest, PublishedFolderIsTakenByTheGame) {
    // Only level files are written here. The list and the digest the game needs must come from the
    // publish command below.
    for (const auto& [path, content] : Set("pub", {2, 3})) Write(serverDir / "5" / path, content);
    WriteLoop(serverDir / "5" / "NewLevel", {{"0", {2, 3}}});
    auto levelc = [&] {
        return TestSupport::RunCommand(std::string(TESSALY_LEVELC) + " --publish " + (serverDir / "5").string() +
                                       " --settings " + TestSupport::BuildResources().string() + " 2>&1");
    };
    auto published = levelc();
    ASSERT_EQ(published.exitCode, 0) << published.output;
    EXPECT_EQ(Start(), BundleManager::CheckState::Staged);
    EXPECT_EQ(Start(), BundleManager::CheckState::UpToDate);
    EXPECT_EQ(Goal(1), "bundle");
    EXPECT_EQ(Goal(3), "pub3");
    // The bundled loop list has one level and the published one has two, so the size shows which
    // was read.
    EXPECT_EQ(GameConfig::LoopLevel::levelsPool.at(0).size(), 2u);

    // A file outside the level layout must make publishing fail and be named in the output.
    Write(serverDir / "5" / "NewLevel" / "notes.txt", "stray");
    auto refused = levelc();
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.output.find("notes.txt: error: not a file of the level layout"), std::string::npos) << refused.output;
}

TEST_F(BundleManagerTest, EmptyListAppliesAnEmptySetThatStaysCurrent) {
    Publish({});
    EXPECT_EQ(Start(), BundleManager::CheckState::Staged);
    EXPECT_EQ(Start(), BundleManager::CheckState::UpToDate);
    // An applied empty set still consists of its list. All levels come from the bundle.
    EXPECT_EQ(Tree(downloaded), WithList({}));
    EXPECT_EQ(Goal(1), "bundle");
}

TEST_F(BundleManagerTest, InterruptedDownloadResumesWithTheFilesStillWrong) {
    Publish(Set("new", {1, 2, 3}));
    server->InjectFault("levelData/5/NewLevel/Level0002.txt", {TestServer::FaultKind::Close}, 2);  // the try and its retry
    EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
    // The list must be absent while a file is missing, or the next start could take the partial
    // staging for a whole set.
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "fileList.json"));
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "NewLevel" / "Level0002.txt"));
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "NewLevel" / "Level0002.txt.download"));
    EXPECT_EQ(Goal(1), "bundle");

    EXPECT_EQ(Start(), BundleManager::CheckState::Staged);
    EXPECT_EQ(Fetches("NewLevel/Level0001.txt"), 1);  // already staged with its digest
    // Two closed connections in the first start and one good download in the second.
    EXPECT_EQ(Fetches("NewLevel/Level0002.txt"), 3);
    EXPECT_EQ(Fetches("NewLevel/Level0003.txt"), 1);
    EXPECT_EQ(Start(), BundleManager::CheckState::UpToDate);
    EXPECT_EQ(Goal(3), "new3");
}

TEST_F(BundleManagerTest, WrongDigestStopsTheUpdateBeforeTheListIsWritten) {
    Files files = Set("new");
    std::string list = ListOf(files);
    // Changed after the list was made, so the list and its digest agree and only this file's
    // content is wrong.
    files["NewLevel/Level0002.txt"] = Encode(Level("tampered"));
    Publish(files, list);
    EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "fileList.json"));
    EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "NewLevel" / "Level0002.txt"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "digest of the downloaded NewLevel/Level0002.txt is wrong"));
    // The rejected file was not kept, so a second start meets the same wrong content and fails
    // again.
    EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
    EXPECT_EQ(Goal(2), "bundle");
}

TEST_F(BundleManagerTest, ServerFaultsLeaveTheActiveSetAlone) {
    Publish(Set("old"));
    // The first start stages "old" and the second makes it active, which gives the faults below
    // something to damage.
    Start();
    ASSERT_EQ(Start(), BundleManager::CheckState::UpToDate);
    Publish(Set("new"));
    // The faults hit each stage of the check in turn: the digest, the list and a level file.
    const std::pair<const char*, TestServer::Fault> cases[] = {
        {"md5value", {TestServer::FaultKind::Status, 503}},
        {"md5value", {TestServer::FaultKind::Garbage}},
        {"md5value", {TestServer::FaultKind::Huge, 500, 0, 64 * 1024}},
        {"fileList.json", {TestServer::FaultKind::Garbage}},
        {"fileList.json", {TestServer::FaultKind::Huge, 500, 0, 3u << 20}},
        {"NewLevel/Level0001.txt", {TestServer::FaultKind::Huge, 500, 0, 2u << 20}},
    };
    for (const auto& [path, fault] : cases) {
        SCOPED_TRACE(path);
        // Each fault is served twice, to cover the first try and its retry.
        server->InjectFault(std::string("levelData/5/") + path, fault, 2);
        EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
        EXPECT_EQ(Goal(1), "old1");
        EXPECT_FALSE(fs::exists(dataDir / "levelData" / "cache" / "fileList.json"));
        // Files already staged with the right digest are not fetched again, so leftovers of one
        // case could spare the next the request it wants to break.
        fs::remove_all(dataDir / "levelData" / "cache");
    }
}

// A list is outside input: nothing it names may land outside the level folders.
TEST_F(BundleManagerTest, HostileListsWriteNothingAndTheStartGoesOn) {
    auto listOf = [](const std::vector<std::string>& names) {
        nlohmann::json list = nlohmann::json::object();
        // Every entry has a well-formed digest, so these lists can only be refused for their names
        // or their size.
        for (const auto& name : names) list[name] = SecurityUtil::CalcMD5("x");
        return Encode(list);
    };
    std::vector<std::string> many;
    // The level numbers run from 10000 to 109999, so all the names differ and the json object
    // really holds 100000 entries.
    for (int i = 0; i < 100000; ++i) many.push_back("NewLevel/Level" + std::to_string(10000 + i) + ".txt");
    const std::pair<const char*, std::string> cases[] = {
        {"parent", listOf({"NewLevel/Level0001.txt", "../PlayerData.dat"})},
        {"parent inside", listOf({"NewLevel/../../../PlayerData.dat"})},
        {"absolute", listOf({"/tmp/tessaly-hostile.txt"})},
        {"backslash", listOf({"NewLevel\\..\\x.txt"})},
        {"deeper folder", listOf({"NewLevel/sub/Level0001.txt"})},
        {"other name", listOf({"NewLevel/Level0001.dat"})},
        {"level count", listOf({"levelConfig.txt"})},
        {"not a digest", Encode({{"NewLevel/Level0001.txt", "../x"}})},
        {"not an object", Encode(nlohmann::json::array({"NewLevel/Level0001.txt"}))},
        {"100000 entries", listOf(many)},
    };
    for (const auto& [what, list] : cases) {
        SCOPED_TRACE(what);
        // The one file served is "x", which matches the digest in the lists that name it. It could
        // be downloaded if the list were accepted.
        Publish({{"NewLevel/Level0001.txt", "x"}}, list);
        EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
        EXPECT_EQ(Goal(1), "bundle");
        // The staging folder lies below this one, so neither a file nor the refused list itself
        // was stored.
        EXPECT_TRUE(Tree(dataDir / "levelData").empty());
        EXPECT_FALSE(fs::exists(dataDir.parent_path() / "PlayerData.dat"));
        // No request even for the valid name: one bad entry refuses the whole list before any
        // download begins.
        EXPECT_EQ(Fetches("NewLevel/Level0001.txt"), 0);
    }
    EXPECT_FALSE(fs::exists("/tmp/tessaly-hostile.txt"));
}

TEST_F(BundleManagerTest, LevelDataPathsAreOnlyTheLevelLayout) {
    for (const char* ok : {"NewLevel/Level0001.txt", "OldLevel/Level12345.txt", "NewLevel/loopLevel.txt", "NewLevel_1/Level0030.txt"})
        EXPECT_TRUE(BundleManager::IsLevelDataPath(ok)) << ok;
    // Some of these would lead to a valid file once resolved, such as "./NewLevel/Level0001.txt"
    // or the one with a double slash. They are refused all the same, because the path must match
    // the layout as written.
    for (const char* bad : {"", "Level0001.txt", "NewLevel/Level01.txt", "NewLevel/../Level0001.txt", "./NewLevel/Level0001.txt",
                            "NewLevel//Level0001.txt", "Other/Level0001.txt", "NewLevel/Level0001.txt/x", "NewLevel/levelConfig.txt"})
        EXPECT_FALSE(BundleManager::IsLevelDataPath(bad)) << bad;
}

TEST_F(BundleManagerTest, PlainHttpServerIsNeverAsked) {
    Engine::Settings::Overlay({{"ServerUrl", {{"FixedLevelTest", "http://localhost:1/Quenmarch/levelData"},
                                              {"FixedLevelProduct", "http://localhost:1/Quenmarch/levelData"}}}});
    EXPECT_EQ(Start(), BundleManager::CheckState::Failed);
    // A failed connection would also end in Failed, so the logged reason is what shows that the
    // address itself was refused.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an https address"));
}

TEST_F(BundleManagerTest, BadStagedSetIsDiscardedAndTheActiveSetKept) {
    const fs::path staging = dataDir / "levelData" / "cache";
    Publish(Set("old"));
    // Two starts, to stage "old" and then apply it.
    Start();
    Start();
    ASSERT_EQ(Goal(1), "old1");
    // Each entry spoils a complete staged set in one way, so one case tests one check of the
    // apply.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"list cut short", [&] { Write(staging / "fileList.json", ListOf(Set("new")).substr(0, 10)); }},
        {"file altered", [&] { Write(staging / "NewLevel/Level0001.txt", "changed"); }},
        {"file missing", [&] { fs::remove(staging / "NewLevel/Level0002.txt"); }},
        {"hostile name", [&] { Write(staging / "fileList.json", Encode({{"../../x.txt", SecurityUtil::CalcMD5("x")}})); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // The set is staged by hand anew for each case, because the apply before it has discarded
        // the folder.
        for (const auto& [path, content] : WithList(Set("new"))) Write(staging / path, content);
        damage();
        // Only the apply is called. A full Start would go on to the server check, which could
        // stage files again and hide the result.
        BundleManager::checkApplyCacheData(BundleDownloadConfig(false));
        EXPECT_FALSE(fs::exists(staging));
        EXPECT_EQ(Tree(downloaded), WithList(Set("old")));
    }
}

// The kill test forks, so it runs without the server and its threads: the check is refused at once
// (a plain http address) and only the apply and the reader run.
class ApplyKillTest : public BundleManagerTest {
protected:
    void SetUp() override {
        BundleManagerTest::SetUp();
        // fork copies only the calling thread, so a lock held by a server thread would stay locked
        // in the child. The base SetUp has started the server, hence it is dropped here.
        server.reset();
        Engine::Settings::Overlay({{"ServerUrl", {{"FixedLevelTest", "http://localhost:1/Quenmarch/levelData"},
                                                  {"FixedLevelProduct", "http://localhost:1/Quenmarch/levelData"}}}});
    }
};

// A kill at any step of an apply leaves the old set or the new one, and the next start works.
TEST_F(ApplyKillTest, KillAtAnyPointOfAnApplyLeavesOneWholeSet) {
    // The old set has three levels and the new one two, so a mixture equals neither. Level 3 tells
    // them apart as well: "old3" from the old set, "bundle" under the new one.
    const Files oldSet = WithList(Set("old", {1, 2, 3})), newSet = WithList(Set("new", {1, 2}));
    const fs::path staging = dataDir / "levelData" / "cache";
    int sawOld = 0, sawNew = 0;
    // Has no upper bound: killAt grows until a child gets through the apply alive, so added steps
    // are covered without a change here.
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE(killAt);
        // Every round begins from the same state, with the old set active and the new one fully
        // staged.
        fs::remove_all(dataDir / "levelData");
        for (const auto& [path, content] : oldSet) Write(downloaded / path, content);
        for (const auto& [path, content] : newSet) Write(staging / path, content);
        // Empties the output buffers before the fork, so the child's copy cannot print pending
        // text a second time.
        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct KillAt : IBundleApplySteps {
                int at = 0, step = 0;
                void OnApplyStep(const std::string&) override {
                    // Counts from zero: with `at` = 2 the first two steps pass and the third call
                    // kills. SIGKILL cannot be caught, so no destructor or cleanup code runs, as
                    // in a real kill.
                    if (step++ == at) raise(SIGKILL);
                }
            } kill;
            kill.at = killAt;
            BundleApplySteps::Attach(&kill);
            BundleManager::checkApplyCacheData(BundleDownloadConfig(false));
            // Leaves without the exit handlers and the gtest teardown, which belong to the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // False when the child reached _exit, which means the apply has no step numbered killAt.
        const bool killed = WIFSIGNALED(status);

        // The next start.
        StartReader();
        Files active = Tree(downloaded);
        // Compares every path and its content, so one stray or missing file in the active folder
        // fails the round.
        if (active == oldSet) {
            ++sawOld;
            EXPECT_EQ(Goal(3), "old3");
        } else {
            EXPECT_EQ(active, newSet);
            ++sawNew;
            EXPECT_EQ(Goal(1), "new1");
            EXPECT_EQ(Goal(3), "bundle");
        }
        for (const char* leftover : {".new", ".old"}) EXPECT_FALSE(fs::exists(fs::path(downloaded.string() + leftover)));
        // Tested at the end, so the round without a kill goes through the same checks before the
        // loop stops.
        if (!killed) break;
    }
    // The staged set survives every kill before the swap, so every start ends with the new set.
    EXPECT_EQ(sawOld, 0);
    // The last, unkilled round counts too, so 8 rounds mean at least 7 kill points were hit. This
    // catches an apply that stops reporting its steps.
    EXPECT_GE(sawNew, 8);
}

} // namespace
