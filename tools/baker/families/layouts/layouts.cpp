// Bakes each content/layouts/NAME.txt into psd/NAME/layout.json and the pictures of its layers.

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "tools/baker/art/svg.h"
#include "tools/baker/core/baker.h"

namespace tolvo::baker {
namespace {

constexpr Size kCanvas{2048, 2732};

std::string stemOf(const std::string& file) {
    return std::filesystem::path(file).stem();
}

bool hasPicture(const Line& line) {
    return line.keyword() == "layer";
}

// Without `as`, the source's stem serves: "ui/star.svg" gives "star". Both the picture's file and
// the layer's type take this name, so the two must go on using this function.
std::string pictureName(const Line& line) {
    return line.option("as", stemOf(line.word(2)));
}

// A fill has no source to measure, so it must bring its own size. This check is what lets addLayer
// read word(2) only for a layer, and pictureName too.
void check(const Line& line) {
    const bool isFill = line.keyword() == "fill" && line.words.size() == 2 && line.has("size") && line.has("rect");
    line.require(line.has("at") && (isFill || (hasPicture(line) && line.words.size() == 3)),
                 "expected: layer PATH SOURCE at=X,Y, or: fill PATH at=X,Y size=WxH rect=RRGGBB");
    line.allowOptions({"at", "size", "density", "as", "anchor", "bkg", "button", "hide", "rect"});
}

/// The game reads a layer's settings out of its name: "start;button=1".
std::string nameWithSettings(std::string name, const Line& line) {
    // The settings come in the order of this list, not of the line: `hide=1 button=1` on "start"
    // gives "start;button=1;hide=1".
    for (const char* setting : {"anchor", "bkg", "button", "hide", "rect"}) {
        if (line.has(setting)) name += fmt::format(";{}={}", setting, line.option(setting));
    }
    return name;
}

/// The sibling called `key`, which is added in front of the others if it is new.
nlohmann::json& layerCalled(nlohmann::json& siblings, const std::string& key) {
    for (nlohmann::json& sibling : siblings) {
        if (sibling["key"] == key) return sibling;
    }
    // The size is taken before the push, so the first sibling gets 0, the second -1 and the third
    // -2.
    const int order = -static_cast<int>(siblings.size());
    siblings.push_back({{"key", key}, {"name", key}, {"order", order}});
    return siblings.back();
}

// Walks down the groups of a path such as "menu/top/start", making "menu" and "top" where they are
// new, then fills in "start". A new group's children begin as null, which loops as empty and turns
// into an array at the first push_back.
void addLayer(Job& job, nlohmann::json& topLevel, const Line& line) {
    std::vector<std::string> groups = split(line.word(1), '/');
    const std::string key = groups.back();
    groups.pop_back();

    nlohmann::json* siblings = &topLevel;
    for (const std::string& name : groups) {
        nlohmann::json& group = layerCalled(*siblings, name);
        group["isGroup"] = true;
        siblings = &group["children"];
    }
    nlohmann::json& layer = layerCalled(*siblings, key);
    // A fresh entry has no "isGroup" yet, while groups and finished layers both have it. One test
    // thus refuses a repeated path and a layer named like an existing group.
    line.require(!layer.contains("isGroup"), "there is already a layer '{}'", line.word(1));

    const auto [x, y] = line.toPoint(line.option("at"));
    const auto [width, height] = line.has("size") ? line.toSize(line.option("size")) : Svg(job, line.word(2)).size();
    // Only "name" takes the settings. "key" stays plain, since layerCalled finds siblings by it.
    layer.update({{"name", nameWithSettings(key, line)},
                  {"isGroup", false},
                  {"type", hasPicture(line) ? pictureName(line) : key},
                  {"x", x},
                  {"y", y},
                  {"width", width},
                  {"height", height}});
}

void addLayerPicture(Baker& baker, const Line& line, const std::string& path) {
    baker.add(line, path, [line, path](Job& job) {
        const Svg drawing(job, line.word(2));
        writePng(job, path, drawing.render(line.number("density", 1)), drawing.size());
    });
}

void addLayout(Baker& baker, const std::string& file) {
    const std::string folder = "psd/" + stemOf(file) + "/";
    std::map<std::string, std::string> sources;  // by picture name: layers may share a picture
    for (const Line& line : baker.lines(file)) {
        check(line);
        if (!hasPicture(line)) continue;
        // For a known name emplace changes nothing and gives the older entry, so the next line
        // compares the two sources. The picture is made from the first line that names it, with
        // that line's density.
        const auto [source, isNew] = sources.emplace(pictureName(line), line.word(2));
        line.require(source->second == line.word(2), "'{}' already names {}", source->first, source->second);
        if (isNew) addLayerPicture(baker, line, folder + "images/" + source->first + ".png");
    }

    const std::string path = folder + "layout.json";
    // The job reads the lines anew but doesn't check their form again: addLayout has already done
    // so for each of them.
    baker.add({file}, path, file, [file, path](Job& job) {
        nlohmann::json layers = nlohmann::json::array();
        for (const Line& line : job.lines(file)) addLayer(job, layers, line);
        job.writeJson(path, {{"contentWidth", kCanvas.width}, {"contentHeight", kCanvas.height}, {"layout", layers}});
    });
}

}  // namespace

void addJobs(Baker& baker) {
    for (const std::string& file : baker.list("layouts", ".txt")) addLayout(baker, file);
}

}  // namespace tolvo::baker
