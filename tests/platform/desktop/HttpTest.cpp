/*
 * Runs the engine's HTTP client against a real local server, covering plain exchanges, failures,
 * certificates and a server that hangs. A test first adds its handlers, then calls serve() for the
 * address, and then sends. Handlers run on the server's threads, while replies are handed over on
 * the main thread as the engine steps.
 */
#include "LoopbackTest.h"
#include "engine/services/HttpClient.h"

#include <future>

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using ::testing::HasSubstr;

class Http : public LoopbackTest {
protected:
    // Turns the asynchronous send into a plain call by stepping the engine until the reply is in.
    // The callback may refer to locals because the function does not return before it has run.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        http().send(std::move(request),
                    [&, mainThread = std::this_thread::get_id()](const HttpResponse& got) {
                        EXPECT_EQ(std::this_thread::get_id(), mainThread);
                        reply = got;
                    });
        while (!reply) {
            // The pause gives the transfer real time, since the engine's steps alone do not wait
            // for the network.
            std::this_thread::sleep_for(1ms);
            step();
        }
        return *reply;
    }

    static std::string textOf(const HttpResponse& reply) { return {reply.body.begin(), reply.body.end()}; }
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
    server->Get("/new", [](const Request&, Response& out) { out.set_content("here", "text/plain"); });
    server->Get("/old", [](const Request&, Response& out) { out.set_redirect("/new"); });
    server->Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
    const std::string site = serve();

    const HttpResponse moved = fetch({.url = site + "/old"});
    EXPECT_TRUE(moved.succeeded());
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(textOf(moved), "here");

    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "&a=1". All 10 bytes must come back.
    const std::string body("&a=1\0&b={}", 10);
    EXPECT_EQ(textOf(fetch({HttpMethod::Post, site + "/echo", body})), body);
}

TEST_F(Http, AFailureSaysWhyAndHasNoBody) {
    const std::string secret = folder.write("secret", "secret");
    // The target file exists and is readable, so an empty body shows that the redirect was refused
    // and not that the file was absent.
    server->Get("/local", [&](const Request&, Response& out) { out.set_redirect("file://" + secret); });
    server->Get("/huge", [](const Request&, Response& out) {
        // One byte over the limit is the smallest reply that must be turned down.
        out.set_content(std::string(HttpTransport::kMaxReplySize + 1, 'x'), "image/png");
    });
    const std::string site = serve();

    const std::pair<std::string, const char*> cases[] = {{site + "/absent", "404"},
                                                         {site + "/local", "file"},
                                                         {site + "/huge", "too long"},
                                                         {"http://127.0.0.1:1/", "connect"}};
    for (const auto& [url, reason] : cases) {
        const HttpResponse reply = fetch({.url = url});
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused) {
    const std::string key = folder.pathOf("key.pem");
    const std::string certificate = folder.pathOf("certificate.pem");
    // This makes a self-signed certificate for the server's own address, with a key that needs no
    // passphrase, so that the server can start unattended.
    const std::string command = "openssl req -x509 -nodes -newkey ed25519 -subj /CN=127.0.0.1 -keyout " +
                                key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The plain server is replaced before serve(), which binds and starts whatever `server` holds
    // at that moment.
    server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());

    EXPECT_THAT(fetch({.url = serve("https")}).error, HasSubstr("certificate"));
}

TEST_F(Http, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
    std::promise<void> asked;
    std::promise<void> engineEnded;
    server->Get("/", [&, ended = engineEnded.get_future().share()](const Request&, Response&) {
        asked.set_value();
        // If ending the engine waited for this handler, the promise would not be set in time and
        // the wait would run its full 20 seconds and fail.
        EXPECT_EQ(ended.wait_for(20s), std::future_status::ready) << "quitting waited for the server";
    });
    const std::string site = serve();
    for (int request = 0; request < 2; ++request) {
        http().send({.url = site}, [](const HttpResponse&) { ADD_FAILURE() << "a reply came"; });
    }
    // Makes sure that a request is really inside the server before the engine is stepped and
    // restarted.
    asked.get_future().wait();
    step(10);
    // Ends the engine with the requests still open. Their callbacks must not run, then or later,
    // and the handler is released after this.
    restart();
    engineEnded.set_value();
}

} // namespace
} // namespace engine
