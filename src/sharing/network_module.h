#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car/document/car_folder.h"
#include "engine/display/sprite.h"
#include "foundation/config/config.h"
#include "sharing/car_download.h"
#include "sharing/network_fail_tips.h"
#include "sharing/shared_car_list.h"

namespace tolvo::sharing {

/// A strip of equal frames, played round and round.
struct SpinnerSheet {
    std::string picture = image("/scene/webview/loading-sprite.png");
    Size frame{64, 64};
    int frameCount = 12;
    double time = 600;
};

struct NetworkOptions {
    SpinnerSheet loading;
    network_fail_tips::Images tip;
    std::string dataFileName{car::savedFileName};
};

/// The `onError` of a request for a file that a car need not have.
inline void noTip() {}

/// One screen's client of the web service. A spinner turns for each request under way.
///
/// Every operation ends in its success callback or in `onFail`, unless it is cancelled. Before `onFail` the failure
/// tip is shown, or else `onError` is called, where one is given. Any callback may be empty.
class NetworkModule : public Owner {
public:
    using OnReply = std::function<void(const HttpResponse&)>;
    using OnList = std::function<void(SharedCarList)>;
    /// Gets a file of the cache, and the reply that brought it; null when it was there already.
    using OnFile = std::function<void(const FilePath& file, const HttpResponse* reply)>;

    NetworkModule(ui::MyScene& ctx, NetworkSettings config, NetworkOptions options = {});
    ~NetworkModule() override { removeSpinners(); }

    /// Places the spinners of the requests that are started from now on.
    void setLoadingParams(Group& parent, Vec2 position) { loading_ = {parent, position}; }
    Sprite& networkLoading();

    void request(const std::string& url, HttpMethod method, OnReply onSuccess, Callback onFail, Callback onError = {});
    void networkTest(OnReply onSuccess, Callback onFail);
    void requestNewest(const OnList& onList, const Callback& onFail = {});
    void requestBest(const OnList& onList, const Callback& onFail = {});

    /// Fetches a car's file into the cache, whose key is `relPath` alone. A file that is there is handed over at once.
    void requestThumb(const std::string& baseURL, const std::string& relPath, const OnFile& onDone,
                      const Callback& onFail = {}, const Callback& onError = {});
    void checkUrl(const std::string& baseURL, const std::string& relPath, OnReply onSuccess, Callback onFail,
                  Callback onError = {});
    /// Asks for the car's document.
    void peekJson(const SharedCarItem& item, OnReply onSuccess, Callback onFail);

    /// Downloads the car into a new folder and lists it. A car that is listed already keeps the folder that it has.
    void requestJson(const std::string& baseURL, const SharedCarItem& item, const OnDownloaded& onDone,
                     const Callback& onFail);
    /// Uploads the saved car, with `customFiles` of its folder as "custom.zip", and marks it as uploaded.
    virtual void upload(const std::string& name, std::vector<std::string> customFiles, const OnReply& onDone,
                        const Callback& onFail);
    /// Posts the file with its digest. `listener` hears of the end, whichever it is.
    RequestId uploadBinaryFile(const std::string& url, const FilePath& file, OnReply listener,
                               const HttpHeaders& extraHeaders = {});

    /// Stops all that is under way, without a callback.
    void cancelAll();
    static void clearCache();
    void removeSelf();

protected:
    using Download = std::shared_ptr<CarDownload>;

    virtual std::string newFolderName(const std::string& document) const;
    /// Fetches what a car needs besides its document: here its picture and its "custom.zip".
    virtual void fetchParts(const Download& download, const std::string& baseURL, const SharedCarItem& item);
    void fetchPart(const Download& download, const std::string& baseURL, const SharedCarItem& item, const char* name);

    /// Packs the named files of the car's folder and posts the archive.
    void uploadArchive(const car::CarFolder& folder, const std::vector<std::string>& names, const OnReply& onDone,
                       const Callback& onFail);

private:
    struct Placement {
        Handle<Group> parent;
        Vec2 position;
    };

    /// Shows a spinner, and gives the listener that judges the reply and then removes it.
    OnReply listenerMgr(OnReply onSuccess, Callback onFail, Callback onError = {});
    void fail(const std::string& text, const Callback& onFail, const Callback& onError = {});
    void requestList(const std::string& url, const OnList& onList, const Callback& onFail);
    void removeSpinners();
    car::SavedCars savedCars() const { return car::SavedCars(options_.dataFileName); }

    ui::MyScene& ctx_;
    NetworkSettings config_;
    NetworkOptions options_;
    Placement loading_{stage()};
    std::vector<Handle<Sprite>> loadingSprites_;
    /// Owns the requests that are under way.
    Owned<Owner> pending_ = makeOwned<Owner>(lifetime());
};

}  // namespace tolvo::sharing
