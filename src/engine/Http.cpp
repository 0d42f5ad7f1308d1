#include "engine/Http.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include <strings.h>

#include <curl/curl.h>
#include <gnutls/gnutls.h>
#include <libssh2.h>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/MainThread.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace Engine {
namespace {

// Bumped by every engine reset: replies and progress of requests made before it are dropped, and
// their transfers abort at the next progress check.
std::atomic<uint64_t> g_generation{1};
std::atomic<size_t> g_inFlight{0};

struct Job {
    HttpRequest request;
    TaskCompletionSource<HttpResponse> completion;
    uint64_t generation = 0;
    /// The object whose flow sent the request: its progress stops when it is destroyed.
    std::weak_ptr<const void> owner;
    bool owned = false;
    /// Set when the caller was answered with a time-out: the transfer aborts at its next progress check.
    std::atomic<bool> expired{false};
    bool Current() const { return generation == g_generation.load(); }
    bool OwnerAlive() const { return !owned || !owner.expired(); }
};

HttpResponse Perform(const Job& job);

// A bounded set of worker threads; requests beyond it wait in line.
class Workers {
public:
    static constexpr size_t kMaxThreads = 4;

    Workers() {
        // libcurl starts libssh2, whose start sets up every OpenSSL algorithm (megabytes of code
        // touched) for a protocol the client never speaks; OpenSSL sets itself up when used.
        libssh2_init(LIBSSH2_INIT_NO_CRYPTO);
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ++g_generation; // running transfers abort
        wake_.notify_all();
        for (auto& t : threads_)
            if (t.joinable()) t.join();
        curl_global_cleanup();
        libssh2_exit();
    }

    void Submit(std::shared_ptr<Job> job) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // Idle threads already woken for earlier jobs still count as idle until they take them.
        if (idle_ < queue_.size() && threads_.size() < kMaxThreads) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }

    /// Waits until nothing is queued or running.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (stopping_) return;
            std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            lock.unlock();
            Run(*job);
            job.reset();
            lock.lock();
            --busy_;
            if (queue_.empty() && busy_ == 0) done_.notify_all();
        }
    }

    static void Run(Job& job) {
        if (job.Current()) {
            HttpResponse res = Perform(job);
            uint64_t generation = job.generation;
            auto completion = job.completion;
            MainThread::Post([generation, completion, res = std::move(res)]() mutable {
                if (generation == g_generation.load()) completion.TrySetResult(std::move(res));
            });
        }
        --g_inFlight;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    size_t busy_ = 0;
    bool stopping_ = false;
};

Workers& Pool() {
    static Workers w;
    return w;
}

struct Transfer {
    const Job* job = nullptr;
    std::string body;
    FILE* file = nullptr;
    uint64_t received = 0;
    uint64_t limit = 0;
    bool tooLarge = false;
    std::function<void(uint64_t, uint64_t)> progress;
    uint64_t lastReported = 0;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->received += n;
    if (t->received > t->limit) {
        t->tooLarge = true;
        return 0;
    }
    if (t->file) return std::fwrite(data, 1, n, t->file);
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (!t->job->Current() || t->job->expired) return 1; // the engine was reset or the caller gave up: abort
    if (t->progress && now > 0 && static_cast<uint64_t>(now) != t->lastReported) {
        t->lastReported = static_cast<uint64_t>(now);
        auto cb = t->progress;
        uint64_t a = static_cast<uint64_t>(now), b = static_cast<uint64_t>(total);
        uint64_t generation = t->job->generation;
        std::weak_ptr<const void> owner = t->job->owner;
        bool owned = t->job->owned;
        MainThread::Post([cb, a, b, generation, owner, owned] {
            if (generation != g_generation.load() || (owned && owner.expired())) return;
            cb(a, b);
        });
    }
    return 0;
}

// A request's certificate handler is asked once the connection is up, after libcurl's own chain and
// host-name checks passed and before the request is sent: a refusal sends nothing.
struct HandlerCheck {
    CURL* curl = nullptr;
    CertificateHandler* handler = nullptr;
    bool refused = false;
};

int CheckWithHandler(void* data, char*, char*, int, int) {
    auto* check = static_cast<HandlerCheck*>(data);
    const char* scheme = nullptr;
    curl_easy_getinfo(check->curl, CURLINFO_SCHEME, &scheme);
    if (scheme && strcasecmp(scheme, "https") != 0) return CURL_PREREQFUNC_OK; // plain HTTP: no certificate
    const curl_tlssessioninfo* info = nullptr;
    bool accepted = false;
    if (curl_easy_getinfo(check->curl, CURLINFO_TLS_SSL_PTR, &info) == CURLE_OK && info &&
        info->backend == CURLSSLBACKEND_GNUTLS && info->internals) {
        unsigned count = 0;
        const gnutls_datum_t* chain =
            gnutls_certificate_get_peers(static_cast<gnutls_session_t>(info->internals), &count);
        if (chain && count > 0) {
            std::vector<uint8_t> der(chain[0].data, chain[0].data + chain[0].size);
            try {
                accepted = check->handler->ValidateCertificate(der);
            } catch (...) {
                accepted = false;
            }
        }
    }
    check->refused = !accepted;
    return accepted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

HttpResponse Perform(const Job& job) {
    const HttpRequest& req = job.request;
    HttpResponse res;
    CURL* curl = curl_easy_init();
    if (!curl) {
        res.error = "Cannot create the HTTP client";
        return res;
    }
    Transfer t;
    t.job = &job;
    t.limit = req.maxBodyBytes;
    t.progress = req.onProgress;
    if (req.downloadTo) {
        t.file = std::fopen(req.downloadTo->c_str(), "wb");
        if (!t.file) {
            curl_easy_cleanup(curl);
            res.error = "Cannot open " + req.downloadTo->string() + " for writing";
            return res;
        }
    }
    struct curl_slist* headers = nullptr;
    for (const auto& [k, v] : req.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());

    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (!req.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, req.caFile.c_str());
    HandlerCheck check{curl, req.certificateHandler.get()};
    if (check.handler) {
        curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, CheckWithHandler);
        curl_easy_setopt(curl, CURLOPT_PREREQDATA, &check);
    }
    if (req.timeoutSeconds > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(req.timeoutSeconds));
    if (req.connectTimeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(req.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (req.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    } else if (req.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req.method.c_str());
        if (!req.body.empty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        }
    }

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
    if (t.file && std::fclose(t.file) != 0 && code == CURLE_OK) {
        code = CURLE_WRITE_ERROR;
        std::snprintf(errbuf, sizeof errbuf, "Cannot write %s", req.downloadTo->c_str());
    }
    if (t.tooLarge) {
        res.result = HttpResponse::Result::ConnectionError;
        res.error = "The reply is larger than " + std::to_string(req.maxBodyBytes) + " bytes";
    } else if (check.refused) {
        res.result = HttpResponse::Result::ConnectionError;
        res.error = "The server's certificate was refused";
    } else if (code != CURLE_OK) {
        res.result = HttpResponse::Result::ConnectionError;
        res.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    } else if (res.status >= 400) {
        res.result = HttpResponse::Result::ProtocolError;
        res.error = "HTTP/1.1 " + std::to_string(res.status);
        res.body = std::move(t.body); // servers explain their errors there
    } else {
        res.result = HttpResponse::Result::Success;
        res.body = std::move(t.body);
    }
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return res;
}

std::string DefaultCaFile() {
    const std::string& setting = Application::identity().caSetting;
    if (setting.empty()) return {};
    try {
        return Settings::Text(setting);
    } catch (...) {
        // Missing, not text, or no settings to read: the system's store only.
    }
    return {};
}

// The whole-request time-outs counted on the device's uptime clock (main thread only): the same
// span as libcurl's own in a running game, and a clock that tests can move.
struct Deadline {
    std::weak_ptr<Job> job;
    double at = 0;
    int seconds = 0;
};
std::vector<Deadline> g_deadlines;
int g_deadlineHook = 0;

void CheckDeadlines() {
    const double now = DeviceClock::UptimeSeconds();
    std::vector<std::pair<std::shared_ptr<Job>, int>> due;
    std::erase_if(g_deadlines, [&](const Deadline& d) {
        std::shared_ptr<Job> job = d.job.lock();
        if (!job || !job->Current()) return true;
        if (now < d.at) return false;
        due.emplace_back(std::move(job), d.seconds);
        return true;
    });
    // Completed only now: an answered caller may send again at once.
    for (auto& [job, seconds] : due) {
        job->expired = true;
        HttpResponse res;
        res.error = "Timed out after " + std::to_string(seconds) + " s";
        job->completion.TrySetResult(std::move(res));
    }
}

void WatchDeadline(const std::shared_ptr<Job>& job) {
    const HttpRequest& req = job->request;
    // A download keeps libcurl's time-out alone, so that no transfer writes a file its caller has left.
    if (req.timeoutSeconds <= 0 || req.downloadTo) return;
    const double now = DeviceClock::UptimeSeconds();
    if (now < 0) return;
    g_deadlines.push_back({job, now + req.timeoutSeconds, req.timeoutSeconds});
    if (!g_deadlineHook) g_deadlineHook = EngineLoop::AddFrameCallback(FramePhase::BeforeUpdate, CheckDeadlines);
}

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (request.caFile.empty()) request.caFile = DefaultCaFile();
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    job->generation = g_generation.load();
    if (detail::FlowOwner* current = detail::CurrentOwner(); current && current->object) {
        job->owner = current->object->LifeToken();
        job->owned = true;
    }
    TaskCompletionSource<HttpResponse> tcs = job->completion;
    WatchDeadline(job);
    ++g_inFlight;
    Pool().Submit(std::move(job));
    co_return co_await tcs.task();
}

size_t Http::InFlight() { return g_inFlight; }

void Http::Reset() {
    ++g_generation;
    g_deadlines.clear();
    if (g_deadlineHook) EngineLoop::RemoveFrameCallback(g_deadlineHook);
    g_deadlineHook = 0;
}

void Http::AbortAll() {
    ++g_generation;
    Pool().WaitIdle();
}

} // namespace Engine
