// Every record file through a start: valid files stay as they are, bad ones are kept whole, nothing hangs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "data/records/DataMng.h"
#include "engine/EngineLoop.h"
#include "engine/Files.h"
#include "data/RecordTestSupport.h"

using RecordTest::Json;

namespace {

struct RecordKind {
    std::string name;
    /// Every stored member, as the record writes it.
    Json members;
};

template <class T>
RecordKind KindOf() {
    // The record is default-constructed, so the JSON holds its default values. The cases below
    // build their file contents from these.
    T record;
    return {record.GetName(), record.GetJObject()};
}

// A record type that is not in this list is not tested. Adding one here also means raising the
// count asserted in the first test.
std::vector<RecordKind> AllRecords() {
    return {KindOf<PlayerData>(),      KindOf<OtherData>(),       KindOf<LastPuzzleData>(), KindOf<SettingData>(),
            KindOf<StatData>(),        KindOf<LevelStatData>(),   KindOf<RankData>(),       KindOf<RecordData>(),
            KindOf<MatchRecordData>(), KindOf<LevelAdjustData>(), KindOf<LoopLevelData>(),  KindOf<PassData>(),
            KindOf<AvatarData>(),      KindOf<PKActivityData>(),  KindOf<OfflinePKData>()};
}

/// The members with every plain value moved off its default (Version kept: a new one is migrated on purpose).
Json Varied(const Json& members) {
    // Strings, nulls, arrays and objects match no branch below and come back unchanged. The other
    // values move: false becomes true, 7 becomes 10 and 1.5 becomes 2.0.
    Json out = members;
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (it.key() == "Version") continue;
        Json& v = it.value();
        if (v.is_boolean()) v = !v.get<bool>();
        else if (v.is_number_unsigned() || v.is_number_integer()) v = v.get<int64_t>() + 3;
        else if (v.is_number_float()) v = v.get<double>() + 0.5;
    }
    return out;
}

/// A value no member of the record's type accepts in place of `v`.
Json WrongTyped(const Json& v) {
    // A string member would accept any text, so it gets an object instead. Numbers, booleans,
    // arrays and objects fall through to the plain text at the end.
    if (v.is_string()) return Json{{"not", "this"}};
    // An empty optional may hold text or a class: an array of arrays is neither.
    if (v.is_null()) return Json::parse(R"([["not this"]])");
    return "not this";
}

// Kept: the file still holds the same JSON and no .bad file appears. KeptAsBad: the bytes as found
// stand in the .bad file, and a readable JSON object is at the record's path again. Refused: no
// .bad file appears, because what stands at the path is not a regular file. The last two also
// require one log line for each record that took part.
enum class Expect { Kept, KeptAsBad, Refused };

struct FileCase {
    std::string what;
    /// The file's content for a record (nullopt: no case for this record).
    std::function<std::optional<std::string>(const RecordKind&)> content;
    Expect expect;
    /// Something other than a file stands at the record's path.
    std::function<void(const std::string& path)> place;
};

class RecordFilesTest : public RecordTest::RecordFixture {
protected:
    // Uses the same key as Plain, so what is written here reads back there.
    std::string Enciphered(const Json& json) const {
        return SecurityUtil::Encrypt(json.dump(), Orvane::Data::StorageHelp::StorageKey());
    }
    std::string Plain(const std::string& cipher) const {
        return SecurityUtil::Decrypt(cipher, Orvane::Data::StorageHelp::StorageKey());
    }
    /// A start's touch of the records: the first load and the record map built from them.
    void Start() {
        DataMng::Instance().GetAllData();
        (void)DataMng::Instance().LevelStatData->GetJObject();
    }
};

// Runs a table of cases. For each case the loop further down empties the data folder, puts down
// the files of the records that take part, does one start and checks each path against the
// expected outcome. The content lambdas capture locals by reference, which holds because they are
// called before this function returns.
TEST_F(RecordFilesTest, AStartChangesNoValidFileAndKeepsEveryBadOneWhole) {
    const std::vector<RecordKind> records = AllRecords();
    ASSERT_EQ(records.size(), 15u);
    // The largest member count decides how many wrong-type cases are built. If it were 10, a
    // record with 4 members would take part at positions 0 to 3 and sit out positions 4 to 9.
    size_t widest = 0;
    for (const auto& r : records) widest = std::max(widest, r.members.size());

    std::vector<FileCase> cases;
    cases.push_back({"every member set",
                     [&](const RecordKind& r) -> std::optional<std::string> {
                         Json j = Varied(r.members);
                         // Varied leaves strings alone, so the ids are filled in by hand. A start
                         // makes ids that are missing and saves the record, which would change the
                         // file and break the Kept expectation.
                         if (r.name == "PlayerData") {
                             j["UserId"] = "U-ORIG";
                             j["Id"] = "I-ORIG";
                             j["IsRated"] = j["IsBought"] = j["IsRemoveAd"] = true;
                         }
                         return Enciphered(j);
                     },
                     Expect::Kept, nullptr});
    cases.push_back({"members missing",
                     [&](const RecordKind& r) -> std::optional<std::string> {
                         // Every other member, so that both ends of the list go missing somewhere.
                         Json j = Json::object();
                         // Counts from 0 and keeps the odd positions. Of five members the second
                         // and fourth stay, so the first and last are gone; of four, the second
                         // and fourth stay, so just the first end is missing. The ids stay in
                         // either case.
                         size_t i = 0;
                         for (auto it = r.members.begin(); it != r.members.end(); ++it, ++i)
                             if (i % 2 == 1 || it.key() == "UserId" || it.key() == "Id") j[it.key()] = it.value();
                         if (r.name == "PlayerData") j["UserId"] = "U-ORIG", j["Id"] = "I-ORIG";
                         return Enciphered(j);
                     },
                     Expect::Kept, nullptr});
    for (size_t position = 0; position < widest; ++position) {
        // The position is captured by value: the lambda runs after this loop has ended, when the
        // loop variable no longer exists.
        cases.push_back({"wrong type at member " + std::to_string(position),
                         [&, position](const RecordKind& r) -> std::optional<std::string> {
                             // No content means that no file is written for this record and it is
                             // left out of the checks and of the expected number of log lines.
                             if (position >= r.members.size()) return std::nullopt;
                             Json j = r.members;
                             auto it = j.begin();
                             std::advance(it, static_cast<long>(position));
                             *it = WrongTyped(*it);
                             return Enciphered(j);
                         },
                         Expect::KeptAsBad, nullptr});
    }
    cases.push_back({"truncated",
                     [&](const RecordKind& r) -> std::optional<std::string> {
                         // The cut is made in the cipher text, not in the JSON, so the damage
                         // shows while deciphering or parsing, before any member is looked at.
                         std::string whole = Enciphered(r.members);
                         return whole.substr(0, whole.size() / 2);
                     },
                     Expect::KeptAsBad, nullptr});
    cases.push_back({"another key",
                     [&](const RecordKind& r) -> std::optional<std::string> {
                         // The JSON itself is sound here; what differs is the key, so reading it
                         // with the storage key cannot give the record back.
                         return SecurityUtil::Encrypt(r.members.dump(), "fedcba9876543210");
                     },
                     Expect::KeptAsBad, nullptr});
    // The empty string is a placeholder that makes the record take part, since nullopt would skip
    // it. It is not written anywhere, because place puts the directory there instead.
    cases.push_back({"a directory", [](const RecordKind&) { return std::optional<std::string>(""); }, Expect::Refused,
                     [](const std::string& path) { std::filesystem::create_directory(path); }});
    // Opening a FIFO for reading normally blocks until a writer appears. A load that simply opened
    // the path would hang here, and the test with it.
    cases.push_back({"a FIFO", [](const RecordKind&) { return std::optional<std::string>(""); }, Expect::Refused,
                     [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }});

    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::EngineLoop::Reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // Cleared after the reset and the clean-up, so that lines logged by those steps do not
        // count towards this case.
        log.Clear();

        // Holds pointers into records, which stays unchanged for the whole test, and the exact
        // content for the comparison after the start.
        std::vector<std::pair<const RecordKind*, std::string>> written;
        for (const auto& r : records) {
            std::optional<std::string> content = c.content(r);
            if (!content) continue;
            if (c.place) c.place(FilePath(r.name));
            else std::ofstream(FilePath(r.name), std::ios::binary) << *content;
            written.emplace_back(&r, *content);
        }
        Start();

        for (const auto& [record, content] : written) {
            SCOPED_TRACE(record->name);
            const std::string path = FilePath(record->name);
            switch (c.expect) {
            case Expect::Kept: {
                auto now = Engine::Files::ReadText(path);
                ASSERT_TRUE(now);
                // Compares parsed JSON rather than bytes, so a file saved again with equal content
                // would pass. Members missing from the file must still be missing: filling in
                // defaults on disk would fail here.
                EXPECT_EQ(Json::parse(Plain(*now)), Json::parse(Plain(content)));
                EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
                break;
            }
            case Expect::KeptAsBad: {
                // The rescue copy is compared as raw cipher text, without deciphering, since the
                // damaged content may not decipher at all.
                auto bad = Engine::Files::ReadText(path + ".bad");
                ASSERT_TRUE(bad) << "no rescue copy";
                EXPECT_EQ(*bad, content) << "the rescue copy is the file as found";
                // Saved afresh at once, so that the next start does not meet the damage again.
                auto now = Engine::Files::ReadText(path);
                ASSERT_TRUE(now);
                EXPECT_TRUE(Json::parse(Plain(*now)).is_object());
                break;
            }
            case Expect::Refused:
                EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
                break;
            }
        }
        if (c.expect == Expect::Kept) {
            // The streamed text is evaluated just when the expectation fails. The log then has at
            // least one line, so front() has something to return.
            EXPECT_FALSE(log.Contains("Fail")) << log.Lines().front().text;
        } else {
            // One player-facing line per bad record.
            size_t told = 0;
            for (const auto& line : log.Lines())
                if (line.text.starts_with("saved record ") && line.text.find("could not be read") != std::string::npos)
                    ++told;
            // The number varies with the case: 15 for the truncated files, fewer for a wrong type
            // at a position that some records do not reach.
            EXPECT_EQ(told, written.size());
        }
    }
}

TEST_F(RecordFilesTest, ThePlayerRecordKeepsItsIdsAndFlagsThroughAStart) {
    WriteRecordFile("PlayerData",
                    R"({"Level":7,"UserId":"U-ORIG","Id":"I-ORIG","IsRated":true,"IsBought":true,"IsRemoveAd":true})");
    // The raw bytes are kept for the last check, which is stricter than comparing JSON: even
    // saving the same values again could show up as a difference.
    std::string before = *Engine::Files::ReadText(FilePath("PlayerData"));
    Start();
    auto& player = *DataMng::Instance().PlayerData;
    EXPECT_EQ(player.Level, 7);
    EXPECT_EQ(player.UserId(), "U-ORIG");
    EXPECT_EQ(player.Id(), "I-ORIG");
    EXPECT_TRUE(player.IsRated() && player.IsBought() && player.IsRemoveAd());
    EXPECT_EQ(*Engine::Files::ReadText(FilePath("PlayerData")), before) << "a load does not save";
}

TEST_F(RecordFilesTest, MissingIdsAreMadeOnceAndSavedOnce) {
    // UserId is left out and Id is present, so one start shows both paths: the missing id is made
    // and written to the file, the other is left as it is.
    WriteRecordFile("PlayerData", R"({"Level":7,"Id":"I-ORIG"})");
    Start();
    auto& player = *DataMng::Instance().PlayerData;
    EXPECT_EQ(player.Id(), "I-ORIG") << "an id the record has is kept";
    ASSERT_FALSE(player.UserId().empty());
    Json saved = ReadRecordFile("PlayerData");
    EXPECT_EQ(saved["UserId"], player.UserId());
    EXPECT_EQ(saved["Id"], "I-ORIG");
    EXPECT_EQ(saved["Level"], 7);
    // With both ids in place there is nothing to make, and the result false reports that.
    EXPECT_FALSE(player.MakeMissingIds()) << "made once";
}

} // namespace
