#pragma once

#include <functional>
#include <optional>
#include <string>

#include "car/document/saved_cars.h"
#include "engine/core/event.h"
#include "engine/http/message.h"
#include "sharing/shared_files.h"

namespace tolvo::sharing {

/// Gets the reply that brought the car's document, and the place where that is now.
using OnDownloaded = std::function<void(const HttpResponse& reply, const FilePath& document)>;

/// A name for the folder of a downloaded car.
std::string newDownloadName();

/// A shared car whose document has come. It waits for its other parts, in any order, and then stores the car whole
/// or not at all. Exactly one of its two callbacks runs, once.
class CarDownload {
public:
    struct Order {
        car::ServiceId id;
        HttpResponse document;
        /// The folder that the car is to get, unless one of that name stands already.
        std::string name;
        car::SavedCars savedCars;
        OnDownloaded onDone;
        Callback onFail;
    };

    explicit CarDownload(Order order) : order_(std::move(order)) {}

    /// Before any part can be ready.
    void expectParts(int count) { partsToCome_ = count; }
    /// A part is ready, with the files that it brought.
    void addPart(CarFiles brought);
    void addCachedPart(const std::string& name, const FilePath& cached);
    void fail();

private:
    void store();
    /// The order's name, or one drawn again while a folder of that name stands already.
    std::optional<std::string> unusedName() const;
    Status writeFolder(const FilePath& folder) const;

    Order order_;
    CarFiles files_;
    int partsToCome_ = 0;
    bool hasFailed_ = false;
};

}  // namespace tolvo::sharing
