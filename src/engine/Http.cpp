#include "engine/Http.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/MainThread.h"
#include "engine/Settings.h"

namespace Engine {
namespace {

struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    std::list<std::thread> threads;
    std::list<std::thread::id> finished;
    size_t running = 0;
    std::atomic<bool> aborting{false};

    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Workers() {
        AbortAndJoin();
        curl_global_cleanup();
    }
    void AbortAndJoin() {
        aborting = true;
        std::list<std::thread> all;
        {
            std::unique_lock lock(mutex);
            all.swap(threads);
        }
        for (auto& t : all)
            if (t.joinable()) t.join();
        aborting = false;
    }
    void Reap() {
        // Join threads that said they are done, so the list does not grow.
        std::lock_guard lock(mutex);
        for (auto id : finished)
            for (auto it = threads.begin(); it != threads.end(); ++it)
                if (it->get_id() == id) {
                    it->join();
                    threads.erase(it);
                    break;
                }
        finished.clear();
    }
};

Workers& Pool() {
    static Workers w;
    return w;
}

struct Transfer {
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
    if (Pool().aborting) return 1;
    auto* t = static_cast<Transfer*>(user);
    if (t->progress && now > 0 && static_cast<uint64_t>(now) != t->lastReported) {
        t->lastReported = static_cast<uint64_t>(now);
        auto cb = t->progress;
        uint64_t a = static_cast<uint64_t>(now), b = static_cast<uint64_t>(total);
        MainThread::Post([cb, a, b] { cb(a, b); });
    }
    return 0;
}

// The handler of a request rides on its TLS context, where the verify callback finds it.
int HandlerIndex() {
    static int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

int VerifyWithHandler(int preverified, X509_STORE_CTX* store) {
    // The chain's own verdict always stands; the handler can only refuse more.
    if (!preverified || X509_STORE_CTX_get_error_depth(store) != 0) return preverified;
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* handler = ssl ? static_cast<CertificateHandler*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), HandlerIndex()))
                        : nullptr;
    if (!handler) return preverified;
    X509* cert = X509_STORE_CTX_get_current_cert(store);
    int size = cert ? i2d_X509(cert, nullptr) : -1;
    if (size <= 0) return 0;
    std::vector<uint8_t> der(static_cast<size_t>(size));
    unsigned char* out = der.data();
    i2d_X509(cert, &out);
    bool accepted = false;
    try {
        accepted = handler->ValidateCertificate(der);
    } catch (...) {
        accepted = false;
    }
    if (!accepted) X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return accepted ? 1 : 0;
}

CURLcode AttachHandler(CURL*, void* sslCtx, void* handler) {
    auto* ctx = static_cast<SSL_CTX*>(sslCtx);
    SSL_CTX_set_ex_data(ctx, HandlerIndex(), handler);
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), VerifyWithHandler);
    return CURLE_OK;
}

HttpResponse Perform(const HttpRequest& req) {
    HttpResponse res;
    CURL* curl = curl_easy_init();
    if (!curl) {
        res.error = "Cannot create the HTTP client";
        return res;
    }
    Transfer t;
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
    if (req.certificateHandler) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AttachHandler);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, req.certificateHandler.get());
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
    } else if (code != CURLE_OK) {
        res.result = HttpResponse::Result::ConnectionError;
        res.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    } else if (res.status >= 400) {
        res.result = HttpResponse::Result::ProtocolError;
        res.error = "HTTP/1.1 " + std::to_string(res.status);
    } else {
        res.result = HttpResponse::Result::Success;
        res.body = std::move(t.body);
    }
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return res;
}

std::string DefaultCaFile() {
    try {
        const auto& s = Settings::Get();
        if (s.contains("Tls") && s["Tls"].contains("CaFile") && s["Tls"]["CaFile"].is_string())
            return s["Tls"]["CaFile"].get<std::string>();
    } catch (...) {
    }
    return {};
}

std::atomic<size_t> g_inFlight{0};

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (request.caFile.empty()) request.caFile = DefaultCaFile();
    auto& pool = Pool();
    pool.Reap();
    TaskCompletionSource<HttpResponse> tcs;
    ++g_inFlight;
    {
        std::lock_guard lock(pool.mutex);
        pool.threads.emplace_back([req = std::move(request), tcs]() mutable {
            HttpResponse res = Perform(req);
            --g_inFlight;
            MainThread::Post([tcs, res = std::move(res)]() mutable { tcs.TrySetResult(std::move(res)); });
            std::lock_guard lock(Pool().mutex);
            Pool().finished.push_back(std::this_thread::get_id());
        });
    }
    co_return co_await tcs.task();
}

size_t Http::InFlight() { return g_inFlight; }

void Http::AbortAll() {
    Pool().AbortAndJoin();
    Pool().Reap();
}

} // namespace Engine
