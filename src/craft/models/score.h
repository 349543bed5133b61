#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "figures/load_spine.h"

namespace tolvo::craft {

/// The catch counter of the mini-games: an icon of the game's catch and " X " with the total beside it, at the top
/// right of the screen.
class Score : public Group {
public:
    static constexpr std::string_view kPenguin = "penguin";

    /// In `parent`, for a game of `kind` that gives `singleScore` points a catch.
    static Score& create(Group& parent, int singleScore, std::string kind);

    Score(int singleScore, std::string kind);

    const std::string type;
    const int singleScore;
    int totalSocre = 0;
    /// Catches no longer count.
    bool over = false;

    /// Counts one catch.
    void add() {
        if (!over) totalAdd();
    }
    void totalAdd();
    /// Removes the icon figure, where the icon is one.
    void clear();

    Text& text() const { return *text_; }
    DisplayObject& tag() const { return *tag_; }

private:
    Handle<Text> text_;
    Handle<DisplayObject> tag_;
    figures::FigureLoad figure_;
};

}  // namespace tolvo::craft
