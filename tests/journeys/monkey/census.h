#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "car/document/saved_car_entry.h"

namespace tolvo::monkey {

/// Counts how often the monkey came to each screen and popup, and what it did to the saved cars.
class Census {
public:
    /// For a game that has just been launched in a new home.
    void beginGame();
    /// Counts what is there now and was not at the last look.
    void look();
    void count(const std::string& what) { ++counts_[what]; }

    /// The parts of the normal flow that have no visit yet.
    std::vector<std::string> unseen() const;
    /// The screens visited that are not of the normal flow, by their whole names.
    std::set<std::string> otherScreensSeen() const;
    std::string summary() const;

private:
    void lookAtCars();

    std::map<std::string, int> counts_;
    std::set<std::string> inSight_;
    std::vector<car::SavedCarEntry> cars_;
    /// What the workshop was last seen building.
    std::string workshop_;
};

}  // namespace tolvo::monkey
