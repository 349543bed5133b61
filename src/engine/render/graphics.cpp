/*
 * Starts the window and renderer on first need and shows the stage through them, fitted to the
 * window with bars. Frames and screenshots both go through drawStage, which starts drawing,
 * refreshes the window size when due and reports whether the picture is new. isPresentDue_ links
 * the two: a new picture drawn for a screenshot waits there until the next frame presents it.
 * Drawing and the mapping of touches share one letterbox calculation, so they agree as long as
 * both see the same window size.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <fstream>

#include "engine/core/error.h"
#include "engine/display/group.h"
#include "engine/files/files.h"
#include "engine/render/library.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/texture/png.h"

namespace tolvo {

namespace {

/// The whole pixels in the middle of a window that show `area` as large as it fits.
Bounds letterboxed(const Bounds& area, Size window) {
    const Size shown = area.size() * std::min(window.width / area.width(), window.height / area.height());
    // Adding 1 before halving rounds half the gap to the nearest whole pixel. For the default area
    // of 3644 by 2732 units in 1920 by 1080 pixels, the picture is about 1440.5 wide, the gap
    // 479.5, and the left bar floor(240.2) = 240.
    const Vec2 bars{std::floor((window.width - shown.width + 1) / 2),
                    std::floor((window.height - shown.height + 1) / 2)};
    return {bars.x, bars.y, window.width - bars.x, window.height - bars.y};
}

}  // namespace

Graphics::Graphics(GraphicsOptions options) : options_(std::move(options)), library_(std::make_unique<Library>()) {
    if (options_.headless) return;
    renderer();
    if (auto icon = decodePng(files().read(options_.icon).value_or(""))) window_->setIcon(std::move(*icon));
}

// Defined here because the unique_ptr members need their complete types to be destroyed. Members
// go in reverse order of declaration, so the renderer goes while its window still exists.
Graphics::~Graphics() = default;

void Graphics::setScreen(const Bounds& visibleArea, double pixelRatio) {
    require(!hasDrawn_, "the screen is set before anything is drawn");
    options_.visibleArea = visibleArea;
    options_.pixelRatio = pixelRatio;
}

void Graphics::update() {
    // Tests the pointer first, so that an update never starts OpenGL; renderer() then makes the
    // window's context current before textures are collected.
    if (renderer_) renderer().textures().collect();
}

void Graphics::drawFrame() {
    const bool isNew = drawStage(false);
    if (!isNew && !isPresentDue_) return;
    const Size window = pixelSize();
    const std::vector<Bounds> whole{{0, 0, window.width, window.height}};
    // A picture left by a screenshot was drawn in an earlier pass, so the parts drawn last may not
    // cover it and the whole window is presented.
    if (!window_->present(isPresentDue_ ? whole : renderer().windowDrawnParts())) renderer().forgetWindow();
    isPresentDue_ = false;
    ++picturesShown_;
}

void Graphics::redrawWindow() {
    if (renderer_) renderer_->forgetWindow();
}

void Graphics::toggleFullScreen() {
    if (!window_) return;
    window_->setFullScreen(!window_->isFullScreen());
    redrawWindow();
}

void Graphics::readWindowSize() {
    framesSinceSizeRead_ = 0;
    if (window_) window_->updateSize();
}

int Graphics::drawCalls() const {
    return renderer_ ? renderer_->windowDrawCalls() : 0;
}

Size Graphics::windowSize() const {
    return window_ ? window_->size() : options_.windowSize;
}

Vec2 Graphics::windowToCanvas(Vec2 inWindow) const {
    const Size points = windowSize();
    const Size pixels = pixelSize();
    const Vec2 pixel{inWindow.x * pixels.width / points.width, inWindow.y * pixels.height / points.height};
    return options_.visibleArea.at(letterboxed(options_.visibleArea, pixels).shareOf(pixel));
}

double Graphics::windowScale() const {
    return letterboxed(options_.visibleArea, pixelSize()).width() / options_.visibleArea.width();
}

Bitmap Graphics::screenshot() {
    // Only ever sets the flag: an unchanged picture may still be waiting from an earlier
    // screenshot.
    if (drawStage(true)) isPresentDue_ = true;
    return renderer().readWindow(pixelSize());
}

Status Graphics::saveScreenshot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << encodePng(screenshot());
    // Closing flushes what is buffered, so a write that fails only then still shows in the state
    // tested next.
    file.close();
    return file ? Status::success() : Status::failure("cannot write " + path);
}

std::size_t Graphics::textureBytes() const {
    return renderer_ ? renderer_->textures().bytes() : 0;
}

void Graphics::defineEffect(EffectDefinition definition) {
    // Taken before the call, as the order in which arguments are evaluated is not fixed and the
    // move could empty the definition first.
    const std::string fullName = definition.fullName();
    library_->defineEffect(fullName, std::move(definition));
}

bool Graphics::hasEffect(std::string_view fullName) const {
    return library_->hasEffect(fullName);
}

Renderer& Graphics::renderer() {
    if (!window_) window_ = std::make_unique<Window>(options_.windowSize, options_.headless, options_.fullScreen);
    window_->makeCurrent();
    if (!renderer_) {
        renderer_ = std::make_unique<Renderer>();
        renderer_->setWindowKeepsPixels(window_->keepsPixels());
    }
    return *renderer_;
}

Size Graphics::pixelSize() const {
    return window_ ? window_->pixelSize() : options_.windowSize;
}

bool Graphics::drawStage(bool isScreenshot) {
    Renderer& drawing = renderer();
    hasDrawn_ = true;
    // A late grant of full screen gives the size that SDL already notes, and SDL says nothing of it. Asking the display
    // is a round trip to it, so a frame asks only now and then, and a screenshot always.
    if (++framesSinceSizeRead_ >= kFramesBetweenSizeReads || isScreenshot) readWindowSize();
    const Size window = pixelSize();
    // A screenshot shows every picture at the size it is drawn.
    return drawing.drawToWindow(
        window, letterboxed(options_.visibleArea, window),
        {.root = stage(), .area = options_.visibleArea, .background = stage().background, .mayStandIn = !isScreenshot},
        isScreenshot);
}

}  // namespace tolvo
