#include "craft/save.h"

#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "car/document/saved_cars.h"
#include "craft/fit_together.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::craft {
namespace {

/// Each picture is shown in its final place for a frame or more before it is taken.
constexpr double kComposeMs = 100;
constexpr double kThumbMs = 150;
constexpr double kLayersMs = 150;
constexpr double kListMs = 50;
/// The figure on its paper, as a share of its own size.
constexpr double kThumbScale = 0.3;
/// The figure stands a little left of the paper's centre.
constexpr double kThumbShift = -50;

const std::string kPaper = image("/scene/draw/basePaper.png");

std::string shortRole(const std::string& roleName) {
    const std::size_t slash = roleName.rfind('/');
    return slash == std::string::npos ? roleName : roleName.substr(slash + 1);
}

struct PaintedPart {
    std::string name;
    Handle<Group> layers;
    std::string picture;
    std::string paint;
};

/// One save under way. What it takes is kept in memory until its last step, so a save that is cut short leaves
/// nothing on disk.
class PaintedWriter : public Owner {
public:
    using Saved = std::function<void(std::optional<std::string>)>;

    PaintedWriter(SaveHost host, FitSkeleton& figure) : host_(std::move(host)), figure_(figure) {
        for (FitPart* part : figure.parts()) {
            if (!figure.setting().equalTo(part->name, "draw", "1") || !part->tiedCanvasGroup) continue;
            parts_.push_back({.name = part->name, .layers = part->tiedCanvasGroup});
        }
        scale_ = figure.xScale();
    }

    /// Runs the steps on the host's timers; the last one stores the folder, calls `saved` and starts the saves that
    /// waited for this one.
    void start(Saved saved) {
        const auto step = [this](double at, Callback callback) {
            last_ = host_.timers.setTimeout(*this, at, std::move(callback));
        };
        double at = kComposeMs;
        step(at, [this] { compose(); });
        step(at += kThumbMs, [this] { takeThumb(); });
        step(at += kLayersMs, [this] { takeLayers(); });
        step(at += kListMs, [this, saved = std::move(saved)] {
            const std::optional<std::string> path = store();
            // Letting the writer go may let go of this very callback too, so what comes after is held here.
            const std::vector<Callback> waiting = std::move(waiting_);
            const Saved told = saved;
            if (FitSkeleton* figure = figure_.get()) figure->detach(*this);
            if (told) told(path);
            for (const Callback& next : waiting) next();
        });
    }

    /// Whether steps of it are still to come.
    bool isUnderWay() const { return last_.isActive(); }
    /// Runs once this save is over; not at all when its steps are stopped.
    void thenRun(Callback next) { waiting_.push_back(std::move(next)); }

    /// Puts the figure on its paper, at a third of its size, just below the topmost object of the view, until the
    /// thumbnail is taken or the steps are stopped.
    void compose() {
        FitSkeleton& figure = *figure_;
        found_ = Standing::of(figure);
        // Stopping the host's timers tells nobody, so the paper looks each frame for the steps still to come.
        composed_ = gameClock().enterFrame.listen(*this, [this] {
            if (!isUnderWay()) giveBack();
        });
        Group& view = host_.view;
        Group& composition = display::newGroup(view);
        composition.toBack();
        view.insert(std::max(0, view.numChildren() - 1), composition);
        composition_ = composition;
        Image().newImageRect(composition, kPaper);
        composition.insert(figure);
        figure.setPosition({});
        figure.setScale(1);
        figure.setRotation(0);
        const Vec2 centre = composition.contentToLocal(figure.contentBounds().center());
        figure.translate(Vec2{kThumbShift, 0} - centre);
        figure.scale(scale_);
        composition.setPosition({screen().CX, screen().CY});
        composition.setScale(kThumbScale / scale_);
    }

    /// Takes the thumbnail and puts the figure back where it was.
    void takeThumb() {
        thumb_ = encodePng(display::capturePixels(*composition_));
        giveBack();
    }

    /// Puts the figure back as it was found, among its siblings too, and takes the paper away. Without a parent to
    /// go back to, the figure goes with the paper.
    void giveBack() {
        if (!composed_.isConnected()) return;
        composed_.disconnect();
        FitSkeleton* figure = figure_.get();
        if (Group* parent = found_.parent.get(); figure && parent) {
            const DisplayObject* above = found_.above.get();
            const std::optional<int> place =
                above && above->parent() == parent ? parent->indexOf(*above) : std::nullopt;
            parent->insert(place.value_or(found_.index), *figure);
            figure->setPosition(found_.position);
            figure->setRotation(found_.rotation);
            figure->setScale(found_.scales);
        }
        removeObject(composition_);
    }

    /// Takes each painted part's picture and paint, each alone and blended plainly.
    void takeLayers() {
        for (PaintedPart& part : parts_) {
            Group* layers = part.layers.get();
            if (!layers || layers->numChildren() < 2) continue;
            part.picture = takeAlone(layers->child(0));
            part.paint = takeAlone(layers->child(1));
        }
    }

    /// Writes the folder and lists it; its path, or nothing after a failure.
    std::optional<std::string> store() const {
        auto seconds = static_cast<long long>(std::time(nullptr));
        const std::string role = figure_ ? figure_->roleName : "";
        std::string name = paintedFolderName(host_.courseType, role, seconds);
        while (files().exists(FilePath{name, BaseDir::Documents})) {
            name = paintedFolderName(host_.courseType, role, ++seconds);
        }
        const FilePath folder{name, BaseDir::Documents};
        Status status = writeFolder(folder);
        if (!status) reportStorageFailure(status);
        if (status) status = car::SavedCars().addPaintedFigure(name);
        if (status) return name;
        std::ignore = files().removeTree(folder);
        return std::nullopt;
    }

private:
    /// Where the figure stood: its parent, its place among its siblings, and its own place, turn and scale.
    struct Standing {
        Handle<Group> parent;
        int index = 0;
        Handle<DisplayObject> above;
        Vec2 position;
        double rotation = 0;
        Vec2 scales{1, 1};

        static Standing of(const DisplayObject& object) {
            Standing standing{.position = object.position(), .rotation = object.rotation(), .scales = object.scales()};
            if (Group* parent = object.parent()) {
                standing.parent = *parent;
                standing.index = parent->indexOf(object).value_or(parent->numChildren());
                if (standing.index + 1 < parent->numChildren()) standing.above = parent->child(standing.index + 1);
            }
            return standing;
        }
    };

    static std::string takeAlone(DisplayObject& layer) {
        const BlendMode blend = layer.blendMode;
        layer.blendMode = kBlendNormal;
        std::string picture = encodePng(display::capturePixels(layer));
        layer.blendMode = blend;
        return picture;
    }

    Status writeFolder(const FilePath& folder) const {
        Status status = files().makeFolders(folder);
        if (status) status = files().write(folder / "thumb.png", thumb_);
        for (const PaintedPart& part : parts_) {
            if (status && !part.picture.empty()) status = files().write(folder / (part.name + "_1.png"), part.picture);
            if (status && !part.paint.empty()) status = files().write(folder / (part.name + "_2.png"), part.paint);
        }
        return status;
    }

    SaveHost host_;
    Handle<FitSkeleton> figure_;
    std::vector<PaintedPart> parts_;
    double scale_ = 1;
    Standing found_;
    Connection composed_;
    Handle<Group> composition_;
    std::string thumb_;
    Timer last_;
    std::vector<Callback> waiting_;
};

}  // namespace

std::string paintedFolderName(const std::string& courseType, const std::string& roleName, long long seconds) {
    return fmt::format("data/{}_{}_{}", courseType, shortRole(roleName), seconds);
}

void saveToFile(SaveHost host, FitSkeleton& figure, std::function<void(std::optional<std::string>)> saved) {
    // A save takes the figure away from its place for a while; one that is asked for meanwhile waits for it to come
    // back, so that each takes the figure from its own place. A save stopped before its end holds nothing up.
    while (PaintedWriter* stopped = figure.attached<PaintedWriter>()) {
        if (stopped->isUnderWay()) break;
        // Stopped in this very frame, it may not have given the figure back yet.
        stopped->giveBack();
        figure.detach(*stopped);
    }
    if (PaintedWriter* running = figure.attached<PaintedWriter>()) {
        running->thenRun([host = std::move(host), figure = Handle<FitSkeleton>(figure), saved = std::move(saved)] {
            if (figure) saveToFile(host, *figure, saved);
        });
        return;
    }
    figure.attach<PaintedWriter>(std::move(host), figure).start(std::move(saved));
}

}  // namespace tolvo::craft
