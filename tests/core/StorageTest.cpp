// Saved records: file format, defaults and unknown members, hooks, loading state, damage and crashes.
#include <algorithm>
#include <array>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/SecurityUtil.h"
#include "core/storage/StorageHelp.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "support/EngineTest.h"
#include "support/Process.h"

using Orvane::Data::Storage;
using Orvane::Data::StorageHelp;

namespace {

// Exercises saving and loading of records against real files in a data folder. The sample records
// note what their hooks and setters see in the shared g_events list, and tests compare that list,
// the log, the files and freshly loaded records with what a save or load should have done. Saves
// take three paths: at once, held until a frame or batch ends, or handed to a writer thread. The
// BeforeWriteForTests hook lets tests count, delay, fail or kill writes, and forked children stand
// for crashes. The hook and g_events are global, so both need resetting between uses.
struct Point {
    float x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
    ORVANE_JSON_FIELDS(Point, x, y)
};

// The gap before 3 matters: the file stores the number, so a format that stored the position
// instead would not bring Third back.
enum class Kind { First = 0, Third = 3 };

// What the hooks and setters of the sample records saw, in order.
std::vector<std::string> g_events;

// Has one member of each shape the storage macro must handle: integers, text, floating point, an
// enum, containers, a nested struct and an accessor pair. The order of names in ORVANE_STORAGE is
// the order of keys in the file. IsRated is listed by its accessors, so loading goes through the
// setter and leaves an event behind.
class SampleData : public Storage {
public:
    int Version = 1;
    int64_t Big = 0;
    std::string Name = "none";
    float Ratio = 0.1f;
    double Exact = 0.25;
    bool Flag = false;
    Kind kind = Kind::First;
    std::array<int, 3> Slots{4, 5, 6};
    std::vector<Point> Points;
    std::map<std::string, float> Weights;

    int ratedChanges = 0; // not stored

    bool IsRated() const { return isRated_; }
    // An equal value returns before the event, so loading a stored false into a fresh record
    // leaves no trace in g_events. Tests that compare the whole list depend on this.
    void IsRated(bool value) {
        if (value == isRated_) return;
        isRated_ = value;
        g_events.push_back(std::string("IsRated loading=") + (IsLoading() ? "1" : "0"));
        if (!IsLoading()) ++ratedChanges;
    }

    std::string GetName() const override { return "SampleData"; }
    void BeforeLoad() override { g_events.push_back("BeforeLoad " + Name); }
    void AfterLoad() override { g_events.push_back(std::string("AfterLoad loading=") + (IsLoading() ? "1" : "0")); }
    // Reads the file back and compares it with the record as it is now, not as it was when Save
    // was called. A record changed between a held save and its write therefore reports written=0,
    // which later tests use on purpose. The replace handler keeps dump from throwing on text that
    // is not valid UTF-8.
    void AfterSave() override {
        auto text = Engine::Files::ReadText(StorageHelp::GetDataFilePath(*this));
        bool written = text && SecurityUtil::Decrypt(*text, StorageHelp::StorageKey()) ==
                                   GetJObject().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        g_events.push_back(std::string("AfterSave written=") + (written ? "1" : "0"));
    }

    ORVANE_STORAGE(SampleData, Version, Big, Name, Ratio, Exact, Flag, kind, Slots, Points, Weights, IsRated)

private:
    bool isRated_ = false;
};

class OtherData : public Storage {
public:
    int Level = 1;
    std::string GetName() const override { return "OtherData"; }
    ORVANE_STORAGE(OtherData, Level)
};

// Sees whether another record counts as loading while SampleData loads.
OtherData* g_other = nullptr;
// Inherits GetName, so it loads the file that a SampleData saved. Its AfterLoad replaces the base
// version, so the last event of a load is about g_other and not about the record itself.
class WatchingData : public SampleData {
public:
    void AfterLoad() override {
        g_events.push_back(std::string("other loading=") + (g_other && g_other->IsLoading() ? "1" : "0"));
    }
};

// Lets a test pick the record name at run time, and with it the file name that the storage layer
// has to accept or refuse.
class NamedData : public Storage {
public:
    std::string name = "NamedData";
    std::string GetName() const override { return name; }
    ORVANE_STORAGE(NamedData)
};


std::string RunCommand(const std::string& command) { return TestSupport::RunCommand(command).output; }

class StorageTest : public TestSupport::EngineTest {
protected:
    // The list is global and outlives a test, so events of an earlier test in the same process
    // would otherwise show up in the comparisons here.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    std::string FilePath(const std::string& name) { return (dataDir / (name + ".dat")).string(); }
    void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(FilePath(name), std::ios::binary) << content;
    }
    // Uses the key in force at the time of the call, so a test can write any JSON, even a broken
    // one, and have the load get past the deciphering step.
    std::string Enciphered(const std::string& json) { return SecurityUtil::Encrypt(json, StorageHelp::StorageKey()); }
    /// Runs `body` inside one frame of the loop.
    void InFrame(std::function<void()> body) {
        // The body often captures the test's locals by reference, so it has to run before this
        // returns. Callers also read the files right after, so Frame must finish the frame's
        // writes; FrameLeavingWrites is the variant that does not wait.
        Engine::MainThread::Post(std::move(body));
        Frame();
    }
};

TEST_F(StorageTest, SavedRecordLoadsBackWithEqualMembers) {
    SampleData saved;
    saved.Version = 3;
    // This is 2^53 + 1, which a double cannot hold: a path through double would bring back
    // 9007199254740992.
    saved.Big = 9007199254740993;
    saved.Name = "Zoë 玩具";
    saved.Ratio = 0.3f;
    // One third has no finite decimal form, so the comparison further down holds only if enough
    // digits are written to restore the same double.
    saved.Exact = 1.0 / 3.0;
    saved.Flag = true;
    saved.kind = Kind::Third;
    saved.Slots = {1, 2, 3};
    saved.Points = {{0.7f, 1}, {-2.5f, 2}};
    saved.Weights = {{"a", 1.1f}, {"b", 3.0f}};
    saved.IsRated(true);
    saved.Save();

    auto loaded = std::make_unique<SampleData>();
    StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Version, 3);
    EXPECT_EQ(loaded->Big, 9007199254740993);
    EXPECT_EQ(loaded->Name, "Zoë 玩具");
    EXPECT_EQ(loaded->Ratio, 0.3f);
    EXPECT_EQ(loaded->Exact, 1.0 / 3.0);
    EXPECT_TRUE(loaded->Flag);
    EXPECT_EQ(loaded->kind, Kind::Third);
    EXPECT_EQ(loaded->Slots, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(loaded->Points, saved.Points);
    EXPECT_EQ(loaded->Weights, saved.Weights);
    EXPECT_TRUE(loaded->IsRated());
    EXPECT_EQ(loaded->ratedChanges, 0) << "the setter ran while loading";
    EXPECT_FALSE(log.Contains("Fail"));

    // Loads the same file through the other kind of holder, since Load takes unique_ptr and
    // shared_ptr alike.
    auto shared = std::make_shared<SampleData>();
    StorageHelp::Load(shared);
    EXPECT_EQ(shared->Name, "Zoë 玩具");
}

TEST_F(StorageTest, FileIsOneBase64LineOfTheCompactJson) {
    SampleData record;
    record.Name = "Zoë";
    record.Ratio = 0.1f;
    record.Points = {{0.7f, 1}};
    record.Weights = {{"w", 2.2f}};
    record.Save();

    // The floats test shortest-digit output: 0.1f widened to double would print as
    // 0.10000000149011612, while the file is to hold 0.1. The keys are expected in the order of
    // the macro's list.
    const std::string expected =
        R"({"Version":1,"Big":0,"Name":"Zoë","Ratio":0.1,"Exact":0.25,"Flag":false,"kind":0,"Slots":[4,5,6],)"
        R"("Points":[{"x":0.7,"y":1}],"Weights":{"w":2.2},"IsRated":false})";
    std::string file = *Engine::Files::ReadText(FilePath("SampleData"));
    // The openssl call below passes -A, which takes the Base64 as a single line, so a line break
    // in the file would matter to it as well. Its error output is merged into the result, so a
    // failure shows in the comparison.
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(record.GetJObject().dump(), expected);
    // Any AES tool with the storage key and the IV reads the file.
    std::string plain = RunCommand("openssl enc -d -aes-128-cbc -base64 -A -K " + TestSupport::Hex(StorageHelp::StorageKey()) + " -iv " +
                            TestSupport::Hex(SecurityUtil::ivString) + " -in '" + FilePath("SampleData") + "' 2>&1");
    EXPECT_EQ(plain, expected);
}

// The file lacks most members, has one that the record does not know, and brings a short array.
// Slots starts as {4, 5, 6} and the file gives [7], so index 0 is replaced and the result is {7,
// 5, 6}.
TEST_F(StorageTest, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    WriteFile("SampleData", Enciphered(R"({"Name":"old","Removed":5,"Slots":[7],"Weights":{}})"));
    auto record = std::make_unique<SampleData>();
    StorageHelp::Load(record);
    EXPECT_EQ(record->Name, "old");
    EXPECT_EQ(record->Version, 1);
    EXPECT_EQ(record->Ratio, 0.1f);
    EXPECT_EQ(record->Slots, (std::array<int, 3>{7, 5, 6})) << "a shorter array keeps the rest";
    EXPECT_FALSE(record->IsRated());
    EXPECT_FALSE(log.Contains("Fail"));
}

// Without a file the load must be invisible: the holder keeps the same object, its changed Name
// survives, not even BeforeLoad runs, and the static LoadingName is empty afterwards.
TEST_F(StorageTest, NoFileKeepsTheRecordAndRunsNoHook) {
    auto record = std::make_unique<SampleData>();
    record->Name = "mine";
    SampleData* before = record.get();
    StorageHelp::Load(record);
    EXPECT_EQ(record.get(), before);
    EXPECT_EQ(record->Name, "mine");
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(record->IsLoading());
    EXPECT_EQ(Storage::LoadingName, "");

    std::unique_ptr<OtherData> empty;
    StorageHelp::Load(empty);
    ASSERT_NE(empty, nullptr) << "an empty holder gets a default record";
    EXPECT_EQ(empty->Level, 1);
}

// The event texts prove the order. BeforeLoad still sees the Name "held", so it runs before the
// members are replaced; the setter follows, and AfterLoad runs while the record still counts as
// loading. The second half loads one record while another exists, to show that the state belongs
// to the record and is not a global flag.
TEST_F(StorageTest, HooksRunInOrderAndIsLoadingHoldsForThatRecordOnly) {
    SampleData saved;
    saved.Name = "saved";
    saved.IsRated(true);
    saved.Save();
    EXPECT_EQ(g_events.back(), "AfterSave written=1");
    g_events.clear();

    auto record = std::make_unique<SampleData>();
    record->Name = "held";
    StorageHelp::Load(record);
    EXPECT_EQ(g_events, (std::vector<std::string>{"BeforeLoad held", "IsRated loading=1", "AfterLoad loading=1"}));
    EXPECT_FALSE(record->IsLoading());
    record->IsRated(false);
    EXPECT_EQ(record->ratedChanges, 1) << "after the load a change counts";

    OtherData other;
    g_other = &other;
    auto watching = std::make_unique<WatchingData>();
    // Drops the event that IsRated(false) added above, so that what follows comes from the
    // watching record's load.
    g_events.clear();
    StorageHelp::Load(watching);
    // The pointer refers to a local of this test, so it must not stay set once the test returns.
    g_other = nullptr;
    EXPECT_EQ(g_events.back(), "other loading=0");
    EXPECT_FALSE(watching->IsLoading());
    EXPECT_FALSE(other.IsLoading());
}

// Walks through ways a file can be unreadable and expects the same outcome for each: the object
// stays in its holder with default members, the damaged bytes are kept beside it as a .bad file,
// the defaults are saved, and the problem is logged for the player with its own reason.
TEST_F(StorageTest, DamagedFileKeepsDefaultsAndSurvivesTheNextSave) {
    std::string otherKey = "fedcba9876543210";
    const std::string undeciphered = "could not be deciphered (damaged, or written with another storage key)";
    struct Case {
        const char* what;
        std::string content;
        std::string problem; // as the player is told
    };
    // The cases fail at different stages. "short" is 5 bytes and so no whole 16-byte AES block.
    // The truncated case keeps 24 Base64 characters, which decode to 18 bytes, again no multiple
    // of 16. 1e39 is valid JSON and fits a double but is beyond the largest float, about 3.4e38,
    // so it fails only when the member is filled.
    const std::vector<Case> cases = {
        {"empty file", "", undeciphered},
        {"not Base64", "%%% not base64 %%%", undeciphered},
        {"partial block", SecurityUtil::Base64Encode(std::string("short")), undeciphered},
        {"other key", SecurityUtil::Encrypt(R"({"Name":"x"})", otherKey), undeciphered},
        {"not JSON", Enciphered("Name=x"), "is not valid JSON"},
        {"not an object", Enciphered("[1,2]"), "does not hold a JSON object"},
        {"wrong member type", Enciphered(R"({"Name":"x","Version":"one"})"), "does not fit the record"},
        {"beyond a float member", Enciphered(R"({"Name":"x","Ratio":1e39})"), "does not fit the record"},
        {"truncated", Enciphered(R"({"Name":"x","Version":1})").substr(0, 24), undeciphered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        g_events.clear();
        // Each case needs the plain .bad name free: with an earlier copy of other content there,
        // the new one would go to .bad.2.
        std::filesystem::remove(FilePath("SampleData") + ".bad");
        WriteFile("SampleData", c.content);

        auto record = std::make_unique<SampleData>();
        SampleData* before = record.get();
        StorageHelp::Load(record);
        EXPECT_EQ(record.get(), before);
        // In the last three JSON cases that parse to an object, a valid Name comes before the bad
        // member or cut. Finding "none" shows that a load which fails halfway leaves no member
        // from the file behind.
        EXPECT_EQ(record->Name, "none");
        EXPECT_FALSE(record->IsLoading());
        EXPECT_EQ(Storage::LoadingName, "");
        // Saved from its defaults at once, so that the next start does not report it again.
        EXPECT_EQ(g_events, (std::vector<std::string>{"BeforeLoad none", "AfterSave written=1"}));
        // Load failures add a technical line and a line for the player; this one must come first
        // in the log and end with the record's name.
        ASSERT_EQ(log.Count("DataMng Load Fail: "), 1u);
        const std::string& line = log.Lines().front().text;
        EXPECT_EQ(line.rfind("DataMng Load Fail: ", 0), 0u) << line;
        EXPECT_GT(line.size(), std::string("DataMng Load Fail: ,FileName:SampleData").size()) << "the reason is given";
        EXPECT_TRUE(line.ends_with(",FileName:SampleData")) << line;
        EXPECT_TRUE(log.Contains("saved record SampleData could not be read: the file " + FilePath("SampleData") +
                                 " " + c.problem))
            << log.Lines().back().text;
        EXPECT_TRUE(log.Contains("; the file is kept as " + FilePath("SampleData") + ".bad and the record starts"));
        for (const auto& l : log.Lines())
            if (l.text.starts_with("saved record ")) {
                EXPECT_EQ(l.text.find("Padding"), std::string::npos) << l.text;
            }
        EXPECT_EQ(*Engine::Files::ReadText(FilePath("SampleData") + ".bad"), c.content);
        log.Clear();
        auto again = std::make_unique<SampleData>();
        StorageHelp::Load(again);
        EXPECT_FALSE(log.Contains("could not be read")) << "a damage is reported once";

        // An ordinary save afterwards must write the record's file and leave the rescued copy as
        // it is.
        record->Name = "next";
        record->Save();
        EXPECT_EQ(*Engine::Files::ReadText(FilePath("SampleData") + ".bad"), c.content);
        auto reloaded = std::make_unique<SampleData>();
        StorageHelp::Load(reloaded);
        EXPECT_EQ(reloaded->Name, "next");
    }
}

// The first load keeps "first damage" as .bad and saves the defaults in its place, so the second
// load finds a readable file and makes no copy. The second damage then finds .bad taken by other
// content and goes to .bad.2. With three loads and two damages, a .bad.3 would mean a needless
// copy.
TEST_F(StorageTest, ALaterDamagedFileNeverReplacesAnEarlierRescueCopy) {
    auto load = [] {
        auto record = std::make_unique<SampleData>();
        StorageHelp::Load(record);
    };
    WriteFile("SampleData", "first damage");
    load();
    load(); // the same file again: the copy it already has
    WriteFile("SampleData", "second damage");
    load();
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("SampleData") + ".bad"), "first damage");
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("SampleData") + ".bad.2"), "second damage");
    EXPECT_FALSE(std::filesystem::exists(FilePath("SampleData") + ".bad.3"));
    EXPECT_TRUE(log.Contains("the file is kept as " + FilePath("SampleData") + ".bad.2"));
}

TEST_F(StorageTest, FailedSaveIsLoggedAndSkipsTheHook) {
    SampleData record;
    record.Save();
    std::string previous = *Engine::Files::ReadText(FilePath("SampleData"));
    g_events.clear();

    // A bad key fails both ways and leaves the file as it was.
    StorageHelp::SetStorageKey(std::string(20, 'k'));
    // Twenty bytes is no AES key length (16, 24 or 32 are), so enciphering fails before there is
    // anything to write and the earlier file must stay byte for byte the same.
    record.Name = "changed";
    record.Save();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DataMng Save Fail: "));
    EXPECT_TRUE(g_events.empty()) << "AfterSave ran after a failed save";
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("SampleData")), previous);
    auto loaded = std::make_unique<SampleData>();
    StorageHelp::Load(loaded);
    EXPECT_TRUE(log.Contains("DataMng Load Fail: "));

    // A data folder that cannot be created.
    log.Clear();
    g_events.clear();
    // The good key comes back first, so that the next failure can come only from the folder.
    StorageHelp::SetStorageKey(Engine::Settings::Text("Keys/Storage"));
    // A regular file takes the place of a parent folder, so creating "blocker/data" below it has
    // to fail, whatever rights the test runs with.
    std::ofstream(dataDir / "blocker") << "x";
    Engine::Application::SetPersistentDataPath(dataDir / "blocker" / "data");
    record.Save();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DataMng Save Fail: "));
    EXPECT_TRUE(g_events.empty());
}

// Two failures in a row make one spell, the save after the folder is removed ends it, and the last
// failure starts a second. That gives three technical lines but two for the player, and two lines
// in the error log file.
TEST_F(StorageTest, TheErrorLogTellsOfAFailingRecordOnceUntilItSavesAgain) {
    Engine::Debug::SetErrorLogFile(dataDir / "errors.log");
    SampleData record;
    std::filesystem::create_directory(FilePath("SampleData")); // a folder in the record's place
    record.Save();
    record.Save();
    std::filesystem::remove(FilePath("SampleData"));
    record.Save();
    // With a folder at the temporary file's path the failure comes earlier than before, when the
    // file is opened and not when it replaces the record.
    std::filesystem::create_directory(Engine::Files::TempPath(FilePath("SampleData"))); // the write itself fails
    record.Save();

    EXPECT_EQ(log.Count("DataMng Save Fail: "), 3u) << "the debug log has every failure";
    EXPECT_EQ(log.Count("saved record SampleData could not be saved: "), 2u) << "the player hears once per spell";
    auto file = Engine::Files::ReadText(dataDir / "errors.log");
    ASSERT_TRUE(file);
    EXPECT_EQ(std::count(file->begin(), file->end(), '\n'), 2);
    EXPECT_NE(file->find("saved record SampleData could not be saved: "), std::string::npos);
}

TEST_F(StorageTest, SaveCreatesAMissingDataFolder) {
    Engine::Application::SetPersistentDataPath(dataDir / "a" / "b");
    SampleData record;
    record.Name = "deep";
    record.Save();
    auto loaded = std::make_unique<SampleData>();
    StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Name, "deep");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "a" / "b" / "SampleData.dat"));
}

TEST_F(StorageTest, StorageKeyStartsAsTheSetting) {
    EXPECT_EQ(StorageHelp::StorageKey(), Engine::Settings::Text("Keys/Storage"));
    // Sixteen bytes is the key size of AES-128, the cipher that the openssl command above names.
    EXPECT_EQ(StorageHelp::StorageKey().size(), 16u);
}

// The record name becomes a file name, so an empty name, a parent folder or either kind of slash
// is refused. GetDataFilePath throws to its caller, while Save turns the same refusal into a log
// line, as game code calls it without a try block.
TEST_F(StorageTest, NamesThatAreNotPlainFileNamesAreRefused) {
    for (const char* name : {"", "..", "../Escaped", "a/b", "a\\b"}) {
        SCOPED_TRACE(name);
        log.Clear();
        NamedData record;
        record.name = name;
        EXPECT_THROW(StorageHelp::GetDataFilePath(record), std::invalid_argument);
        record.Save();
        EXPECT_TRUE(log.Contains("DataMng Save Fail: "));
    }
    // This is where "../Escaped" would have landed, one level above the data folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "Escaped.dat"));
}

// The byte C3 opens a two-byte UTF-8 sequence, but a space follows, so the text is invalid. It is
// stored as U+FFFD, the bytes EF BF BD, so the rest of the name survives and the original byte is
// lost.
TEST_F(StorageTest, BrokenUtf8TextDoesNotBlockSaving) {
    SampleData record;
    record.Name = "bad \xC3 byte";
    record.Save();
    EXPECT_FALSE(log.Contains("Fail"));
    auto loaded = std::make_unique<SampleData>();
    StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Name, "bad \xEF\xBF\xBD byte");
}

// The inner batch ends first and must leave its record to the outer one. SampleData is saved twice
// within the batch, with Version 1 and then 2, and no file may exist until the outer scope closes.
TEST_F(StorageTest, ABatchWritesEachRecordOnceWhenTheOutermostBatchEnds) {
    SampleData sample;
    OtherData other;
    {
        StorageHelp::SaveBatch outer;
        sample.Version = 1;
        sample.Save();
        {
            StorageHelp::SaveBatch inner;
            other.Level = 4;
            other.Save();
        }
        EXPECT_FALSE(std::filesystem::exists(FilePath("OtherData"))) << "an inner batch wrote early";
        sample.Version = 2;
        sample.Save();
        EXPECT_FALSE(std::filesystem::exists(FilePath("SampleData")));
    }
    auto loadedSample = std::make_unique<SampleData>();
    auto loadedOther = std::make_unique<OtherData>();
    StorageHelp::Load(loadedSample);
    StorageHelp::Load(loadedOther);
    EXPECT_EQ(loadedSample->Version, 2) << "the last change of the batch is the one written";
    EXPECT_EQ(loadedOther->Level, 4);

    // Saves after the batch go straight to disk again.
    other.Level = 5;
    other.Save();
    // Loads into a holder that already has a record, so Level goes from 4 to 5 in the existing
    // object.
    StorageHelp::Load(loadedOther);
    EXPECT_EQ(loadedOther->Level, 5);
}

// A record big enough that a save takes a while, so that kills land inside it.
class CrashData : public Storage {
public:
    int Counter = 0;
    std::string Payload;
    std::string GetName() const override { return "CrashData"; }
    ORVANE_STORAGE(CrashData, Counter, Payload)
};

// The payload follows from the counter, so a file that mixes two saves would not match itself:
// counter 27 gives 100000 times 'b', since 27 % 26 is 1.
std::string PayloadFor(int counter) { return std::string(100000, static_cast<char>('a' + counter % 26)); }

// Spins until `done` holds; false when it never does.
template <class Pred>
bool SpinUntil(Pred done) {
    // Checks without sleeping, because the temporary file may exist only briefly. The bound counts
    // tries and not time, so a child that stalls fails the test instead of hanging it.
    for (long i = 0; i < 50'000'000; ++i)
        if (done()) return true;
    return false;
}

// A child saves in an endless loop and sends one byte after each finished save, and the parent
// kills it at a chosen moment. The next load must then find a whole record whose counter agrees
// with the bytes received. The 45 rounds split evenly over three moments, and each round starts
// from the file the last one left.
TEST_F(StorageTest, ProcessKilledMidSaveLeavesTheOldOrTheNewRecord) {
    // The child's temporary file: its pid is in the name.
    std::filesystem::path tmp;
    int last = 0;
    int killedMidWrite = 0, killedAfterRename = 0;
    for (int round = 0; round < 45; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The name holds the killed child's pid, so a later child would not write over it.
        if (!tmp.empty()) std::filesystem::remove(tmp);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it runs until it is killed or until the pipe write
        // fails. It uses _exit so that it does not run the parent's test clean-up a second time.
        if (child == 0) {
            close(fds[0]);
            auto record = std::make_unique<CrashData>();
            StorageHelp::Load(record);
            for (;;) {
                ++record->Counter;
                record->Payload = PayloadFor(record->Counter);
                record->Save();
                char done = 's';
                if (write(fds[1], &done, 1) != 1) _exit(1);
            }
        }
        // The parent's copy of the write end has to be closed, or the draining loop after the kill
        // would never see the end of the pipe and would block.
        close(fds[1]);
        tmp = FilePath("CrashData") + "." + std::to_string(child) + ".tmp";
        // Let a save finish, then kill the child while it builds the next one, while it writes the
        // temporary file, or after the rename.
        char buf[256];
        ssize_t acked = 0;
        ASSERT_EQ(read(fds[0], buf, 1), 1);
        acked = 1;
        // Remainder 0 kills right after the first byte, 1 waits for the temporary file to appear,
        // and 2 also waits for it to vanish again, which means that it was renamed.
        if (round % 3 >= 1) {
            std::error_code ec;
            bool seen = SpinUntil([&] { return std::filesystem::exists(tmp, ec); });
            if (round % 3 == 2 && seen) seen = SpinUntil([&] { return !std::filesystem::exists(tmp, ec); });
            EXPECT_TRUE(seen);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child may have finished more saves before the kill, and their bytes are still in the
        // pipe. They count, because those saves were reported as done.
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) acked += n;
        close(fds[0]);
        // A temporary file that is still there shows that the kill came before the rename.
        if (std::filesystem::exists(tmp)) ++killedMidWrite;

        log.Clear();
        auto record = std::make_unique<CrashData>();
        StorageHelp::Load(record);
        ASSERT_FALSE(log.Contains("DataMng Load Fail")) << "the record file was left unreadable";
        EXPECT_GE(record->Counter, last + acked);
        // One save more than reported is allowed: the kill can fall after the rename and before
        // the byte is sent. With last = 10 and 3 bytes read, the counter may be 13 or 14.
        EXPECT_LE(record->Counter, last + acked + 1);
        EXPECT_EQ(record->Payload, PayloadFor(record->Counter));
        if (record->Counter == last + acked + 1) ++killedAfterRename;
        last = record->Counter;
    }
    // Both dangerous moments were hit, not only the quiet time between saves.
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(killedAfterRename, 0);
}

// ---- batches ----

/// The members of the two batch records on disk, "-" for each missing file.
std::string OnDisk() {
    // The dashes come first and do not say which file is missing; the members after them are then
    // the defaults. So "-kept/1" means one file absent, the Name "kept" and Level 1. Existence is
    // checked before the loads, as a load may itself write a file.
    std::string all;
    auto sample = std::make_unique<SampleData>();
    auto other = std::make_unique<OtherData>();
    for (Storage* r : std::initializer_list<Storage*>{sample.get(), other.get()})
        if (!std::filesystem::exists(StorageHelp::GetDataFilePath(*r))) all += "-";
    StorageHelp::Load(sample);
    StorageHelp::Load(other);
    return all + sample->Name + "/" + std::to_string(other->Level);
}

// Nothing is written until the batch goes out of scope, so the writes happen as this function
// returns.
void ChangeBoth(SampleData& sample, OtherData& other) {
    StorageHelp::SaveBatch together;
    sample.Name = "after";
    sample.Save();
    other.Level = 2;
    other.Save();
}

// Each pass forks a child that runs the same batch and dies just before its write number cut, so
// the passes step through the points between writes. Recover then plays the next start, and the
// disk must hold both old records or both new ones. The loop ends once a child gets through the
// batch alive.
TEST_F(StorageTest, ABatchKilledAtAnyWriteComesBackWholeOrNotAtAll) {
    SampleData sample;
    OtherData other;
    sample.Name = "before";
    sample.Save();
    other.Save();
    const std::string before = OnDisk(), after = "after/2";
    std::set<std::string> seen;
    bool finished = false;
    for (int cut = 1; !finished && cut < 50; ++cut) {
        SCOPED_TRACE("killed at write " + std::to_string(cut));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int writes = 0;
            // Set in the child after the fork, so the parent's hook stays as it was and its own
            // restoring saves are not cut.
            StorageHelp::BeforeWriteForTests = [&](const std::string&) {
                if (++writes == cut) raise(SIGKILL);
            };
            ChangeBoth(sample, other);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by SIGKILL did not exit, so this becomes true only when the batch needed
        // fewer writes than cut. The limit of 50 stops the loop if that never happens.
        finished = WIFEXITED(status);
        // The next start.
        StorageHelp::Recover();
        std::string state = OnDisk();
        EXPECT_TRUE(state == before || state == after) << state;
        seen.insert(state);
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".tmp") || name == StorageHelp::CommitFileName) << name << " is left";
        }
        // Back to the state before, for the next cut.
        sample.Name = "before";
        other.Level = 1;
        // Lives until the end of the loop body, so both files are back in their old state before
        // the next fork.
        StorageHelp::SaveBatch again;
        sample.Save();
        other.Save();
    }
    EXPECT_TRUE(finished) << "the batch never completed";
    // Seeing only one of the two states would mean that the cuts missed one side of the point
    // where the batch takes effect.
    EXPECT_EQ(seen, (std::set<std::string>{before, after})) << "some cuts land after the commit file";
}

// Touch notes the sample's members before the change, including the unsaved Version 5, and the
// exception brings that state back rather than the Version 1 on disk. The other record was not
// touched and has no file, so it returns to its defaults. Both batches are unwound, but the log
// tells of it once.
TEST_F(StorageTest, AnExceptionInABatchPutsTheRecordsBackAndWritesNothing) {
    SampleData sample;
    OtherData other;
    sample.Name = "kept";
    sample.Save();
    sample.Version = 5; // changed but not saved: the batch does not touch it
    try {
        StorageHelp::SaveBatch outer;
        StorageHelp::Touch(sample);
        sample.Name = "half";
        sample.Save();
        {
            StorageHelp::SaveBatch inner;
            other.Level = 9;
            other.Save();
            throw std::runtime_error("the action fails");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(sample.Name, "kept");
    EXPECT_EQ(sample.Version, 5) << "put back as it was when touched";
    EXPECT_EQ(other.Level, 1) << "never saved: put back to its defaults";
    EXPECT_EQ(OnDisk(), "-kept/1");
    EXPECT_EQ(log.Count("DataMng batch left by an exception: "), 1u);
}

// Builds by hand what a batch leaves when it dies between its commit file and the renames. Recover
// must then finish the renames, as the commit file says that the temporary files are complete.
TEST_F(StorageTest, ALeftCommitFileIsFinishedAndADamagedOneChangesNothing) {
    SampleData sample;
    OtherData other;
    sample.Save();
    other.Save();
    // What a game killed after its commit file left: both temporary files whole, none renamed.
    sample.Name = "committed";
    other.Level = 3;
    const std::string dead = "99999999"; // no such process
    // Follows the naming of real temporary files, with the pid of a process that is gone in place
    // of this one's.
    auto temp = [&](const std::string& name) { return FilePath(name) + "." + dead + ".tmp"; };
    std::ofstream(temp("SampleData")) << Enciphered(sample.GetJObject().dump());
    std::ofstream(temp("OtherData")) << Enciphered(other.GetJObject().dump());
    // The commit file lists each rename as a pair of names relative to the data folder, the
    // temporary file first and the record's file second.
    nlohmann::json renames = nlohmann::json::array(
        {{{"From", "SampleData.dat." + dead + ".tmp"}, {"To", "SampleData.dat"}},
         {{"From", "OtherData.dat." + dead + ".tmp"}, {"To", "OtherData.dat"}}});
    std::ofstream(dataDir / StorageHelp::CommitFileName) << nlohmann::json{{"Renames", renames}}.dump();
    StorageHelp::Recover();
    EXPECT_EQ(OnDisk(), "committed/3");
    EXPECT_FALSE(std::filesystem::exists(dataDir / StorageHelp::CommitFileName));

    // A commit file that does not read, or names a file outside the folder (also after an entry that
    // would do), is dropped with its temporaries.
    for (std::string commit : std::vector<std::string>{
             "{\"Renames\": [tru", R"({"Renames":[{"From":"../x.dat.1.tmp","To":"../x.dat"}]})",
             R"({"Renames":[{"From":"SampleData.dat.99999999.tmp","To":"SampleData.dat"},)"
             R"({"From":"../x.dat.1.tmp","To":"../x.dat"}]})"}) {
        SCOPED_TRACE(commit);
        log.Clear();
        // A readable record that must not be taken over. In the last case the first entry names
        // this very file, so renaming entry by entry would bring up "stray" before the bad second
        // entry is met; the whole list has to be checked first.
        std::ofstream(temp("SampleData")) << Enciphered(R"({"Name":"stray"})");
        std::ofstream(dataDir / StorageHelp::CommitFileName) << commit;
        StorageHelp::Recover();
        EXPECT_EQ(OnDisk(), "committed/3");
        EXPECT_FALSE(std::filesystem::exists(temp("SampleData")));
        EXPECT_FALSE(std::filesystem::exists(dataDir / StorageHelp::CommitFileName));
        EXPECT_TRUE(log.Contains("could not be finished"));
    }
}

// Writes 100 blocks of 1 MiB, which the log gives as 100 MB. The letter A is valid Base64, so only
// the size speaks against the file.
TEST_F(StorageTest, AHugeRecordFileIsMovedAsideUnreadAndReportedOnce) {
    {
        std::ofstream out(FilePath("SampleData"), std::ios::binary);
        std::string block(1 << 20, 'A');
        for (int i = 0; i < 100; ++i) out << block;
    }
    // The inode number is noted before the load, as a rename keeps it while a copy would be a new
    // file with another one.
    struct stat found {};
    ASSERT_EQ(::stat(FilePath("SampleData").c_str(), &found), 0);
    auto record = std::make_unique<SampleData>();
    StorageHelp::Load(record);
    EXPECT_TRUE(log.Contains("is 100 MB, far larger than any record; the file is kept as " + FilePath("SampleData") + ".bad"));
    struct stat kept {};
    ASSERT_EQ(::stat((FilePath("SampleData") + ".bad").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, found.st_ino) << "moved, not copied";
    EXPECT_LT(std::filesystem::file_size(FilePath("SampleData")), 4096u) << "saved from its defaults";
    log.Clear();
    auto again = std::make_unique<SampleData>();
    StorageHelp::Load(again);
    EXPECT_FALSE(log.Contains("could not be read"));
}

// Moving a file needs write access to its folder, not read access to the file, so a record that
// cannot be read can still be put aside with its content intact. The later save then writes a new
// file and leaves the kept one alone.
TEST_F(StorageTest, ARecordFileThatCannotBeReadIsMovedAsideAndNeverReplaced) {
    WriteFile("SampleData", Enciphered(R"({"Name":"mine"})"));
    ASSERT_EQ(::chmod(FilePath("SampleData").c_str(), 0), 0);
    // Root reads any file: the load runs with an ordinary user's file access, in a folder it may write.
    const bool root = ::geteuid() == 0;
    // The load may run under another user id for file access, which must be able to rename and
    // create files in this folder.
    std::filesystem::permissions(dataDir, std::filesystem::perms::all);
    // Changes the id used for file access alone; with it root loses its right to pass over
    // permission bits, while the process otherwise stays root.
    if (root) ::setfsuid(65534);
    auto record = std::make_unique<SampleData>();
    StorageHelp::Load(record);
    record->Name = "later";
    record->Save();
    // Set back before the checks below, since a failing ASSERT returns from the test, and the
    // chmod of the kept file needs the owner's or root's rights again.
    if (root) ::setfsuid(0);
    EXPECT_EQ(record->Name, "later");
    EXPECT_TRUE(log.Contains("could not be read (" + FilePath("SampleData") + ": Permission denied); the file is kept as " +
                             FilePath("SampleData") + ".bad and the record starts from its defaults"))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    ASSERT_EQ(::chmod((FilePath("SampleData") + ".bad").c_str(), 0600), 0);
    auto kept = Engine::Files::ReadText(FilePath("SampleData") + ".bad");
    ASSERT_TRUE(kept);
    EXPECT_EQ(SecurityUtil::Decrypt(*kept, StorageHelp::StorageKey()), R"({"Name":"mine"})");
    auto reloaded = std::make_unique<SampleData>();
    StorageHelp::Load(reloaded);
    EXPECT_EQ(reloaded->Name, "later");
}

// ---- saves inside a frame ----

/// Counts the temporary files written per record file name ("SampleData.dat") and commit files.
struct WriteCounter {
    // The name is cut after ".dat": "SampleData.dat.123.tmp" has it at index 10, so the first 14
    // characters remain. The commit file is tested first, so its own temporary file does not count
    // as a record's. The hook also hears of the final names, which match neither test.
    std::map<std::string, int> temps;
    int commits = 0;
    WriteCounter() {
        StorageHelp::BeforeWriteForTests = [this](const std::string& file) {
            if (file.starts_with(StorageHelp::CommitFileName)) ++commits;
            else if (file.ends_with(".tmp")) ++temps[file.substr(0, file.find(".dat") + 4)];
        };
    }
    // The hook holds a pointer to this object, so it has to be gone before the object is.
    ~WriteCounter() { StorageHelp::BeforeWriteForTests = nullptr; }
};

// Three saves of two records inside one frame become two writes at its end, and with no batch
// involved there is no commit file. The file gets Version 3, the state at the last Save, while the
// object already holds 4, and that is why AfterSave reports written=0.
TEST_F(StorageTest, SavesInsideAFrameAreWrittenOnceWhenItEnds) {
    SampleData sample;
    OtherData other;
    WriteCounter writes;
    InFrame([&] {
        sample.Version = 2;
        sample.Save();
        other.Level = 3;
        other.Save();
        sample.Version = 3;
        sample.Save();
        sample.Version = 4; // changed after its last save: not written
        EXPECT_FALSE(std::filesystem::exists(FilePath("SampleData")));
        EXPECT_TRUE(g_events.empty()) << "AfterSave ran before the write";
    });
    EXPECT_EQ(writes.temps, (std::map<std::string, int>{{"OtherData.dat", 1}, {"SampleData.dat", 1}}));
    EXPECT_EQ(writes.commits, 0) << "records of one frame stand alone";
    EXPECT_EQ(g_events, std::vector<std::string>{"AfterSave written=0"}) << "written as last saved, then the hook";
    auto loaded = std::make_unique<SampleData>();
    StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Version, 3);
    EXPECT_EQ(OnDisk(), "none/3");

    // Outside a frame a save is written at once again.
    other.Level = 7;
    other.Save();
    EXPECT_EQ(OnDisk(), "none/7");
}

// A held save keeps its own copy of the members, so it can be loaded within the frame and is
// written even when the record object is gone.
TEST_F(StorageTest, AHeldSaveIsLoadedOutlivesItsObjectAndGivesWayToALaterWrite) {
    InFrame([&] {
        auto gone = std::make_unique<SampleData>();
        gone->Name = "held";
        gone->Save();
        gone.reset();
        // A load in the same frame reads the held save.
        auto loaded = std::make_unique<SampleData>();
        StorageHelp::Load(loaded);
        EXPECT_EQ(loaded->Name, "held");
        auto other = std::make_unique<OtherData>();
        other->Level = 5;
        other->Save();
        other.reset(); // gone before the frame ends: still written, without its hook
    });
    EXPECT_EQ(OnDisk(), "held/5");

    // A batch later in the frame writes the newer state; the held older save must not follow it.
    SampleData sample;
    OtherData other;
    InFrame([&] {
        sample.Name = "older";
        sample.Save();
        // Closes at the end of the lambda, still inside the frame, and writes "batch" there. The
        // frame's end comes later, so a held "older" that was not dropped would overwrite it.
        StorageHelp::SaveBatch together;
        sample.Name = "batch";
        sample.Save();
        other.Level = 6;
        other.Save();
    });
    EXPECT_EQ(OnDisk(), "batch/6");
}

// The folder in the record's place makes that one replacement fail. Records of a frame stand
// alone, so the other must land, the failing state must be kept per record, and the temporary file
// of the failed write must be cleared away.
TEST_F(StorageTest, ARecordThatFailsAtTheFramesEndLeavesTheOthersWritten) {
    SampleData sample;
    OtherData other;
    std::filesystem::create_directory(FilePath("SampleData")); // a folder in the record's place
    InFrame([&] {
        sample.Save();
        other.Level = 8;
        other.Save();
    });
    EXPECT_EQ(log.Count("saved record SampleData could not be saved: "), 1u);
    EXPECT_TRUE(StorageHelp::IsSaveFailing(sample));
    EXPECT_FALSE(StorageHelp::IsSaveFailing(other));
    auto loaded = std::make_unique<OtherData>();
    StorageHelp::Load(loaded);
    EXPECT_EQ(loaded->Level, 8);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path() << " is left";
}

// ---- the writer thread ----

/// Holds the writer before it replaces SampleData.dat until Open(), and notes the Name each
/// replacement brings, in the order they land.
class RenameGate {
public:
    // The hook runs on the writer thread just before SampleData.dat is replaced. The new content
    // is still in the temporary file then, so it is read from there, under this process's pid, and
    // its Name is noted. Waiting on the condition variable releases the mutex, which lets the
    // test's thread call Open or Landed meanwhile.
    explicit RenameGate(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
        StorageHelp::BeforeWriteForTests = [this](const std::string& file) {
            if (file != "SampleData.dat") return;
            std::unique_lock lock(mutex_);
            auto text = Engine::Files::ReadText(dataDir_ / ("SampleData.dat." + std::to_string(::getpid()) + ".tmp"));
            landed_.push_back(
                text ? nlohmann::json::parse(SecurityUtil::Decrypt(*text, key_)).value("Name", "?") : "-");
            reached_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        };
    }
    // The order matters: the gate opens first, or WaitForWrites would wait for a writer that
    // stands at it. The hook is cleared last, because until the writes are done the writer may
    // still use this object.
    ~RenameGate() {
        Open();
        StorageHelp::WaitForWrites();
        StorageHelp::BeforeWriteForTests = nullptr;
    }
    /// Waits until the writer stands at the gate.
    void WaitReached() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return reached_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> Landed() {
        std::lock_guard lock(mutex_);
        return landed_;
    }

private:
    std::filesystem::path dataDir_;
    // Copied when the gate is built, so that the hook does not ask StorageHelp for the key from
    // the writer thread.
    std::string key_ = StorageHelp::StorageKey();
    std::mutex mutex_;
    std::condition_variable changed_;
    // Neither flag is reset: after one Open, later replacements pass without a stop, so a test
    // that needs a second stop builds a new gate.
    bool reached_ = false, open_ = false;
    std::vector<std::string> landed_;
};

/// Runs `body` inside one frame of the loop and leaves the frame's writes on their way.
void FrameLeavingWrites(std::function<void()> body) {
    // Steps the loop directly instead of through Frame, so the call returns while the writer may
    // still be busy.
    Engine::MainThread::Post(std::move(body));
    Engine::EngineLoop::Step(1.0f / 30.0f);
}

// With the writer held at the gate, the first part shows that the frame returns before its file
// exists and that two frames land in the order they were saved. The second part shows that a load
// waits for a write on its way.
TEST_F(StorageTest, TheWriterLandsFramesInOrderAndALoadWaitsForItsRecord) {
    SampleData sample;
    {
        RenameGate gate(dataDir);
        FrameLeavingWrites([&] {
            sample.Name = "first";
            sample.Save();
        });
        // Without this wait the missing file would prove nothing, as the writer might not have got
        // as far as the replacement yet.
        gate.WaitReached();
        EXPECT_FALSE(std::filesystem::exists(FilePath("SampleData"))) << "the frame waited for the disk";
        EXPECT_TRUE(g_events.empty()) << "AfterSave ran before the write";
        // The next frame's end waits for the first write before the second goes.
        FrameLeavingWrites([&] {
            sample.Name = "second";
            sample.Save();
            // Opened inside the frame on purpose: the end of this frame waits for the first write,
            // which could not finish with the gate shut.
            gate.Open();
        });
        StorageHelp::WaitForWrites();
        EXPECT_EQ(gate.Landed(), (std::vector<std::string>{"first", "second"}));
        // The first hook runs after Name has become "second" while the file holds "first", hence
        // written=0. For the second write the file and the record agree.
        EXPECT_EQ(g_events, (std::vector<std::string>{"AfterSave written=0", "AfterSave written=1"}));
    }
    {
        // A load of a record on its way reads what was saved, not the file before it.
        RenameGate gate(dataDir);
        FrameLeavingWrites([&] {
            sample.Name = "on its way";
            sample.Save();
        });
        gate.WaitReached();
        // The load below waits for this write, so the gate has to be open by then.
        gate.Open();
        auto loaded = std::make_unique<SampleData>();
        StorageHelp::Load(loaded);
        EXPECT_EQ(loaded->Name, "on its way");
    }
    EXPECT_FALSE(log.Contains("DataMng"));
}

// The frame's save is still with the writer when the batch is made. The batch has to wait for it,
// or "older" could land on top of "batch". The gate opens beforehand, since that wait would
// otherwise not end.
TEST_F(StorageTest, ABatchAfterAFramesSaveLandsLast) {
    SampleData sample;
    OtherData other;
    RenameGate gate(dataDir);
    FrameLeavingWrites([&] {
        sample.Name = "older";
        sample.Save();
    });
    gate.WaitReached();
    gate.Open();
    {
        StorageHelp::SaveBatch together;
        sample.Name = "batch";
        sample.Save();
        other.Level = 6;
        other.Save();
    }
    EXPECT_EQ(gate.Landed(), (std::vector<std::string>{"older", "batch"}));
    EXPECT_EQ(OnDisk(), "batch/6");
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path() << " is left";
}

// The writer's failure is not logged from its own thread at that moment but when a later frame's
// end collects the result. The second frame saves a different record, so the single failure
// counted here can only be the first frame's.
TEST_F(StorageTest, AWriteThatFailsOnTheWriterIsReportedByTheNextFrameThatSaves) {
    SampleData sample;
    OtherData other;
    std::filesystem::create_directory(FilePath("SampleData")); // a folder in the record's place
    FrameLeavingWrites([&] { sample.Save(); });
    // Its end waits for the first frame's write before handing over its own.
    FrameLeavingWrites([&] { other.Save(); });
    EXPECT_EQ(log.Count("DataMng Save Fail: "), 1u);
    EXPECT_EQ(log.Count("saved record SampleData could not be saved: "), 1u);
    EXPECT_TRUE(StorageHelp::IsSaveFailing(sample));
    EXPECT_TRUE(g_events.empty()) << "AfterSave of a failed write";
}

TEST_F(StorageTest, WritesOnTheirWayLandBeforeTheQuit) {
    SampleData sample;
    // Reads the file directly, because a Load waits for writes on their way and would hide a Quit
    // that does not.
    auto onDisk = [&] {
        auto text = Engine::Files::ReadText(FilePath("SampleData"));
        return text ? nlohmann::json::parse(SecurityUtil::Decrypt(*text, StorageHelp::StorageKey())).value("Name", "?")
                    : std::string("-");
    };
    FrameLeavingWrites([&] {
        sample.Name = "quit";
        sample.Save();
    });
    Engine::EngineLoop::Quit();
    EXPECT_EQ(onDisk(), "quit");
}

// A Writer batch inside a frame is handed over whole and does not hold the frame up. It also takes
// the place of the save of the same record held earlier in the frame, so "held" is not written at
// all.
TEST_F(StorageTest, ABatchForTheWriterLandsWholeInItsPlaceAfterTheFramesSaves) {
    using Wait = StorageHelp::SaveBatch::Wait;
    SampleData sample;
    OtherData other;
    {
        RenameGate gate(dataDir);
        FrameLeavingWrites([&] {
            sample.Name = "held";
            sample.Save();
            StorageHelp::SaveBatch together(Wait::Writer);
            sample.Name = "batch";
            sample.Save();
            other.Level = 7;
            other.Save();
        });
        // The batch is now under way but SampleData.dat is not replaced yet, so the checks below
        // see a frame that has ended without waiting for it.
        gate.WaitReached();
        EXPECT_FALSE(std::filesystem::exists(FilePath("SampleData"))) << "the frame waited for the batch";
        EXPECT_TRUE(g_events.empty()) << "AfterSave ran before the write";
        gate.Open();
        // A load of a record of the batch waits for it.
        auto loaded = std::make_unique<OtherData>();
        StorageHelp::Load(loaded);
        EXPECT_EQ(loaded->Level, 7);
        // Only SampleData notes events, and it has not changed since the batch's save, so there is
        // one entry and it reports a match.
        EXPECT_EQ(g_events, (std::vector<std::string>{"AfterSave written=1"}));
        EXPECT_EQ(OnDisk(), "batch/7");
        EXPECT_EQ(gate.Landed(), (std::vector<std::string>{"batch"})) << "the held save it replaced was written";
    }
    EXPECT_FALSE(log.Contains("DataMng"));

    struct Case {
        const char* name;
        bool inFrame;
        bool holdsANowBatch;
    };
    // In both cases the Writer option has to give way and the batch must be on disk when its scope
    // closes: outside a frame, and when it encloses a batch that waits.
    for (const Case& c : {Case{"outside a frame", false, false}, Case{"holding a batch that waits", true, true}}) {
        SCOPED_TRACE(c.name);
        bool writtenWhenItEnds = false;
        auto body = [&] {
            {
                StorageHelp::SaveBatch together(Wait::Writer);
                other.Level = 9;
                other.Save();
                if (c.holdsANowBatch) {
                    StorageHelp::SaveBatch inner;
                    sample.Save();
                }
            }
            // Read inside the body, right after the batch's scope, because by the time InFrame
            // returns the frame's end would have written the file anyway.
            auto text = Engine::Files::ReadText(FilePath("OtherData"));
            writtenWhenItEnds = text && SecurityUtil::Decrypt(*text, StorageHelp::StorageKey()).find("9") != std::string::npos;
        };
        if (c.inFrame) InFrame(body);
        else body();
        EXPECT_TRUE(writtenWhenItEnds);
        // Puts another level on disk, so that a 9 found in the next case can only come from that
        // case's batch.
        other.Level = 7;
        other.Save();
    }
}

// The hook makes the write of one record's temporary file fail, and the batch then fails as a
// whole: the second record is reported too, with the first as the reason, and neither gets the
// batch's state.
TEST_F(StorageTest, ABatchThatFailsOnTheWriterLeavesTheHeldSaveItReplacedToBeWritten) {
    SampleData sample;
    OtherData other;
    const std::string otherTemp = "OtherData.dat." + std::to_string(::getpid()) + ".tmp";
    StorageHelp::BeforeWriteForTests = [&](const std::string& file) {
        if (file == otherTemp) throw std::runtime_error("no room for OtherData");
    };
    FrameLeavingWrites([&] {
        sample.Name = "held";
        sample.Save();
        StorageHelp::SaveBatch together(StorageHelp::SaveBatch::Wait::Writer);
        sample.Name = "batch";
        sample.Save();
        other.Level = 3;
        other.Save();
    });
    StorageHelp::WaitForWrites();
    // Cleared after the wait, when the writer no longer calls it, and before the next frame, whose
    // write is meant to succeed.
    StorageHelp::BeforeWriteForTests = nullptr;
    EXPECT_EQ(log.Count("saved record OtherData could not be saved: no room for OtherData"), 1u);
    EXPECT_EQ(log.Count("saved record SampleData could not be saved: not saved, as OtherData could not be"), 1u);
    EXPECT_FALSE(std::filesystem::exists(FilePath("OtherData"))) << "a part of the batch was written";
    // The next frame's end writes what the frame held before the batch, as when the batch waits.
    Frame();
    // The dash is the missing OtherData file with its default Level 1, and "held" is the state
    // saved before the batch began.
    EXPECT_EQ(OnDisk(), "-held/1");
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path() << " is left";
}

} // namespace
