#pragma once

#include "platform/desktop/services/CurlTransport.h"
#include "tests/support/EngineTest.h"

#include <httplib.h>

#include <future>

namespace engine {

/// An engine that sends real HTTP, and a server on this machine for it to talk to.
class LoopbackTest : public support::EngineTest {
protected:
    void SetUp() override {
        setenv("no_proxy", "*", 1);
        restartOn(
            {platform.graphics, platform.audio, platform.video, transport, platform.clock, platform.host});
    }

    void TearDown() override {
        EngineTest::TearDown();
        if (listening.valid()) {
            server->stop();
            listening.wait();
        }
    }

    /// Starts the server, once it has its handlers, and answers its address.
    std::string serve(const std::string& scheme = "http") {
        const int port = server->bind_to_any_port("127.0.0.1");
        listening = std::async(std::launch::async, [this] { server->listen_after_bind(); });
        while (!server->is_running()) {
            std::this_thread::yield();
        }
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

    CurlTransport transport;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::future<void> listening;
};

} // namespace engine
