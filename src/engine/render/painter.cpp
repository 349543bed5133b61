/*
 * Turns a tree of display objects into the vertices, triangles, masks and draw calls of a
 * `DrawList`. `draw` works out an object's state from its parent's and lets the object call back
 * into the drawing methods, which may lead to `draw` again for its children. A fill is first
 * tested against the scissor and resolved to a texture view, then a call is begun, and only then
 * are its vertices added, numbered from the start of that call. Clips and masks narrow the shared
 * state until the `draw` around them puts the old state back.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/polygons.h"
#include "engine/display/group.h"
#include "engine/display/line.h"
#include "engine/display/mask.h"
#include "engine/display/mesh.h"
#include "engine/render/changes.h"
#include "engine/render/texture_store.h"

namespace tolvo {

namespace {

constexpr Bounds kWhole{0, 0, 1, 1};
/// From this many pixels on, a cheaper shader or no blending saves more than a draw call costs.
constexpr double kLargeArea = 200'000;
/// A picture shown smaller is drawn whole: its cells would be a few pixels each.
constexpr double kLeastAreaInCells = 20'000;
/// Each takes a texture unit, of which there are 16 at least.
constexpr int kMaxMasks = 8;

/// Its parameters are the dash and the period, and `uv.x` is the way along the line, all in pixels.
const EffectDefinition kDashes{.name = "dashes", .fragmentKernel = R"(
    vec4 fragmentKernel(vec2 uv) {
        float fromMiddle = mod(uv.x + (params.y - params.x) / 2.0, params.y) - params.y / 2.0;
        return vec4(params.x / 2.0 - abs(fromMiddle) + 0.5);
    })"};

Pixel premultiplied(Color color, double alpha) {
    // Most pictures are neither tinted nor faded.
    if (alpha == 1 && color == kWhite) return {255, 255, 255, 255};
    // The channels are multiplied by the opacity here: a red of 0.5 at an alpha of 0.5 becomes 0.5
    // * 127.5 + 0.5, cut to 64, and the alpha itself becomes 128.
    const double opacity = std::clamp(color.a, 0.0, 1.0) * alpha * 255;
    const auto channel = [&](double value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than std::lround.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * opacity + 0.5);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// The corners go round the box, not row by row. Quads, closed outlines and `cornersOfUnit` all
// rely on this order.
std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {{{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}};
}

/// From the square of 0 to 1 onto `box`.
Matrix onto(const Bounds& box) {
    return {box.width(), 0, 0, box.height(), box.xMin, box.yMin};
}

/// Where `map` puts the corners of the square from 0 to 1, in the order of `cornersOf`.
std::array<Vec2, 4> cornersOfUnit(const Matrix& map) {
    const Vec2 origin{map.tx, map.ty};
    const Vec2 across{map.a, map.b};
    const Vec2 down{map.c, map.d};
    return {origin, origin + across, origin + across + down, origin + down};
}

Bounds boundsOfQuad(const std::array<Vec2, 4>& corners) {
    const auto [c0, c1, c2, c3] = corners;
    return {std::min({c0.x, c1.x, c2.x, c3.x}), std::min({c0.y, c1.y, c2.y, c3.y}), std::max({c0.x, c1.x, c2.x, c3.x}),
            std::max({c0.y, c1.y, c2.y, c3.y})};
}

/// The pixels that `map` gives a unit along each axis.
Size stretchOf(const Matrix& map) {
    // Lengths, so a mirrored or turned map still gives positive sizes.
    return {Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length()};
}

Bounds rounded(const Bounds& box) {
    return {std::round(box.xMin), std::round(box.yMin), std::round(box.xMax), std::round(box.yMax)};
}

Float4 toFloats(double a, double b, double c, double d) {
    return {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)};
}

Float4 cornerAndSize(const Bounds& box) {
    return toFloats(box.xMin, box.yMin, box.width(), box.height());
}

/// A frame's texture coordinates, drawn in from where it is cut out of its sheet, so that its neighbours stay out.
Bounds regionOfFrame(const TextureView& view, const Bounds& frame) {
    // Keeps an edge that lies on a texel's border, but for rounding, from being taken for the next
    // texel: 16.0000001 must still give 16 and not 17.
    constexpr double kRounding = 1e-3;
    const auto drawIn = [](double& low, double& high, bool isLowCut, bool isHighCut, double texels) {
        const double middle = (low + high) / 2;
        const double texel = 1 / texels;
        // Half a texel inside the cut, a smoothed lookup no longer mixes in the neighbouring
        // frame. In a view 64 texels wide, a frame from 0.25 to 0.5 spans texels 16 to 32 and is
        // drawn in to 16.5 and 31.5. The middle is the limit for both edges, so that a frame
        // narrower than a texel does not turn inside out.
        if (isLowCut) low = std::min(middle, (std::ceil(low * texels - kRounding) + 0.5) * texel);
        if (isHighCut) high = std::max(middle, (std::floor(high * texels + kRounding) - 0.5) * texel);
    };
    Bounds region = view.region.at(frame.within(kWhole));
    // Edges on the border of the sheet are left alone, as no other frame of the sheet lies beyond
    // them.
    drawIn(region.xMin, region.xMax, frame.xMin > 0, frame.xMax < 1, view.width);
    drawIn(region.yMin, region.yMax, frame.yMin > 0, frame.yMax < 1, view.height);
    return region;
}

/// A plain colour counts as one texel.
Size texelsOf(const Paint& paint) {
    if (!paint.texture) return {1, 1};
    return {paint.texture->size().width * paint.region.width(), paint.texture->size().height * paint.region.height()};
}

}  // namespace

Painter::Painter(DrawList& list, TextureStore& textures, const Matrix& toPixels, const Bounds& viewport,
                 Choices choices)
    : list_(list), textures_(textures), choices_(choices), state_{.toPixels = toPixels, .scissor = viewport} {
    list_.reset(viewport);
}

// The state is copied on entry and put back at the end, so whatever the object does to it, such as
// clipping or shifting, reaches its children but not its siblings. Alpha multiplies down the tree,
// while a blend mode or effect holds for the descendants until one of them sets its own. An object
// with normal blending therefore takes on its parent's mode.
void Painter::draw(const DisplayObject& object) {
    const State outer = state_;
    state_.toPixels = outer.toPixels * object.transform();
    state_.alpha *= object.alpha();
    if (object.blendMode != kBlendNormal) state_.blend = object.blendMode;
    if (object.effect()) state_.effect = object.effect();

    // `isnormal` turns away a determinant that is zero, subnormal, infinite or not a number. Such
    // a map flattens the object or cannot be inverted, and masks and outlines need the inverse.
    if (state_.alpha > 0 && std::isnormal(state_.toPixels.determinant())) {
        if (const Mask* mask = object.mask()) {
            const Paint paint{mask->texture()};
            // Pushed after the object's own transform has been applied, so the mask moves, turns
            // and scales with the object.
            pushMask(*resolve(paint, Bounds::around({}, mask->size)).view, mask->placement());
        }
        object.draw(*this);
    }
    state_ = outer;
}

double Painter::scale() const {
    const Size stretch = stretchOf(state_.toPixels);
    return std::max(stretch.width, stretch.height);
}

void Painter::drawChildren(const Group& group) {
    // Nothing can show through an empty scissor, so the whole subtree is skipped.
    if (state_.scissor.isNone()) return;
    for (const auto& child : group.childList()) {
        if (child->isVisible) draw(*child);
    }
}

// An upright box narrows the scissor, which costs no mask. A scissor cannot be turned, so any
// other box becomes a mask of plain white and counts towards `kMaxMasks`. Either way the clip
// lasts until the enclosing `draw` returns, so it must come before the children are drawn.
void Painter::clipTo(const Bounds& box) {
    if (isUpright()) {
        state_.scissor = state_.scissor.within(rounded(state_.toPixels.apply(box)));
    } else {
        pushMask(textures_.white(), onto(box));
    }
}

void Painter::drawBox(const Shape& shape) {
    const Bounds box = shape.localBounds();
    fillBox(shape, box);
    if (shape.strokeWidth > 0) stroke(shape, cornersOf(box), true);
}

void Painter::drawBoxOnPixels(const Shape& shape) {
    const Bounds box = shape.localBounds();
    if (isUpright()) {
        const Vec2 corner = state_.toPixels.apply(Vec2{box.xMin, box.yMin});
        // The translation is in pixels, so it can take the correction directly: a corner at 10.3
        // moves by -0.3 to 10. The size is left as it is, so the opposite corner may still fall
        // between pixels.
        state_.toPixels.tx += std::round(corner.x) - corner.x;
        state_.toPixels.ty += std::round(corner.y) - corner.y;
    }
    fillBox(shape, box);
}

void Painter::drawOutline(const Shape& shape, std::span<const Vec2> outline, std::span<const int> triangles) {
    const Bounds box = shape.localBounds();
    // Only the fill depends on this result. The stroke reaches beyond the box and tests its own
    // bounds, so it may show where the fill does not.
    if (const auto source = resolveFill(shape, box, state_.toPixels.apply(box))) {
        fillOutline(shape, *source, outline, triangles);
    }
    stroke(shape, outline, true);
}

void Painter::drawLine(const Line& line) {
    stroke(line, line.points(), false, line.dash, line.gap);
}

void Painter::drawMesh(const Shape& shape, const MeshData& mesh, const Matrix& toLocal) {
    const Bounds box = shape.localBounds();
    const Bounds pixels = state_.toPixels.apply(box);
    const Size fill = mesh.fillSize();
    // This box serves to choose the resolution of the picture. A mesh with a fill size of its own
    // has it laid around the origin and mapped by `toLocal`; otherwise the shape's box is used.
    const auto source = resolveFill(shape, fill == Size{} ? box : toLocal.apply(Bounds::around({}, fill)), pixels);
    if (!source) return;

    // Transparent margins cost as much to draw as the rest: a brush's stamps are mostly margin.
    const Bounds inked = inkedPart(*source, shape);
    if (!inked.hasArea()) return;
    const tessellation::Ink ink = beginFill(shape, *source, pixels, false);
    const Matrix toPixels = state_.toPixels * toLocal;
    const auto uvAt = [&mesh](std::size_t i) {
        // Kept within 0 to 1, since coordinates beyond that would read outside the picture's
        // region of its texture.
        return Vec2{std::clamp(mesh.uvs[i].x, 0.0, 1.0), std::clamp(mesh.uvs[i].y, 0.0, 1.0)};
    };
    // The mesh's vertices go in first and in order, so that the mesh's own indices can serve as
    // vertex numbers in the call. Corners made by clipping come after them, and `added` is the
    // number of the next one.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        list_.addVertex(toPixels.apply(mesh.vertices[i]), ink.region.at(uvAt(i)), ink.color);
    std::size_t added = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t k) { return static_cast<std::size_t>(mesh.indices[k]); };
        const std::array<std::size_t, 3> corners{at(i), at(i + 1), at(i + 2)};
        Bounds read = Bounds::none();
        for (const std::size_t corner : corners) read.include(uvAt(corner));
        // A triangle that reads only inked texels keeps the shared vertices. The others are
        // clipped and get vertices of their own.
        if (inked.encloses(read)) {
            list_.addTriangle(corners[0], corners[1], corners[2]);
            continue;
        }
        // What of the triangle shows ink, as a polygon fanned out from its first corner.
        const std::vector<tessellation::Corner> kept =
            tessellation::clipToTexture({{{mesh.vertices[corners[0]], uvAt(corners[0])},
                                          {mesh.vertices[corners[1]], uvAt(corners[1])},
                                          {mesh.vertices[corners[2]], uvAt(corners[2])}}},
                                        inked);
        if (kept.size() < 3) continue;
        for (const tessellation::Corner& corner : kept)
            list_.addVertex(toPixels.apply(corner.position), ink.region.at(corner.uv), ink.color);
        // A clipped polygon of four corners gives the triangles 0, 1, 2 and 0, 2, 3, counted from
        // `added`.
        for (std::size_t k = 1; k + 1 < kept.size(); ++k) list_.addTriangle(added, added + k, added + k + 1);
        added += kept.size();
    }
}

// The result is a share of the picture, from 0 to 1, outside which nothing need be drawn. It is
// the whole picture where transparent texels may still matter: under an effect, or with a blend
// mode other than normal or add. Plain colours and single frames are not cut either.
Bounds Painter::inkedPart(const Source& source, const Shape& shape) const {
    const bool ignoresTransparency = !state_.effect && (state_.blend == kBlendNormal || state_.blend == kBlendAdd);
    if (!source.view || shape.fill.region != kWhole || !ignoresTransparency) return kWhole;
    const TextureView& view = *source.view;
    if (!choices_.isCutToInk) return view.inked;
    const Bounds drawn = textures_.inkedPart(view.id);
    if (drawn == kEverywhere) return view.inked;
    // `drawn` is in the coordinates of the texture, so it is first turned into a share of this
    // view's region.
    return drawn.isNone() ? drawn : view.region.shareOf(drawn).within(view.inked);
}

// True also for mirrored maps and quarter turns, which keep a rectangle's sides along the pixel
// axes. The tolerance is needed because the cosine of a quarter turn comes out as a tiny number
// instead of zero.
bool Painter::isUpright() const {
    constexpr double kRounding = 1e-9;
    const Matrix& map = state_.toPixels;
    return std::abs(map.b) + std::abs(map.c) < kRounding || std::abs(map.a) + std::abs(map.d) < kRounding;
}

bool Painter::isInView(const Bounds& pixels) const {
    return !state_.scissor.isNone() && state_.scissor.intersects(pixels);
}

void Painter::pushMask(const TextureView& view, const Matrix& placement) {
    require(state_.maskCount < kMaxMasks, "more than {} masks and turned containers within each other", kMaxMasks);
    const Matrix toPixels = state_.toPixels * placement;
    // The scissor only saves work here, as the mask does the exact cutting. The extra pixel makes
    // up for the rounding: an edge at 10.6 would round to 11 and lose part of pixel 10, but grown
    // to 9.6 it rounds to 10.
    state_.scissor = state_.scissor.within(rounded(toPixels.apply(kWhole).grown(1)));

    // A call names its masks by a first index and a count, so they must lie side by side. The
    // outer masks are copied before the new one is added: with one mask at 0, a nested one gives a
    // copy at 1, the new mask at 2, and a state of first 1 and count 2. The old entries stay for
    // calls and states that still point at them.
    const int first = static_cast<int>(list_.masks.size());
    for (int i = 0; i < state_.maskCount; ++i) list_.masks.push_back(list_.masks[state_.firstMask + i]);
    // The inverse leads from a pixel back to the mask's square of 0 to 1.
    list_.masks.push_back({view.id, view.region, toPixels.inverse(), stretchOf(toPixels)});
    state_.firstMask = first;
    ++state_.maskCount;
}

double Painter::scaleOf(const Paint& paint, const Bounds& box) const {
    const Size stretch = stretchOf(state_.toPixels);
    const Size texels = texelsOf(paint);
    // Pixels per texel, along the axis that needs more detail: 400 texels across a box of 100 at a
    // stretch of 2 give 0.5.
    return std::max(std::abs(stretch.width * box.width() / texels.width),
                    std::abs(stretch.height * box.height() / texels.height));
}

// A plain colour gives a source without a view, which callers must check before they use it.
Painter::Source Painter::resolve(const Paint& paint, const Bounds& box) {
    if (!paint.texture) return {};
    const double scale = scaleOf(paint, box);
    const TextureView& view =
        choices_.mayStandIn ? paint.texture->viewSoon(textures_, scale) : paint.texture->view(textures_, scale);
    return {&view, paint.region == kWhole ? view.region : regionOfFrame(view, paint.region)};
}

std::optional<Painter::Source> Painter::resolveFill(const Shape& shape, const Bounds& box, const Bounds& pixels) {
    // Besides having nothing to show, a box without width or height would ask for a picture at a
    // scale of zero along that axis.
    if (shape.fillColor.a <= 0 || box.width() == 0 || box.height() == 0) return std::nullopt;
    if (isInView(pixels.grown(1))) return resolve(shape.fill, box);
    // A picture within a screen of the view is made ready beside the frames, so that scrolling finds it so.
    if (shape.fill.texture && isInView(pixels.grown(state_.scissor.width()))) {
        shape.fill.texture->prepare(textures_, scaleOf(shape.fill, box));
    }
    // The caller draws nothing for now, even if the picture has just been prepared.
    return std::nullopt;
}

DrawCall Painter::plainCall() const {
    return {.material = {.blend = state_.blend, .firstMask = state_.firstMask, .maskCount = state_.maskCount},
            .mixesWithAtlas = true,
            .scissor = state_.scissor};
}

// Starts the call that the vertices added next belong to, and returns the colour and texture
// region to give them. `isCrisp` says that the edges are not softened, and `showsOnlyOpaque` that
// the parts to be drawn are opaque even if the whole picture is not.
tessellation::Ink Painter::beginFill(const Shape& shape, const Source& source, const Bounds& pixels, bool isCrisp,
                                     bool showsOnlyOpaque) {
    tessellation::Ink ink{premultiplied(shape.fillColor, state_.alpha), source.region};
    DrawCall call = plainCall();
    EffectInputs inputs{};
    if (state_.effect) {
        const Source second = resolve(shape.secondFill, shape.localBounds());
        const auto& params = state_.effect->values();
        const Size texels = texelsOf(shape.fill);
        call.material.effect = &state_.effect->definition();
        call.material.texture = (source.view ? *source.view : textures_.white()).id;
        call.material.secondTexture = (second.view ? *second.view : textures_.white()).id;
        call.mixesWithAtlas = false;
        inputs = {toFloats(params[0], params[1], params[2], params[3]),
                  toFloats(1 / texels.width, 1 / texels.height, shape.fill.region.width(), shape.fill.region.height()),
                  cornerAndSize(source.region), cornerAndSize(second.region)};
        // Under an effect the vertices carry plain coordinates from 0 to 1. Where the pictures lie
        // in their textures is passed in the inputs instead.
        ink.region = kWhole;
    } else {
        const Bounds visible = pixels.within(state_.scissor);
        const bool isLarge = visible.width() * visible.height() >= kLargeArea;
        // Replacing what lies beneath is right only if no pixel is partly transparent, which rules
        // out softened edges, faded colours and pictures with transparency. An opaque box of 500
        // by 400 pixels just reaches `kLargeArea`.
        const bool isOpaque =
            isCrisp && ink.color.a == 255 && (!source.view || source.view->isOpaque || showsOnlyOpaque);
        if (isLarge && isOpaque && state_.blend == kBlendNormal && state_.maskCount == 0)
            call.material.blend = kBlendReplace;
        call.material.texture = source.view ? source.view->id : 0;
        // A small plain box may share a call with pictures from the atlas. A large one gets its
        // own, where the cheaper shader pays.
        call.mixesWithAtlas = source.view ? source.view->isInAtlas : !isLarge;
    }
    // Softened edges lie partly outside the outline, so the bounds given to the list must be wider
    // than the shape.
    list_.begin(call, isCrisp ? pixels : pixels.grown(tessellation::kMiterLimit), inputs);
    return ink;
}

// Chooses the cheapest way to fill a box that still looks right: as a softened outline, as cells,
// or as one quad cut down to its ink.
void Painter::fillBox(const Shape& shape, const Bounds& box) {
    const Matrix toPixels = state_.toPixels * onto(box);
    const std::array<Vec2, 4> corners = cornersOfUnit(toPixels);
    const Bounds pixels = boundsOfQuad(corners);
    const auto source = resolveFill(shape, box, pixels);
    if (!source) return;

    // Upright edges stay crisp, so that tiles meet without a seam.
    const bool isHairline = std::min(pixels.width(), pixels.height()) < 1;
    // A crisp quad shows only where it holds a pixel's centre. One from 10.6 to 11.4 lies between
    // the centres 10.5 and 11.5 and would vanish, so thin boxes get softened edges, as turned ones
    // do. Pictures without hard edges need no such help.
    if ((!source->view || source->view->hasHardEdges) && (!isUpright() || isHairline)) {
        fillOutline(shape, *source, cornersOf(box), {});
        return;
    }

    if (source->view && source->view->cells && shape.fill.region == kWhole && isInCells(pixels)) {
        fillCells(shape, *source, *source->view->cells, toPixels);
        return;
    }
    // Transparent margins cost as much to draw as the rest.
    const Bounds part = inkedPart(*source, shape);
    if (!part.hasArea()) return;
    const bool isWhole = part == kWhole;
    const std::array<Vec2, 4> shares = cornersOf(part);
    std::array<Vec2, 4> drawn = corners;
    if (!isWhole) std::ranges::transform(shares, drawn.begin(), [&](Vec2 share) { return toPixels.apply(share); });
    const tessellation::Ink ink = beginFill(shape, *source, isWhole ? pixels : boundsOfQuad(drawn), true);
    // `shares` and `drawn` run in the same order, so each corner reads the texel that belongs to
    // it, even where the quad has been cut down.
    for (std::size_t i = 0; i < drawn.size(); ++i) list_.addVertex(drawn[i], ink.region.at(shares[i]), ink.color);
    list_.addQuad(0, 1, 2, 3);
}

// Cells are drawn without effects, masks or special blending, and only where enough of the picture
// is in view.
bool Painter::isInCells(const Bounds& pixels) const {
    // Exactly unturned, so that cells side by side share their edges to the last bit.
    const bool isUnturned = state_.toPixels.b == 0 && state_.toPixels.c == 0;
    const Bounds visible = pixels.within(state_.scissor);
    return isUnturned && !state_.effect && state_.blend == kBlendNormal && state_.maskCount == 0 &&
           visible.width() * visible.height() >= kLeastAreaInCells;
}

void Painter::fillCells(const Shape& shape, const Source& source, const PictureCells& cells, const Matrix& toPixels) {
    const auto visibleArea = [&](const Bounds& part) {
        const Bounds visible = toPixels.apply(part).within(state_.scissor);
        return visible.isNone() ? 0 : visible.width() * visible.height();
    };
    // The call needs its bounds before the first vertex, so the parts are gone through twice. Both
    // passes must skip the same parts. Skipped ones get no vertices, which is why `corner` counts
    // only those that were added.
    const auto fill = [&](const std::vector<Bounds>& parts, bool areOpaque) {
        Bounds box = Bounds::none();
        for (const Bounds& part : parts) {
            if (visibleArea(part) > 0) box.include(toPixels.apply(part));
        }
        if (box.isNone()) return;
        const tessellation::Ink ink = beginFill(shape, source, box, true, areOpaque);
        std::size_t corner = 0;
        for (const Bounds& part : parts) {
            if (visibleArea(part) == 0) continue;
            for (const Vec2 share : cornersOf(part)) {
                list_.addVertex(toPixels.apply(share), ink.region.at(share), ink.color);
            }
            list_.addQuad(corner, corner + 1, corner + 2, corner + 3);
            corner += 4;
        }
    };

    // Opaque cells drawn without blending hide what lies beneath them, but take a draw call of their own.
    double opaqueArea = 0;
    for (const Bounds& part : cells.opaque) opaqueArea += visibleArea(part);
    // A faded or translucent fill makes even opaque cells let the background through, so splitting
    // them off would gain nothing. They are then drawn in one call with the rest of the ink.
    if (opaqueArea >= kLargeArea && premultiplied(shape.fillColor, state_.alpha).a == 255) {
        fill(cells.mixed, false);
        // `beginFill` still decides whether blending can be left out; this only tells it that the
        // cells allow it.
        fill(cells.opaque, true);
    } else {
        fill(cells.inked, false);
    }
}

void Painter::fillOutline(const Shape& shape, const Source& source, std::span<const Vec2> outline,
                          std::span<const int> triangles) {
    const Matrix toPixels = state_.toPixels * onto(shape.localBounds());
    const tessellation::Ink ink = beginFill(shape, source, toPixels.apply(kWhole), false);
    // The inverse gives the place in the picture for any pixel position, so corners that are moved
    // or added to soften the edges can be given texture coordinates too.
    tessellation::addFill(list_, inPixels(outline), triangles, ink, toPixels.inverse());
}

void Painter::stroke(const Shape& shape, std::span<const Vec2> points, bool isClosed, double dash, double gap) {
    if (shape.strokeWidth <= 0 || shape.strokeColor.a <= 0) return;
    // A stroke has one width all along, so an uneven scale is averaged: 2 across and 8 down give
    // 4.
    const double meanScale = std::sqrt(std::abs(state_.toPixels.determinant()));
    // A thinner line would break up between pixel centres, so it is drawn one pixel wide.
    const double width = std::max(1.0, shape.strokeWidth * meanScale);
    const std::span<const Vec2> path = inPixels(points);
    // Half the width and half a pixel for the soft edge, times the miter limit, since sharp
    // corners stick out further than the sides.
    const Bounds pixels = boundsOf(path).grown((width + 1) / 2 * tessellation::kMiterLimit);
    if (!isInView(pixels)) return;

    DrawCall call = plainCall();
    if (gap > 0) {
        call.material.effect = &kDashes;
        call.mixesWithAtlas = false;
    }
    // A dash of 6 and a gap of 4 at a scale of 2 give the kernel 12 and a period of 20. Without a
    // gap no effect is set to read them.
    list_.begin(call, pixels, {.params = toFloats(dash * meanScale, (dash + gap) * meanScale, 0, 0)});
    tessellation::addStroke(list_, path, isClosed, width, premultiplied(shape.strokeColor, state_.alpha), gap > 0);
}

// The result points into `scratch_`, which saves an allocation for each shape. It holds only until
// the next call, so use one path up before asking for another.
std::span<const Vec2> Painter::inPixels(std::span<const Vec2> points) {
    scratch_.resize(points.size());
    std::ranges::transform(points, scratch_.begin(), [this](Vec2 point) { return state_.toPixels.apply(point); });
    return scratch_;
}

}  // namespace tolvo
