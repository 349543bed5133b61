#include "tests/sharing/support/client_test.h"

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "foundation/log/logger.h"
#include "sharing/error_report.h"
#include "sharing/protocol.h"
#include "tools/disk/disk.h"

namespace tolvo::sharing {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The x-kesi-code header decides when it is there: "1" passes even as text/html, and "0" fails
// even as image/png. Without it the content type decides, and a failure is reported as 999. Header
// names match in either case, and a status of 400 fails whatever the code says. A request that got
// no reply reads "Network Unavailable" instead of "Network Error".
TEST(SharingProtocol, AReplySucceedsByItsCodeOrElseByItsType) {
    const std::pair<HttpResponse, std::optional<std::string>> cases[] = {
        {{.status = 200, .headers = {{"X-Kesi-Code", "1"}, {"Content-Type", "text/html"}}}, {}},
        {{.status = 200, .headers = {{"content-type", "image/png"}}}, {}},
        {{.status = 304, .headers = {{"Content-Type", "application/zip"}}}, {}},
        {{.status = 399, .headers = {{"Content-Type", "application/json; charset=utf-8"}}}, {}},
        {{.status = 200, .headers = {{"Content-Type", "text/html"}}}, "Network Error: 999"},
        {{.status = 200}, "Network Error: 999"},
        {{.status = 200, .headers = {{"x-kesi-code", "0"}, {"Content-Type", "image/png"}}}, "Network Error: 0"},
        {{.status = 400, .headers = {{"x-kesi-code", "1"}}, .body = "no"}, "Network Error: no"},
        {HttpResponse::failure("Timeout"), "Network Unavailable: Timeout"},
    };
    for (const auto& [reply, failure] : cases) EXPECT_EQ(failureOf(reply), failure) << reply.status;
}

// Stricter than the usual URL encoding, which leaves - _ . and ~ alone. A space becomes +, a bare
// newline becomes the pair %0D%0A, and other characters are escaped byte by byte, so é gives
// %C3%A9.
TEST(SharingProtocol, FormValuesKeepOnlyLettersAndDigits) {
    EXPECT_EQ(formEncode("a b\nc-d"), "a+b%0D%0Ac%2Dd");
    EXPECT_EQ(formEncode("%20+&_.~é"), "%2520%2B%26%5F%2E%7E%C3%A9");
}

// The limit counts bytes, but a character is kept whole or dropped. After 37 letters, é takes two
// bytes and ends at 39, which fits; € takes three and would end at 40, so it goes entirely. A
// carriage return and a newline each turn into a space.
TEST(SharingProtocol, TheTipCutsBetweenCharacters) {
    const std::string start(37, 'a');
    EXPECT_EQ(network_fail_tips::fitText(start + "éx"), start + "é");
    EXPECT_EQ(network_fail_tips::fitText(start + "€"), start);
    EXPECT_EQ(network_fail_tips::fitText("a\r\nb"), "a  b");
}

TEST(SharedCarList, SkipsMalformedItemsAndKeepsTheTypeOfAnId) {
    // A reply without a text thumb_url and an items array is refused as a whole, while a bad item
    // inside a good reply costs only that item.
    for (const char* reply :
         {"", "<html>", "[]", R"({"items":[]})", R"({"thumb_url":"u"})", R"({"thumb_url":1,"items":[]})"}) {
        EXPECT_FALSE(parseSharedCarList(reply)) << reply;
    }
    // Only the first and the last item survive. The others lack a usable id or tb, climb out with
    // "..", start at the root, use backslashes or do not end in thumb.png. A dn that is not a
    // number does not cost the last item its place.
    const auto list = parseSharedCarList(R"({"thumb_url": "u", "items": [
        {"id": 7, "tb": "a/b/thumb.png", "dn": 3}, null, {"tb": "a/thumb.png"}, {"id": [], "tb": "a/thumb.png"},
        {"id": 1}, {"id": 1, "tb": "../thumb.png"}, {"id": 1, "tb": "/a/thumb.png"}, {"id": 1, "tb": "mine.zip"},
        {"id": 1, "tb": "a\\..\\thumb.png"}, {"id": "7", "tb": "c-thumb.png", "dn": "many"}]})")
                          .value();
    ASSERT_EQ(list.items.size(), 2);
    EXPECT_EQ(list.items[0].dn, 3);
    EXPECT_EQ(list.items[0].pathOf("body.png"), "a/b/body.png");
    // The number 7 and the text "7" stay different ids.
    EXPECT_NE(list.items[0].id, list.items[1].id);
}

// Each of the car's files is named after its picture, and each write adds to the name while it works.
TEST(SharedCarList, KeepsOnlyPathsOfWhichEveryFileOfTheCarCanBeWritten) {
    const auto keeps = [](const std::string& tb) {
        return parseSharedCarList(fmt::format(R"({{"thumb_url": "u", "items": [{{"id": 1, "tb": "{}"}}]}})", tb))
                   .value()
                   .items.size() == 1;
    };
    // The limit is on one name, not on the path: 240 letters and the nine of thumb.png make 249
    // bytes, which pass even with "b/" in front, while 250 fail. The last case has 255, the
    // longest name that common file systems take, but leaves no room for what a write adds.
    const std::pair<std::string, bool> cases[] = {{std::string(240, 'a') + "thumb.png", true},
                                                  {"b/" + std::string(240, 'a') + "thumb.png", true},
                                                  {std::string(241, 'a') + "thumb.png", false},
                                                  {std::string(246, 'a') + "thumb.png", false}};
    for (const auto& [tb, isKept] : cases) EXPECT_EQ(keeps(tb), isKept) << tb.size();
}

TEST_F(ClientTest, TheKeyAndTheIdsGoToTheServiceAloneAndNeverAfterARedirect) {
    TestService stranger;
    // The client accepts the certificates of both services, so that a refused connection cannot be
    // the reason why the stranger hears nothing of the redirect.
    const std::string trusted =
        disk::read(service.settings().caFile).value() + disk::read(stranger.settings().caFile).value();
    APP().config.service.caFile = home.plant("both.pem", trusted);
    stranger.answer("thumb.png", replyWith(courseCar("1").back().bytes, "image/png"));
    service.answer("test", replyWith("", "text/html", 302, {{"Location", stranger.filesURL()}}));

    client.requestThumb(stranger.filesURL(), "1/thumb.png", done());
    client.networkTest(done(), failed());
    settle();

    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 1));
    // The one request is the picture's. Had the redirect been followed, there would be two.
    ASSERT_EQ(stranger.heard().size(), 1);
    const HttpHeaders ours = service.heard().at(0).headers;
    const HttpHeaders theirs = stranger.heard()[0].headers;
    for (const char* name : {"x-kesi-key", "x-kesi-device_id"})
        EXPECT_THAT(ours.get(name).value_or(""), Not("")) << name;
    for (const char* name : {"x-kesi-key", "x-kesi-device_id", "x-kesi-install_id"})
        EXPECT_FALSE(theirs.get(name)) << name;
    EXPECT_EQ(ours.get("x-kesi-app"), "kesi_tolvo_app");
    EXPECT_EQ(ours.get("Accept"), "application/json");
}

TEST_F(ClientTest, AnIdCannotAddToTheQuery) {
    client.peekJson({.id = {"1&admin=1 #"}}, done(), failed());
    settle();
    // The &, = and # of the id arrive escaped, so the service sees a single id parameter. A space
    // is %20 here, not the + of a form.
    EXPECT_EQ(service.heard().at(0).target, "/api/kesi_tolvo_v1/json_file?id=1%26admin%3D1%20%23");
}

TEST_F(ClientTest, AFileIsFetchedOnceAVisitAndNeverFromOutsideTheCache) {
    service.addCar(courseCar("1"));
    client.requestThumb(service.filesURL(), "1/thumb.png", done());
    EXPECT_TRUE(sim::findLeaf("spinner"));
    settle();
    // The other address and the missing settle() show that the second call is answered at once
    // from the file already fetched.
    client.requestThumb("https://127.0.0.1:1", "1/thumb.png", done());
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(sim::findLeaf("spinner"));

    home.plant("documents/thumb.png", "private");
    // The planted file exists, so the failure comes from the path leading out of the cache and not
    // from a missing file. It is reported at once, and no request is sent.
    client.requestThumb(service.filesURL(), "../documents/thumb.png", done(), failed(), noTip);
    EXPECT_EQ(std::pair(successes, failures), std::pair(2, 1));
    EXPECT_EQ(service.heard().size(), 1);
    EXPECT_EQ(tipText(), "");

    // Removing the client also empties the temporary folder.
    client.removeSelf();
    EXPECT_TRUE(files().list({"", BaseDir::Temporary}).value().empty());
}

TEST_F(ClientTest, OneTipAtATimeAndNoneOnceItsScreenIsGone) {
    const auto failWith = [&](const char* body) {
        service.answer("newest", replyWith(body, "text/plain", 500));
        client.requestNewest(done(), failed());
        settle();
    };
    failWith("first");
    // The second failure comes while the first tip is open, and its text is dropped, not queued:
    // once the first is closed, no tip follows. Its callback still counts.
    failWith("second");
    EXPECT_EQ(closeTip(), "Network Error: first");
    EXPECT_EQ(tipText(), "");
    // The body ends in bytes that are not valid UTF-8, and the tip must still show the readable
    // start.
    failWith("third \xff\xc3");
    EXPECT_THAT(tipText(), StartsWith("Network Error: third"));
    EXPECT_EQ(std::pair(successes, failures), std::pair(0, 3));

    client.networkTest(done(), failed());
    // The screen changes while the request is under way, so neither its spinner nor a tip may
    // appear on the next one.
    enter({"next"});
    sim::runFrames(1);
    EXPECT_EQ(tipText(), "");
    EXPECT_FALSE(sim::findLeaf("spinner"));
}

TEST_F(ClientTest, NothingCallsBackAfterCancelAll) {
    saveOwnCar("mine", courseCar("1"));
    client.requestNewest(done(), failed());
    client.upload("mine", {}, done(), failed());
    client.cancelAll();
    EXPECT_FALSE(sim::findLeaf("spinner"));

    // The client still works after cancelAll(), so the one success counted is this request's. The
    // wait after settle() gives a late callback of the cancelled ones time to show itself.
    client.requestBest(done(), failed());
    settle();
    sim::waitMs(100);
    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 0));
    EXPECT_FALSE(car::SavedCars().list()[0].uploaded);
}

TEST_F(ClientTest, NoLogLineOrReportHoldsASecretOrAFolder) {
    const ServiceSettings& settings = service.settings();
    const std::string secrets = settings.apiKey + " " + settings.digestPrefix;
    // The service echoes the key and the digest prefix, so they would reach the log through the
    // reply's text as well as through the request.
    service.answer("test", replyWith("echo " + secrets, "text/plain", 403));
    Log().setDebugMode(true);

    testing::internal::CaptureStderr();
    client.networkTest(done(), failed());
    // The report goes a separate way from the log, and in it the documents folder is replaced by a
    // placeholder too.
    report(APP().config.network, "note", fmt::format("{}/a {}", files().folders().documents, secrets));
    settle();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr("Error B: echo *** ***"));
    EXPECT_THAT(log, Not(HasSubstr(settings.apiKey)));
    EXPECT_EQ(disk::read(service.folder() + "/reports/1"), "note\n<documents>/a *** ***");
}

TEST_F(ClientTest, TheStandInChecksTheKeyAndTheDigest) {
    saveOwnCar("mine", courseCar("1"));
    APP().config.service.digestPrefix = "none";
    client.upload("mine", {}, done(), failed());
    settle();
    EXPECT_EQ(closeTip(), "Network Error: wrong digest");

    // The key is among the settings that a client is given when it is made, so a second client
    // carries the wrong one.
    NetworkSettings wrongKey = APP().config.network;
    wrongKey.fixedHeaders.set("x-kesi-key", "guess");
    scene.attach<NetworkManager>(scene, wrongKey).networkTest(done(), failed());
    settle();
    EXPECT_EQ(closeTip(), "Network Error: wrong key");
    EXPECT_EQ(std::pair(successes, failures), std::pair(0, 2));
    EXPECT_FALSE(car::SavedCars().list()[0].uploaded);
}

}  // namespace
}  // namespace tolvo::sharing
