/*
 * Lets a finger lead a drag dot along a piece's outline and turns the finished walk into a
 * separate cut image. `build` makes the pictures, the edge marks and the dot; `startToCut` shows
 * the dot, whose touches pass through `follow` to `advance`. A segment walked to its end goes to
 * `piecesCut`, which erases a strip from the sheet, and then to `checkFinished`, which at the end
 * of the path locks the dot and schedules `complete`. That makes the image, erases the piece and
 * reports to the sheet. The walk's state is kept in `walk_`, in the piece's own frame.
 */
#include "craft/cut_object.h"

#include <algorithm>
#include <cmath>

#include "craft/cut_from_texture.h"
#include "craft/cut_material.h"
#include "craft/scissor.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo::craft {
namespace {

constexpr double kRightAngle = 90;

/// The angle between two directions, in degrees, from 0 to 180.
double angleBetween(Vec2 a, Vec2 b) {
    const double lengths = a.length() * b.length();
    // A zero vector has no direction; the answer 0 makes it count as straight ahead.
    if (lengths == 0) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return toDegrees(std::acos(std::clamp(dot(a, b) / lengths, -1.0, 1.0)));
}

/// Moves the object from the piece's frame into the piece's parent's.
void carryOut(DisplayObject& object, const DisplayObject& piece) {
    // Has to run while the object's position is still relative to the piece, before it is inserted
    // elsewhere.
    object.setPosition(piece.transform().apply(object.position()));
    object.setScale(Vec2{object.xScale() * piece.xScale(), object.yScale() * piece.yScale()});
    object.rotate(piece.rotation());
}

}  // namespace

Picture& CutImage::image() const {
    // Relies on the masked picture being the first child, as `createCutImage` leaves it; anything
    // added later must go above it.
    return dynamic_cast<Picture&>(child(0));
}

Picture& CutImage::clone(Group& parent) const {
    auto& piece = dynamic_cast<TexturePiece&>(image());
    TexturePiece& copy = piece.clone(parent);
    return copy;
}

CutObject::CutObject(CraftHost& host, CutObjectInfo info) : host_(host), info_(std::move(info)) {
    name = info_.uniqueName;
}

CutMaterial& CutObject::sheet() const {
    auto* material = dynamic_cast<CutMaterial*>(parent());
    require(material, "the piece \"{}\" lies on no sheet", name);
    return *material;
}

void CutObject::build() {
    Picture& thumb = Image().createSingleImageFromSheet(*this, info_.imageName, info_.thumbPath);
    thumb.isVisible = false;
    tiedImage_ = thumb;

    static const auto plainOutline = std::make_shared<const OutlineGenerator>();
    const OutlineGenerator& generator = info_.outlineGen ? *info_.outlineGen : *plainOutline;
    CutOutline outline = generator.createWithDot(*this, info_.imagePath, thumb, "000000");

    // The outline picture is drawn at layout size; the piece is at full size.
    ListedImage& outlinePicture = Image().newImageRect(*this, info_.outlinePath);
    outlinePicture.setScale(host_.scaleRatio);
    outlinePicture.isVisible = false;
    // Taking the edge group's index puts the outline picture just below the marks.
    insert(indexOf(outline.edges).value_or(numChildren()), outlinePicture);
    tiedOutLine_ = outlinePicture;
    tiedEdge_ = outline.edges;

    const ScissorClass& makeScissor = info_.scissor ? info_.scissor : Scissor::classOf<>();
    Scissor& dot = makeScissor(*this, host_);
    dot.isVisible = false;
    // The dot rests on point 0, which is why a walk first heads for point 1.
    dot.setPosition(outline.path.at(0));
    tiedDragDot_ = dot;

    // An outline with a fixed direction skips the choice in `follow` and is walked forward.
    walk_ = {.outlinePoints = std::move(outline.path), .firstCut = !outline.edges.directionFixed};
    addTouchReceiver();
}

void CutObject::addTouchReceiver() {
    tiedDragDot_->touch.listen(*this, [this](const TouchEvent& event) { return onDotTouch(event); });
}

void CutObject::startToCut() {
    if (!tiedDragDot_) return;
    tiedDragDot_->isVisible = true;
    tiedDragDot_->start();
}

bool CutObject::onDotTouch(const TouchEvent& event) {
    Scissor& dot = *tiedDragDot_;
    if (dot.stopReceiveTouchEvent || isFinished_) return false;
    // Moves and lifts count only for the finger whose focus is on the dot.
    const bool isHeld = touches().focusOf(event.id) == &dot;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setFocus(dot, event.id);
            // Measuring starts at the dot and not at the finger, so the first move that counts
            // also includes the offset at which the dot was grabbed.
            walk_.prevP = dot.position();
            dot.scissorVisible(true);
            dot.startDrag();
            break;
        case TouchPhase::Moved: {
            if (!isHeld) break;
            const Step step = follow(event.position, kStrayDistance);
            if (step == Step::Waiting) break;
            dot.switchLook(true, false);
            if (step == Step::Strayed) {
                dot.pauseCut();
                dot.scissorVisible(false);
                // With the focus gone, the rest of this drag is ignored until a new touch begins
                // on the dot and resets `prevP`.
                touches().releaseFocus(event.id);
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // A cancelled finger ends the drag as a lifted one does, so the dot and its sound come back to rest.
            if (!isHeld) break;
            dot.switchLook(true, false);
            dot.pauseCut();
            dot.scissorVisible(false);
            walk_.prevDelta = 0;
            touches().releaseFocus(event.id);
            break;
    }
    return true;
}

CutObject::Step CutObject::follow(Vec2 onScreen, double strayDistance) {
    const Scissor& dot = *tiedDragDot_;
    // Dropped moves leave `prevP` alone, so the first one that counts covers the whole way since
    // the touch began.
    if (walk_.startDelay > 0) {
        --walk_.startDelay;
        return Step::Waiting;
    }
    const Vec2 finger = contentToLocal(onScreen);
    const Vec2 from = walk_.prevP.value_or(dot.position());
    if (walk_.firstCut) {
        walk_.firstCut = false;
        // A first movement of more than 90 degrees away from point 1 turns the walk backward. The
        // index falls from 1 to 0, where the dot already stands, and `advance` steps on from there
        // to -1.
        if (angleBetween(walk_.outlinePoints.at(walk_.idx) - dot.position(), finger - from) > kRightAngle) {
            walk_.flag = -1;
            walk_.idx -= 1;
        }
    }
    // The finger's previous point is tested, not the new one: a sudden jump is still walked, and
    // the move after it is the one that can stray.
    if (distance(from, dot.position()) > strayDistance) {
        walk_.prevDelta = 0;
        return Step::Strayed;
    }
    advance(from, finger);
    walk_.prevP = finger;
    return Step::Walked;
}

void CutObject::advance(Vec2 from, Vec2 to) {
    Scissor& dot = *tiedDragDot_;
    // A dot within rounding of its target is on it, and a move that reaches it within rounding reaches it: left a
    // hair short, the dot would not count the point, and the angle to so near a target is no direction at all.
    const double tolerance = walk_.outlinePoints.tolerance();
    // Each turn either reaches a point, which takes at least one point off the walk, or ends the step.
    for (int turns = 0; turns <= walk_.outlinePoints.size() * 2 && !isFinished_; ++turns) {
        const Vec2 at = dot.position();
        const Vec2 target = walk_.outlinePoints.at(walk_.idx);
        const double away = distance(at, target);
        const double moved = distance(from, to);
        // Leaving here also keeps `moved` from being a zero divisor further down.
        if (moved == 0) {
            walk_.prevDelta = 0;
            return;
        }
        if (away <= tolerance) {
            // This snap uses up no movement and cuts no segment, so `count` stays as it is.
            dot.setPosition(target);
            // On its target, as when the walk has just turned backward: the same movement goes on to the next point.
            walk_.idx += walk_.flag;
            if (checkFinished()) return;
            continue;
        }
        const double theta = angleBetween(target - at, to - from);
        // Sideways or backward movement leaves the dot in place. Below 90 degrees the cosine is
        // above zero, which the division by it further down needs.
        if (theta >= kRightAngle) return;
        dot.cut();
        const double along = moved * std::cos(toRadians(theta));
        walk_.prevDelta = 0;
        const bool reaches = along >= away - tolerance;
        if (reaches) {
            walk_.prevDelta = std::max(0.0, along - away);
            ++walk_.count;
            dot.setPosition(target);
            piecesCut();
            walk_.idx += walk_.flag;
            if (checkFinished()) return;
        } else {
            dot.setPosition(at + (target - at) * (along / away));
            return;
        }
        // The overshoot is turned back into finger movement for the next point. Moving 10 at 60
        // degrees gives 5 along the segment; if the point was 3 away, 2 are left over, which is 4
        // of the movement, so its last 40 percent is tried again.
        const double rest = walk_.prevDelta / std::cos(toRadians(theta));
        from = to - (to - from) * (rest / moved);
    }
}

bool CutObject::checkFinished() {
    const int n = walk_.outlinePoints.size();
    // With 10 points, a forward walk ends when point 8 is reached and the index becomes 9; a
    // backward one ends when it becomes -9.
    if (walk_.idx != n - 1 && walk_.idx != 1 - n) return false;
    // The flag stops the loop in `advance` and shuts out later touches. Completion waits for the
    // timer, so the touch handler now running can still use the dot.
    isFinished_ = true;
    stopTouches();
    timerHelper.setTimeout(kFinishDelay, [this] { complete(); });
    return true;
}

void CutObject::stopTouches() {
    if (!tiedDragDot_) return;
    tiedDragDot_->stopReceiveTouchEvent = true;
    touches().releaseFocus(*tiedDragDot_);
}

void CutObject::piecesCut() {
    EdgeGroup& edges = *tiedEdge_;
    const int marks = edges.numMarks();
    // With 10 marks, the first segment cut is mark 0 going forward and mark 9 going backward.
    const int index = walk_.flag > 0 ? walk_.count - 1 : marks - walk_.count;
    if (index < 0 || index >= marks) return;
    EdgeMark& mark = edges.mark(index);
    if (!mark.tiedRect) return;
    Shape& strip = *mark.tiedRect;
    CutMaterial& material = sheet();
    strip.isVisible = true;
    strip.fillColor = kWhite;
    // The strip keeps its place on the screen, read in the sheet's frame.
    const Vec2 place = material.contentToLocal(mark.localToContent());
    strip.setPosition(place);
    strip.setRotation(mark.rotation() + rotation());
    // Emptying the handle means a strip is erased once; a second call for this mark returns early.
    mark.tiedRect = {};
    material.cut(strip);
}

CutImage& CutObject::createCutImage() {
    CutMaterial& material = sheet();
    auto& cutImage = stage().add<CutImage>();
    Picture& thumb = *tiedImage_;
    const Size part{info_.objInfo.width * host_.scaleRatio, info_.objInfo.height * host_.scaleRatio};
    const Size sheetSize = material.materialWH();

    // The sheet picture's rectangle under the piece, kept on the picture.
    const Vec2 center =
        material.contentToLocal(thumb.contentBounds().center()) + Vec2{sheetSize.width / 2, sheetSize.height / 2};
    const double width = std::min(part.width, sheetSize.width);
    const double height = std::min(part.height, sheetSize.height);
    // At the sheet's edge the frame is shifted, not shrunk: on a sheet 1000 wide, a part 200 wide
    // centred at 950 starts at 800 instead of 850. Rounding down cannot push it below 0 or past
    // the far edge.
    const double left = std::floor(std::clamp(center.x - width / 2, 0.0, sheetSize.width - width));
    const double top = std::floor(std::clamp(center.y - height / 2, 0.0, sheetSize.height - height));
    const Bounds frame{left, top, left + width, top + height};

    // The piece's pictures leave the sheet.
    for (Picture* picture : {tiedImage_.get(), static_cast<Picture*>(tiedOutLine_.get())}) {
        if (!picture) continue;
        picture->isVisible = true;
        carryOut(*picture, *this);
        material.cut(*picture);
    }
    // The pictures above were erased from the foreground canvas only; this one opens the
    // background as well.
    ListedImage& hd = Image().newImageRect(material, info_.imagePath);
    carryOut(hd, *this);
    material.backgroundCut(hd);

    TexturePiece& piece = cut_from_texture::create(cutImage, material.imagePath(), frame);
    piece.setSize(part);
    piece.setMask(listedMask(info_.maskPath));
    cutImage.maskPath_ = info_.maskPath;

    // The image lies on the stage and not in the piece, so it takes the piece's place, scale and
    // rotation as seen on the screen.
    cutImage.setPosition(localToContent());
    cutImage.setScale(getWorldScale(*this));
    cutImage.setRotation(getWorldRotation(*this));
    cutImage.name = info_.uniqueName;
    allCutImages_.emplace_back(cutImage);
    return cutImage;
}

void CutObject::complete() {
    // The image is made first because it needs the thumb and the sheet. The callback comes last
    // because the sheet's `onComplete` clears this piece, so no step that uses the piece may
    // follow it.
    CutImage& cutImage = createCutImage();
    if (tiedDragDot_) tiedDragDot_->clear();
    if (tiedEdge_) tiedEdge_->removeSelf();
    tiedOutLine_ = {};
    tiedEdge_ = {};
    tiedDragDot_ = {};
    if (info_.onComplete) info_.onComplete(*this, cutImage);
}

void CutObject::clear() {
    if (isRemoved()) return;
    timerHelper.cancelAll();
    for (const Handle<CutImage>& cutImage : allCutImages_) {
        // An image that has been moved to another parent is left alone.
        if (cutImage && cutImage->parent() == &stage()) cutImage->removeSelf();
    }
    if (!isFinished_ && tiedDragDot_) tiedDragDot_->clear();
    removeSelf();
}

}  // namespace tolvo::craft
