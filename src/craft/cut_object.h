#pragma once

#include <optional>
#include <string>
#include <vector>

#include "craft/craft_host.h"
#include "craft/craft_records.h"
#include "craft/outline.h"
#include "engine/display/picture.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::craft {

class CutMaterial;
class Scissor;

/// A cut-out piece as the screen gets it: the part's rectangle of the sheet picture, masked to the part's
/// shape, placed where the piece lay on the screen. It lies on the stage until someone moves it.
class CutImage : public Group {
public:
    /// The masked picture, at the group's origin.
    Picture& image() const;
    const std::string& maskPath() const { return maskPath_; }
    /// Another picture of the same rectangle with the same mask, in `parent`.
    Picture& clone(Group& parent) const;

private:
    friend class CutObject;
    std::string maskPath_;
};

/// Where the drag dot is on its walk along the path. Indices are those of `CutPath`.
struct DotWalk {
    CutPath outlinePoints;
    /// The point the dot heads for.
    int idx = 1;
    /// Segments cut so far.
    int count = 0;
    /// 1 forward, -1 backward.
    int flag = 1;
    /// The first move still picks the way round.
    bool firstCut = true;
    /// Moves of the piece's life still to be ignored; never restored.
    int startDelay = 5;
    /// What the last move carried past a point.
    double prevDelta = 0;
    /// The finger's previous point, in the piece's frame.
    std::optional<Vec2> prevP;
};

/// One part to cut out of a sheet: the piece group, with the part's thumb picture and outline picture (hidden
/// until it is cut), the edge group of its path and the drag dot. A subclass overrides the hooks; `build` runs
/// them once the piece is in the tree.
class CutObject : public Group {
public:
    static constexpr double kStrayDistance = 125;
    /// From the end test to the cut image.
    static constexpr double kFinishDelay = 100;

    CutObject(CraftHost& host, CutObjectInfo info);

    template <std::derived_from<CutObject> T = CutObject>
    static CutObjectClass classOf() {
        return [](Group& parent, CraftHost& host, CutObjectInfo info) -> CutObject& {
            T& piece = parent.add<T>(host, std::move(info));
            static_cast<CutObject&>(piece).build();
            return piece;
        };
    }

    /// Runs once, as the object is made, after it is in the tree.
    /// Makes the parts; a subclass calls this first and then changes what it made.
    virtual void build();

    /// Shows the drag dot and starts it.
    virtual void startToCut();
    /// The end test, after each point reached: true when the piece is cut, which also ends the touches and, 100 ms
    /// later, makes the cut image and hands it on.
    virtual bool checkFinished();
    /// After each segment cut: erases it from the sheet.
    virtual void piecesCut();
    /// Makes the cut image on the stage and erases the piece from the sheet.
    virtual CutImage& createCutImage();
    /// Drops a pending completion, removes the cut images still on the stage and the piece. Harmless twice.
    void clear();

    const CutObjectInfo& info() const { return info_; }
    const std::string& imageName() const { return info_.imageName; }
    /// The full-size picture.
    const std::string& imagePath() const { return info_.imagePath; }
    const PartLayout& tiedInfo() const { return info_.objInfo; }
    /// Null once the piece is cut.
    Picture* tiedImage() const { return tiedImage_.get(); }
    Picture* tiedOutLine() const { return tiedOutLine_.get(); }
    EdgeGroup* tiedEdge() const { return tiedEdge_.get(); }
    Scissor* tiedDragDot() const { return tiedDragDot_.get(); }
    DotWalk& walk() { return walk_; }
    const DotWalk& walk() const { return walk_; }
    /// The sheet the piece lies on.
    CutMaterial& sheet() const;
    const std::vector<Handle<CutImage>>& allCutImages() const { return allCutImages_; }
    bool isFinished() const { return isFinished_; }

    Handle<CutObject> nextCutObject;

protected:
    /// The drag dot's touches; called once by `build`.
    virtual void addTouchReceiver();
    /// Advances the dot towards its target by the finger's move from `from` to `to`, past several points if the
    /// move is long enough. In the piece's frame.
    void advance(Vec2 from, Vec2 to);

    enum class Step { Waiting, Walked, Strayed };
    /// One move of the finger that leads the dot, at a point of the screen: the first moves of the piece's life wait,
    /// the first that counts picks the way round when that is free, and a finger farther than `strayDistance` from
    /// the dot walks nothing.
    Step follow(Vec2 onScreen, double strayDistance);
    /// Ends the piece at once: the cut image is made and handed on.
    void complete();
    /// Stops the dot's touches.
    void stopTouches();
    /// Counts an image made by a subclass among the piece's cut images, which go with the piece.
    void keepCutImage(CutImage& image) { allCutImages_.emplace_back(image); }

    CraftHost& host_;
    CutObjectInfo info_;
    TimerManager timerHelper{*this};
    DotWalk walk_;

private:
    bool onDotTouch(const TouchEvent& event);

    Handle<Picture> tiedImage_;
    Handle<Picture> tiedOutLine_;
    Handle<EdgeGroup> tiedEdge_;
    Handle<Scissor> tiedDragDot_;
    std::vector<Handle<CutImage>> allCutImages_;
    bool isFinished_ = false;
};

}  // namespace tolvo::craft
