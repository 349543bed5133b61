#include "engine/render/texture_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/changes.h"

namespace tolvo {

/// One OpenGL texture.
struct TexturePage {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    /// What its pictures take.
    std::size_t bytes = 0;
    /// Only a page of the atlas has one.
    std::optional<ShelfPacker> packer;
    /// The texels that passes have drawn into since it was last cleared to transparency, outside which it is
    /// transparent; unknown for a page of pictures.
    std::optional<Bounds> drawnSinceCleared;
};

namespace {

/// All of a page, in its texels.
Bounds texelsOf(const TexturePage& page) {
    return {0, 0, static_cast<double>(page.width), static_cast<double>(page.height)};
}

constexpr int kAtlasSide = 2048;
constexpr int kMaxSideInAtlas = kAtlasSide / 2;
constexpr int kMaxPixelsInAtlas = 400 * 400;
constexpr int kMaxPixelsOfSmallPicture = 128 * 128;
constexpr std::size_t kCrowdedPageBytes = sizeof(Pixel) * kAtlasSide * kAtlasSide / 2;
constexpr int kMaxBlankSide = 8192;
/// Fewer are unpacked in about the time that it takes to start one.
constexpr double kPixelsWorthAThread = 100'000;
constexpr std::size_t kMaxThreads = 4;
constexpr Pixel kWhitePixel{255, 255, 255, 255};

std::size_t bytesOf(const PixelRect& room) {
    return sizeof(Pixel) * room.width * room.height;
}

/// The box around the pixels that are not transparent.
Bounds inkOf(const Bitmap& bitmap) {
    Bounds ink = Bounds::none();
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        while (left < right && bitmap.at(left, y).a == 0) ++left;
        while (left < right && bitmap.at(right - 1, y).a == 0) --right;
        if (left < right) ink.include(Bounds{1.0 * left, 1.0 * y, 1.0 * right, y + 1.0});
    }
    return ink;
}

/// A round picture that only touches its edges has none to speak of.
bool hasHardEdges(const Bitmap& bitmap) {
    constexpr int kMostlyOpaque = 192;
    int count = 0;
    const auto note = [&](int x, int y) { count += bitmap.at(x, y).a >= kMostlyOpaque ? 1 : 0; };
    for (int x = 0; x < bitmap.width; ++x) {
        note(x, 0);
        note(x, bitmap.height - 1);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        note(0, y);
        note(bitmap.width - 1, y);
    }
    return count > (bitmap.width + bitmap.height) / 4;
}

enum class CellKind : std::uint8_t { Transparent, Mixed, Opaque };

/// Each cell's kind, row by row, from its texels and the ring of texels around it, which filtering mixes in at its
/// border. Beyond the edges, filtering repeats the outermost texels, which the ring holds already.
std::vector<CellKind> kindsOfCells(const Bitmap& bitmap, int columns, int rows) {
    constexpr int side = TextureStore::kCellSide;
    std::vector<CellKind> kinds(static_cast<std::size_t>(columns) * rows);
    std::vector<char> hasInk(columns);
    std::vector<char> hasClear(columns);
    for (int row = 0; row < rows; ++row) {
        std::ranges::fill(hasInk, 0);
        std::ranges::fill(hasClear, 0);
        const int top = std::max(0, row * side - 1);
        const int bottom = std::min(bitmap.height, (row + 1) * side + 1);
        for (int y = top; y < bottom; ++y) {
            const Pixel* line = &bitmap.at(0, y);
            for (int column = 0; column < columns; ++column) {
                const int end = std::min(bitmap.width, (column + 1) * side + 1);
                // A transparent texel with colour would still add light.
                for (int x = std::max(0, column * side - 1); x < end; ++x) {
                    hasInk[column] |= static_cast<char>(line[x] != Pixel{});
                    hasClear[column] |= static_cast<char>(line[x].a != kWhitePixel.a);
                }
            }
        }
        for (int column = 0; column < columns; ++column) {
            kinds[static_cast<std::size_t>(row) * columns + column] = !hasInk[column]     ? CellKind::Transparent
                                                                      : !hasClear[column] ? CellKind::Opaque
                                                                                          : CellKind::Mixed;
        }
    }
    return kinds;
}

/// The cells that `isWanted` takes, joined into rectangles of cells: runs along each row, and a run grown down while
/// the next row has one just as wide.
template <typename IsWanted>
std::vector<PixelRect> joinCells(const std::vector<CellKind>& kinds, int columns, int rows, IsWanted isWanted) {
    std::vector<PixelRect> joined;
    // Those that reach down to the row being looked at.
    std::vector<std::size_t> open;
    std::vector<std::size_t> stillOpen;
    for (int row = 0; row < rows; ++row) {
        stillOpen.clear();
        const auto kindAt = [&](int column) { return kinds[static_cast<std::size_t>(row) * columns + column]; };
        for (int column = 0; column < columns;) {
            if (!isWanted(kindAt(column))) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && isWanted(kindAt(column))) ++column;
            const auto above = std::ranges::find_if(
                open, [&](std::size_t i) { return joined[i].x == first && joined[i].width == column - first; });
            if (above != open.end()) {
                ++joined[*above].height;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(joined.size());
                joined.push_back({first, row, column - first, 1});
            }
        }
        std::swap(open, stillOpen);
    }
    return joined;
}

/// The cells of a picture that is neither opaque nor wholly transparent, or none if it is too small to be worth them.
std::shared_ptr<const PictureCells> cellsOf(const Bitmap& bitmap, const Bounds& picture, const Bounds& ink,
                                            int leastPixels) {
    if (bitmap.width * bitmap.height < leastPixels || ink.isNone()) return nullptr;
    constexpr int side = TextureStore::kCellSide;
    const int columns = (bitmap.width + side - 1) / side;
    const int rows = (bitmap.height + side - 1) / side;
    const std::vector<CellKind> kinds = kindsOfCells(bitmap, columns, rows);
    // Mixed cells all over save nothing, and opaque ones are drawn so already.
    const auto has = [&](CellKind kind) { return std::ranges::find(kinds, kind) != kinds.end(); };
    if (!has(CellKind::Transparent) && !has(CellKind::Opaque)) return nullptr;
    if (!has(CellKind::Transparent) && !has(CellKind::Mixed)) return nullptr;

    auto cells = std::make_shared<PictureCells>();
    const auto shares = [&](const std::vector<PixelRect>& rects) {
        std::vector<Bounds> parts;
        for (const PixelRect& rect : rects) {
            const auto at = [](int cells) { return 1.0 * side * cells; };
            const Bounds texels =
                Bounds{at(rect.x), at(rect.y), at(rect.x + rect.width), at(rect.y + rect.height)}.within(ink);
            if (texels.hasArea()) parts.push_back(picture.shareOf(texels));
        }
        return parts;
    };
    cells->inked = shares(joinCells(kinds, columns, rows, [](CellKind kind) { return kind != CellKind::Transparent; }));
    cells->mixed = shares(joinCells(kinds, columns, rows, [](CellKind kind) { return kind == CellKind::Mixed; }));
    cells->opaque = shares(joinCells(kinds, columns, rows, [](CellKind kind) { return kind == CellKind::Opaque; }));
    return cells;
}

TextureView survey(const Bitmap& bitmap, const Bounds& picture, int leastPixelsInCells) {
    // Filtering spreads the ink by up to a texel. Only a picture with a margin may be drawn beyond its box.
    const Bounds whole{0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height};
    const Bounds ink = inkOf(bitmap).grown(1).within(picture.xMin > 0 ? whole : picture);
    return {.inked = ink.isNone() ? Bounds{} : picture.shareOf(ink),
            .isOpaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == kWhitePixel.a; }),
            .hasHardEdges = hasHardEdges(bitmap),
            .cells = cellsOf(bitmap, picture, ink, leastPixelsInCells)};
}

/// `view`, for a picture whose pixels start at `corner` of a texture.
TextureView placed(TextureView view, GLuint id, int width, int height, Vec2 corner, const Bounds& picture) {
    view.id = id;
    view.width = width;
    view.height = height;
    view.region = Bounds{-corner.x, -corner.y, width - corner.x, height - corner.y}.shareOf(picture);
    return view;
}

}  // namespace

StoredPicture::StoredPicture(std::shared_ptr<TexturePage> page, PixelRect room, const TextureView& view)
    : page_(std::move(page)), room_(room), view_(view) {
    page_->bytes += bytesOf(room_);
}

StoredPicture::~StoredPicture() {
    page_->bytes -= bytesOf(room_);
    if (page_->packer) page_->packer->giveBack(room_);
}

TextureStore::TextureStore() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    white_ = addAlone({1, 1, kWhitePixel}, {.isOpaque = true}, {0, 0, 1, 1});
}

ReadyPicture TextureStore::Readier::operator()(Bitmap bitmap, const Bounds& picture) const {
    const int longerSide = std::max(bitmap.width, bitmap.height);
    if (longerSide > maxSide_) return (*this)(bitmap.halved(), Matrix::placing({}, 0, {0.5, 0.5}).apply(picture));

    TextureView view = survey(bitmap, picture, leastPixelsInCells_);
    view.isInAtlas = longerSide <= kMaxSideInAtlas && bitmap.width * bitmap.height <= kMaxPixelsInAtlas;
    // The border keeps filtering from reaching the neighbours.
    if (view.isInAtlas) bitmap = bitmap.bordered();
    return {std::move(bitmap), picture, view};
}

std::unique_ptr<StoredPicture> TextureStore::add(ReadyPicture ready) {
    if (!ready.view.isInAtlas) return addAlone(ready.pixels, ready.view, ready.picture);

    const auto [page, room] = findRoomInAtlas(ready.pixels.width, ready.pixels.height);
    upload(*page, room, ready.pixels);
    return std::make_unique<StoredPicture>(
        page, room, placed(ready.view, page->id, kAtlasSide, kAtlasSide, {room.x + 1.0, room.y + 1.0}, ready.picture));
}

std::unique_ptr<StoredPicture> TextureStore::addBlank(Size pixels) {
    const double limit = std::min(maxSide_, kMaxBlankSide);
    const double shrink = limit / std::max({limit, pixels.width, pixels.height});
    const auto side = [&](double wanted) { return static_cast<int>(std::max(1.0, std::round(wanted * shrink))); };
    const Bitmap blank(side(pixels.width), side(pixels.height));
    std::unique_ptr<StoredPicture> made = addAlone(blank, {}, {0, 0, 1.0 * blank.width, 1.0 * blank.height});
    pages_.back()->drawnSinceCleared = Bounds::none();
    return made;
}

void TextureStore::defer(Size picture, Job job) {
    deferred_.pixels += picture.width * picture.height;
    deferred_.jobs.push_back(std::move(job));
}

bool TextureStore::runDeferred() {
    std::erase_if(helpers_, [](const std::future<void>& helper) {
        return helper.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const bool hasJobs = !deferred_.jobs.empty();
    if (hasJobs) start(std::exchange(deferred_, {}), true);
    if (!beside_.jobs.empty()) start(std::exchange(beside_, {}), false);
    return hasJobs;
}

void TextureStore::runBeside(Size picture, Job job) {
    beside_.pixels += picture.width * picture.height;
    beside_.jobs.push_back(std::move(job));
}

void TextureStore::start(Batch batch, bool mustWait) {
    struct Shared {
        std::vector<Job> jobs;
        std::atomic<std::size_t> next = 0;
    };
    const auto shared = std::make_shared<Shared>();
    shared->jobs = std::move(batch.jobs);
    const auto work = [shared] {
        for (std::size_t i = shared->next++; i < shared->jobs.size(); i = shared->next++) shared->jobs[i]();
    };

    const auto worthwhile = static_cast<std::size_t>(batch.pixels / kPixelsWorthAThread);
    const std::size_t threads = std::max<std::size_t>(
        mustWait ? 0 : 1,
        std::min({shared->jobs.size(), worthwhile, kMaxThreads, std::size_t{std::thread::hardware_concurrency()}}));
    std::vector<std::future<void>> started;
    while (started.size() + (mustWait ? 1 : 0) < threads) started.push_back(std::async(std::launch::async, work));
    if (!mustWait) {
        std::ranges::move(started, std::back_inserter(helpers_));
        return;
    }
    work();
    for (auto& helper : started) helper.get();
}

void TextureStore::collect() {
    std::erase_if(pages_, [](const std::shared_ptr<TexturePage>& page) {
        const bool isDone = page->bytes == 0 && !page->packer;
        if (isDone) glDeleteTextures(1, &page->id);
        return isDone;
    });
}

std::size_t TextureStore::bytes() const {
    std::size_t sum = 0;
    for (const auto& page : pages_) sum += page->id == white().id ? 0 : page->bytes;
    return sum;
}

std::shared_ptr<TexturePage> TextureStore::newPage(int width, int height) {
    auto page = std::make_shared<TexturePage>();
    page->width = width;
    page->height = height;
    glGenTextures(1, &page->id);
    glBindTexture(GL_TEXTURE_2D, page->id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return pages_.emplace_back(std::move(page));
}

void TextureStore::notePass(unsigned id, const Bounds& drawn, std::optional<Color> background) {
    TexturePage* page = pageOf(id);
    if (!page) return;
    const Bounds whole = texelsOf(*page);
    std::optional<Bounds>& inked = page->drawnSinceCleared;
    Bounds changed = drawn;
    if (background && background->a == 0) {
        // Outside what was drawn before and what is drawn now, the texture stays transparent.
        changed.include(inked.value_or(whole));
        inked = drawn;
    } else if (background) {
        changed = whole;
        inked.reset();
    } else if (inked) {
        inked->include(drawn);
    }
    // Filtering mixes in a texel beyond what changed.
    noteWritten(*page, changed.grown(1));
}

Bounds TextureStore::inkedPart(unsigned id) const {
    const TexturePage* page = pageOf(id);
    if (!page || !page->drawnSinceCleared) return kEverywhere;
    const Bounds& inked = *page->drawnSinceCleared;
    if (inked.isNone()) return inked;
    return texelsOf(*page).shareOf(inked.grown(1));
}

TexturePage* TextureStore::pageOf(unsigned id) const {
    const auto found = std::ranges::find(pages_, id, &TexturePage::id);
    return found == pages_.end() ? nullptr : found->get();
}

void TextureStore::noteWritten(const TexturePage& page, const Bounds& texels) {
    const Bounds whole = texelsOf(page);
    const Bounds texelsRead = texels.within(whole);
    if (texelsRead.isNone()) return;
    const Bounds share = whole.shareOf(texelsRead);
    for (auto& [written, part] : written_) {
        if (written == page.id) {
            part.include(share);
            return;
        }
    }
    written_.emplace_back(page.id, share);
}

Bounds TextureStore::writtenPart(unsigned id) const {
    for (const auto& [texture, part] : written_) {
        if (texture == id) return part;
    }
    return Bounds::none();
}

std::pair<std::shared_ptr<TexturePage>, PixelRect> TextureStore::findRoomInAtlas(int width, int height) {
    // Small pictures are the many, and each change of page is a draw call. So the first page keeps room for them.
    bool mustLeaveRoom = width * height > kMaxPixelsOfSmallPicture;
    for (const auto& page : pages_) {
        if (!page->packer) continue;
        if (std::exchange(mustLeaveRoom, false) && page->bytes > kCrowdedPageBytes) continue;
        if (const auto room = page->packer->take(width, height)) return {page, *room};
    }
    const auto page = newPage(kAtlasSide, kAtlasSide);
    upload(*page, page->packer.emplace(kAtlasSide).take(1, 1).value(), {1, 1, kWhitePixel});
    return {page, page->packer->take(width, height).value()};
}

// A picture's room in the atlas holds its border too, so filtering within the picture reads nothing beyond it.
void TextureStore::upload(const TexturePage& page, const PixelRect& room, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, page.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, room.x, room.y, room.width, room.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const auto at = [](int pixels) { return static_cast<double>(pixels); };
    noteWritten(page, {at(room.x), at(room.y), at(room.x + room.width), at(room.y + room.height)});
}

std::unique_ptr<StoredPicture> TextureStore::addAlone(const Bitmap& bitmap, TextureView view, const Bounds& picture) {
    const auto page = newPage(bitmap.width, bitmap.height);
    const PixelRect room{0, 0, bitmap.width, bitmap.height};
    upload(*page, room, bitmap);
    return std::make_unique<StoredPicture>(page, room, placed(view, page->id, room.width, room.height, {}, picture));
}

}  // namespace tolvo
