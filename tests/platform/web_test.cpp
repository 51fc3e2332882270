/*
 * Runs the HTTP client, the web view and the storage files against a loopback server and temporary
 * folders. A test first tells the server what to answer for a path, then starts a request or load,
 * and lets the host sleep so that the answer is delivered. The web view tests build on the HTTP
 * fixture and read the outcome from signals, page state and pixels on the screen.
 */
#include <gmock/gmock.h>

#include "runtime/leaves.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

namespace trm {
namespace {

using namespace testing;

struct HttpTest : Test {
    // Holds on to the request, since dropping it would cancel it, and sleeps to let the reply
    // come. value() throws if none did.
    HttpReply fetch(const std::string& url) {
        std::optional<HttpReply> reply;
        const auto request = host.ports.http.get(url, [&](const HttpReply& answer) { reply = answer; });
        EXPECT_FALSE(reply) << "completed inside the call";
        host.sleep(0);
        return reply.value();
    }

    // Declared before the host, so it outlives the host and its requests.
    LoopbackServer server;
    TestHost host;
};

TEST_F(HttpTest, FollowsARedirectAndKeepsTheTargetAsItIsSpelt) {
    server.replyRaw("/old", "HTTP/1.1 302 Found\r\nLocation: /new\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    server.reply("/new", "here");
    const HttpReply reply = fetch(server.url("/old?a=1?b=%E3%81%82"));
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "here");
    // The relative target becomes a full address in location. The query, with its second question
    // mark and its escapes, reaches the server unchanged and is not carried over to /new.
    EXPECT_EQ(reply.location, server.url("/new"));
    EXPECT_THAT(server.requests(), ElementsAre("/old?a=1?b=%E3%81%82", "/new"));
}

TEST_F(HttpTest, EveryBadReplyEndsAsAFailure) {
    server.reply("/error", "a page", 500);
    server.replyRaw("/garbage", "\x01\xff not HTTP\r\n\r\n");
    // Promises 500 bytes but holds 5.
    server.replyRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nshort");
    server.replyRaw("/circle", "HTTP/1.1 302 Found\r\nLocation: /circle\r\nConnection: close\r\n\r\n");
    server.replyRaw("/local", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nConnection: close\r\n\r\n");
    server.reply("/huge", std::string(Http::maxBodySize + 1, 'x'));
    server.flood("/endless");
    for (const char* target : {"/missing", "/error", "/garbage", "/cut", "/circle", "/local", "/huge", "/endless"})
        EXPECT_FALSE(fetch(server.url(target)).ok()) << target;
    // Addresses that can't be fetched also fail through the callback, and not inside the call, as
    // fetch checks.
    for (const char* url : {"file:///etc/passwd", "data:,text", "", "http://"}) EXPECT_FALSE(fetch(url).ok()) << url;
}

TEST_F(HttpTest, DestroyingARequestHangsUpAndSilencesIt) {
    server.hang("/slow");
    server.reply("/quick", "");
    const auto never = [](const HttpReply&) { ADD_FAILURE() << "completed after it was cancelled"; };

    auto request = host.ports.http.get(server.url("/slow"), never);
    // Only a request that has reached the server can show that reset() closes its connection.
    ASSERT_TRUE(server.waitUntil([&] { return server.requests().size() == 1; }));
    request.reset();
    EXPECT_TRUE(server.waitUntil([&] { return server.openConnections() == 0; }));

    // This one has its reply, which waits for its turn.
    request = host.ports.http.get(server.url("/quick"), never);
    host.ports.http.settle(host.networkPatience);
    request.reset();
    // Gives the waiting reply its chance to be delivered, had reset() not dropped it.
    host.sleep(1000);
}

struct WebViewTest : HttpTest {
    WebViewTest() {
        listening += view->completed.connect([this] { events.push_back("completed"); });
        listening += view->failed.connect([this] { events.push_back("failed"); });
        view->setViewport({100, 200, 300, 100});
        // A green game fills the screen under the view, so green at a point means that the page
        // does not cover it.
        host.runtime.root().emplace<Box>(Rect{0, 0, 640, 1120}, game);
    }

    std::string show(const std::string& html) {
        server.reply("/ads/page", html);
        EXPECT_TRUE(view->load(server.url("/ads/page")));
        host.sleep(0);
        // Takes the first signal and empties the list for the next page; at() throws if none came.
        return std::exchange(events, {}).at(0);
    }

    std::uint32_t colorAt(Point point) { return host.screen().colorAt(point).argb(); }

    const Color game = Color::rgb(0x00ff00);
    const Picture red{{0, 0, 40, 40}, 1, Color::rgb(0xff0000)};
    std::unique_ptr<WebView> view = host.ports.webViews.create();
    std::vector<std::string> events;
    Connections listening;
};

TEST_F(WebViewTest, ShowsThePageInItsRectangleAndTakesTapsOnlyThere) {
    const auto png = host.graphics.encodePng(red);
    server.reply("/ads/red.png", {png.begin(), png.end()});
    ASSERT_EQ(show(R"(<title>広告</title><body bgcolor="#0000ff"><a href="next"><img src="red.png"></a>)"),
              "completed");
    EXPECT_EQ(view->title(), "広告");
    // The view spans x 100 to 400 and y 200 to 300: 120 lies on the image, 390 on the blue page,
    // 410 past the edge.
    EXPECT_EQ(colorAt({120, 220}), 0xffff0000);
    EXPECT_EQ(colorAt({390, 295}), 0xff0000ff);
    EXPECT_EQ(colorAt({410, 295}), game.argb());

    int gameTaps = 0;
    std::vector<std::string> targets;
    listening += host.runtime.root().onPointer(PointerType::press, [&](const PointerEvent&) { ++gameTaps; });
    listening += view->navigating.connect([&](Navigation& navigation) {
        // Cancels the first navigation only: the list is still empty when it is tested, before the
        // push.
        navigation.cancelled = targets.empty();
        targets.push_back(navigation.target);
    });
    server.reply("/ads/next", "<title>next</title>");
    for (const Point point : {Point{390, 295}, {410, 295}, {120, 220}}) host.tap(point);
    host.sleep(0);
    EXPECT_EQ(gameTaps, 1);
    EXPECT_THAT(targets, ElementsAre(server.url("/ads/next")));
    EXPECT_EQ(view->title(), "広告");

    host.tap({120, 220});
    host.sleep(0);
    EXPECT_EQ(view->location(), server.url("/ads/next"));

    view->setViewport({100, -2000, 300, 100});
    EXPECT_EQ(colorAt({120, 220}), game.argb());
}

TEST_F(WebViewTest, NeverReadsALocalFile) {
    const TempFolder folder;
    const std::string file = folder.path() / "red.png";
    ASSERT_TRUE(savePng(red, file));
    EXPECT_FALSE(view->load("file://" + file));
    for (const std::string& source : {file, "file://" + file}) {
        ASSERT_EQ(show("<img width=40 height=40 src=\"" + source + "\">"), "completed");
        // White is the bare page; the image would have been red.
        EXPECT_EQ(colorAt({120, 220}), 0xffffffff) << source;
    }
}

TEST_F(WebViewTest, AHostilePageFailsOrShowsButNeverStalls) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        while (times-- > 0) text += piece;
        return text;
    };
    // The outcome depends on size: 10,000 nested blocks fail while 590 complete. The last text
    // holds a zero byte, so its length of 24 is given.
    const std::pair<std::string, std::string> cases[] = {
        {repeated("<table><tr><td>x", 100), "failed"},
        {repeated("<div>", 10'000), "failed"},
        {repeated("x", 1'000'000), "failed"},
        {"<table><tr><td colspan=20000 rowspan='20000'>x</table>", "failed"},
        {"<p style='font-size: 30000px'>x", "failed"},
        {repeated("<table border=1><tr><td colspan=9 rowspan=9>x<td>", 4), "completed"},
        {repeated("<img src=a>", 500), "failed"},
        {"<style>a div div div div div {color: red}</style>" + repeated("<div>x", 590), "completed"},
        {"<img src=a width=2000000000 height=2000000000><p style='margin: -2000000000px'>x", "completed"},
        {"<table border=90000000 width=90000000 cellspacing=90000000 style='border-style: dotted'><td>x", "completed"},
        {"<link rel=stylesheet type=text/css href=file:///dev/zero><style>@import 'a';</style>x", "completed"},
        {std::string("\xff\xfe<\0<<a href=\"&#x110000;", 24), "completed"},
    };
    for (const auto& [html, outcome] : cases) EXPECT_EQ(show(html), outcome) << html.substr(0, 80);
}

TEST(StorageFilesTest, KeepsEveryNameInsideItsFolderAndReportsAFailedWrite) {
    const TempFolder folder;
    StorageFiles files(folder.path() / "stores");
    for (const std::string name : {"20261226", "../save.db", ".."}) {
        EXPECT_EQ(files.read(name), "");
        // The longer text goes first, so that remains of it would show after the shorter write.
        EXPECT_TRUE(files.write(name, "a longer text"));
        EXPECT_TRUE(files.write(name, name));
        // A new object reads the text back, so it can't come from the memory of the one that wrote
        // it.
        EXPECT_EQ(StorageFiles(folder.path() / "stores").read(name), name);
    }
    // Where ../save.db would land if it were taken as a path from stores.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.db"));

    folder.write("file", "");
    // A plain file stands where the folder should be, so nothing can be written in it.
    EXPECT_FALSE(StorageFiles(folder.path() / "file").write("name", "text"));
}

}  // namespace
}  // namespace trm
