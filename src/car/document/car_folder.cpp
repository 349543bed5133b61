/*
 * Makes the folder of a saved or a shipped car and finds a saved car's name in the path that a
 * screen passes on.
 */
#include "car/document/car_folder.h"

#include "engine/core/error.h"
#include "ui/screens/course.h"

namespace tolvo::car {
namespace {

constexpr std::string_view kCarsFolder = "data/";

}  // namespace

CarFolder CarFolder::saved(std::string_view name) {
    require(isPlainName(name), "\"{}\" is no name for a car's folder", name);
    return {{std::string(kCarsFolder).append(name), BaseDir::Documents}};
}

CarFolder CarFolder::ofCourse(std::string_view key) {
    std::string folder = ui::course::folderOf(key);
    // The path is kept without its closing "/", since the file names are joined to it later. The
    // text must not be empty here.
    folder.pop_back();
    return {{std::move(folder), BaseDir::Resources}};
}

std::optional<CarFolder> CarFolder::fromDataPath(std::string_view dataPath) {
    if (!dataPath.starts_with(kCarsFolder)) return std::nullopt;
    dataPath.remove_prefix(kCarsFolder.size());
    const std::string_view name = dataPath.substr(0, dataPath.find('/'));
    const std::string_view rest = dataPath.substr(name.size());
    // "data/abc/data.json" leaves "abc" and "/data.json" and is accepted, while "data/abc/old" is
    // not. The name is tested here because saved would throw for a bad one.
    if (!isPlainName(name) || !(rest.empty() || rest == "/" || rest == "/data.json")) return std::nullopt;
    return saved(name);
}

std::string CarFolder::name() const {
    // Without a "/" the search gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.name.substr(path.name.rfind('/') + 1);
}

}  // namespace tolvo::car
