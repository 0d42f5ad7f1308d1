// Queued downloads, plain downloads and the file names they write, against the loopback server.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/net/Downloader.h"
#include "core/GameServerFixture.h"
#include "core/net/YarvDownloadManager.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace {

namespace fs = std::filesystem;
using CoreTests::GameServerFixture;
using Orvane::Download::Downloader;
using Orvane::Download::YarvDownloadConfig;
using Orvane::Download::YarvDownloadManager;
using TestServer::Fault;
using TestServer::FaultKind;

class YarvDownloadManagerTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        folder = dataDir / "downloads";
        fs::create_directories(folder);
    }
    // The name is appended as it stands, without escaping, so tests can pass names such as ".."
    // straight through.
    std::string FileUrl(const std::string& name) const { return server->BaseUrl() + "/files/" + name; }
    // Lists files and folders at every depth relative to dir, which makes stray temporary files
    // visible. Sorted, because directory iteration has no fixed order.
    static std::vector<std::string> Listing(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) names.push_back(entry.path().lexically_relative(dir).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void PumpUntilAllFinish() {
        EXPECT_TRUE(TestSupport::PumpUntil([] { return YarvDownloadManager::Instance().IsAllFinish(); }, 15.0));
    }

    struct Finished {
        std::string url, error;
    };
    std::vector<Finished> finished;
    // The handler keeps a pointer to this fixture and appends to its list, so jobs have to finish
    // before the test does.
    Orvane::Download::DownloadFinishHandler Record() {
        return [this](const std::string& url, const std::string& error) { finished.push_back({url, error}); };
    }
    fs::path folder;
};

TEST_F(YarvDownloadManagerTest, QueuedJobsRunOneAfterAnother) {
    server->PutFile("a.bin", "first file");
    server->PutFile("b.bin", "second");
    // Holding back the first reply gives the second job 300 ms in which it would show up on the
    // server, if jobs were allowed to overlap.
    server->InjectFault("files/a.bin", {FaultKind::Delay, 0, 300});
    auto& manager = YarvDownloadManager::Instance();
    ASSERT_TRUE(manager.AddTask(FileUrl("a.bin"), folder.string(), Record()));
    ASSERT_TRUE(manager.AddTask(FileUrl("b.bin"), folder.string(), Record()));
    EXPECT_FALSE(manager.IsAllFinish());

    // Adding a job just queues it. This frame takes the first one out and starts it, leaving one
    // in the queue.
    Frame();
    ASSERT_TRUE(manager.CurrentDownload());
    EXPECT_EQ(manager.CurrentDownload()->url, FileUrl("a.bin"));
    EXPECT_EQ(manager.Queue().size(), 1u) << "one job starts per frame";

    ASSERT_TRUE(TestSupport::PumpUntil([&] { return finished.size() == 1; }));
    // Reached between the end of the first job and that of the second, when an idle check that
    // looked only at the running job could wrongly say all is finished.
    EXPECT_FALSE(manager.IsAllFinish()) << "the second job is still to run";
    PumpUntilAllFinish();

    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].url, FileUrl("a.bin"));
    EXPECT_EQ(finished[1].url, FileUrl("b.bin"));
    EXPECT_EQ(finished[0].error, "");
    EXPECT_EQ(finished[1].error, "");
    EXPECT_EQ(server->MaxInFlight(), 1) << "downloads never overlap";
    EXPECT_EQ(Engine::Files::ReadText(folder / "a.bin"), "first file");
    EXPECT_EQ(Engine::Files::ReadText(folder / "b.bin"), "second");
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"a.bin", "b.bin"}));
}

TEST_F(YarvDownloadManagerTest, FailedJobsReportTheErrorAndKeepTheOldFile) {
    struct Case {
        // The first case needs no fault, as the server simply has no such file. The other two ask
        // for a file that exists and break the reply.
        const char* name;
        std::string file;
        std::optional<Fault> fault;
    };
    server->PutFile("present.bin", std::string(4096, 'n'));
    const Case cases[] = {
        {"not found", "missing.bin", std::nullopt},
        {"server error", "present.bin", Fault{FaultKind::Status, 500}},
        {"connection closed mid-body", "present.bin", Fault{FaultKind::Close}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        log.Clear();
        // An older file stands at the target, so the test can tell that a failed download neither
        // empties nor replaces it.
        ASSERT_TRUE(Engine::Files::WriteAtomic(folder / c.file, "old content"));
        if (c.fault) server->InjectFault("files/" + c.file, *c.fault);
        ASSERT_TRUE(YarvDownloadManager::Instance().AddTask(FileUrl(c.file), folder.string(), Record()));
        PumpUntilAllFinish();
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_NE(finished[0].error, "");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "YarvDownload StartDownload request.SendWebRequest error"));
        EXPECT_EQ(Engine::Files::ReadText(folder / c.file), "old content");
        EXPECT_EQ(Listing(folder), std::vector<std::string>{c.file}) << "no partial file is left";
        // Removed so that the next case, which lists the folder again, finds its own file alone.
        fs::remove(folder / c.file);
    }
}

TEST_F(YarvDownloadManagerTest, JobFillsItsProgressAndReportsAMissingFolder) {
    server->PutFile("p.bin", std::string(10000, 'p'));
    auto& manager = YarvDownloadManager::Instance();
    // The config takes the full target path, whereas AddTask takes a folder and derives the file
    // name from the address. StartDownload runs it directly, past the queue.
    YarvDownloadConfig config(FileUrl("p.bin"), (folder / "p.bin").string());
    config.finshCallBack = Record();
    manager.StartDownload(config);
    // Holding the job keeps its state readable after the manager has finished with it.
    auto job = manager.CurrentDownload();
    EXPECT_EQ(job->Progress(), 0.0f);
    PumpUntilAllFinish();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(job->IsDone());
    EXPECT_EQ(job->Error(), "");
    EXPECT_EQ(job->Progress(), 1.0f);
    EXPECT_EQ(job->LoadedSize(), 10000);

    // This kind of job does not create missing folders. The failure to write must still reach the
    // callback, or the caller would wait without an answer.
    YarvDownloadConfig lost(FileUrl("p.bin"), (folder / "no-such-folder" / "p.bin").string());
    lost.finshCallBack = Record();
    manager.StartDownload(lost);
    PumpUntilAllFinish();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_NE(finished[1].error, "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "e.message==="));
    EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

TEST_F(YarvDownloadManagerTest, FileNameMustStayInsideTheFolder) {
    // The server really offers a file under this name, so a job that slipped through could succeed
    // and leave a trace in the listing.
    server->PutFile("..", "escaped");
    fs::path outside = folder.parent_path();
    auto before = Listing(outside);
    auto& manager = YarvDownloadManager::Instance();
    // Each name would leave the folder or name no file in it: parent, the folder itself, empty, a
    // path with backslashes, which separate folders on Windows, and a name with a zero byte, at
    // which C file functions would cut it. The explicit length 3 keeps that byte in the string.
    for (const std::string& url : {FileUrl(".."), FileUrl("."), FileUrl(""), FileUrl("a\\..\\..\\b"),
                                   FileUrl("") + std::string("x\0y", 3)}) {
        SCOPED_TRACE(url);
        log.Clear();
        EXPECT_FALSE(manager.AddTask(url, folder.string(), Record()));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "YarvDownloadManager AddTask refused"));
    }
    EXPECT_TRUE(manager.IsAllFinish());
    // Gives a job that was queued in spite of the refusal the time to start, so that the checks
    // below would catch it.
    Frames(5);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Listing(outside), before);
    EXPECT_EQ(server->Requests().size(), 0u);

    server->PutFile("plain.txt", "kept inside");
    // A refusal must not block the manager: a good name is accepted and downloaded right
    // afterwards.
    ASSERT_TRUE(manager.AddTask(FileUrl("plain.txt"), folder.string(), Record()));
    PumpUntilAllFinish();
    EXPECT_EQ(Engine::Files::ReadText(folder / "plain.txt"), "kept inside");
}

TEST_F(YarvDownloadManagerTest, InstanceIsOneSurvivingRootObject) {
    auto& manager = YarvDownloadManager::Instance();
    EXPECT_EQ(&YarvDownloadManager::Instance(), &manager);
    auto* root = Engine::Scene::Instance().FindRoot("YarvDownloadManager");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<YarvDownloadManager>(), &manager);
    // The empty builder adds no objects, so the root found after the load is the earlier one, as
    // the pointer comparison confirms.
    Engine::Scene::Instance().SetSceneBuilder(0, [] {});
    Engine::Scene::Instance().LoadScene(0);
    Frames(2);
    EXPECT_EQ(Engine::Scene::Instance().FindRoot("YarvDownloadManager"), root);
    EXPECT_EQ(&YarvDownloadManager::Instance(), &manager);
}

TEST_F(YarvDownloadManagerTest, DownloaderFetchesAndWritesFiles) {
    // The explicit length 12 keeps the zero byte in the middle; without it the text would end
    // after "bytes" and a cut at that byte would go unnoticed.
    server->PutFile("c.bin", std::string("bytes\0inside", 12));
    auto bytes = Result(Downloader::Get(FileUrl("c.bin"), 5));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("bytes\0inside", 12));

    // Neither folder exists yet: Download creates them, unlike the queued jobs, which fail on a
    // missing folder.
    fs::path target = folder / "nested" / "deeper" / "c.bin";
    Result(Downloader::Download(FileUrl("c.bin"), 5, target.string()));
    EXPECT_EQ(Engine::Files::ReadText(target), std::string("bytes\0inside", 12));

    // The caller gets a short fixed error, while the address and status go to the log.
    EXPECT_EQ(ErrorOf(Downloader::Get(FileUrl("missing.bin"), 5)), "Network Get Error");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Network Get " + FileUrl("missing.bin") + " Error: HTTP/1.1 404"));
    EXPECT_EQ(ErrorOf(Downloader::Download(FileUrl("missing.bin"), 5, (folder / "m.bin").string())), "Network Get Error");
    EXPECT_FALSE(fs::exists(folder / "m.bin"));

    int requests = static_cast<int>(server->Requests().size());
    // A bare file name has no folder part. It is rejected before any request goes out, which the
    // unchanged request count shows.
    EXPECT_NE(ErrorOf(Downloader::Download(FileUrl("c.bin"), 5, "c.bin")), "");
    EXPECT_EQ(static_cast<int>(server->Requests().size()), requests) << "nothing is fetched without a folder";
}

} // namespace

namespace {

TEST_F(YarvDownloadManagerTest, TwoJobsToOnePathAtOnceEachWriteTheirOwnTemporaryFile) {
    // Bodies of different letters and lengths make any mixing visible, including a longer body
    // left behind under a shorter one.
    server->PutFile("a.bin", std::string(50000, 'a'));
    server->PutFile("b.bin", std::string(70000, 'b'));
    // Both replies wait, so the two jobs overlap.
    server->InjectFault("files/a.bin", {FaultKind::Delay, 0, 200});
    server->InjectFault("files/b.bin", {FaultKind::Delay, 0, 200});
    std::string target = (folder / "same.bin").string();
    // Jobs are made directly here, because the manager runs one at a time and would not let them
    // overlap.
    auto first = std::make_shared<Orvane::Download::YarvDownload>(YarvDownloadConfig(FileUrl("a.bin"), target));
    auto second = std::make_shared<Orvane::Download::YarvDownload>(YarvDownloadConfig(FileUrl("b.bin"), target));
    first->StartDownload();
    second->StartDownload();
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return first->IsDone() && second->IsDone(); }, 15.0));
    EXPECT_EQ(first->Error(), "");
    EXPECT_EQ(second->Error(), "");
    // A missing file reads as empty text, which matches neither body and so fails the check below.
    std::string content = Engine::Files::ReadText(target).value_or("");
    // Either job may finish last, so both bodies are accepted, as long as the file holds one of
    // them whole.
    EXPECT_TRUE(content == std::string(50000, 'a') || content == std::string(70000, 'b')) << "one whole body, not a mix";
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"same.bin"}) << "no temporary file stays";
}

} // namespace
