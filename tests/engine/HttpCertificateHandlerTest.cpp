// The HTTP client consults a request's certificate handler after its own chain verification.
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/Http.h"
#include "support/EngineTest.h"
#include "support/TestTls.h"

using namespace Engine;
using TestSupport::LoopbackServer;
using TestSupport::PumpUntil;

namespace {

// Gives the fixed answer it was built with and keeps the certificates it was shown. The mutex
// allows the validation to run on another thread than the test that reads them.
class RecordingHandler : public CertificateHandler {
public:
    explicit RecordingHandler(bool accept) : accept_(accept) {}
    bool ValidateCertificate(const std::vector<uint8_t>& certificateData) override {
        std::lock_guard lock(mutex_);
        seen.push_back(certificateData);
        return accept_;
    }
    // Returns a copy made under the lock, so the caller can look at it while more certificates
    // arrive.
    std::vector<std::vector<uint8_t>> Seen() {
        std::lock_guard lock(mutex_);
        return seen;
    }

private:
    bool accept_;
    std::mutex mutex_;
    std::vector<std::vector<uint8_t>> seen;
};

// Reads the test server's PEM file and returns its certificate in DER form, the form the handler
// is given. The result is empty if the file cannot be opened or parsed.
std::vector<uint8_t> ServerCertificateDer() {
    FILE* f = std::fopen(TestSupport::TestCertificates::Get().certFile.c_str(), "r");
    X509* cert = f ? PEM_read_X509(f, nullptr, nullptr, nullptr) : nullptr;
    if (f) std::fclose(f);
    std::vector<uint8_t> out;
    if (!cert) return out;
    // Without a buffer the call just tells the size; the second call writes the bytes.
    int size = i2d_X509(cert, nullptr);
    out.resize(static_cast<size_t>(size));
    // i2d_X509 moves the pointer it is given past the written bytes, so it gets a separate one.
    unsigned char* p = out.data();
    i2d_X509(cert, &p);
    X509_free(cert);
    return out;
}

class HttpCertificateHandlerTest : public TestSupport::EngineTest {
protected:
    // Without trustCa the request names no authority, so verifying the server's chain is expected
    // to fail.
    HttpResponse Fetch(const std::string& url, std::shared_ptr<CertificateHandler> handler, bool trustCa) {
        HttpRequest r;
        r.method = "POST";
        r.body = "{\"secret\":1}";
        r.url = url;
        r.timeoutSeconds = 5;
        r.caFile = trustCa ? TestSupport::TestCertificates::Get().caFile.string() : std::string();
        r.certificateHandler = std::move(handler);
        auto t = Http::Send(std::move(r));
        EXPECT_TRUE(PumpUntil([&] { return t.IsCompleted(); }));
        return t.Result();
    }
};

TEST_F(HttpCertificateHandlerTest, HandlerSeesTheVerifiedCertificateAndCanOnlyRefuseMore) {
    LoopbackServer srv;
    // Counted in the server's handler and read by the test, hence atomic. It shows whether a
    // request really got through, which the client's result alone would not.
    std::atomic<int> served{0};
    srv.server().Post("/x", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("ok", "text/plain");
    });
    srv.Start();
    const std::string url = srv.BaseUrl() + "/x";

    auto accepting = std::make_shared<RecordingHandler>(true);
    auto ok = Fetch(url, accepting, true);
    EXPECT_TRUE(ok.ok()) << ok.error;
    ASSERT_EQ(accepting->Seen().size(), 1u);
    EXPECT_EQ(accepting->Seen()[0], ServerCertificateDer());

    EXPECT_EQ(served.load(), 1);

    auto refusing = std::make_shared<RecordingHandler>(false);
    auto refused = Fetch(url, refusing, true);
    EXPECT_EQ(refused.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(refusing->Seen().size(), 1u);
    EXPECT_EQ(served.load(), 1) << "a refused certificate gets no request";

    auto untrusted = std::make_shared<RecordingHandler>(true);
    auto chainFails = Fetch(url, untrusted, false);
    EXPECT_EQ(chainFails.result, HttpResponse::Result::ConnectionError) << "an accepting handler cannot override";
    // The chain is checked first, and when that fails the handler is not asked at all.
    EXPECT_TRUE(untrusted->Seen().empty());
    EXPECT_EQ(served.load(), 1);
}

TEST_F(HttpCertificateHandlerTest, PlainHttpHasNoCertificateToAskAbout) {
    LoopbackServer srv(false);
    srv.server().Post("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    srv.Start();
    // A refusing handler makes the point: had it been asked, the request would have failed.
    auto refusing = std::make_shared<RecordingHandler>(false);
    auto reply = Fetch(srv.BaseUrl() + "/x", refusing, false);
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_TRUE(refusing->Seen().empty());
}

} // namespace
