/*
 * Drives the HTTP client against a TLS server running in the same process. A test starts a request
 * with an owner and a callback, then pumps update() until nothing is pending, as replies are
 * handed over there and not inside request(). The server counts the requests that reach its echo
 * route, so a count of 0 shows that a refused request or a redirect never got there.
 */
#include "engine/http/http.h"

#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/event_loop.h"
#include "engine/files/files.h"
#include "engine/http/url.h"
#include "tests/engine/support/scratch_folder.h"
#include "tools/service/tls_server.h"

namespace tolvo {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        httplib::Server& routes = server.routes();
        const auto echo = [this](const Request& request, Response& reply) {
            ++echoes;
            reply.set_header("X-Seen", request.get_header_value("x-sent"));
            reply.set_content(request.method + request.body, request.get_header_value("Content-Type"));
        };
        routes.Get("/echo", echo).Post("/echo", echo);
        routes.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/echo"); });
        // Holds the reply back until the fixture's destructor fulfils the promise.
        routes.Get("/silent", [this](const Request&, Response&) { testEnded.wait(); });
        routes.Get("/endless", [](const Request&, Response& reply) {
            reply.set_chunked_content_provider("text/plain",
                                               [](std::size_t, DataSink& sink) { return sink.write("more", 4); });
        });
        // Announces 100 bytes but breaks off after 4, so the length alone shows the client that
        // the body is incomplete.
        routes.Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.start();
    }

    // Runs before the members are destroyed, so a handler still waiting in the silent route is let
    // go before the server goes down.
    ~HttpTest() override { endOfTest.set_value(); }

    HttpRequest to(const std::string& path, HttpRequest request = {}) const {
        request.url = server.baseURL() + path;
        request.caFile = caFile;
        return request;
    }

    void settle() {
        while (client.hasPending()) {
            std::this_thread::sleep_for(1ms);
            client.update();
        }
    }

    // Fails on an answer given too early, twice or not at all. The callback may write to a local
    // because settle() returns only once nothing is pending, and at() throws rather than read an
    // empty list.
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client.request(owner, std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "called back from inside the starting call";
        settle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    // Members are destroyed from the last up: the owner goes before the client, and the server
    // before the future and the counter that its handlers use. The CA file needs both the scratch
    // folder and the server's certificate, so it follows them.
    EventLoop loop;
    ScratchFolder scratch;
    Files disk{scratch.home()};
    std::atomic<int> echoes = 0;
    std::promise<void> endOfTest;
    std::shared_future<void> testEnded = endOfTest.get_future();
    TlsServer server;
    std::string caFile = scratch.plant("ca.pem", server.certificate());
    Http client;
    Owner owner;
};

TEST_F(HttpTest, GetsHeadsAndPostsAFile) {
    // The two names differ only in case and count as one header, whose later value wins.
    const HttpResponse got = fetch(to("echo", {.headers = {{"X-SENT", "first"}, {"x-Sent", "hello"}}}));
    EXPECT_EQ(got.status, 200) << got.error;
    EXPECT_EQ(got.body, "GET");
    EXPECT_EQ(got.headers.get("x-seen"), "hello");

    const HttpResponse head = fetch(to("echo", {.method = HttpMethod::Head}));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");

    // The suffix keeps the zero byte, so 2,000,004 bytes must arrive whole, neither cut at the
    // zero nor altered as text.
    const std::string bytes = "zip\0"s + std::string(2'000'000, '\xff');
    scratch.plant("temporary/car.zip", bytes);
    const HttpResponse posted =
        fetch(to("echo", {.method = HttpMethod::Post, .bodyFile = FilePath{"car.zip", BaseDir::Temporary}}));
    EXPECT_TRUE(posted.body == "POST" + bytes);
    // The server repeats the type it was sent, so this is the client's own choice for a file
    // without a given type.
    EXPECT_EQ(posted.headers.get("content-type"), "application/octet-stream");
}

TEST_F(HttpTest, AnyStatusIsAReplyAndNoRedirectIsFollowed) {
    for (const auto& [path, status] : {std::pair{"missing", 404}, {"moved", 302}}) {
        const HttpResponse response = fetch(to(path));
        EXPECT_FALSE(response.isError);
        EXPECT_EQ(response.status, status);
    }
    EXPECT_EQ(echoes, 0);
}

TEST_F(HttpTest, NothingIsSentToAnUntrustedPeerOrInAnUnsafeForm) {
    const std::string url = to("echo").url;
    const std::string port = std::to_string(originOf(url)->port);
    // Each request is paired with a word that its error must contain, which shows that it failed
    // for the intended reason. A line break must be refused, or what follows it would go out as a
    // header of its own.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = url}, "certificate"},
        {{.url = url, .caFile = scratch.plant("other.pem", TlsServer().certificate())}, "certificate"},
        {{.url = "https://localhost:" + port + "/echo", .caFile = caFile}, "certificate"},
        {{.url = "http://127.0.0.1:" + port + "/echo"}, "HTTPS"},
        {{.url = "file://" + caFile}, "HTTPS"},
        {to("echo\r\nx-sent: forged"), "HTTPS"},
        {to("echo", {.headers = {{"a", "b\r\nx-sent: forged"}}}), "header"},
        {to("echo", {.headers = {{"x-sent: forged\na", "b"}}}), "header"},
        {to("echo", {.method = HttpMethod::Post, .bodyFile = FilePath{"missing"}}), "file"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_TRUE(response.isError) << request.url;
        EXPECT_THAT(response.error, HasSubstr(reason));
    }
    EXPECT_EQ(echoes, 0);
}

TEST_F(HttpTest, ACutEndlessOrSilentReplyIsAnError) {
    client.setLimits({.replyBytes = 1000});
    EXPECT_TRUE(fetch(to("cut")).isError);
    EXPECT_THAT(fetch(to("endless")).error, HasSubstr("too large"));
    client.setLimits({.total = 50ms});
    EXPECT_THAT(fetch(to("silent")).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, NoCallbackComesAfterCancelOrTheOwnersEnd) {
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "called back"; };
    client.cancel(client.request(owner, to("silent"), never));
    // The temporary owner dies at the end of this statement and takes its request along, without
    // an update().
    client.request(Owner(), to("silent"), never);
    EXPECT_FALSE(client.hasPending());
    EXPECT_EQ(fetch(to("echo")).status, 200);

    // Refused requests all end in the same update, so the first callback meets the others already ended.
    auto screen = std::make_unique<Owner>();
    RequestId cancelled{};
    client.request(*screen, {}, [&](const HttpResponse&) {
        screen.reset();
        client.cancel(cancelled);
    });
    client.request(*screen, {}, never);
    cancelled = client.request(owner, {}, never);
    settle();
    EXPECT_EQ(screen, nullptr);

    client.request(owner, to("silent"), never);  // Still under way as the client ends.
}

TEST_F(HttpTest, AThrowingCallbackDoesNotCostTheOthersTheirReplies) {
    client.request(owner, {}, [](const HttpResponse&) { throwError("a fault in a callback"); });
    EXPECT_TRUE(fetch({}).isError);
    EXPECT_EQ(loop.errorCount(), 1);
}

TEST(Url, OriginsAreThoseThatARequestWouldReach) {
    const auto service = originOf("https://cars.example/api/");
    EXPECT_EQ(service, (Origin{"cars.example", 443}));
    EXPECT_EQ(originOf("HTTPS://Cars.Example:443?x"), service);
    // Each one differs in scheme, port or real host: a longer name, or an @ or # that moves the
    // familiar name out of the host part.
    for (const char* url :
         {"http://cars.example/", "https://cars.example:444/", "https://cars.example.evil.example/",
          "https://cars.example@evil.example/", "https://evil.example#@cars.example/", "cars.example"}) {
        EXPECT_NE(originOf(url), service) << url;
    }
    EXPECT_EQ(percentEncode("a1 &-\xC3\xA9"), "a1%20%26%2D%C3%A9");
}

}  // namespace
}  // namespace tolvo
