#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/shelf_packer.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

/// A large picture surveyed in square cells of texels, each transparent, opaque or mixed, as bilinear filtering sees
/// it: a cell counts the texels next to it that filtering mixes in at its border. The cells worth drawing are joined
/// into rectangles, from 0 to 1 across the picture and within its inked part: along each row, then down where rows of
/// them line up.
struct PictureCells {
    /// Every cell that is not transparent.
    std::vector<Bounds> inked;
    /// The same, apart: those that are mixed, and those whose every texel, and every one filtering reads, is opaque.
    std::vector<Bounds> mixed;
    std::vector<Bounds> opaque;
};

/// Where a picture lies on the graphics card, and what the renderer can save on it.
struct TextureView {
    /// OpenGL's name for the texture that holds it, and that texture's size.
    unsigned id = 0;
    int width = 0;
    int height = 0;
    /// The picture, in that texture's coordinates.
    Bounds region{0, 0, 1, 1};
    /// The part that is not transparent, from 0 to 1 across the picture. A text's may reach beyond.
    Bounds inked{0, 0, 1, 1};
    /// The texture is a page of the atlas, whose texel at (0, 0) is white.
    bool isInAtlas = false;
    bool isOpaque = false;
    /// It runs right up to its edges, which would look jagged when turned.
    bool hasHardEdges = true;
    /// Only a large picture that is neither opaque nor wholly transparent has them.
    std::shared_ptr<const PictureCells> cells;
};

/// Pixels made ready for the store: what storing a picture does before it touches the graphics card.
struct ReadyPicture {
    /// With a border of their outermost pixels repeated, for the atlas.
    Bitmap pixels;
    /// The part of them, in pixels, that counts as 0 to 1.
    Bounds picture;
    /// What the pixels hold; the rest is filled in once the picture has its room.
    TextureView view;
};

struct TexturePage;

/// A picture's room on the graphics card. It may outlast the store.
class StoredPicture {
public:
    StoredPicture(std::shared_ptr<TexturePage> page, PixelRect room, const TextureView& view);
    StoredPicture(const StoredPicture&) = delete;
    StoredPicture& operator=(const StoredPicture&) = delete;
    ~StoredPicture();

    const TextureView& view() const { return view_; }

private:
    std::shared_ptr<TexturePage> page_;
    PixelRect room_;
    TextureView view_;
};

/// The graphics card's textures. Small pictures share the pages of an atlas, so that they share draw calls too.
class TextureStore {
public:
    TextureStore();

    /// Makes pixels ready for a store on any thread, and may outlast it.
    class Readier {
    public:
        Readier(int maxSide, int leastPixelsInCells) : maxSide_(maxSide), leastPixelsInCells_(leastPixelsInCells) {}

        /// Finds the transparent margins and, in a large picture, the cells; borders the pixels if they go to the
        /// atlas.
        ReadyPicture operator()(Bitmap bitmap, const Bounds& picture) const;

    private:
        int maxSide_;
        int leastPixelsInCells_;
    };

    Readier readier() const { return Readier(maxSide_, leastPixelsInCells_); }

    /// The side of a picture's cells, in texels.
    static constexpr int kCellSide = 32;
    /// Pictures of at least this many pixels are surveyed in cells, from those made ready after the call on. Without
    /// cells, a picture is drawn as one quad: what the cells must change nothing of.
    void surveyCellsFrom(int pixels) { leastPixelsInCells_ = pixels; }

    /// Stores premultiplied pixels. `picture` is the part of them, in pixels, that counts as 0 to 1.
    std::unique_ptr<StoredPicture> add(Bitmap bitmap, const Bounds& picture) {
        return add(readier()(std::move(bitmap), picture));
    }
    /// Stores what was made ready, which leaves only the copy to the graphics card.
    std::unique_ptr<StoredPicture> add(ReadyPicture ready);
    /// A transparent texture to draw into, of about `pixels` as far as the card allows.
    std::unique_ptr<StoredPicture> addBlank(Size pixels);

    /// One white texel, in a texture of its own.
    const TextureView& white() const { return white_->view(); }

    /// Work for any thread.
    using Job = std::function<void()>;
    /// `picture` is the size of what it unpacks.
    void defer(Size picture, Job job);
    /// Runs the deferred jobs side by side and waits for them. False when there were none.
    bool runDeferred();
    /// Work that no frame waits for. It starts once the frame's deferred jobs are done, and runs beside the frames
    /// that follow.
    void runBeside(Size picture, Job job);

    /// Notes a pass into a texture that drew within `drawn`, its texels, over what was there or after clearing to
    /// `background`: what changed is what it drew and, after a clear to transparency, what was drawn since the last.
    void notePass(unsigned id, const Bounds& drawn, std::optional<Color> background);
    /// The part of a texture, from 0 to 1 across it, outside which it is known to be transparent: what passes have
    /// drawn into one made blank. `kEverywhere` for a texture of pictures.
    Bounds inkedPart(unsigned id) const;
    /// What has changed of a texture since `forgetWritten`, from 0 to 1 across it; none if nothing.
    Bounds writtenPart(unsigned id) const;
    bool wasAnyWritten() const { return !written_.empty(); }
    void forgetWritten() { written_.clear(); }

    /// Deletes the textures that hold no picture any more, but keeps the atlas's pages: they are slow to make.
    void collect();
    std::size_t bytes() const;

private:
    /// Jobs, and the pixels that they unpack.
    struct Batch {
        std::vector<Job> jobs;
        double pixels = 0;
    };

    std::shared_ptr<TexturePage> newPage(int width, int height);
    TexturePage* pageOf(unsigned id) const;
    /// Notes that some texels of the page have changed, so that what shows them is drawn again.
    void noteWritten(const TexturePage& page, const Bounds& texels);
    std::pair<std::shared_ptr<TexturePage>, PixelRect> findRoomInAtlas(int width, int height);
    std::unique_ptr<StoredPicture> addAlone(const Bitmap& bitmap, TextureView view, const Bounds& picture);
    void upload(const TexturePage& page, const PixelRect& room, const Bitmap& bitmap);
    /// Starts the batch on threads of its own, with the calling one among them if it waits.
    void start(Batch batch, bool mustWait);

    std::vector<std::shared_ptr<TexturePage>> pages_;
    std::unique_ptr<StoredPicture> white_;
    Batch deferred_;
    Batch beside_;
    std::vector<std::pair<unsigned, Bounds>> written_;
    int maxSide_ = 0;
    int leastPixelsInCells_ = 40'000;
    /// The threads that are still unpacking beside the frames. Last, so that they are waited for first.
    std::vector<std::future<void>> helpers_;
};

}  // namespace tolvo
