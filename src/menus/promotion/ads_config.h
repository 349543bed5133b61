#pragma once

#include <string>
#include <vector>

#include "engine/files/file_path.h"

namespace tolvo::menus {

/// One promoted app.
struct Advertisement {
    /// Its folder among the promotion's pictures.
    std::string name;
    /// Its store page.
    std::string url;
};

struct AdsConfig {
    /// The chance that an opportunity shows a promotion.
    double rate = 0.3;
    /// The most passes through the list.
    int repeatTimes = 5;
    /// The count up to which nothing is shown.
    int coachNums = 5;
    std::vector<Advertisement> advertisements;
    std::string baseImageDir = "assets/images/promotion/";

    static AdsConfig builtIn();
    /// The settings in a JSON file with these fields, used whole; only "baseImageDir" may be left out. The
    /// built-in ones when the file is missing or wrong.
    static AdsConfig load(const FilePath& replacement = {"ads.json"});

    /// The app whose turn it is at that count; null during the first counts and after the last pass.
    const Advertisement* entryFor(int times) const;

    /// An app's pictures: the promotion button, the store button and the poster.
    std::string button1(const Advertisement& app) const { return baseImageDir + app.name + "/a.png"; }
    std::string button2(const Advertisement& app) const { return baseImageDir + app.name + "/b.png"; }
    std::string view(const Advertisement& app) const { return baseImageDir + app.name + "/c.png"; }
    std::string closeButton() const { return baseImageDir + "close.png"; }
};

}  // namespace tolvo::menus
