// The loopback game server: envelope handling, routes, leaderboards and injected faults.
#include "testserver/TestGameServer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

#include <httplib.h>

#include "blockad/BlockAdWriter.h"
#include "core/storage/SecurityUtil.h"

namespace TestServer {

namespace {

using nlohmann::json;

/// A request the server refuses with 400.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Wall-clock milliseconds since the Unix epoch, used for season bounds and row timestamps.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

json Season(int times, int64_t begin, int64_t end) { return {{"times", times}, {"beginTime", begin}, {"endTime", end}}; }

// Throws BadRequest when the member is missing, which OnPost turns into a 400. The reference
// points into the request, so the request must outlive it.
const json& Member(const json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) throw BadRequest(std::string("missing ") + name);
    return *it;
}

std::string Text(const json& request, const char* name) {
    const json& v = Member(request, name);
    if (!v.is_string()) throw BadRequest(std::string(name) + " is not a string");
    return v.get<std::string>();
}

// A number written with a fraction, such as 1.0, is refused too, because JSON parsing stores it as
// floating point.
int Int(const json& request, const char* name) {
    const json& v = Member(request, name);
    if (!v.is_number_integer()) throw BadRequest(std::string(name) + " is not an integer");
    return v.get<int>();
}

} // namespace

// Prepares the sample data and routes but opens no port; Start does that. Throws when the TLS
// files cannot be used.
TestGameServer::TestGameServer(std::string key, std::optional<TlsFiles> tls)
    : key_(std::move(key)), tls_(tls.has_value()) {
    // Any other key of the same length will do; changing one character is enough.
    wrongKey_ = key_;
    // "abc" becomes "xbc" and "xbc" becomes "ybc", so the result differs from the key whatever its
    // first character is.
    if (!wrongKey_.empty()) wrongKey_[0] = wrongKey_[0] == 'x' ? 'y' : 'x';
    if (tls)
        server_ = std::make_unique<httplib::SSLServer>(tls->certFile.c_str(), tls->keyFile.c_str());
    else
        server_ = std::make_unique<httplib::Server>();
    if (!server_->is_valid()) throw std::runtime_error("TestGameServer: the certificate or key cannot be used");

    const int64_t day = 24ll * 3600 * 1000, now = NowMs();
    for (const auto& entry : SamplePromotionAdInfos()) {
        // Art is stored under the ad's own adName, so each sample ad has a file to download. A
        // name with neither prefix gets the last colour.
        std::string name = entry["adName"];
        uint32_t colour = name.starts_with("lumora") ? 0x3a7bd5ffu : name.starts_with("brindle") ? 0xd5653aff : 0x4caf50ff;
        promotionArt_[name] = BlockAdWriter::Write(BlockAdWriter::Plain(120, 60, colour));
    }
    // Each current season began a day ago, and the next begins at the moment it ends, leaving no
    // gap. Star seasons last seven days, versus seasons three.
    starCurrent_ = Season(1, now - day, now + 6 * day);
    starNext_ = Season(2, now + 6 * day, now + 13 * day);
    versusCurrent_ = Season(1, now - day, now + 2 * day);
    versusNext_ = Season(2, now + 2 * day, now + 5 * day);

    // The captured group reaches the handlers as matches[1]. This pattern takes a POST to whatever
    // path, so unknown routes are refused in Answer, with an enciphered reply.
    server_->Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { OnPost(req, res); });
    server_->Get(R"(/files/(.*))", [this](const httplib::Request& req, httplib::Response& res) { OnGetFile(req, res); });
    server_->Get(R"(/crosspromotion/blockad/android/(.*))",
                 [this](const httplib::Request& req, httplib::Response& res) { OnGetPromotionArt(req, res); });
    server_->Get(R"(/Quenmarch/levelData/(.*))",
                 [this](const httplib::Request& req, httplib::Response& res) { OnGetLevelData(req, res); });
}

// Wakes waiting handlers before stopping and joining. Otherwise the join could last until a Delay
// or NeverEnd wait ran out, up to a minute for the latter.
TestGameServer::~TestGameServer() {
    {
        // Set under the mutex so that a handler cannot test the flag, miss the notification and
        // then go to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
    // Not joinable when Start was not called, or when it failed and joined the thread itself.
    if (thread_.joinable()) thread_.join();
}

// Returns once the server accepts connections, so a caller can send requests at once. A port of 0
// or less lets the system pick a free one; BaseUrl then tells which.
void TestGameServer::Start(int port) {
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("TestGameServer: could not bind a loopback port");
    // Shared with the thread, which sets it when listening returns, so the loop below can tell a
    // failed start from a slow one.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // Listening can fail at once; never wait for it for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (*ended || std::chrono::steady_clock::now() > deadline) {
            // The thread is joined before the throw, so the destructor finds nothing left to join.
            server_->stop();
            thread_.join();
            throw std::runtime_error("TestGameServer: the server did not start listening on port " + std::to_string(port_));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Call it after Start, which sets the port.
std::string TestGameServer::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://localhost:" + std::to_string(port_);
}

// Faults on one route queue up and play in the order injected, each for `times` requests. An empty
// route applies to requests of all routes; see Admit for which queue goes first.
void TestGameServer::InjectFault(const std::string& route, Fault fault, int times) {
    std::lock_guard lock(mutex_);
    faults_[route].push_back({fault, times});
}

// Lets `after` matching requests through first: with after 2 and times 1, the third request gets
// the fault.
void TestGameServer::InjectFaultAfter(const std::string& route, int after, Fault fault, int times) {
    std::lock_guard lock(mutex_);
    faults_[route].push_back({fault, times, after});
}

// The reply is sent with status 200 in place of what Answer would give. Answer does not run then,
// so a canned "Save" stores nothing. A malformed envelope still gets its 400.
void TestGameServer::SetReply(const std::string& route, json reply) {
    std::lock_guard lock(mutex_);
    replies_[route] = std::move(reply);
}

void TestGameServer::ClearReplies() {
    std::lock_guard lock(mutex_);
    replies_.clear();
}

// The name is the part of the path after "/files/". A second call with the same name replaces the
// content.
void TestGameServer::PutFile(const std::string& name, std::string content) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(content);
}

// Changes only what the season routes report. Scores are filed under the `times` each request
// carries, which is not compared with these seasons.
void TestGameServer::SetStarSeasons(json current, json next) {
    std::lock_guard lock(mutex_);
    starCurrent_ = std::move(current);
    starNext_ = std::move(next);
}

void TestGameServer::SetVersusSeasons(json current, json next) {
    std::lock_guard lock(mutex_);
    versusCurrent_ = std::move(current);
    versusNext_ = std::move(next);
}

// Applies to later placements; groups that are already larger keep their rows. A size of 0 counts
// as 1.
void TestGameServer::SetGroupSize(size_t size) {
    std::lock_guard lock(mutex_);
    groupSize_ = std::max<size_t>(1, size);
}

// Places the player by the same rules as a score upload. The new sequence number ranks the player
// behind those who reached an equal score earlier.
void TestGameServer::PlaceStarPlayer(int type, int times, const std::string& playerId, int score) {
    std::lock_guard lock(mutex_);
    Group& group = PlaceInGroup(League::Star, type, times, playerId);
    for (Row& row : group.rows)
        if (row.playerId == playerId) {
            row.score = score;
            row.sequence = ++sequence_;
        }
}

// Removes the row whatever the group's type. The group stays even when empty, because PlaceInGroup
// derives new ids from the number of groups.
void TestGameServer::RemoveStarPlayer(int times, const std::string& playerId) {
    std::lock_guard lock(mutex_);
    for (Group& g : groups_)
        if (g.league == League::Star && g.times == times)
            std::erase_if(g.rows, [&](const Row& row) { return row.playerId == playerId; });
}

// The score upload route places versus players under type 0, so pass 0 for a player who is to
// share a group with them.
void TestGameServer::PlaceVersusPlayer(int type, int times, const std::string& playerId, int score) {
    std::lock_guard lock(mutex_);
    Group& group = PlaceInGroup(League::Versus, type, times, playerId);
    for (Row& row : group.rows)
        if (row.playerId == playerId) {
            row.score = score;
            row.sequence = ++sequence_;
        }
}

// Returns a copy, which stays valid while handlers go on adding requests.
std::vector<SeenRequest> TestGameServer::Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

// Counts requests as they arrived, including those refused or given a fault. The route must match
// exactly, without the leading slash.
int TestGameServer::RequestCount(const std::string& route) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const SeenRequest& s) { return s.route == route; }));
}

int TestGameServer::MaxInFlight() const {
    std::lock_guard lock(mutex_);
    return maxInFlight_;
}

// Empty when nothing was saved under the key, which differs from a saved JSON null.
std::optional<json> TestGameServer::SavedValue(const std::string& playerId, const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = saved_.find({playerId, key});
    if (it == saved_.end()) return std::nullopt;
    return it->second;
}

// The document last stored by Sync/save for this pair of id and type.
std::optional<json> TestGameServer::CloudDocument(const std::string& socialId, int socialType) const {
    std::lock_guard lock(mutex_);
    auto it = documents_.find({socialId, socialType});
    if (it == documents_.end()) return std::nullopt;
    return it->second;
}

std::vector<json> TestGameServer::GameRecords() const {
    std::lock_guard lock(mutex_);
    return records_;
}

// Records the request, counts it as in flight and picks its fault, all under one lock. Each call
// must be matched by one Leave, which the handlers ensure with a local guard object.
std::optional<Fault> TestGameServer::Admit(SeenRequest seen) {
    std::lock_guard lock(mutex_);
    std::string route = seen.route;
    seen_.push_back(std::move(seen));
    maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
    // The route's own queue is tried first, then the one for all routes. At most one fault is
    // taken per request.
    for (const std::string& key : {route, std::string()}) {
        auto it = faults_.find(key);
        if (it == faults_.end() || it->second.empty()) continue;
        PendingFault& pending = it->second.front();
        // A request that is let through here can still take a fault from the queue for all routes.
        if (pending.skip > 0) {
            --pending.skip;
            continue;
        }
        Fault fault = pending.fault;
        // With times 2 the count goes 2, 1, 0 and the fault leaves the queue after its second use.
        // A count of 0 or less still gives one use.
        if (--pending.remaining <= 0) it->second.pop_front();
        return fault;
    }
    return std::nullopt;
}

// Runs when the handler returns. The content providers of Close and NeverEnd run after that, so
// their time is not counted as in flight.
void TestGameServer::Leave() {
    std::lock_guard lock(mutex_);
    --inFlight_;
}

// The wait releases the mutex, so other requests are served meanwhile, and the destructor can cut
// it short. The caller must not hold the mutex already.
void TestGameServer::WaitMs(int ms) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

std::string TestGameServer::Encipher(const json& reply, bool wrongKey) const {
    return SecurityUtil::Encrypt(reply.dump(), wrongKey ? wrongKey_ : key_);
}

// True means the response is complete and the handler must return; false means the normal answer
// still has to be written. normalBody is used by WrongKey alone, and OnPost passes it already
// enciphered under the wrong key.
bool TestGameServer::ApplyFault(const Fault& fault, const std::string& normalBody, httplib::Response& res) {
    switch (fault.kind) {
    case FaultKind::Delay:
        WaitMs(fault.delayMs);
        return false;
    case FaultKind::Status:
        res.status = fault.status;
        res.set_content(Encipher({{"error", "injected status " + std::to_string(fault.status)}}), "text/plain");
        return true;
    case FaultKind::Close:
        // Announces 1024 bytes, then fails before sending one, so the client sees the connection
        // drop in the middle of a body.
        res.set_content_provider(
            1024, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    case FaultKind::Garbage:
        res.set_content("<html>not cipher text at all</html>", "text/html");
        return true;
    case FaultKind::WrongKey:
        res.set_content(normalBody, "text/plain");
        return true;
    case FaultKind::NeverEnd:
        // The first call sends seven bytes. The next waits up to a minute and then gives up
        // without the closing chunk, so a client without a read timeout hangs that long.
        res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) return sink.write("partial", 7);
            WaitMs(60 * 1000);
            return false;
        });
        return true;
    // For 4000 bytes the filler is 4000 / 4 * 3 = 3000 characters, which Base64 turns back into
    // about 4000.
    case FaultKind::Huge: {
        // Base64 grows the text by a third; the filler makes the cipher text about `bytes` long.
        std::string filler(fault.bytes / 4 * 3, 'x');
        res.set_content(Encipher({{"result", filler}}), "text/plain");
        return true;
    }
    }
    return false;
}

// Opens the envelope, admits the request, works out the reply and only then applies a fault other
// than Delay. A score or save therefore takes effect even when the client is shown an error or a
// closed connection, which lets retries be tested against a server that already stored the data.
void TestGameServer::OnPost(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    seen.route = req.path.substr(1);
    seen.contentType = req.get_header_value("Content-Type");
    seen.body = req.body;

    // A malformed envelope is remembered rather than answered here, so that the request is still
    // recorded and still uses up an injected fault.
    std::optional<json> request;
    std::string badEnvelope;
    try {
        json envelope = json::parse(req.body);
        if (!envelope.is_object() || envelope.size() != 1 || !envelope.contains("content") ||
            !envelope["content"].is_string())
            throw BadRequest("the body is not {\"content\": text}");
        // Kept before parsing, so the recorded request shows the deciphered text even when it is
        // not valid JSON.
        seen.plain = SecurityUtil::Decrypt(envelope["content"].get<std::string>(), key_);
        request = json::parse(seen.plain);
        if (!request->is_object()) throw BadRequest("the request is not a JSON object");
    } catch (const std::exception& e) {
        badEnvelope = e.what();
    }
    // Copied because the next line moves `seen` away.
    std::string route = seen.route;
    std::optional<Fault> fault = Admit(std::move(seen));
    // Calls Leave on each way out of the handler, early returns and exceptions included.
    struct Leaving {
        TestGameServer* self;
        ~Leaving() { self->Leave(); }
    } leaving{this};

    // Waits before the reply is worked out, so a delayed request sees the state as it is after the
    // delay.
    if (fault && fault->kind == FaultKind::Delay) ApplyFault(*fault, {}, res);
    Reply reply;
    if (!badEnvelope.empty()) {
        reply = {400, {{"error", badEnvelope}}};
    } else {
        // Copied out in its own scope: the mutex must be free again before Answer locks it.
        std::optional<json> canned;
        {
            std::lock_guard lock(mutex_);
            if (auto it = replies_.find(route); it != replies_.end()) canned = it->second;
        }
        try {
            reply = canned ? Reply{200, *canned} : Answer(route, *request);
        } catch (const BadRequest& e) {
            reply = {400, {{"error", e.what()}}};
        } catch (const std::exception& e) {
            // Catches what the JSON library throws, so an odd request gets a 400 instead of
            // escaping the handler.
            reply = {400, {{"error", std::string("bad request: ") + e.what()}}};
        }
    }
    if (fault && fault->kind != FaultKind::Delay &&
        ApplyFault(*fault, fault->kind == FaultKind::WrongKey ? Encipher(reply.body, true) : std::string(), res))
        return;
    // Error replies are enciphered as well, so the client reads them the same way as results.
    res.status = reply.status;
    res.set_content(Encipher(reply.body), "text/plain");
}

// Serves the content as stored, without the envelope or cipher of the POST routes. Faults for it
// are injected under "files/" and the name.
void TestGameServer::OnGetFile(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    seen.route = req.path.substr(1);
    std::string name = req.matches[1];
    std::optional<Fault> fault = Admit(std::move(seen));
    struct Leaving {
        TestGameServer* self;
        ~Leaving() { self->Leave(); }
    } leaving{this};

    if (fault && fault->kind == FaultKind::Delay) ApplyFault(*fault, {}, res);
    std::optional<std::string> content;
    {
        std::lock_guard lock(mutex_);
        if (auto it = files_.find(name); it != files_.end()) content = it->second;
    }
    // Comes before the 404, so a fault takes precedence over a missing file.
    if (fault && fault->kind != FaultKind::Delay && ApplyFault(*fault, content.value_or(""), res)) return;
    if (!content) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
        return;
    }
    res.set_content(*content, "application/octet-stream");
}

void TestGameServer::PutPromotionArt(const std::string& name, std::string content) {
    std::lock_guard lock(mutex_);
    promotionArt_[name] = std::move(content);
}

// Later downloads of this art get a 404, while the ad list goes on naming it.
void TestGameServer::RemovePromotionArt(const std::string& name) {
    std::lock_guard lock(mutex_);
    promotionArt_.erase(name);
}

// The art itself is served below this address, at "/android/" and the adName.
std::string TestGameServer::PromotionResourceUrl() const { return BaseUrl() + "/crosspromotion/blockad"; }

// The toApp values in SamplePromotionAdInfos refer to the app names here, so change both together.
json TestGameServer::SamplePromotionBasicInfo() {
    return {{"appInfos",
             {{{"app", "Lumora"}, {"apple", "1450001"}, {"googlePlay", "com.tessaly.lumora"}, {"amazon", "com.tessaly.lumora"}},
              {{"app", "Brindle"}, {"apple", "1450002"}, {"googlePlay", "com.tessaly.brindle"}, {"amazon", ""}},
              {{"app", "Quillet"}, {"apple", ""}, {"googlePlay", "com.tessaly.quillet"}, {"amazon", ""}}}},
            {"clearUIBlockNum", 8},
            {"mainUIMaxSameAppNum", 3},
            {"clearUIMaxCPDisplayNum", -1},
            {"clearUIMaxAppDisplayNum", -1}};
}

// The constructor makes art for each entry, so a new ad needs no further set-up to be
// downloadable.
json TestGameServer::SamplePromotionAdInfos() {
    return json::array({{{"toApp", "Lumora"}, {"placement", "MainBlock"}, {"adName", "lumora_main.tsba"}, {"eCPM", 2.0}},
                        {{"toApp", "Brindle"}, {"placement", "MainBlock"}, {"adName", "brindle_main.tsba"}, {"eCPM", 1.0}},
                        {{"toApp", "Quillet"}, {"placement", "ClearBlocks"}, {"adName", "quillet_clear.tsba"}, {"eCPM", 0.5}}});
}

// Faults and request counts use the whole path without its leading slash, down to the art's name.
void TestGameServer::OnGetPromotionArt(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    std::string name = req.matches[1];
    seen.route = "crosspromotion/blockad/android/" + name;
    std::optional<Fault> fault = Admit(std::move(seen));
    struct Leaving {
        TestGameServer* self;
        ~Leaving() { self->Leave(); }
    } leaving{this};

    if (fault && fault->kind == FaultKind::Delay) ApplyFault(*fault, {}, res);
    std::optional<std::string> content;
    {
        std::lock_guard lock(mutex_);
        if (auto it = promotionArt_.find(name); it != promotionArt_.end()) content = it->second;
    }
    if (fault && fault->kind != FaultKind::Delay && ApplyFault(*fault, content.value_or(""), res)) return;
    if (!content) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
        return;
    }
    res.set_content(*content, "application/octet-stream");
}

// The folder is read anew on each request, so files changed on disk show at once. With an empty
// folder the level routes answer 404.
void TestGameServer::ServeLevelData(std::string folder) {
    std::lock_guard lock(mutex_);
    levelDataFolder_ = std::move(folder);
}

void TestGameServer::OnGetLevelData(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    std::string name = req.matches[1];
    // Shorter than the path, whose first segment is dropped: faults and counts must use
    // "levelData/" and the file name.
    seen.route = "levelData/" + name;
    std::optional<Fault> fault = Admit(std::move(seen));
    struct Leaving {
        TestGameServer* self;
        ~Leaving() { self->Leave(); }
    } leaving{this};

    if (fault && fault->kind == FaultKind::Delay) ApplyFault(*fault, {}, res);
    // Copied so that the file can be read without holding the mutex.
    std::string folder;
    {
        std::lock_guard lock(mutex_);
        folder = levelDataFolder_;
    }
    std::optional<std::string> content;
    // An absolute name would replace the folder when the two are joined, and ".." would climb out
    // of it. Such names end in the same 404 as a missing file.
    const bool plain = !folder.empty() && !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
                       name.find('\\') == std::string::npos;
    if (plain) {
        // Binary mode keeps line ends untouched, so a digest taken over the file still matches the
        // bytes received.
        std::ifstream in(std::filesystem::path(folder) / name, std::ios::binary);
        if (in) content = std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (fault && fault->kind != FaultKind::Delay && ApplyFault(*fault, content.value_or(""), res)) return;
    if (!content) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
        return;
    }
    res.set_content(*content, "application/octet-stream");
}

// Holds the mutex throughout, so requests change the state one at a time. The group helpers called
// from here rely on that lock and must not take it themselves.
TestGameServer::Reply TestGameServer::Answer(const std::string& route, const json& request) {
    std::lock_guard lock(mutex_);
    if (route == "Save") {
        // The members are read before the map entry is made, so a request that lacks one leaves
        // nothing behind.
        saved_[{Text(request, "playerId"), Text(request, "key")}] = Member(request, "value");
        return {200, {{"result", true}}};
    }
    if (route == "CrossPromotion/getBasicInfo") return {200, {{"result", SamplePromotionBasicInfo()}}};
    if (route == "CrossPromotion/getAdInfos") return {200, {{"result", SamplePromotionAdInfos()}}};
    if (route == "Activity/getCurActivityInfo") return {200, {{"result", starCurrent_}}};
    if (route == "Activity/getBothActivitiesInfo")
        return {200, {{"result", {{"currentActivity", starCurrent_}, {"nextActivity", starNext_}}}}};
    if (route == "PKActivity/getBothPKActivitiesInfo")
        return {200, {{"result", {{"currentActivity", versusCurrent_}, {"nextActivity", versusNext_}}}}};
    if (route == "Activity/updateScore") {
        std::string playerId = Text(request, "playerId");
        // Read before the player is placed, so a bad score is refused without creating a row.
        int score = Int(request, "score");
        Group& group = PlaceInGroup(League::Star, Int(request, "type"), Int(request, "times"), playerId);
        for (Row& row : group.rows)
            if (row.playerId == playerId) {
                // The new score replaces the old one even when it is lower.
                row.score = score;
                row.updateTimestamp = NowMs();
                // Sending the same score again also takes a new number, which moves the player
                // behind others with that score.
                row.sequence = ++sequence_;
            }
        // Here myRank is the bare number; the versus route below returns the player's whole row
        // under that name.
        return {200, {{"result", {{"groupId", group.groupId}, {"myRank", RowOf(group, playerId)["rank"]}}}}};
    }
    if (route == "PKActivity/updatePKActivityScore") {
        std::string playerId = Text(request, "playerId");
        int score = Int(request, "score");
        Group& group = PlaceInGroup(League::Versus, 0, Int(request, "times"), playerId);
        for (Row& row : group.rows)
            if (row.playerId == playerId) {
                row.score = score;
                row.updateTimestamp = NowMs();
                row.sequence = ++sequence_;
            }
        return {200,
                {{"result",
                  {{"myRank", RowOf(group, playerId)}, {"groupInfo", {{"groupId", group.groupId}, {"type", group.type}}}}}}};
    }
    if (route == "Activity/getGroupRankInfo" || route == "PKActivity/getPKActivityGroupRankInfo") {
        // Only the two routes tested above get here, and their first letters, A and P, tell the
        // leagues apart.
        League league = route[0] == 'A' ? League::Star : League::Versus;
        Group* group = FindGroup(league, Int(request, "times"), Text(request, "playerId"));
        // A player in no group gets an empty list, not an error.
        return {200, {{"result", group ? RankRows(*group) : json::array()}}};
    }
    if (route == "Sync/save") {
        json document = {{"socialId", Text(request, "socialId")},
                         {"socialType", Int(request, "socialType")},
                         {"data", Text(request, "data")},
                         {"displayData", Text(request, "displayData")}};
        // Saving again for the same id and type replaces the earlier document.
        documents_[{document["socialId"].get<std::string>(), document["socialType"].get<int>()}] = document;
        return {200, {{"result", true}}};
    }
    if (route == "Sync/load") {
        auto it = documents_.find({Text(request, "socialId"), Int(request, "socialType")});
        // Without a saved document the result is null, still with status 200.
        return {200, {{"result", it == documents_.end() ? json(nullptr) : it->second}}};
    }
    if (route == "GameRecord/uploadGameRecord") {
        records_.push_back(request);
        // The id is the number of records so far, so the first upload gets 1.
        return {200, {{"result", {{"recordId", records_.size()}}}}};
    }
    return {404, {{"error", "no route " + route}}};
}

// Returns the group the player is already in, or adds the player to one with room. With a group
// size of 2, three new players land in groups 1, 1 and 2. The caller must hold the mutex and use
// the reference only while it does.
TestGameServer::Group& TestGameServer::PlaceInGroup(League league, int type, int times, const std::string& playerId) {
    for (Group& g : groups_)
        if (g.league == league && g.type == type && g.times == times)
            for (const Row& row : g.rows)
                if (row.playerId == playerId) return g;
    Group* open = nullptr;
    // Runs to the end, so the last group with room is chosen.
    for (Group& g : groups_)
        if (g.league == league && g.type == type && g.times == times && g.rows.size() < groupSize_) open = &g;
    if (!open) {
        // Numbering by count keeps ids unique only as long as groups are not erased.
        groups_.push_back({static_cast<int>(groups_.size()) + 1, league, type, times, {}});
        open = &groups_.back();
    }
    // A new row starts with score 0; the caller sets the real one.
    open->rows.push_back({playerId, 0, NowMs(), ++sequence_});
    return *open;
}

// Looks through groups of all types and returns the first that holds the player in that season, or
// null.
TestGameServer::Group* TestGameServer::FindGroup(League league, int times, const std::string& playerId) {
    for (Group& g : groups_)
        if (g.league == league && g.times == times)
            for (const Row& row : g.rows)
                if (row.playerId == playerId) return &g;
    return nullptr;
}

// Sorts a copy, leaving the group's own order alone. Equal scores go to the lower sequence number:
// 50 (number 3), 70 and 50 (number 1) rank 3, 1 and 2. Timestamps would not settle this, as two
// updates can share a millisecond.
json TestGameServer::RankRows(const Group& group) {
    std::vector<Row> rows = group.rows;
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.score != b.score ? a.score > b.score : a.sequence < b.sequence;
    });
    json out = json::array();
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({{"playerId", rows[i].playerId},
                       {"score", rows[i].score},
                       {"rank", static_cast<int>(i) + 1},
                       {"updateTimestamp", rows[i].updateTimestamp}});
    return out;
}

// Ranks the whole group to find one row. Null when the player is not in it; the score routes place
// the player first.
json TestGameServer::RowOf(const Group& group, const std::string& playerId) {
    for (const json& row : RankRows(group))
        if (row["playerId"] == playerId) return row;
    return nullptr;
}

} // namespace TestServer
