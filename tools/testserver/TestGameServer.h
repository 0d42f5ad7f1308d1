// A loopback game server for tests: speaks the enciphered protocol, keeps its state in memory and
// can be told to misbehave.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace TestServer {

enum class FaultKind {
    Delay,    ///< wait `delayMs`, then answer normally
    Status,   ///< answer with `status` and an enciphered error body
    Close,    ///< announce a body and close the connection before sending it
    Garbage,  ///< a 200 whose body is not cipher text
    WrongKey, ///< the normal reply, enciphered under another key
    NeverEnd, ///< start the body and never finish it (until the server stops)
    Huge,     ///< a 200 whose enciphered body is `bytes` long
};

struct Fault {
    FaultKind kind = FaultKind::Status;
    int status = 500;
    int delayMs = 0;
    size_t bytes = 10u << 20;
};

/// One request as the server saw it.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string route;
    std::string contentType;
    std::string body;
    /// The deciphered request text ("" when the body was not a valid envelope).
    std::string plain;
};

struct TlsFiles {
    std::string certFile;
    std::string keyFile;
};

/// Serves on 127.0.0.1 and a free port from Start() until destroyed. POST /<route> with
/// {"content": enciphered JSON} answers the enciphered {"result": ...}; GET /files/<name> serves the
/// files put there. Every method may be called from any thread.
class TestGameServer {
public:
    /// HTTPS with `tls`, plain HTTP without; `key` is the cipher key of both directions.
    TestGameServer(std::string key, std::optional<TlsFiles> tls);
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    /// Binds and starts serving; `port` 0 picks a free one.
    void Start(int port = 0);
    int port() const { return port_; }
    /// "https://localhost:PORT" (or http).
    std::string BaseUrl() const;

    /// The next `times` requests to `route` ("" for any; files are "files/<name>") get `fault`.
    void InjectFault(const std::string& route, Fault fault, int times = 1);
    /// The same, once `after` more requests to `route` have been answered normally.
    void InjectFaultAfter(const std::string& route, int after, Fault fault, int times = 1);
    /// `route` answers this whole reply object (enciphered) from now on instead of its own.
    void SetReply(const std::string& route, nlohmann::json reply);
    void ClearReplies();

    void PutFile(const std::string& name, std::string content);
    /// The promotion artwork: GET /crosspromotion/blockad/android/<name> (faults by route
    /// "crosspromotion/blockad/android/<name>"); three sample bundles are there from the start.
    void PutPromotionArt(const std::string& name, std::string content);
    void RemovePromotionArt(const std::string& name);
    /// The base address of the promotion artwork ("<BaseUrl>/crosspromotion/blockad").
    std::string PromotionResourceUrl() const;
    /// The sample promotion answers: three apps, MainBlock and ClearBlocks entries.
    static nlohmann::json SamplePromotionBasicInfo();
    static nlohmann::json SamplePromotionAdInfos();
    /// GET /Quenmarch/levelData/<path> serves `folder`/<path> from now on (faults by route
    /// "levelData/<path>"); a path that is not plainly inside the folder gets 404.
    void ServeLevelData(std::string folder);
    void SetStarSeasons(nlohmann::json current, nlohmann::json next);
    void SetVersusSeasons(nlohmann::json current, nlohmann::json next);
    void SetGroupSize(size_t size);
    /// Puts a made-up star-league player with `score` into the group of (`type`, `times`) that an
    /// upload of theirs would join, or sets their score when they are in it already.
    void PlaceStarPlayer(int type, int times, const std::string& playerId, int score);
    /// Takes a star-league player out of their group of season `times`.
    void RemoveStarPlayer(int times, const std::string& playerId);
    /// Puts a made-up versus player with `score` into the group of (`type`, `times`) that an upload
    /// of theirs would join, or sets their score when they are in it already.
    void PlaceVersusPlayer(int type, int times, const std::string& playerId, int score);

    std::vector<SeenRequest> Requests() const;
    int RequestCount(const std::string& route) const;
    /// The most requests that were being answered at one moment.
    int MaxInFlight() const;
    std::optional<nlohmann::json> SavedValue(const std::string& playerId, const std::string& key) const;
    std::optional<nlohmann::json> CloudDocument(const std::string& socialId, int socialType) const;
    std::vector<nlohmann::json> GameRecords() const;

private:
    enum class League { Star, Versus };
    struct Row {
        std::string playerId;
        int score = 0;
        int64_t updateTimestamp = 0;
        uint64_t sequence = 0;
    };
    struct Group {
        int groupId = 0;
        League league = League::Star;
        int type = 0;
        int times = 0;
        std::vector<Row> rows;
    };
    struct PendingFault {
        Fault fault;
        int remaining = 0;
        /// Requests let through before the fault applies.
        int skip = 0;
    };
    struct Reply {
        int status = 200;
        nlohmann::json body;
    };

    void OnPost(const httplib::Request& req, httplib::Response& res);
    void OnGetFile(const httplib::Request& req, httplib::Response& res);
    void OnGetLevelData(const httplib::Request& req, httplib::Response& res);
    void OnGetPromotionArt(const httplib::Request& req, httplib::Response& res);
    /// Counts the request and takes the fault that applies to it, if any.
    std::optional<Fault> Admit(SeenRequest seen);
    void Leave();
    /// Applies a fault; true when the response is complete.
    bool ApplyFault(const Fault& fault, const std::string& normalBody, httplib::Response& res);
    void WaitMs(int ms);
    Reply Answer(const std::string& route, const nlohmann::json& request);
    Group& PlaceInGroup(League league, int type, int times, const std::string& playerId);
    Group* FindGroup(League league, int times, const std::string& playerId);
    static nlohmann::json RankRows(const Group& group);
    static nlohmann::json RowOf(const Group& group, const std::string& playerId);
    std::string Encipher(const nlohmann::json& reply, bool wrongKey = false) const;

    std::string key_;
    std::string wrongKey_;
    bool tls_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<SeenRequest> seen_;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
    std::map<std::string, std::deque<PendingFault>> faults_;
    std::map<std::string, nlohmann::json> replies_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> promotionArt_;
    std::string levelDataFolder_;
    nlohmann::json starCurrent_, starNext_, versusCurrent_, versusNext_;
    size_t groupSize_ = 50;
    std::vector<Group> groups_;
    uint64_t sequence_ = 0;
    std::map<std::pair<std::string, std::string>, nlohmann::json> saved_;
    std::map<std::pair<std::string, int>, nlohmann::json> documents_;
    std::vector<nlohmann::json> records_;
};

} // namespace TestServer
