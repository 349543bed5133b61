#include "craft/save.h"

#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "car/document/saved_cars.h"
#include "craft/fit_together.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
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
    PaintedWriter(SaveHost host, FitSkeleton& figure) : host_(std::move(host)), figure_(figure) {
        for (FitPart* part : figure.parts()) {
            if (!figure.setting().equalTo(part->name, "draw", "1") || !part->tiedCanvasGroup) continue;
            parts_.push_back({.name = part->name, .layers = part->tiedCanvasGroup});
        }
        scale_ = figure.xScale();
    }

    /// Puts the figure on its paper, at a third of its size, just below the topmost object of the view.
    void compose() {
        FitSkeleton& figure = *figure_;
        formerParent_ = figure.parent();
        formerPosition_ = figure.position();
        formerRotation_ = figure.rotation();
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
        FitSkeleton& figure = *figure_;
        if (Group* parent = formerParent_.get()) parent->insert(figure);
        figure.setPosition(formerPosition_);
        figure.setRotation(formerRotation_);
        figure.setScale(1);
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
    Handle<Group> formerParent_;
    Vec2 formerPosition_;
    double formerRotation_ = 0;
    Handle<Group> composition_;
    std::string thumb_;
};

}  // namespace

std::string paintedFolderName(const std::string& courseType, const std::string& roleName, long long seconds) {
    return fmt::format("data/{}_{}_{}", courseType, shortRole(roleName), seconds);
}

void saveToFile(SaveHost host, FitSkeleton& figure, std::function<void(std::optional<std::string>)> saved) {
    TimerManager& timers = host.timers;
    auto& writer = figure.attach<PaintedWriter>(std::move(host), figure);
    const auto step = [&timers, &writer](double at, Callback callback) {
        timers.setTimeout(writer, at, std::move(callback));
    };
    double at = kComposeMs;
    step(at, [&writer] { writer.compose(); });
    step(at += kThumbMs, [&writer] { writer.takeThumb(); });
    step(at += kLayersMs, [&writer] { writer.takeLayers(); });
    step(at += kListMs, [&writer, &figure, saved = std::move(saved)] {
        const std::optional<std::string> path = writer.store();
        figure.detach(writer);
        if (saved) saved(path);
    });
}

}  // namespace tolvo::craft
