#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

struct StoredCar {
    int id = 0;
    int downloads = 0;
};

/// The stand-in service's cars: a folder for each, named by its id.
class CarStore {
public:
    explicit CarStore(std::string folder) : folder_(std::move(folder)) {}

    /// Unpacks an upload and gives its id. Nothing unless it holds a document, a picture, and only a car's files.
    std::optional<int> add(std::string_view archive);

    std::vector<StoredCar> newest() const;
    /// The most downloaded first.
    std::vector<StoredCar> best() const;

    /// One of a car's files. The id and the name may be anything that a client sent.
    std::optional<std::string> read(std::string_view id, std::string_view name) const;
    /// For an id whose files can be read.
    void countDownload(std::string_view id);

private:
    std::string pathOf(std::string_view id, std::string_view name) const;
    int downloadsOf(std::string_view id) const;

    std::string folder_;
};

}  // namespace tolvo
