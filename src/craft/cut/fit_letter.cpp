/*
 * Turns the course name into a row of slots and a row of letters with physics bodies, has each
 * letter dragged to a slot of the same character, and then opens a fan of game buttons. The
 * constructor builds everything and leaves physics paused; appear slides the word in, spreads it
 * over the slots and leads to startPlay, which connects the touches and sets physics going. A
 * lifted letter goes through dropLetter either to placeLetter or back to physics by way of
 * backOnScreen and letGo. Once all the letters have landed, fitComplete closes up the word and
 * brings in the buttons.
 */
#include "craft/cut/fit_letter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/display.h"
#include "engine/display/text.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/polygon.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/body_helpers.h"
#include "foundation/helpers/boxes.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/show_hide.h"
#include "foundation/touch/touch_record.h"
#include "ui/buttons/ui.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::craft {
namespace {

// 150 units on the screen make one metre in the physics world.
constexpr double kUnitsPerMetre = 150;
constexpr double kFontSize = 200;
/// A letter's text stands this share of its height above the letter's origin.
constexpr double kRaise = 0.08;
constexpr Size kSlotSize{180, 216};
/// The row's centre lies this far below the safe area's top.
constexpr double kRowDepth = 350;
constexpr double kWallThickness = 20;

constexpr Fixture kLetterMaterial{.density = 0.2, .friction = 0.3, .bounce = 0.2};
constexpr Fixture kFigureMaterial{.density = 0.256, .friction = 1, .bounce = 0};
/// The share of a letter's height that its body covers.
constexpr double kBodyHeight = 0.6;

constexpr double kSlideInMs = 500;
constexpr double kSpreadAfterMs = 1500;
constexpr double kSpreadMs = 500;
constexpr double kPlayAfterMs = 500;
constexpr double kHintAfterMs = 2000;
constexpr double kHintFadeMs = 300;
constexpr double kUprightMs = 200;
constexpr double kSnapMs = 300;
constexpr double kBackOnScreenMs = 200;
constexpr double kClearOfFigureMs = 300;
constexpr double kEndingAfterMs = 1000;
constexpr double kCloseUpMs = 1500;
constexpr double kWordFadeDelayMs = 300;
constexpr double kWordFadeMs = 300;
constexpr double kButtonsDelayMs = 800;
constexpr double kButtonsMs = 1000;

// With y growing downwards, 270 degrees points straight up, so the arc from 210 to 330 degrees
// passes over the top.
constexpr double kArcRadius = 700;
constexpr double kArcStart = 210;
constexpr double kArcSpan = 120;
constexpr double kButtonLabelSize = 50;
/// The name stands under the badge, so that it hides none of the picture.
constexpr double kButtonLabelDrop = 250;
constexpr double kButtonPressedScale = 0.95;

const Color kSlotColor = hexColor("#48a3a4ff");
const Color kButtonLabelColor = hexColor("#94a448ff");

/// A letter's picture and its body, in its own frame.
Bounds pictureBoxOf(const Text& text) {
    // The picture's box is raised along with the text, while the body's box is centred on the
    // letter's origin and is lower than the picture; letterRoom makes up for the difference.
    return Bounds::around(text.position(), text.size());
}

Bounds bodyBoxOf(const Text& text) {
    return Bounds::around({}, {text.width(), text.height() * kBodyHeight});
}

bool isContinuationByte(char byte) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

Text& newRaisedText(Group& parent, const std::string& text, Color color) {
    Text& drawn =
        display::newText(parent, {.text = text, .fontSize = kFontSize, .color = color, .font = {APP().config.font}});
    // The shift depends on the drawn height, so it is set after the text exists; a text 250 high
    // goes up by 20.
    drawn.setY(-kRaise * drawn.height());
    return drawn;
}

/// Moves the children so that the centre of their box lies on `centre`.
Vec2 centreChildren(Group& group, Vec2 centre) {
    const Vec2 offset = centre - group.contentBounds().center();
    // The children move and the group stays put, so the group's own position is free for the
    // slide-in, which ends at 0.
    for (DisplayObject* child : group.children()) child->translate(offset);
    return offset;
}

Body& addStaticBox(Group& parent, const Bounds& box) {
    Rect& wall = display::newRect(parent, box.center(), box.size());
    wall.isVisible = false;
    return physics().addBody(wall, {.type = BodyType::Static});
}

}  // namespace

// Finds a centre for the letter beside the figure, on the side it sticks out of or lies nearer to,
// and above it as well when the letter is high enough; it is not sent below. For a figure from
// (400, 300) to (600, 700) and a letter of 100 by 100 centred at (450, 350), the result is (350,
// 250). The clamp comes last, so staying on the screen counts for more than being clear of the
// figure.
Vec2 letterClearOf(const Bounds& letter, const Bounds& figure, const Bounds& screen) {
    const Vec2 middle = letter.center();
    const double halfWidth = letter.width() / 2;
    const double halfHeight = letter.height() / 2;
    const bool goesLeft = letter.xMin < figure.xMin || middle.x < figure.center().x;
    const bool goesAbove = letter.yMin < figure.yMin || middle.y < figure.center().y;
    const Vec2 clear{goesLeft ? figure.xMin - halfWidth : figure.xMax + halfWidth,
                     goesAbove ? figure.yMin - halfHeight : middle.y};
    return clampBoxInToBox(Bounds::around(clear, letter.size()), screen).center;
}

Bounds letterRoom(const Bounds& screen, const Bounds& picture, const Bounds& body) {
    // Along a direction u the picture reaches (cp − cb)·u + (hp − hb)·|u| past the body, with c the centres and
    // h the half sizes; the most of that over every u is the reach below.
    const Vec2 apart = picture.center() - body.center();
    // For a picture of 120 by 250 centred at (0, -20) and a body of 120 by 150 centred at the
    // origin, across is 0 and down is 20 + 50 = 70. The reach is then 70, and the room is the
    // screen less 70 on each side, whichever way the letter has turned.
    const double across = std::abs(apart.x) + (picture.width() - body.width()) / 2;
    const double down = std::abs(apart.y) + (picture.height() - body.height()) / 2;
    // If the body is larger than the picture in one direction, the hypotenuse no longer gives the
    // maximum, so the larger value is taken, and 0 keeps the room from growing past the screen.
    const double reach = across >= 0 && down >= 0 ? std::hypot(across, down) : std::max({across, down, 0.0});
    return screen.grown(-reach);
}

// The places are measured from the centre of the arc. Three buttons stand at 210, 270 and 330
// degrees, so the first is at about (-606, -350) and the middle one at (0, -700).
Vec2 gameButtonPlace(int index, int count) {
    // A lone button has no span to spread over, and stands on top of the arc.
    const double degrees = count > 1 ? kArcStart + index * kArcSpan / (count - 1) : kArcStart + kArcSpan / 2;
    const double radians = degrees * std::numbers::pi / 180;
    return {kArcRadius * std::cos(radians), kArcRadius * std::sin(radians)};
}

// Splits UTF-8 text into characters, each with all its bytes, so "né" gives "n" and a two-byte
// "é". A mark encoded separately from its base letter becomes an entry of its own.
std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        // Bytes from 0xC0 up open a longer character and take the continuation bytes after them;
        // other bytes stand alone. Since end starts at i + 1, the loop moves on even over
        // malformed text, and it stops at the end of a sequence cut short.
        if (static_cast<unsigned char>(text[i]) >= 0xC0) {
            while (end < text.size() && isContinuationByte(text[end])) ++end;
        }
        characters.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

FitLetter& FitLetter::create(Options options) {
    require(options.scene != nullptr, "the letters need a scene");
    ui::MyScene& scene = *options.scene;
    return scene.view().add<FitLetter>(std::move(options));
}

FitLetter::FitLetter(Options options) : scene_(*options.scene), options_(std::move(options)) {
    name = "fit letter";
    physics().setScale(kUnitsPerMetre);
    physics().start();

    const std::vector<std::string> characters = charactersOf(scene_.info.courseName.value_or(""));
    require(!characters.empty(), "the letters need a course name to spell");
    // The groups are added from back to front: slots, then letters, then buttons.
    bottomWord_ = add<Group>();
    topWord_ = add<Group>();
    buttons_ = add<Group>();
    // The order matters: letters look up their slots by character, centring needs both rows, and
    // the walls are sized from the letters' texts. The bodies come after the letters have been
    // moved to their starting places.
    buildSlots(characters);
    buildLetters(characters);
    centreWords();
    buildWalls();
    buildButtons();
    giveBodies();
    // The letters hang still, and appear can move them, until startPlay starts physics again.
    physics().pause();
}

void FitLetter::buildSlots(const std::vector<std::string>& characters) {
    for (std::size_t k = 0; k < characters.size(); ++k) {
        Slot& slot = bottomWord_->add<Slot>();
        slot.name = "slot " + characters[k];
        slot.letter = characters[k];
        ListedImage& frame = Image().newImageRect(slot, image("/scene/draw/gridline.png"));
        frame.setSize(kSlotSize);
        frame.isVisible = false;
        slot.gridline = frame;
        slot.text = newRaisedText(slot, characters[k], kSlotColor);
        // Slots are 180 wide and placed by their centres, so they stand at 90, 270, 450 and so on
        // before the row is centred.
        slot.setX((static_cast<double>(k) + 0.5) * kSlotSize.width);
        slots_.emplace_back(slot);
    }
}

void FitLetter::buildLetters(const std::vector<std::string>& characters) {
    // Letters stand side by side at their own widths, as in a printed word, and not on the slots'
    // even grid. Widths of 100 and 60 give centres at 50 and 130.
    double left = 0;
    for (const std::string& character : characters) {
        Letter& letter = topWord_->add<Letter>();
        letter.name = "letter " + character;
        letter.letter = character;
        letter.text = newRaisedText(letter, character, options_.fruitColor);
        const double width = letter.text->width();
        letter.letterPosX = left + width / 2;
        letter.setX(letter.letterPosX);
        left += width;
        for (const Handle<Slot>& slot : slots_) {
            // A character that occurs twice ties each of its letters to both slots, so in "book"
            // either "o" fits either place.
            if (slot->letter == character) letter.tiedLetters.push_back(slot);
        }
        letters_.emplace_back(letter);
    }
}

void FitLetter::centreWords() {
    const Vec2 row{screen().CX, screen().T + kRowDepth};
    centreChildren(*bottomWord_, row);
    const Vec2 offset = centreChildren(*topWord_, row);
    for (std::size_t k = 0; k < letters_.size(); ++k) {
        Letter& letter = *letters_[k];
        // centreChildren moved the letters after letterPosX was noted, so the same offset is added
        // to it here.
        letter.letterPosX += offset.x;
        // Both groups keep x at 0, so a slot's x can serve as a letter's x without conversion.
        letter.showPosX = slots_[k]->x();
        slots_[k]->showPosX = slots_[k]->x();
        // The slot remembers where its character stands in the closed-up word, for whichever
        // letter lands in it.
        slots_[k]->tiedTopLetterPosX = letter.letterPosX;
    }
    // This lifts the word just out of sight: with a height of 250 the group goes to -600, which
    // puts the row's centre 250 above the safe area's top. The slide in appear brings y back to 0.
    topWord_->setY(-(kRowDepth + topWord_->contentHeight()));
}

void FitLetter::buildWalls() {
    // The walls stand on the edges of the letters' room and reach out past the screen's edges by more than the
    // room is inset, so that a letter let go anywhere on the screen is pushed back into the room, never out
    // through a wall.
    const Bounds screenBox = SCREEN_BOUNDS();
    Bounds room = screenBox;
    for (const Handle<Letter>& letter : letters_) {
        // The rooms are intersected, so the walls suit the letter that reaches furthest past its
        // body.
        room = room.within(letterRoom(screenBox, pictureBoxOf(*letter->text), bodyBoxOf(*letter->text)));
    }
    // letterRoom insets all four sides alike, so the bottom inset serves for every side. With an
    // inset of 70 the outer edge lies 90 past the screen, which makes each wall 160 thick.
    const Bounds outside = screenBox.grown(screenBox.yMax - room.yMax + kWallThickness);
    // These are the floor, the left wall and the right wall; the top stays open.
    addStaticBox(*this, {outside.xMin, room.yMax, outside.xMax, outside.yMax});
    addStaticBox(*this, {outside.xMin, outside.yMin, room.xMin, outside.yMax});
    addStaticBox(*this, {room.xMax, outside.yMin, outside.xMax, outside.yMax});
}

void FitLetter::buildButtons() {
    const std::vector<std::string>& names = options_.gameNames;
    const int count = static_cast<int>(names.size());
    for (int k = 0; k < count; ++k) {
        const std::string gameName = names[k];
        ui::ButtonView& button =
            ui::newGroupButton(*buttons_, {.defaultList = {{.name = image("/scene/game/base.png")},
                                                           {.name = image("/scene/game/" + gameName + ".png")}},
                                           .overScale = kButtonPressedScale,
                                           .text = gameName,
                                           .size = kButtonLabelSize,
                                           .font = APP().config.font,
                                           .textColor = kButtonLabelColor,
                                           .offset = kButtonLabelDrop,
                                           .onEvent = [this, gameName](const ui::ButtonEvent& event) {
                                               if (event.phase == ui::ButtonPhase::Release) openGame(gameName);
                                           }});
        button.name = "game " + gameName;
        button.setPosition(gameButtonPlace(k, count));
    }
    // The group's box is that of the arc, whose buttons then gather at its origin until they fly out.
    const Bounds arc = buttons_->contentBounds();
    // The arc's box is centred across the screen and raised above its middle by a quarter of the
    // arc's height. Subtracting the arc's centre is needed because the group's origin is the
    // centre of the circle and not of the box.
    buttons_->setPosition({screen().CX - arc.center().x, screen().CY - arc.height() / 4 - arc.center().y});
    for (DisplayObject* button : buttons_->children()) button->setPosition({});
    buttons_->setAlpha(0);
}

void FitLetter::giveBodies() {
    for (const Handle<Letter>& letter : letters_) {
        Fixture shape = kLetterMaterial;
        // Only the size is passed on, which is enough because the body box is centred on the
        // letter's origin.
        shape.shape = BoxCollider{.size = bodyBoxOf(*letter->text).size()};
        physics().addBody(*letter, {.fixtures = {shape}});
    }
}

// Builds one static body for the whole figure out of the outlines of its parts. The scale goes
// into both the offsets and the sizes, so the parts keep their places relative to one another.
void FitLetter::addRole(Group& figure, double scale, const std::vector<SolidPart>& parts) {
    // The role is set even if no fixture comes of the parts, so letGo still moves letters clear of
    // the figure.
    role_ = figure;
    std::vector<Fixture> fixtures;
    for (const SolidPart& solid : parts) {
        if (!solid.part) continue;
        const DisplayObject& part = *solid.part;
        const Vec2 offset = figure.contentToLocal(part.localToContent()) * scale;
        const Vec2 partScale = part.scales() * scale;
        const double radians = part.rotation() * std::numbers::pi / 180;
        std::vector<Vec2> outline = getImgPolygonShape(solid.imagePath);
        // Each point is measured from the picture's middle, scaled, turned and then shifted, in
        // that order. In a picture of 200 by 100, the point (200, 50) becomes (100, 0); at scale 1
        // a turn of 90 degrees makes it (0, 100), and an offset of (30, 40) puts it at (30, 140).
        for (Vec2& point : outline) {
            const Vec2 scaled =
                Vec2{(point.x - solid.size.width / 2) * partScale.x, (point.y - solid.size.height / 2) * partScale.y};
            point = offset + Vec2{scaled.x * std::cos(radians) - scaled.y * std::sin(radians),
                                  scaled.x * std::sin(radians) + scaled.y * std::cos(radians)};
        }
        // A part whose outline cannot be cut up into triangles still stops letters, by its box.
        for (std::vector<Vec2>& triangle : Polygon(outline).bodyTriangles()) {
            Fixture fixture = kFigureMaterial;
            fixture.shape = PolygonCollider{std::move(triangle)};
            fixtures.push_back(std::move(fixture));
        }
    }
    if (!fixtures.empty()) physics().addBody(figure, {.type = BodyType::Static, .fixtures = std::move(fixtures)});
}

// The slide takes 500 ms, the spread starts at 2000 ms and ends at 2500 ms, and play begins at
// about 3000 ms.
void FitLetter::appear() {
    objectTransIn(*topWord_, {.transMgr = &scene_.transMgr, .time = kSlideInMs, .x = 0, .y = 0});
    scene_.timerMgr.setTimeout(*this, kSlideInMs + kSpreadAfterMs, [this] {
        for (std::size_t k = 0; k < letters_.size(); ++k) {
            Letter& letter = *letters_[k];
            // The letters spread for equal times, so the last one's end stands for all of them and
            // startPlay is set off once.
            const bool isLast = k + 1 == letters_.size();
            scene_.transMgr.add(letter, {.time = kSpreadMs, .x = letter.showPosX, .onComplete = [this, isLast] {
                                             if (isLast)
                                                 scene_.timerMgr.setTimeout(*this, kPlayAfterMs,
                                                                            [this] { startPlay(); });
                                         }});
        }
    });
}

void FitLetter::startPlay() {
    for (const Handle<Slot>& slot : slots_) {
        slot->gridline->isVisible = true;
        // The hint is hidden through its alpha, because showHints fades that same value in.
        slot->text->setAlpha(0);
    }
    for (const Handle<Letter>& handle : letters_) {
        Letter& letter = *handle;
        // Touches are connected only now, so a letter cannot be caught while the opening animation
        // is moving it.
        letter.touchListener = TouchRecordMgr().addTableListener(
            letter, [this, &letter](const TouchEvent& event) { return onLetterTouch(letter, event); });
    }
    physics().start();
}

bool FitLetter::onLetterTouch(Letter& letter, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second finger on a letter that is already held is taken but changes nothing.
        if (letter.finger != kNoFinger || !event.isFinger()) return true;
        letter.finger = event.id;
        letter.lastTouch = event.position;
        touches().setFocus(letter, event.id);
        // Taken up, it is the finger's alone: a move back on screen or clear of the figure stops, and so does
        // the letting go at its end.
        scene_.transMgr.cancel(letter);
        // While held, the letter passes through the others without pushing them, has no weight,
        // and loses the speed it had, so that only the finger moves it.
        if (Body* body = bodyOf(letter)) {
            body->setSensor(true);
            body->setGravityScale(0);
            body->setLinearVelocity({});
            body->setAngularVelocity(0);
        }
        // The hints appear after the letter has been held for two seconds; lifting it sooner
        // cancels the timer.
        letter.tipsTimer = scene_.timerMgr.setTimeout(letter, kHintAfterMs, [this] { showHints(1); });
        letter.setRotation(angleTranslate(letter.rotation()));
        letter.rotateTrans = scene_.transMgr.add(letter, {.time = kUprightMs, .rotation = 0});
        return true;
    }
    if (event.id != letter.finger) return false;
    if (event.phase == TouchPhase::Moved) {
        // The letter moves by the finger's step and does not jump to its position, so the spot
        // where it was taken stays under the finger.
        letter.translate(event.position - letter.lastTouch);
        letter.lastTouch = event.position;
        return true;
    }

    touches().releaseFocus(letter.finger);
    letter.finger = kNoFinger;
    letter.rotateTrans.cancel();
    letter.tipsTimer.cancel();
    // The fade is cancelled before the alpha is cleared; a hint still fading in would otherwise
    // rise again after the lift.
    for (const Handle<Slot>& slot : slots_) {
        scene_.transMgr.cancel(*slot->text);
        slot->text->setAlpha(0);
    }
    // A drag that the system cut short (a call, an edge swipe, a suspend) places nothing, but it lets the letter go
    // as a lift does: held weightless off the screen's edge, it could be taken up again by nobody.
    if (event.phase == TouchPhase::Ended) {
        dropLetter(letter);
    } else {
        backOnScreen(letter);
    }
    return true;
}

// What counts is whether the letter's origin lies inside a free slot of its character, and not how
// far the boxes overlap. If two such slots match, the earlier one in the word takes it.
void FitLetter::dropLetter(Letter& letter) {
    const Vec2 origin = letter.localToContent();
    for (const Handle<Slot>& slot : letter.tiedLetters) {
        if (slot->isIdle && slot->contentBounds().contains(origin)) return placeLetter(letter, *slot);
    }
    backOnScreen(letter);
}

void FitLetter::backOnScreen(Letter& letter) {
    const BoxMove inside = clampBoxInToBox(letter.contentBounds(), SCREEN_BOUNDS());
    if (!inside.hasMoved) return letGo(letter);
    // The clamp gives the centre of a box, while the letter is placed by its origin, so only the
    // difference is applied. With the right edge at 1000, a letter 100 wide centred at 980 has to
    // be centred at 950, so its position moves by -30.
    const Vec2 target = letter.position() + (inside.center - letter.contentBounds().center());
    // The letter stays weightless on the way back and is let go only when the move ends.
    scene_.transMgr.add(letter, {.time = kBackOnScreenMs, .x = target.x, .y = target.y, .onComplete = [this, &letter] {
                                     letGo(letter);
                                 }});
}

void FitLetter::placeLetter(Letter& letter, Slot& slot) {
    // The slot is taken before the snap starts, so no other letter can be dropped into it
    // meanwhile.
    slot.isIdle = false;
    // The letter closes up at the place of the slot it landed in. Without this, two equal letters
    // that had swapped slots would cross over in fitComplete.
    letter.letterPosX = slot.tiedTopLetterPosX;
    letter.setRotation(angleTranslate(letter.rotation()));
    // Without a body physics no longer pulls at the letter, and without its listener it cannot be
    // taken up again, so each letter is counted once.
    removeBody(letter);
    letter.touchListener.disconnect();
    // The slot belongs to the other group, so its place goes through screen coordinates into the
    // letters' frame.
    const Vec2 target = topWord_->contentToLocal(slot.localToContent());
    scene_.transMgr.add(letter, {.time = kSnapMs, .x = target.x, .y = target.y, .rotation = 0, .onComplete = [this] {
                                     // Letters are counted as their snap ends, so the ending waits
                                     // for the last one to arrive.
                                     if (++count_ == static_cast<int>(letters_.size())) {
                                         scene_.timerMgr.setTimeout(*this, kEndingAfterMs, [this] { fitComplete(); });
                                     }
                                 }});
}

// Gives the letter back to physics. If it overlaps the figure's box it is first moved clear, since
// a body made solid inside a static one would be pushed out by the solver.
void FitLetter::letGo(Letter& letter) {
    const auto makeSolid = [&letter] {
        // The body is looked up when the move ends, and a letter without one is left as it is.
        if (Body* body = bodyOf(letter)) {
            body->setSensor(false);
            body->setGravityScale(1);
        }
    };
    if (!role_ || !letter.contentBounds().intersects(role_->contentBounds())) return makeSolid();
    const Bounds box = letter.contentBounds();
    const Vec2 target =
        letter.position() + (letterClearOf(box, role_->contentBounds(), SCREEN_BOUNDS()) - box.center());
    scene_.transMgr.add(letter, {.time = kClearOfFigureMs, .x = target.x, .y = target.y, .onComplete = makeSolid});
}

void FitLetter::showHints(double alpha) {
    for (const Handle<Slot>& slot : slots_) {
        // A filled slot already shows its letter, so it gets no hint.
        if (!slot->isIdle) continue;
        slot->text->setAlpha(0);
        scene_.transMgr.add(*slot->text, {.time = kHintFadeMs, .alpha = alpha});
    }
}

void FitLetter::fitComplete() {
    // The slots are hidden first, because the letters are about to leave their even spacing.
    bottomWord_->isVisible = false;
    for (std::size_t k = 0; k < letters_.size(); ++k) {
        Letter& letter = *letters_[k];
        const bool isLast = k + 1 == letters_.size();
        scene_.transMgr.add(
            letter, {.time = kCloseUpMs, .x = letter.letterPosX, .onComplete = [this, isLast] {
                         // The letters close up in equal times, so only the last one's end starts
                         // the fades, and they start once.
                         if (!isLast) return;
                         scene_.transMgr.add(*topWord_, {.delay = kWordFadeDelayMs, .time = kWordFadeMs, .alpha = 0});
                         // Counted from the end of the close-up, the word is gone at 600 ms and
                         // the buttons come in from 800 to 1800 ms.
                         scene_.transMgr.add(*buttons_, {.delay = kButtonsDelayMs, .time = kButtonsMs, .alpha = 1});
                         const int count = static_cast<int>(buttons_->numChildren());
                         for (int k = 0; k < count; ++k) {
                             DisplayObject& button = buttons_->child(k);
                             // This is the same formula that buildButtons measured the arc with,
                             // so the buttons end up where the group was placed for them.
                             const Vec2 place = gameButtonPlace(k, count);
                             button.setPosition({});
                             scene_.transMgr.add(button, {.delay = kButtonsDelayMs,
                                                          .time = kButtonsMs,
                                                          .easing = easing::outExpo,
                                                          .x = place.x,
                                                          .y = place.y});
                         }
                     }});
    }
}

void FitLetter::openGame(const std::string& gameName) {
    const ui::SceneInfo& info = scene_.info;
    const std::string course = info.courseName.value_or("");
    // Only the course's own game is opened from here, with the scene's details carried over;
    // another name goes to onGame, and nothing happens if that is not set.
    if (ui::course::getGameName(course) != gameName) {
        if (options_.onGame) options_.onGame(gameName);
        return;
    }
    ui::gotoScene(ui::scene_info::game({.pageNo = info.pageNo,
                                        .courseName = course,
                                        .levelID = info.levelID,
                                        .roleName = info.roleName,
                                        .gameName = gameName}));
}

void FitLetter::beforeRemove() {
    // Ends the physics that the constructor and startPlay set going, so it does not run on once
    // the letters are removed.
    physics().stop();
}

}  // namespace tolvo::craft
