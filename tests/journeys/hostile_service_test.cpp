/*
 * Lets a local test service give bad answers to the sharing screens and checks that the game comes
 * through each one. A table of Mischief rows drives the main test: a row replaces one answer, a
 * download is tried, and then the tip, the screen, the files and the list of saved cars are
 * checked. The service answers honestly again before those checks, and the cache is emptied before
 * each try. After the table an honest download must still work. A second test starts the game
 * without the certificate it needs to trust the service.
 */
#include <filesystem>
#include <future>
#include <set>

#include <gmock/gmock.h>
#include <httplib.h>

#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "engine/http/http.h"
#include "engine/texture/png.h"
#include "sharing/network_module.h"
#include "tests/journeys/support/sharing_test.h"

namespace tolvo::app {
namespace {

using namespace sharing;
using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Response;

// One row of the table: `answer` is given to requests whose path ends in `pathEnd`, and `what`
// names the row when a check fails. An empty `tip` demands that no tip appears at all.
struct Mischief {
    const char* what;
    const char* pathEnd;
    TestService::Answer answer;
    /// How the tip begins; empty for none.
    std::string tip;
    // Rows that leave this out get the default limits. It is set again for each row, so a short
    // limit does not reach the next one.
    HttpLimits limits;
};

// Makes a list with a single car of id 1. Doubled braces are how fmt writes a single one; both
// arguments go in as they are, without escaping.
TestService::Answer listOf(const std::string& thumbURL, const std::string& tb) {
    return replyWith(fmt::format(R"({{"thumb_url": "{}", "items": [{{"id": 1, "tb": "{}"}}]}})", thumbURL, tb));
}

void endless(Response& reply) {
    // Sends 64 KB of spaces whenever it is asked and never says that it is done. White space may
    // precede JSON, so a parser would find no error in it; the client has to stop by its own
    // limits.
    reply.set_chunked_content_provider("application/json",
                                       [more = std::string(1 << 16, ' ')](std::size_t, DataSink& sink) {
                                           return sink.write(more.data(), more.size());
                                       });
}

void cutOff(Response& reply) {
    // Announces 100 bytes, sends one and returns false, which makes httplib break off the reply.
    reply.set_content_provider(100, "application/json", [](std::size_t, std::size_t, DataSink& sink) {
        sink.write("{", 1);
        return false;
    });
}

class HostileService : public SharingTest {
protected:
    /// Every file of the home but the cache's.
    std::set<std::string> keptFiles() const {
        std::set<std::string> paths;
        // The walk yields folders as well, so a stray empty folder counts as a change. Contents
        // are not compared here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
            if (!entry.path().string().starts_with(options.folders.temporary)) paths.insert(entry.path());
        }
        return paths;
    }

    /// Opens the newest cars, and tries to download the one there is.
    static void tryToDownload() {
        chooseTab("newest");
        // A bad list leaves a tip or no car, and then there is nothing to tap.
        if (!tipText().empty() || !sim::findLeaf("car 1")) return;
        tapCar("1");
        finishPreview(kDownloadButton);
    }
};

TEST_F(HostileService, EveryReplyEndsOnAWorkingScreenWithNothingWrittenAndNoCarLost) {
    startOnline();
    const CarFiles mine = courseCar("2");
    saveOwnCar("mine", mine);
    service.addCar(courseCar("1"));
    enterSharing();
    // Taken after the sharing screens have opened, so that what they write on the way in counts as
    // already there.
    const std::set<std::string> before = keptFiles();

    // The game is not told of this second service, so it must not hear a single request, even when
    // a list points to it.
    const TestService untrusted;
    // Nothing fulfils this promise. Its destruction at the end of the test makes the shared future
    // ready, which frees a handler still waiting in `silence` before the fixture's service goes.
    std::promise<void> endOfTest;
    const auto silence = [ended = endOfTest.get_future().share()](Response&) { ended.wait(); };
    // This is a well-formed PNG, so it can be turned down for its size alone.
    const std::string hugePicture = encodePng(Bitmap(4000, 1100));
    // This tip belongs to answers that arrive but cannot be used; the one below belongs to answers
    // that never arrive whole and to addresses the game does not ask.
    const std::string unreadable = "Network Error: 999";
    const std::string unavailable = "Network Unavailable: ";
    // The first two rows expect no tip: their paths lead out of the folder, and what counts is
    // that no file appears and the saved car stays as it was.
    const Mischief table[] = {
        {"an escaping tb", "newest", listOf(service.filesURL() + "/x", "../1/thumb.png"), ""},
        {"a tb that names a saved car", "newest", listOf(service.filesURL(), "../documents/data/mine/thumb.png"), ""},
        {"a local thumb_url", "newest", listOf("file://" + service.folder() + "/cars", "1/thumb.png"), unavailable},
        {"a foreign, untrusted thumb_url", "newest", listOf(untrusted.filesURL(), "1/thumb.png"), unavailable},
        {"an empty list", "newest", replyWith(""), unreadable},
        {"a malformed list", "newest", replyWith(R"({"items": [)"), unreadable},
        {"an endless list", "newest", endless, unavailable},
        {"a cut-off list", "newest", cutOff, unavailable},
        {"an empty picture", "thumb.png", replyWith("", "image/png"), unreadable},
        {"a huge picture", "thumb.png", replyWith(hugePicture, "image/png"), unreadable},
        {"a huge body picture", "body.png", replyWith(hugePicture, "image/png"), unreadable},
        {"half a body picture", "body.png", replyWith(mine[0].bytes.substr(0, 500), "image/png"), unreadable},
        {"an empty document", "json_file", replyWith(""), unreadable},
        {"a document that is no car", "json_file", replyWith(R"({"children": [7]})"), unreadable},
        {"a cut-off document", "json_file", cutOff, unavailable},
        {"silence", "json_file", silence, unavailable, {.total = 2s}},
    };
    for (const Mischief& mischief : table) {
        SCOPED_TRACE(mischief.what);
        chooseTab("own");
        // Without this, a picture or document from an earlier row could come from the cache, and
        // the bad answer would never be asked for.
        NetworkModule::clearCache();
        service.answer(mischief.pathEnd, mischief.answer);
        http().setLimits(mischief.limits);
        tryToDownload();
        service.answerHonestly();

        const std::string tip = closeTip();
        // Any text starts with an empty string, so the second half is what catches a tip where
        // none is expected.
        EXPECT_TRUE(tip.starts_with(mischief.tip) && tip.empty() == mischief.tip.empty()) << tip;
        EXPECT_FALSE(sim::findLeaf("spinner"));
        chooseTab("own");
        EXPECT_TRUE(sim::findLeaf("car mine"));
        EXPECT_EQ(keptFiles(), before);
        EXPECT_THAT(car::SavedCars().list(), testing::ElementsAre(car::SavedCarEntry{"mine"}));
    }
    // The set of paths would not show an overwritten file, so the bytes of the saved car are
    // compared too.
    EXPECT_TRUE(filesIn(car::CarFolder::saved("mine").path) == mine);
    EXPECT_TRUE(untrusted.heard().empty());

    // The last row shortened the time limit, so the defaults come back before the honest download,
    // which must add a second car.
    http().setLimits({});
    tryToDownload();
    EXPECT_EQ(car::SavedCars().list().size(), 2);
    goHome();
}

TEST_F(HostileService, AnUntrustedCertificateLeavesTheChildAtHome) {
    ServiceSettings settings = service.settings();
    // Without the CA file the service's certificate cannot be verified, so the connection fails
    // before any request is sent.
    settings.caFile.clear();
    start({.service = settings});
    sim::tapOn("sharing");
    settle();
    EXPECT_THAT(closeTip(), testing::StartsWith("Network Unavailable: "));
    EXPECT_TRUE(service.heard().empty());
    press("start", ui::scene_info::kSelect);
}

}  // namespace
}  // namespace tolvo::app
