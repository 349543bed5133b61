/*
 * Records a display tree into a draw list, finds what of it is visible, and sends that to OpenGL,
 * either into the window or into a texture. For the window, the new list is first compared with
 * the one drawn last, so that an unchanged picture can be skipped and a small change drawn only in
 * the parts it touches. Both ways share list_ and visible_, which submit reads, so recording and
 * the visibility test have to come before it. The texture store links the two: what passes write
 * into textures counts as a change the next time the window is compared.
 */
#include "engine/render/renderer.h"

#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/profile.h"
#include "engine/display/group.h"
#include "engine/render/changes.h"
#include "engine/render/occlusion.h"
#include "engine/render/painter.h"
#include "engine/time/clock.h"

namespace tolvo {

namespace {

/// The share of the window beyond which a change is drawn whole, straight into the window.
constexpr double kLargestChange = 0.35;

double secondsNow() {
    return gameClock().now() / 1000;
}

/// The time that a material's kernels see at `seconds` of the game's clock.
double timeSeenBy(const Material& material, double seconds) {
    // With a step of 0.25, the times 1.5 to just under 1.75 all give 1.5. Within a step the
    // picture therefore counts as unchanged, and redrawnPart asks for no new drawing.
    const double step = material.effect ? material.effect->timeStep : 0;
    return step > 0 ? std::floor(seconds / step) * step : seconds;
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ZERO;
}

// The pixel's own alpha is dropped, and the colour comes out opaque.
Color colorOf(Pixel pixel) {
    const auto channel = [](std::uint8_t value) { return value / 255.0; };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), 1};
}

void setBlend(const BlendMode& blend) {
    if (blend == kBlendReplace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(toGl(blend.srcColor), toGl(blend.dstColor), toGl(blend.srcAlpha), toGl(blend.dstAlpha));
}

void bindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The colour is premultiplied: red at alpha 0.5 clears to (0.5, 0, 0, 0.5). The scissor limits a
// clear, so the caller sets it or turns it off first.
void clearTo(Color color) {
    const auto channel = [&](double value) { return static_cast<float>(value * color.a); };
    glClearColor(channel(color.r), channel(color.g), channel(color.b), channel(1));
    glClear(GL_COLOR_BUFFER_BIT);
}

/// OpenGL takes offsets into a buffer as pointers.
const void* atOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as OpenGL takes it
}

template <typename T>
void fillBuffer(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    // An empty list leaves the buffer with its old contents, which is harmless as no draw then
    // refers to it.
    if (items.empty()) return;
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void appendFloats(std::vector<float>& floats, std::initializer_list<double> values) {
    floats.insert(floats.end(), values.begin(), values.end());
}

// Reads whichever framebuffer is bound, from OpenGL's row 0 upwards. At four bytes a pixel, the
// rows meet OpenGL's default alignment without padding.
Bitmap readPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

void Renderer::Surface::scissor(const Bounds& pixels) const {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL measures from the bottom. In a window 600 high, pixels 10 to 50 from the top start at
    // 600 - 50 = 550. The casts drop fractions, so the bounds should be whole pixels.
    glScissor(static_cast<GLint>(pixels.xMin), static_cast<GLint>(isWindow ? size.height - pixels.yMax : pixels.yMin),
              static_cast<GLsizei>(pixels.width()), static_cast<GLsizei>(pixels.height()));
}

// Gives factors, then offsets, from pixels to OpenGL's range of -1 to 1. In a window 600 high, y =
// 0 goes to 1 and y = 600 to -600 / 300 + 1 = -1. In a texture y = 0 goes to -1, so its first row
// is the top one.
Float4 Renderer::Surface::projection() const {
    const float down = isWindow ? -1 : 1;
    return {2 / static_cast<float>(size.width), down * 2 / static_cast<float>(size.height), -1, -down};
}

Renderer::Renderer() {
    glGenFramebuffers(1, &framebuffer_);
    // This buffer has to exist before the layouts are made, as each of them records it.
    glGenBuffers(1, &indexBuffer_);
    plain_ = newLayout(false);
    withEffect_ = newLayout(true);
    // OpenGL has dithering on by default, which may make a colour's pixels depend on where they
    // lie.
    glDisable(GL_DITHER);
}

bool Renderer::drawToWindow(Size window, const Bounds& viewport, const Pass& pass, bool always) {
    record(pass, viewport);
    const Color background = pass.background.value_or(kBlack).withAlpha(1);
    // The comparison reads what was written into textures since the last call, so the notes of it
    // may be forgotten only afterwards. They are forgotten even when nothing is drawn, as the
    // window's picture is then known to be up to date with them.
    const std::vector<Bounds> parts = changedParts(window, background, viewport);
    textures_.forgetWritten();
    const bool isNew = !parts.empty();
    if (!isNew && !always) return false;
    visible_ = visibilityOf(list_, viewport);
    // The backdrop replaces only the colour cleared to. window_.background keeps the pass's own
    // colour, which is what changedParts compares.
    const Color cleared = visible_.backdrop ? colorOf(*visible_.backdrop) : background;

    const std::vector<Bounds> whole{{0, 0, window.width, window.height}};
    double changed = 0;
    for (const Bounds& part : parts) changed += part.width() * part.height();
    // Where the window keeps the picture drawn last, this one is drawn over it, where they differ. Otherwise a small
    // change is drawn where it is, in the copy, which then costs about an opaque picture over the whole window to
    // show. The window's own pixels may round an edge otherwise than the copy's, so a picture drawn again as it was is
    // drawn where it was drawn before.
    const bool isSmall = isNew && changed < kLargestChange * viewport.width() * viewport.height();
    const Surface surface{window, true};
    if (windowKeepsPixels_ && isNew && parts != whole) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clearParts(surface, cleared, parts);
        submit(surface, parts);
        window_.isCopied = false;
        window_.drawnParts = parts;
    } else if (!windowKeepsPixels_ && (isSmall || (!isNew && window_.isCopied))) {
        // Parts can be drawn only over a copy that holds the last picture. The first small change
        // after a direct drawing thus fills the whole copy, and the next ones touch only their
        // parts. An empty list stands for the whole.
        const bool isInPlaces = isSmall && window_.isCopied;
        drawIntoCopy(window, viewport, cleared, isInPlaces ? parts : std::vector<Bounds>{});
        window_.drawnParts = isInPlaces ? parts : whole;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clearWindow(surface, viewport, cleared);
        submit(surface);
        // The copy now lags behind the window, and must be drawn whole before it is used in parts
        // again.
        window_.isCopied = false;
        window_.drawnParts = whole;
    }
    // The list just drawn is kept, and the one before it is cleared and filled anew.
    std::swap(list_, window_.list);
    window_.size = window;
    window_.background = background;
    window_.isKept = true;
    window_.seconds = secondsNow();
    return isNew;
}

std::vector<Bounds> Renderer::changedParts(Size window, Color background, const Bounds& viewport) {
    const Bounds whole{0, 0, window.width, window.height};
    // Without a kept picture of the same size and background there is nothing to compare with, so
    // everything counts as changed.
    if (!window_.isKept || window != window_.size || background != window_.background) return {whole};
    const double seconds = secondsNow();
    const TextureParts textures{.redrawn = [this, seconds](const DrawCall& call) { return redrawnPart(call, seconds); },
                                .inked = [this](const DrawCall& call) { return inkedPart(call); },
                                .inkedBefore = [this](const DrawCall& call) { return inkedBeforePart(call); }};
    // Equal lists are not enough: the same calls give other pixels when a texture was drawn into
    // or an effect's time moved on.
    if (list_ == window_.list &&
        std::ranges::all_of(list_.calls, [&](const DrawCall& call) { return textures.redrawn(call).isNone(); })) {
        return {};
    }
    return tolvo::changedParts(window_.list, list_, textures, viewport);
}

Bounds Renderer::inkedPart(const DrawCall& call) const {
    const Material& material = call.material;
    // A plain colour has no texture to ask about, and an effect may show something where its
    // texture is transparent.
    if (material.texture == 0 || material.effect) return kEverywhere;
    return textures_.inkedPart(material.texture);
}

Bounds Renderer::inkedBeforePart(const DrawCall& call) const {
    // What was inked when the window's picture was drawn is inked still, or was drawn into since.
    Bounds inked = inkedPart(call);
    if (inked != kEverywhere) inked.include(textures_.writtenPart(call.material.texture));
    return inked;
}

Bounds Renderer::redrawnPart(const DrawCall& call, double seconds) {
    const Material& material = call.material;
    // The location is -1 unless the linked program really uses the time. An effect that ignores it
    // thus causes no drawing as the clock runs.
    if (programs_.programFor(material).time >= 0 &&
        timeSeenBy(material, seconds) != timeSeenBy(material, window_.seconds)) {
        return kEverywhere;
    }
    if (!textures_.wasAnyWritten()) return Bounds::none();
    const auto isWritten = [this](unsigned texture) {
        return texture != 0 && !textures_.writtenPart(texture).isNone();
    };
    // The second texture and the masks are laid out by coordinates of their own, so a written part
    // of them cannot be given as a part of the main texture. The whole call counts as redrawn
    // instead.
    if (isWritten(material.secondTexture)) return kEverywhere;
    for (int i = 0; i < material.maskCount; ++i) {
        if (isWritten(list_.masks[material.firstMask + i].texture)) return kEverywhere;
    }
    if (material.texture == 0) return Bounds::none();
    const Bounds part = textures_.writtenPart(material.texture);
    // An effect's coordinates run across its object's fill, not across the texture.
    return !part.isNone() && material.effect ? kEverywhere : part;
}

void Renderer::clearParts(const Surface& surface, Color background, const std::vector<Bounds>& parts) {
    for (const Bounds& part : parts) {
        surface.scissor(part);
        clearTo(background);
    }
}

void Renderer::drawIntoCopy(Size window, const Bounds& viewport, Color background, const std::vector<Bounds>& parts) {
    const auto width = static_cast<GLsizei>(window.width);
    const auto height = static_cast<GLsizei>(window.height);
    if (window_.copySize != window) {
        // Of the window's own kind, so that what blends with the alpha beneath it blends alike.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint alphaBits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        if (window_.copy == 0) {
            glGenFramebuffers(1, &window_.copyFramebuffer);
        } else {
            // Storage made by glTexStorage2D cannot change its size, so a new window size takes a
            // new texture. The framebuffer object is kept and gets the new one attached.
            glDeleteTextures(1, &window_.copy);
        }
        glGenTextures(1, &window_.copy);
        glBindTexture(GL_TEXTURE_2D, window_.copy);
        glTexStorage2D(GL_TEXTURE_2D, 1, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, window_.copyFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, window_.copy, 0);
        window_.copySize = window;
        // The new texture has undefined contents. Callers work out their parts from isCopied
        // before this point, but parts that differ in window size never get here, as changedParts
        // then gives the whole window.
        window_.isCopied = false;
    }

    // The copy's rows count from the bottom, as the window's do.
    const Surface surface{window, true};
    glBindFramebuffer(GL_FRAMEBUFFER, window_.copyFramebuffer);
    if (parts.empty()) {
        clearWindow(surface, viewport, background);
    } else {
        clearParts(surface, background, parts);
    }
    submit(surface, parts);
    window_.isCopied = true;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, window_.copyFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor left by the last draw would cut the blit too. The whole copy is shown, even if
    // only parts of it were drawn, because the window may have lost its other pixels.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::clearWindow(const Surface& surface, const Bounds& viewport, Color background) const {
    const bool hasBars = viewport.size() != surface.size;
    // If the viewport leaves bars, the window is cleared to black first and the viewport then to
    // its background. A black background needs no second clear.
    glDisable(GL_SCISSOR_TEST);
    clearTo(hasBars ? kBlack : background);
    if (hasBars && background != kBlack) {
        surface.scissor(viewport);
        clearTo(background);
    }
}

void Renderer::drawInto(const TextureView& target, const Pass& pass) {
    const Size size{static_cast<double>(target.width), static_cast<double>(target.height)};
    const Bounds whole{0, 0, size.width, size.height};
    // What is drawn into a texture is compared with nothing drawn before, so its pictures are cut to their ink.
    record(pass, whole, true);
    visible_ = visibilityOf(list_, whole);
    const std::optional<Color> cleared = visible_.backdrop ? colorOf(*visible_.backdrop) : pass.background;
    bind(target);
    glDisable(GL_SCISSOR_TEST);
    // Without a background or a backdrop, the pass draws over what the texture holds. Only a clear
    // to full transparency can be narrowed to the inked part; another colour has to reach every
    // pixel.
    if (cleared) {
        // Beyond what was drawn since it was last cleared to transparency, the texture is transparent already.
        const Bounds inked = textures_.inkedPart(target.id);
        Bounds dirty = whole;
        if (cleared->a == 0 && inked != kEverywhere)
            dirty = inked.isNone() ? inked : whole.at(inked).roundedOut().within(whole);
        if (dirty.hasArea()) {
            if (dirty != whole) Surface{size}.scissor(dirty);
            clearTo(*cleared);
        }
    }
    submit({size});
    // This comes last because the clear above relies on the ink left by earlier passes, not by
    // this one.
    textures_.notePass(target.id, visible_.reach, cleared);
}

const DrawList& Renderer::record(const Pass& pass, const Bounds& viewport, bool isIntoTexture) {
    const Profile::Scope timed(&Profile::recording);
    const Vec2 scale{viewport.width() / pass.area.width(), viewport.height() / pass.area.height()};
    // The rightmost matrix applies first: the area's centre moves to the origin, is scaled, and
    // lands on the viewport's centre. An area 800 wide in a viewport 1600 wide gives a scale of 2.
    // The parent's transform goes before all of these, so that the root stands where its ancestors
    // put it.
    Matrix toPixels = Matrix::placing(viewport.center(), 0, scale) * Matrix::placing(-pass.area.center());
    if (const Group* parent = pass.root.parent()) toPixels = toPixels * parent->worldTransform();
    // A walk that meets pictures not yet unpacked only notes them, so that they can be unpacked all at once.
    do {
        const Painter::Choices choices{.isCutToInk = isIntoTexture, .mayStandIn = pass.mayStandIn && !isIntoTexture};
        Painter(list_, textures_, toPixels, viewport, choices).draw(pass.root);
    } while (textures_.runDeferred());
    return list_;
}

void Renderer::finish() {
    glFinish();
}

void Renderer::flush() {
    glFlush();
}

// Reads the back buffer, so it has to run before the window is shown, unless the window keeps its
// pixels. Rows are flipped to run from the top, and alpha is made opaque whatever blending left in
// it.
Bitmap Renderer::readWindow(Size window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bitmap = readPixels(static_cast<int>(window.width), static_cast<int>(window.height));
    bitmap.flipVertically();
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Bitmap Renderer::read(const TextureView& target) {
    bind(target);
    // No flip is needed, as projection puts a texture's top row at OpenGL's row 0.
    return readPixels(target.width, target.height);
}

Renderer::Layout Renderer::newLayout(bool hasEffect) const {
    Layout layout;
    glGenVertexArrays(1, &layout.array);
    glGenBuffers(1, &layout.buffer);
    // The vertex array records the index buffer bound while it is current, and for each attribute
    // the vertex buffer bound when it is described. Binding the array later brings all of them
    // back.
    glBindVertexArray(layout.array);
    glBindBuffer(GL_ARRAY_BUFFER, layout.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

    const auto describe = [&](Attribute attribute, int count, GLenum type, std::size_t offset) {
        const auto location = static_cast<GLuint>(attribute);
        glEnableVertexAttribArray(location);
        // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                              hasEffect ? sizeof(EffectVertex) : sizeof(Vertex), atOffset(offset));
    };
    // These offsets serve both layouts, so an EffectVertex has to start with the fields of a
    // Vertex, laid out alike.
    describe(Attribute::Position, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    if (hasEffect) {
        describe(Attribute::Params, 4, GL_FLOAT, offsetof(EffectVertex, inputs.params));
        describe(Attribute::TexelSize, 4, GL_FLOAT, offsetof(EffectVertex, inputs.texelSize));
        describe(Attribute::Region, 4, GL_FLOAT, offsetof(EffectVertex, inputs.region));
        describe(Attribute::SecondRegion, 4, GL_FLOAT, offsetof(EffectVertex, inputs.secondRegion));
    }
    return layout;
}

// One framebuffer serves all textures, and each call attaches its target in place of the one
// before.
void Renderer::bind(const TextureView& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id, 0);
}

void Renderer::submit(const Surface& surface, const std::vector<Bounds>& parts) {
    glViewport(0, 0, static_cast<GLsizei>(surface.size.width), static_cast<GLsizei>(surface.size.height));
    fillBuffer(GL_ARRAY_BUFFER, plain_.buffer, list_.vertices);
    fillBuffer(GL_ARRAY_BUFFER, withEffect_.buffer, list_.effectVertices);

    // Each call is drawn once in each part that it reaches, with only the triangles that reach that part: the
    // rasteriser works through every vertex of what it is given, whatever the scissor leaves of it.
    struct Draw {
        std::size_t call = 0;
        Bounds scissor;
        std::size_t firstIndex = 0;
        std::size_t count = 0;
    };
    std::vector<Draw> draws;
    std::vector<std::uint32_t> culled;
    for (std::size_t i = 0; i < list_.calls.size(); ++i) {
        const DrawCall& call = list_.calls[i];
        // Where it is not hidden under what is drawn after it.
        const Bounds& shown = visible_.scissors[i];
        if (shown.isNone()) continue;
        const std::size_t end = list_.endOf(i);
        if (parts.empty()) {
            // Without parts, the draw points into the list's own indices; with parts, into culled.
            // The buffer filled below follows the same choice.
            draws.push_back({i, shown, call.firstIndex, end - call.firstIndex});
            continue;
        }
        // A vertex kernel may carry a triangle far from its recorded place, so its box proves
        // nothing and all of its triangles are kept.
        const bool isMoved = call.material.movesVertices();
        for (const Bounds& part : parts) {
            const Bounds cut = shown.within(part);
            if (!cut.hasArea()) continue;
            const std::size_t first = culled.size();
            for (std::size_t k = call.firstIndex; k + 2 < end; k += 3) {
                // The margin of one pixel keeps triangles that only just miss the cut by their
                // recorded corners.
                if (!isMoved && !list_.boxOf(call, k, k + 3).grown(1).intersects(cut)) continue;
                culled.insert(culled.end(), list_.indices.begin() + static_cast<std::ptrdiff_t>(k),
                              list_.indices.begin() + static_cast<std::ptrdiff_t>(k + 3));
            }
            if (culled.size() > first) draws.push_back({i, cut, first, culled.size() - first});
        }
    }
    // Binding an index buffer changes the vertex array that is current. Both layouts use this same
    // buffer, so it does not matter which one that is.
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, parts.empty() ? list_.indices : culled);

    const double seconds = secondsNow();
    // No call has this index, so the first draw sets up all of its state. Further draws of the
    // same call, in other parts, change only the scissor.
    std::size_t bound = list_.calls.size();
    for (const Draw& draw : draws) {
        const Material& material = list_.calls[draw.call].material;
        const Program& program = programs_.programFor(material);
        // An effect that failed to compile is left out, and the rest of the list is still drawn.
        if (program.id == 0) continue;
        if (draw.call != bound) {
            bound = draw.call;
            glUseProgram(program.id);
            glUniform4fv(program.projection, 1, surface.projection().data());
            glUniform1f(program.time, static_cast<float>(timeSeenBy(material, seconds)));
            if (material.maskCount > 0) setMasks(program, material);
            if (material.effect) bindTexture(1, material.secondTexture);
            bindTexture(0, material.texture);
            setBlend(material.blend);
            glBindVertexArray(material.effect ? withEffect_.array : plain_.array);
        }
        surface.scissor(draw.scissor);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                       atOffset(draw.firstIndex * sizeof(std::uint32_t)));
    }
}

void Renderer::setMasks(const Program& program, const Material& material) const {
    std::vector<float> maps;
    std::vector<float> regions;
    std::vector<float> sizes;
    for (int i = 0; i < material.maskCount; ++i) {
        const auto& [texture, region, map, size] = list_.masks[material.firstMask + i];
        bindTexture(kFirstMaskUnit + i, texture);
        // The shader's mat3x2 is filled by columns: (a, b), (c, d), (tx, ty). A pixel (x, y) thus
        // gets u = a * x + c * y + tx.
        appendFloats(maps, {map.a, map.b, map.c, map.d, map.tx, map.ty});
        appendFloats(regions, {region.xMin, region.yMin, region.width(), region.height()});
        appendFloats(sizes, {size.width, size.height});
    }
    // Each location is that of an array's first element, and the count fills the following ones in
    // the order of the loop.
    glUniformMatrix3x2fv(program.maskFromPixels, material.maskCount, GL_FALSE, maps.data());
    glUniform4fv(program.maskRegion, material.maskCount, regions.data());
    glUniform2fv(program.maskSize, material.maskCount, sizes.data());
}

}  // namespace tolvo
