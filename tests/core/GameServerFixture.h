// Fixture for tests against the loopback game server: HTTPS with the test authority trusted through
// the CA setting, the build's network key, and helpers that pump frames until a call completes.
#pragma once
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "engine/Task.h"
#include "support/EngineTest.h"
#include "support/TestTls.h"
#include "testserver/TestGameServer.h"

namespace CoreTests {

class GameServerFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto& certs = TestSupport::TestCertificates::Get();
        key = Engine::Settings::Text("Keys/Network");
        server = std::make_unique<TestServer::TestGameServer>(
            key, TestServer::TlsFiles{certs.certFile.string(), certs.keyFile.string()});
        server->Start();
        Engine::Settings::Overlay({{"Tls", {{"CaFile", certs.caFile.string()}}}});
    }
    void TearDown() override {
        server.reset();
        EngineTest::TearDown();
    }

    /// Pumps frames until the task completes (the reply comes from a worker thread).
    template <class T>
    static Engine::Task<T> Await(Engine::Task<T> task, double seconds = 15.0) {
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsCompleted(); }, seconds)) << "the call never completed";
        return task;
    }
    template <class T>
    static T Result(Engine::Task<T> task) {
        return Await(std::move(task)).Result();
    }
    /// The message of the error the task failed with ("" when it did not fail).
    template <class T>
    static std::string ErrorOf(Engine::Task<T> task) {
        task = Await(std::move(task));
        if (!task.IsFaulted()) return {};
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "unknown error";
    }

    /// A loopback address where nothing listens: a port that was free a moment ago.
    static std::string UnreachableUrl() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return "https://localhost:" + std::to_string(ntohs(addr.sin_port));
    }

    std::string key;
    std::unique_ptr<TestServer::TestGameServer> server;
};

} // namespace CoreTests
