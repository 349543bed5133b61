/*
 * Talks to the car sharing service for one screen: it fetches lists, documents and files, and
 * uploads saved cars. Requests are owned by `pending_`, so that `cancelAll` can drop them
 * together. The listener from `listenerMgr` has its spinner from the start, sorts the reply into
 * success or failure, and then removes the spinner. A download gets the document first; its parts
 * then meet in one shared `CarDownload`, which stores the car when the last has come. Fetched
 * files and packed uploads pass through the temporary folder.
 */
#include "sharing/network_module.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/http/url.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/storage/crypto.h"
#include "sharing/protocol.h"

namespace tolvo::sharing {
namespace {

// `newFolderName` writes this prefix and `uploadArchive` reads it back, so the folder's name is
// what tells an upload that the car is in free mode.
constexpr const char* kFreeModePrefix = "free_";
constexpr const char* kNoCustomFile = "There_is_no_custom_draw.txt";
constexpr const char* kNoService = "Network Unavailable: no service";
constexpr const char* kCannotPack = "Cannot pack the car.";
constexpr const char* kCannotCache = "Not enough storage.";
/// The service's files are kept in a folder of their own, which no path from the service can leave: a picture
/// named "mine.zip/thumb.png" would otherwise stand where the car "mine" is packed for its upload.
constexpr const char* kServiceCache = "service/";

Status writeToCache(const FilePath& file, std::string_view bytes) {
    const Status made = files().makeFolders(file.parent());
    return made ? files().write(file, bytes) : made;
}

std::vector<FilePath> filesOf(const car::CarFolder& folder, const std::vector<std::string>& names) {
    std::vector<FilePath> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(folder.path / name);
    return paths;
}

}  // namespace

NetworkModule::NetworkModule(ui::MyScene& ctx, NetworkSettings config, NetworkOptions options)
    : Owner(ctx.lifetime()), ctx_(ctx), config_(std::move(config)), options_(std::move(options)) {}

Sprite& NetworkModule::networkLoading() {
    const SpinnerSheet& strip = options_.loading;
    // The frames lie side by side: twelve of 64 by 64 make a strip of 768 by 64.
    const Size stripSize{strip.frame.width * strip.frameCount, strip.frame.height};
    const auto sheet = ImageSheet::grid({strip.picture}, strip.frame, strip.frameCount, stripSize);
    Sprite& spinner = display::newSprite(loading_.parent ? *loading_.parent : stage(), sheet,
                                         {{.name = "loading", .time = strip.time}});
    spinner.name = "spinner";
    spinner.setPosition(loading_.position);
    // If the chosen group is gone, the spinner is put on the stage but hidden, so the listener
    // still has a sprite to hold and remove.
    spinner.isVisible = static_cast<bool>(loading_.parent);
    spinner.play();
    // Handles of spinners that are already removed have become null; dropping them here keeps the
    // list from growing with each request.
    std::erase(loadingSprites_, nullptr);
    loadingSprites_.emplace_back(spinner);
    return spinner;
}

void NetworkModule::request(const std::string& url, HttpMethod method, OnReply onSuccess, Callback onFail,
                            Callback onError) {
    http().request(*pending_, newRequest(config_, method, url),
                   listenerMgr(std::move(onSuccess), std::move(onFail), std::move(onError)));
}

void NetworkModule::networkTest(OnReply onSuccess, Callback onFail) {
    // This placement stays in force for later requests too, until `setLoadingParams` is called
    // again.
    setLoadingParams(stage(), screen().center());
    request(config_.test, HttpMethod::Get, std::move(onSuccess), std::move(onFail));
}

void NetworkModule::requestNewest(const OnList& onList, const Callback& onFail) {
    requestList(config_.newest, onList, onFail);
}

void NetworkModule::requestBest(const OnList& onList, const Callback& onFail) {
    requestList(config_.best, onList, onFail);
}

void NetworkModule::requestList(const std::string& url, const OnList& onList, const Callback& onFail) {
    const auto onReply = [=, this](const HttpResponse& reply) {
        // A reply can succeed as a request and still not be a list; it then ends like a failed
        // request, with the tip and `onFail`.
        std::optional<SharedCarList> list = parseSharedCarList(reply.body);
        if (!list) return fail(kUnreadableReply, onFail);
        if (onList) onList(std::move(*list));
    };
    request(url, HttpMethod::Get, onReply, onFail);
}

void NetworkModule::requestThumb(const std::string& baseURL, const std::string& relPath, const OnFile& onDone,
                                 const Callback& onFail, const Callback& onError) {
    logExchange("Net:", baseURL + " " + relPath);
    // The path comes from the service, so it is checked before it becomes part of a file path or a
    // URL.
    if (!isPlainPath(relPath)) return fail(kUnreadableReply, onFail, onError);
    const FilePath cached{kServiceCache + relPath, BaseDir::Temporary};
    if (files().isFile(cached)) {
        // Here `onDone` runs before `requestThumb` returns, so a caller must have its own state
        // ready before it asks.
        if (onDone) onDone(cached, nullptr);
        return;
    }
    const auto onReply = [=, this](const HttpResponse& reply) {
        // The body is checked before it is written, because a file found in the cache later is
        // handed over without another check.
        if (!isSoundFile(relPath, reply.body)) return fail(kUnreadableReply, onFail, onError);
        if (!writeToCache(cached, reply.body)) return fail(kCannotCache, onFail, onError);
        if (onDone) onDone(cached, &reply);
    };
    request(baseURL + "/" + relPath, HttpMethod::Get, onReply, onFail, onError);
}

void NetworkModule::checkUrl(const std::string& baseURL, const std::string& relPath, OnReply onSuccess, Callback onFail,
                             Callback onError) {
    // HEAD asks whether the file is there without fetching its body.
    request(baseURL + "/" + relPath, HttpMethod::Head, std::move(onSuccess), std::move(onFail), std::move(onError));
}

void NetworkModule::peekJson(const SharedCarItem& item, OnReply onSuccess, Callback onFail) {
    request(config_.json + "?id=" + percentEncode(item.id.text), HttpMethod::Get, std::move(onSuccess),
            std::move(onFail));
}

void NetworkModule::requestJson(const std::string& baseURL, const SharedCarItem& item, const OnDownloaded& onDone,
                                const Callback& onFail) {
    const auto onDocument = [=, this](const HttpResponse& reply) {
        if (!isCarDocument(reply.body)) return fail(kUnreadableReply, onFail);
        // The order holds its own copy of the reply, since the parts may come long after this
        // callback has ended. The new name goes unused when the car is already listed, as
        // `CarDownload` then keeps the listed folder.
        const CarDownload::Order order{item.id, reply, newFolderName(reply.body), savedCars(), onDone, onFail};
        fetchParts(std::make_shared<CarDownload>(order), baseURL, item);
    };
    peekJson(item, onDocument, onFail);
}

std::string NetworkModule::newFolderName(const std::string& document) const {
    // A document that does not parse, or has no such flag, counts as not free and gets no prefix.
    const bool isFreeMode = json::boolean(json::parse(document).value_or(Json()), "isFreeMode").value_or(false);
    return (isFreeMode ? kFreeModePrefix : "") + newDownloadName();
}

void NetworkModule::fetchParts(const Download& download, const std::string& baseURL, const SharedCarItem& item) {
    // The callbacks share the download and keep it alive until the last of them is gone. If both
    // parts fail, `CarDownload::fail` still passes on just the first failure.
    const Callback onFail = [download] { download->fail(); };
    const auto onArchive = [=, this](const FilePath& archive, const HttpResponse*) {
        std::optional<CarFiles> custom = unpackCustomArchive(files().read(archive).value_or(""));
        if (!custom) return fail(kUnreadableReply, onFail);
        download->addPart(std::move(*custom));
    };
    // Must come before the requests, as a cached part is added at once. With the count still at 0,
    // the first part would take it to -1 and the car would never be stored.
    download->expectParts(2);
    fetchPart(download, baseURL, item, kThumbFile);
    requestThumb(baseURL, item.pathOf(kCustomArchive), onArchive, onFail);
}

void NetworkModule::fetchPart(const Download& download, const std::string& baseURL, const SharedCarItem& item,
                              const char* name) {
    const auto onFile = [=](const FilePath& cached, const HttpResponse*) { download->addCachedPart(name, cached); };
    requestThumb(baseURL, item.pathOf(name), onFile, [download] { download->fail(); });
}

void NetworkModule::upload(const std::string& name, std::vector<std::string> customFiles, const OnReply& onDone,
                           const Callback& onFail) {
    const car::CarFolder folder = car::CarFolder::saved(name);
    if (customFiles.empty()) {
        // A car without custom files gets a placeholder, so that "custom.zip" has an entry to
        // pack.
        customFiles.emplace_back(kNoCustomFile);
        // Should this fail, so does the packing.
        std::ignore = files().write(folder.path / kNoCustomFile, "");
    }
    // The inner archive is written into the car's own folder, because `uploadArchive` takes the
    // files it packs from there.
    if (!packZip(folder.path / kCustomArchive, filesOf(folder, customFiles))) return fail(kCannotPack, onFail);

    uploadArchive(folder, {kThumbFile, kDocumentFile, kCustomArchive}, onDone, onFail);
    // By now the outer archive is packed, and the upload reads that one, so the inner archive can
    // go while the request is still under way.
    std::ignore = files().deleteFile(folder.path / kCustomArchive);
}

void NetworkModule::uploadArchive(const car::CarFolder& folder, const std::vector<std::string>& names,
                                  const OnReply& onDone, const Callback& onFail) {
    // The name is held by value for the listener, which runs when `folder` may no longer exist.
    const std::string name = folder.name();
    const FilePath archive{name + ".zip", BaseDir::Temporary};
    if (!packZip(archive, filesOf(folder, names))) return fail(kCannotPack, onFail);

    const auto onUploaded = [=, this](const HttpResponse& reply) {
        // The request takes its body from this file, so it is deleted when the reply has come and
        // not right after the request is started.
        std::ignore = files().deleteFile(archive);
        if (savedCars().markUploaded(name)) {
            if (onDone) onDone(reply);
        } else if (onFail) {
            onFail();
        }
    };
    HttpHeaders extraHeaders;
    if (name.starts_with(kFreeModePrefix)) extraHeaders.set("x-kesi-ext1", "isFreeMode");
    uploadBinaryFile(config_.upload, archive, listenerMgr(onUploaded, onFail), extraHeaders);
}

RequestId NetworkModule::uploadBinaryFile(const std::string& url, const FilePath& file, OnReply listener,
                                          const HttpHeaders& extraHeaders) {
    HttpRequest request = newRequest(config_, HttpMethod::Post, url);
    // The body is given as a file to send, not as text in memory.
    request.bodyFile = file;
    request.headers.set("Content-Type", "application/octet-stream");
    request.headers.set("filename", file.name);
    // A file that cannot be read fails the request before anything is sent.
    request.headers.set("x-kesi-fsg", crypto::calculateMD5(file).value_or(""));
    for (const auto& [name, value] : extraHeaders) request.headers.set(name, value);
    return http().request(*pending_, std::move(request), std::move(listener));
}

void NetworkModule::cancelAll() {
    // Replacing the owner ends the requests that the old one held, and the fresh one takes those
    // that follow.
    pending_ = makeOwned<Owner>(lifetime());
    // The listeners of dropped requests will not run, so their spinners have to be removed here.
    removeSpinners();
}

void NetworkModule::clearCache() {
    // What stays behind is removed at the next start.
    std::ignore = files().emptyFolder({"", BaseDir::Temporary});
}

void NetworkModule::removeSelf() {
    // Requests are stopped before the folder is emptied, so that none loses the file it is sending
    // or writes a new one afterwards.
    cancelAll();
    clearCache();
}

NetworkModule::OnReply NetworkModule::listenerMgr(OnReply onSuccess, Callback onFail, Callback onError) {
    // The spinner is made as the listener is built, so it turns from before the request starts and
    // not from the reply.
    return [=, this, spinner = Handle(networkLoading())](const HttpResponse& reply) {
        const std::optional<std::string> failure = failureOf(reply);
        logReply(reply);
        guarded([&] {
            // Without a base URL no request can reach the service, so the tip says that instead of
            // giving the request's own failure.
            if (failure) return fail(config_.baseURL.empty() ? kNoService : *failure, onFail, onError);
            if (onSuccess) onSuccess(reply);
        });
        // Reached after success and failure alike, once the callbacks have run.
        removeObject(spinner);
    };
}

void NetworkModule::fail(const std::string& text, const Callback& onFail, const Callback& onError) {
    // An `onError` takes the place of the tip, and the text is then dropped. `noTip` does nothing
    // but still counts as given, which is how a check for an optional file fails quietly.
    if (onError) {
        onError();
    } else {
        network_fail_tips::create(ctx_, stage(), options_.tip, withoutSecrets(text));
    }
    if (onFail) onFail();
}

void NetworkModule::removeSpinners() {
    // The list is emptied before the first spinner goes, so whatever a removal sets off finds no
    // old handles in it.
    std::ranges::for_each(std::exchange(loadingSprites_, {}), removeObject);
}

}  // namespace tolvo::sharing
