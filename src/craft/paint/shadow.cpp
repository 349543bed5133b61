/*
 * Makes shadows in two delayed steps: a dark silhouette is set up at once, after one timeout it is
 * captured and the capture is given a blur, and after a second timeout the blurred capture is
 * taken again or saved. The public functions share the silhouette and blur helpers and differ in
 * the size they draw at and in where the result goes. Nothing is finished when a call returns. The
 * callbacks hold the timers and the parent by reference, so both must outlive the steps, while
 * figure parts are held by handles or by name.
 */
#include "craft/paint/shadow.h"

#include <cmath>
#include <numbers>

#include "engine/display/display.h"
#include "engine/display/effect.h"
#include "engine/files/files.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo::craft::shadow {
namespace {

// Added once to each dimension, not once per side, so a part 100 wide gets a box 150 wide. The
// extra room lets the blur fade out before the box cuts it off.
constexpr double kMargin = 50;
constexpr double kStepMs = 200;
constexpr double kStep2Ms = 150;
constexpr double kSaveStepMs = 100;
constexpr double kObjectMargin = 30;
constexpr double kObjectAlpha = 0.5;
constexpr double kObjectBlur = 15;
constexpr double kObjectSigma = 140;

struct Blur {
    double width, height, sigmaX, sigmaY;
};

// The sizes follow the picture set's factor; the sigmas are passed on unchanged.
Blur blurOf(const Options& options) {
    const double factor = imageSetFactor();
    return {options.shadowWidth * factor, options.shadowHeight * factor, options.sigmax, options.sigmay};
}

void applyBlur(DisplayObject& object, const Blur& blur) {
    object.setEffect(kGaussianBlur)
        .set("horizontalSize", blur.width)
        .set("horizontalSigma", blur.sigmaX)
        .set("verticalSize", blur.height)
        .set("verticalSigma", blur.sigmaY);
}

// Children that are not groups are left out. The list is complete before any silhouette is made,
// so callers can add objects to the display tree while they loop over it.
std::vector<Group*> visibleParts(const Group& figure, const figures::SlotSettings& settings) {
    std::vector<Group*> parts;
    for (DisplayObject* child : figure.children()) {
        Group* part = child->asGroup();
        if (part && !settings.equalTo(part->name, "hide", "1")) parts.push_back(part);
    }
    return parts;
}

/// The part's silhouette in a container a margin larger, in `parent` where the part is in the figure. It is drawn as
/// the part shows in a frame of `scale` (each way's own size, never mirrored), turned by `turn` within it, so that a
/// part turned in a figure stretched one way comes out stretched as it shows.
Container& silhouette(Group& parent, const Group& figure, const Group& part, const std::string& imageFolder,
                      double alpha, Vec2 scale = {1, 1}, double turn = 0) {
    const Size size = part.size();
    // The box must hold the turned picture, so its size is that of the upright rectangle around
    // it. A part of 100 by 40 turned by 90 degrees needs 40 by 100; with a scale of (2, 1) that
    // becomes 80 by 100, and the margin makes it 130 by 150.
    const double radians = turn * std::numbers::pi / 180;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    const Size shown{scale.x * (cosine * size.width + sine * size.height),
                     scale.y * (sine * size.width + cosine * size.height)};
    Container& box = display::newContainer(parent, {shown.width + kMargin, shown.height + kMargin});
    // The turn sits on the picture and the scale on the group around it, so the scale applies
    // after the turn. With both on one object, the stretch would follow the part's own axes
    // instead of the figure's.
    Group& frame = display::newGroup(box);
    frame.setScale(scale);
    Picture& picture = Image().newImageRect(frame, imageFolder + part.name + ".png");
    picture.setSize(size);
    picture.setRotation(turn);
    picture.fillColor = {0, 0, 0, alpha};
    box.setPosition(part.position() + figure.position());
    return box;
}

/// Captures the container, blurs the capture and removes the container.
Picture& blurred(Group& parent, Container& box, const Blur& blur) {
    // The capture takes over the box's position, which has to be read before the box is removed.
    // From here on the box reference held by the caller is dead.
    Picture& capture = display::capture(parent, box);
    capture.setPosition(box.position());
    box.removeSelf();
    applyBlur(capture, blur);
    return capture;
}

// Each part runs its own pair of timeouts, independent of the others. The part's turn is read here
// for the silhouette and offset and read again at the bake, so parts should keep their turn until
// the shadows are in.
void shadowEach(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
                const std::string& imageFolder, const Options& options, bool atScreenSize) {
    const Blur blur = blurOf(options);
    // The figure's size on screen, each way's own; a mirrored figure mirrors its shadows itself.
    const Vec2 worldScale = getWorldScale(figure);
    const Vec2 figureScale = atScreenSize ? Vec2{std::abs(worldScale.x), std::abs(worldScale.y)} : Vec2{1, 1};
    const double step = atScreenSize ? kStep2Ms : kStepMs;
    for (Group* part : visibleParts(figure, settings)) {
        Container& box = silhouette(parent, figure, *part, imageFolder, options.shadowAlpha, figureScale,
                                    atScreenSize ? part->rotation() : 0);
        // The shadow becomes a child of the part and turns with it, so the offset is turned back
        // beforehand. For a part turned by 180 degrees, (10, 10) is stored as (-10, -10) and shows
        // as (10, 10) again in the figure.
        const Vec2 offset = rotated({options.offsetx, options.offsety}, -part->rotation());
        // The part may be removed during the two waits; the handle then gives null, and only the
        // temporary picture is cleaned up.
        Handle<Group> partHandle = *part;
        timers.setTimeout(box, step,
                          [&timers, &parent, &box, blur, step, offset, partHandle, atScreenSize, figureScale] {
                              Picture& soft = blurred(parent, box, blur);
                              timers.setTimeout(soft, step, [&soft, offset, partHandle, atScreenSize, figureScale] {
                                  if (Group* target = partHandle.get()) {
                                      // Capturing the blurred picture bakes the effect into
                                      // pixels, so the shadow that stays in the part has no effect
                                      // of its own.
                                      Picture& baked = display::capture(*target, soft);
                                      if (atScreenSize) {
                                          // Shown unturned and at one unit a pixel in the figure's frame,
                                          // as it was drawn.
                                          baked.setRotation(-target->rotation());
                                          // Undoes the figure's scale, since the silhouette was
                                          // already drawn with it: at (0.5, 0.8) the picture gets
                                          // (2, 1.25). Neither scale may be 0 here.
                                          baked.setScale({1 / figureScale.x, 1 / figureScale.y});
                                      }
                                      baked.setPosition(offset);
                                      // Index 0 puts the shadow behind everything else in the
                                      // part's own group, so it moves with the part.
                                      target->insert(0, baked);
                                  }
                                  soft.removeSelf();
                              });
                          });
    }
}

}  // namespace

double imageSetFactor() {
    return 1;
}

// Draws at the part's own size and unturned, as the shadow gets its scale and turn from the part
// it is put in. A shadow is in place after two steps of 200 ms.
void create(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
            const std::string& imageFolder, const Options& options) {
    shadowEach(timers, parent, figure, settings, imageFolder, options, false);
}

// The figure's scale on screen is read once, at the call, so the figure should already have its
// final size.
void create2(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
             const std::string& imageFolder, const Options& options) {
    shadowEach(timers, parent, figure, settings, imageFolder, options, true);
}

// The shadow's offset is not applied to the files, so whoever shows them has to place them. The
// callback runs once per visible part, and not at all for a figure without any.
void saveToFile(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
                const std::string& imageFolder, const Options& options) {
    const FilePath folder{"shadows/" + figure.name, BaseDir::Documents};
    const Status made = files().makeFolders(folder);
    const Blur blur = blurOf(options);
    for (Group* part : visibleParts(figure, settings)) {
        Container& box = silhouette(parent, figure, *part, imageFolder, options.shadowAlpha);
        const std::string name = part->name;
        timers.setTimeout(box, kSaveStepMs, [&timers, &parent, &box, blur, folder, name, made, options] {
            Picture& soft = blurred(parent, box, blur);
            timers.setTimeout(soft, kSaveStepMs, [&soft, folder, name, made, options] {
                // If the folder could not be made, no write is tried and the callback gets that
                // first failure for each part.
                const Status written = made ? display::save(soft, folder / (name + ".png")) : made;
                soft.removeSelf();
                if (options.callBack) options.callBack(name, written);
            });
        });
    }
}

// Uses up the object: it moves into the temporary box and goes when the box is removed, so callers
// must not use it afterwards. An object without a parent is left untouched.
void makeShadowFromObject(TimerManager& timers, DisplayObject& object) {
    Group* home = object.parent();
    if (!home) return;
    const Bounds onScreen = object.contentBounds();
    Container& box =
        display::newContainer(stage(), {onScreen.width() + kObjectMargin, onScreen.height() + kObjectMargin});
    box.setPosition({screen().CX, screen().CY});
    box.toBack();
    // Only a shape can be darkened this way; any other object keeps its colours in the blur.
    if (auto* shape = dynamic_cast<Shape*>(&object)) shape->fillColor = {0, 0, 0, kObjectAlpha};
    box.insert(object);
    object.setPosition({});
    object.setScale(1);
    object.setRotation(0);
    // Kept by value because the box is gone by the time the baked picture gets its size.
    const Size size = box.size();
    Handle<Group> homeHandle = *home;
    timers.setTimeout(box, kStepMs, [&timers, &box, size, homeHandle] {
        Picture& soft = blurred(stage(), box, {kObjectBlur, kObjectBlur, kObjectSigma, kObjectSigma});
        soft.toBack();
        timers.setTimeout(soft, kStepMs, [&soft, size, homeHandle] {
            if (Group* target = homeHandle.get()) {
                Picture& baked = display::capture(*target, soft);
                baked.toBack();
                baked.setSize(size);
            }
            soft.removeSelf();
        });
    });
}

}  // namespace tolvo::craft::shadow
