#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/group.h"
#include "engine/files/file_path.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace tolvo {
class Text;
}

namespace tolvo::ui {
class MyScene;
}

namespace tolvo::craft {

/// A part of the finished figure that the falling letters land on.
struct SolidPart {
    /// The part as it stands in the figure, which gives its place, scale and turn.
    Handle<DisplayObject> part;
    /// The picture whose opaque outline is the part's shape.
    FilePath imagePath;
    /// The size that picture is shown at.
    Size size;
};

/// Where the centre of a letter let go over the figure's box goes, before it falls again: beside the box, and
/// above it when the letter's top or centre is above the box's; its height is kept otherwise. The letter stays
/// on `screen` all the same, over the figure if there is no room beside it.
Vec2 letterClearOf(const Bounds& letter, const Bounds& figure, const Bounds& screen);

/// The box that the letters' bodies keep to, so that their pictures show whole on `screen` however they lie.
/// `picture` and `body` are a letter's picture and body in its own frame, unturned: the room is the screen less
/// the farthest the picture reaches past the body, whichever way the letter is turned.
Bounds letterRoom(const Bounds& screen, const Bounds& picture, const Bounds& body);

/// The place of button `index` of `count` on the arc of games, about the arc's centre. One button stands on top.
Vec2 gameButtonPlace(int index, int count);

/// The characters of a text, each as its UTF-8 bytes. A stray byte counts as a character of its own.
std::vector<std::string> charactersOf(std::string_view text);

/// The word game after the craft. The letters of the course's name slide in, spread out over their slots and
/// fall onto the floor and onto the finished figure; the child drags each into a slot of its character. Once
/// all are in, the word closes up and fades, and an arc of the course's games opens.
///
/// It lives in the host screen's view and runs on that screen's timers and tweens. It runs the physics world
/// while it is there, and stops the world when it is removed.
class FitLetter : public Group {
public:
    struct Options {
        /// The host. Its `info` gives the course's name, the page, the figure's role and the level.
        ui::MyScene* scene = nullptr;
        /// The colour of the letters that the child drags.
        Color fruitColor;
        /// The games of the course, in the order of the arc. A game that the course has a screen for opens it.
        std::vector<std::string> gameNames;
        /// Hears a pressed game that the course has no screen for.
        std::function<void(const std::string& gameName)> onGame;
    };

    class Letter;
    class Slot;

    /// Builds the word out of sight in the scene's view, the slots, the walls and the buttons, and gives the
    /// letters their bodies in a paused world.
    static FitLetter& create(Options options);
    explicit FitLetter(Options options);

    /// The figure the letters land on, and the scale it is shown at. Must come before the letters fall.
    void addRole(Group& figure, double scale, const std::vector<SolidPart>& parts);
    /// The intro, and then play.
    void appear();
    /// The ending: runs by itself a second after the last letter is in its slot.
    void fitComplete();
    /// Would say a letter's name aloud. Says nothing yet.
    void pronounce(Letter&) {}

    int count() const { return count_; }
    const std::vector<Handle<Letter>>& letters() const { return letters_; }
    const std::vector<Handle<Slot>>& slots() const { return slots_; }
    Group& buttons() const { return *buttons_; }

private:
    void beforeRemove() override;

    void buildSlots(const std::vector<std::string>& characters);
    void buildLetters(const std::vector<std::string>& characters);
    void centreWords();
    void buildWalls();
    void buildButtons();
    void giveBodies();
    void startPlay();

    bool onLetterTouch(Letter& letter, const TouchEvent& event);
    /// A lift: into the slot under the letter, or else as `backOnScreen`.
    void dropLetter(Letter& letter);
    /// Brings a letter that is let go back wholly onto the screen, and then lets it go.
    void backOnScreen(Letter& letter);
    void placeLetter(Letter& letter, Slot& slot);
    void letGo(Letter& letter);
    void showHints(double alpha);
    void openGame(const std::string& gameName);

    ui::MyScene& scene_;
    Options options_;
    Handle<Group> bottomWord_;
    Handle<Group> topWord_;
    Handle<Group> buttons_;
    Handle<Group> role_;
    std::vector<Handle<Slot>> slots_;
    std::vector<Handle<Letter>> letters_;
    int count_ = 0;
};

/// One slot of the row: its frame, and its character as a hint.
class FitLetter::Slot : public Group {
public:
    std::string letter;
    Handle<DisplayObject> gridline;
    Handle<Text> text;
    /// Its x in the slot row, and in the closed-up word of the letter with its index.
    double showPosX = 0;
    double tiedTopLetterPosX = 0;
    bool isIdle = true;
};

/// One letter that the child drags.
class FitLetter::Letter : public Group {
public:
    std::string letter;
    Handle<Text> text;
    /// Its x in the closed-up word: first its own, and once it is placed the one that belongs to its slot.
    double letterPosX = 0;
    /// Its place above its own slot.
    double showPosX = 0;
    /// Every slot of its character, in the order of the name.
    std::vector<Handle<Slot>> tiedLetters;
    Connection touchListener;
    /// While it is dragged.
    TouchId finger = kNoFinger;
    Vec2 lastTouch;
    Timer tipsTimer;
    Transition rotateTrans;
};

}  // namespace tolvo::craft
