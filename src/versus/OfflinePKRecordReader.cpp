// OfflinePKRecordReader: the name map, recording paths and the checks a recording passes when read.
#include "versus/OfflinePKRecordReader.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "shell/GameConfig.h"
#include "versus/PKLevelReader.h"

namespace {

// Finds, reads and checks the recordings that opponents replay. init loads the name map into
// levelsMap; ReadRecord then builds a key from level and result, looks up its file name, reads the
// text and has ParseRecord turn it into a queue. The steps below ReadRecord report failure by
// throwing, and ReadRecord turns that into a logged error and an empty recording. A bad header
// field rejects the whole recording, while a bad operation is only dropped.
std::string TxtName(std::string name) {
    name += ".json";
    // The search resumes four characters on, just past the ".txt" it put in. A name that already
    // ends in ".json" gets both endings changed: "a.json" becomes "a.json.json" and then
    // "a.txt.txt".
    for (size_t at = name.find(".json"); at != std::string::npos; at = name.find(".json", at + 4))
        name.replace(at, 5, ".txt");
    return name;
}

/// A whole number from 0 to `cap`, from an integer or a finite whole-valued float.
std::optional<int64_t> Bounded(const nlohmann::json& j, int64_t cap) {
    // Unsigned values must be tested first, because is_number_integer is also true for them and a
    // huge one would not fit int64_t.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        return u <= static_cast<uint64_t>(cap) ? std::optional<int64_t>(static_cast<int64_t>(u)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        return v >= 0 && v <= cap ? std::optional<int64_t>(v) : std::nullopt;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The range is checked before the cast, since casting a double outside int64_t is
        // undefined. 12.0 passes as 12, while 12.5 is refused.
        if (std::isfinite(d) && d >= 0 && d <= static_cast<double>(cap) && d == std::floor(d))
            return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::string Describe(const nlohmann::json& j) {
    std::string text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

/// "id,count" with a plain id and a count from 1 to 3.
bool IsKindCount(std::string_view pair) {
    auto comma = pair.find(',');
    // The id needs 1 to 64 characters before the first comma.
    if (comma == std::string_view::npos || comma == 0 || comma > 64) return false;
    std::string_view count = pair.substr(comma + 1);
    int n = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
    // The number must fill the rest of the text: "7,2" passes, but "7,2x" and "7, 2" do not, as
    // from_chars accepts no leading space.
    if (error != std::errc() || end != count.data() + count.size() || count.empty()) return false;
    // Keeps a bar out of the id, so a hint cannot carry something like "7|8,2".
    if (pair.substr(0, comma).find('|') != std::string_view::npos) return false;
    return n >= 1 && n <= OfflinePKRecordReader::MaxPayloadCount;
}

/// Reads the name map straight from its text into the map: a key whose value is not a text is
/// skipped (with a warning at the end); of a key given twice, its last value counts.
class NameMapReader final : public nlohmann::json::json_sax_t {
public:
    std::map<std::string, std::string> map;
    std::set<std::string> skipped;
    std::string error;

    bool key(string_t& name) override {
        // Only top-level keys are kept; keys inside a nested value must not overwrite the one that
        // value belongs to.
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }
    bool string(string_t& value) override {
        if (depth_ == 0) return NotAnObject();
        if (depth_ == 1) {
            // The key must leave the other set before it is moved from. A key is thus in either
            // map or skipped, never both, and the sum in Count is the number of distinct keys.
            skipped.erase(key_);
            map.insert_or_assign(std::move(key_), std::move(value));
            return Count();
        }
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return depth_ == 0 ? NotAnObject() : Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    // Returning false makes the parser stop, and init reports the text left in error.
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    /// A value other than a text at the top level of the map, or the start of one.
    bool NotAText() {
        // A later value that is not a text also cancels an earlier good one: "a" given as "x" and
        // then 5 ends up skipped.
        map.erase(key_);
        skipped.insert(std::move(key_));
        return Count();
    }
    bool Count() {
        if (map.size() + skipped.size() <= OfflinePKRecordReader::MaxMapEntries) return true;
        return Fail("the name map has more than " + std::to_string(OfflinePKRecordReader::MaxMapEntries) + " entries");
    }
    bool NotAnObject() { return Fail("the name map is not a JSON object"); }
    bool Scalar() {
        if (depth_ == 0) return NotAnObject();
        return depth_ == 1 ? NotAText() : true;
    }
    bool Open() {
        // A nested object or array marks its key as skipped once, on opening. Everything inside
        // lies at depth 2 or more and is passed over.
        if (depth_ == 1 && !NotAText()) return false;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    // 0 before the top-level object opens, 1 directly inside it, more within nested values.
    int depth_ = 0;
    std::string key_;
};

} // namespace

void OfflinePKRecordReader::init() {
    // Dropped first, so that after a failed reload no old map remains and RecordFileName throws.
    levelsMap.reset();
    try {
        bool found = false;
        // Five characters, the length of ".json", are cut from the key before TxtName adds its own
        // ending.
        std::string text = PKLevelReader::ReadAssetText(RecordsKey, TxtName(LevelMapKey.substr(0, LevelMapKey.size() - 5)),
                                                        &found);
        if (!found) return;
        NameMapReader reader;
        if (!nlohmann::json::sax_parse(text, &reader)) throw std::runtime_error(reader.error);
        for (const std::string& key : reader.skipped)
            Engine::Debug::LogWarning("PKRecords name map: " + key + " is not a file name; skipped");
        // Assigned only after the whole text has parsed, so a half-read map is never used.
        levelsMap = std::move(reader.map);
        Engine::Debug::Log("PKRecords name map: " + std::to_string(levelsMap->size()) + " entries");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("PKRecords name map cannot be read: ") + e.what());
    }
}

std::string OfflinePKRecordReader::RecordKey(const std::string& levelId, GameRecordResult type) {
    // The result goes in as its enum number, so renumbering GameRecordResult would change which
    // files are looked up. Level "0012" with a result of value 2 gives "PKRecord_0012_2".
    return "PKRecord_" + levelId + "_" + std::to_string(static_cast<int>(type));
}

std::string OfflinePKRecordReader::RecordFileName(const std::string& key) {
    if (!levelsMap) throw std::runtime_error("the recordings' name map is not loaded");
    // The key is checked too, because it serves as the file name itself when the map has no usable
    // entry.
    if (!PKLevelReader::IsSafeName(key)) throw std::invalid_argument("recording key \"" + key + "\" is refused");
    auto it = levelsMap->find(key);
    if (it == levelsMap->end()) return key;
    if (PKLevelReader::IsSafeName(it->second)) return it->second;
    Engine::Debug::LogWarning("PKRecords name map: the file name of " + key + " is refused; reading " + key);
    return key;
}

std::string OfflinePKRecordReader::ReadRecordString(const std::string& levelId, GameRecordResult type) {
    // Requires the zero-padded form that OfflinePKLogic::LevelText makes: "12" is refused, "0012"
    // is accepted.
    if (levelId.size() != 4 || levelId.find_first_not_of("0123456789") != std::string::npos || levelId == "0000")
        throw std::invalid_argument("level \"" + levelId + "\" is not a versus level from 0001 to 9999");
    std::string name = RecordFileName(RecordKey(levelId, type));
    Engine::Debug::Log("ReadRecord " + levelId + " " + std::to_string(static_cast<int>(type)) + " " + RecordsKey + "/" +
                       name);
    return PKLevelReader::ReadAssetText(RecordsKey, TxtName(name));
}

nlohmann::json OfflinePKRecordReader::ReadRecordJObject(const std::string& levelId, GameRecordResult type) {
    // Nothing is caught here: a refused level, an unloaded map or text that is not JSON throws to
    // the caller, unlike in ReadRecord.
    return nlohmann::json::parse(ReadRecordString(levelId, type));
}

// Returns the reason for a refusal; an empty text means the payload is accepted.
std::string OfflinePKRecordReader::CheckPayload(EPKOprate operate, const std::string& toyId) {
    switch (operate) {
    case EPKOprate::Simple:
        return PKLevelReader::IsSafeName(toyId) ? "" : "the tapped toy id is not a catalogue id";
    case EPKOprate::Hint:
        return IsKindCount(toyId) ? "" : "the hint payload is not \"id,count\" with a count from 1 to 3";
    case EPKOprate::Shuffle:
    case EPKOprate::Undo:
        return toyId.empty() ? "" : "the payload must be empty";
    case EPKOprate::Revive: {
        std::string_view rest = toyId;
        int pairs = 0;
        while (true) {
            auto bar = rest.find('|');
            // Counted before the pair is examined, so a fourth pair is refused whatever it holds.
            if (++pairs > MaxRevivePairs) return "the revive takes more than 3 kinds";
            // "5,2|9,1" is checked as "5,2" and then "9,1". With no bar left, substr takes the
            // whole remainder. An empty payload or a trailing bar leaves an empty pair, which is
            // refused.
            if (!IsKindCount(rest.substr(0, bar))) return "a revive pair is not \"id,count\" with a count from 1 to 3";
            if (bar == std::string_view::npos) return "";
            rest = rest.substr(bar + 1);
        }
    }
    }
    return "unknown operation";
}

PKOperateQueue OfflinePKRecordReader::ParseRecord(const nlohmann::json& json, float durationSeconds) {
    if (!json.is_object()) throw std::runtime_error("the recording is not a JSON object");
    // A caller that passes no duration gives 0, and the duel length then sets the time limit.
    if (!std::isfinite(durationSeconds) || durationSeconds <= 0) durationSeconds = GameConfig::PK::GameLength;
    // The limit is in milliseconds: 180 seconds give 180000 times MaxTimeFactor. It bounds both
    // timeCost and each operation's timeTicks.
    const int64_t timeCap = static_cast<int64_t>(durationSeconds * 1000.0) * MaxTimeFactor;
    PKOperateQueue queue;
    if (auto it = json.find("levelId"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) throw std::runtime_error("levelId is not a text");
        const auto& text = it->get_ref<const std::string&>();
        // One to four digits will do here, so an unpadded "12" is accepted inside a recording.
        if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("levelId \"" + text.substr(0, 8) + "\" is not a level number");
        queue.levelId = text;
    }
    if (auto it = json.find("gameResult"); it != json.end()) {
        // End itself is still within the range. A null is refused here, whereas a null levelId
        // counts as absent.
        auto v = Bounded(*it, static_cast<int64_t>(GameRecordResult::End));
        if (!v) throw std::runtime_error("gameResult " + Describe(*it) + " is not a result");
        queue.gameResult = static_cast<GameRecordResult>(*v);
    }
    if (auto it = json.find("timeCost"); it != json.end()) {
        auto v = Bounded(*it, timeCap);
        if (!v) throw std::runtime_error("timeCost " + Describe(*it) + " is not from 0 to " + std::to_string(timeCap));
        queue.timeCost = *v;
    }
    if (auto it = json.find("cashCost"); it != json.end()) {
        auto v = Bounded(*it, 1000000);
        if (!v) throw std::runtime_error("cashCost " + Describe(*it) + " is not a coin count");
        queue.cashCost = static_cast<int>(*v);
    }
    if (auto it = json.find("updateTimestamp"); it != json.end()) {
        // Negative numbers pass, but a float is refused even when whole, such as 5.0.
        if (!it->is_number_integer()) throw std::runtime_error("updateTimestamp is not a whole number");
        queue.updateTimestamp = it->get<int64_t>();
    }
    auto ops = json.find("operateQueues");
    // A recording without operations is valid and returns with only its header fields.
    if (ops == json.end() || ops->is_null()) return queue;
    if (!ops->is_array()) throw std::runtime_error("operateQueues is not a list");
    if (ops->size() > MaxOperations)
        throw std::runtime_error("more than " + std::to_string(MaxOperations) + " operations");
    size_t index = 0;
    for (const auto& op : *ops) {
        // Counted before any check, so warnings give the operation's place in the file, starting
        // at 1 and including dropped ones.
        ++index;
        // Only logs; each caller must follow it with continue to leave the operation out.
        auto drop = [&](const std::string& why) {
            Engine::Debug::LogWarning("recording " + queue.levelId.value_or("") + ": operation " + std::to_string(index) +
                                      " dropped: " + why);
        };
        if (!op.is_object()) {
            drop("not an object");
            continue;
        }
        // Fields absent from the JSON keep the defaults of PKOperate.
        PKOperate parsed;
        if (auto it = op.find("id"); it != op.end()) {
            auto v = Bounded(*it, 1000000);
            if (!v) {
                drop("id " + Describe(*it) + " is not a position");
                continue;
            }
            parsed.id = static_cast<int>(*v);
        }
        if (auto it = op.find("timeTicks"); it != op.end()) {
            auto v = Bounded(*it, timeCap);
            if (!v) {
                drop("timeTicks " + Describe(*it) + " is not from 0 to " + std::to_string(timeCap));
                continue;
            }
            parsed.timeTicks = *v;
        }
        if (auto it = op.find("operate"); it != op.end()) {
            // Bounding the number first means the cast yields a value from 0 to Revive, which
            // CheckPayload can then judge.
            auto v = Bounded(*it, static_cast<int64_t>(EPKOprate::Revive));
            if (!v) {
                drop("operate " + Describe(*it) + " is not an operation kind");
                continue;
            }
            parsed.operate = static_cast<EPKOprate>(*v);
        }
        if (auto it = op.find("toyId"); it != op.end() && !it->is_null()) {
            if (!it->is_string()) {
                drop("toyId is not a text");
                continue;
            }
            parsed.toyId = it->get<std::string>();
        }
        // Has to come after both fields are read, since which toyId is valid depends on the
        // operation.
        if (auto why = CheckPayload(parsed.operate, parsed.toyId); !why.empty()) {
            drop(why);
            continue;
        }
        // Operations keep the order of the file; they are not sorted by timeTicks.
        queue.operateQueues.push_back(std::move(parsed));
    }
    return queue;
}

PKOperateQueue OfflinePKRecordReader::ReadRecord(const std::string& levelId, GameRecordResult type,
                                                 float durationSeconds) {
    try {
        std::string text = ReadRecordString(levelId, type);
        // Caught before parsing, so the log names a missing file and not a JSON syntax error.
        if (text.empty()) throw std::runtime_error("no recording file");
        return ParseRecord(nlohmann::json::parse(text), durationSeconds);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("ReadRecord " + RecordKey(levelId, type) + " failed: " + e.what());
    }
    PKOperateQueue empty;
    empty.levelId = levelId;
    return empty;
}
