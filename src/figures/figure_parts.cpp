/*
 * Fills a skeleton figure with display parts and their shadows. `makeFigureParts` hands the figure
 * a hook that names a part, consults the figure's settings for it and lets `fillPart` choose the
 * pictures by the figure's kind. Settings are looked up by the part's unique name, but shipped
 * pictures by the attachment's own name. What is made is recorded in the part's `tiedImage` and
 * `tiedShadow`.
 */
#include "figures/figure_parts.h"

#include "engine/display/picture.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::figures {
namespace {

constexpr std::string_view kOutlineColor = "4e4047";
/// Multiplies the child's paint into the picture beneath it.
constexpr BlendMode kPaintBlend{.srcColor = BlendFactor::DstColor,
                                .dstColor = BlendFactor::OneMinusSrcAlpha,
                                .srcAlpha = BlendFactor::SrcAlpha,
                                .dstAlpha = BlendFactor::DstColor};

/// Whether the part takes its place in the skeleton without being drawn.
bool isPlaceholder(FigureKind kind, const std::optional<std::string>& hide) {
    // An absent setting is unequal to each of these texts, so such a part is drawn.
    if (kind == FigureKind::Selection) return hide == "2" || hide == "3" || hide == "4";
    return kind == FigureKind::Typed && hide == "4";
}

bool castsShadow(const SkeletonFigure& figure, const FigurePart& part) {
    return !figure.setting.equalTo(part.name, "hide", "1");
}

DisplayObject& tieShadow(FigurePart& part, DisplayObject& shadow) {
    // Sent to the back so that the order of creation does not matter: a thumbnail's shadow is made
    // after its picture, a painted part's before it.
    shadow.toBack();
    part.tiedShadow = shadow;
    return shadow;
}

DisplayObject& tieSheetShadow(const SkeletonFigure& figure, FigurePart& part) {
    return tieShadow(part, Image().createSingleImageFromSheet(part, part.imageName, figure.paths.spriteShadowPath));
}

Picture& tieListedImage(FigurePart& part, const std::string& path) {
    Picture& picture = Image().newImageRect(part, path);
    part.imagePath = path;
    part.tiedImage = picture;
    return picture;
}

void tiePaintedPictures(const SkeletonFigure& figure, FigurePart& part, Size size) {
    const std::string stem =
        figure.paths.documentPath + "/" + figure.setting.valueByKey(part.name, "alias").value_or(part.name);
    // One group holds both layers and stands as the part's image. For the part "ear" of
    // "data/dog_spot_1700000000" they are "ear_1.png" and, blended over it, "ear_2.png" in that
    // folder; an "alias" takes the place of "ear" in both names.
    Group& pictures = part.add<Group>();
    pictures.add<Picture>(FilePath{stem + "_1.png", BaseDir::Documents}, size);
    pictures.add<Picture>(FilePath{stem + "_2.png", BaseDir::Documents}, size).blendMode = kPaintBlend;
    part.tiedImage = pictures;
}

void tieOutline(const SkeletonFigure& figure, FigurePart& part) {
    const std::string stem = figure.paths.outlinePath2 + part.imageName;
    // The "_manual" picture needs both the setting and an image that can be found; otherwise the
    // plain outline is used.
    const bool isManual =
        figure.setting.equalTo(part.name, "manual", "1") && Image().getImageInfo(stem + "_manual.png");
    tieListedImage(part, stem + (isManual ? "_manual.png" : ".png")).fillColor = hex2rgb(kOutlineColor);
}

void fillPart(const SkeletonFigure& figure, FigurePart& part, const SlotAttachment& attachment) {
    const auto has = [&](std::string_view key) { return figure.setting.equalWithCondition(part.name, key); };
    const auto isOn = [&](std::string_view key) { return figure.setting.equalTo(part.name, key, "1"); };
    switch (figure.paths.kind) {
        case FigureKind::BareName:
            // The part stays in the figure, but gets no picture here.
            if (isOn("custom")) return;
            break;
        case FigureKind::Typed:
        case FigureKind::Selection: break;
        case FigureKind::Painted:
            if (castsShadow(figure, part)) tieSheetShadow(figure, part);
            // Without either setting the part keeps any shadow just made and goes on to the plain
            // picture after the switch.
            if (isOn("draw") || has("alias")) return tiePaintedPictures(figure, part, attachment.size);
            break;
        case FigureKind::Outline:
            // A part with neither setting is left empty, yet is still returned to the skeleton.
            if (has("movable") || has("outline")) tieOutline(figure, part);
            return;
        case FigureKind::Thumbnail:
            // Replaces the path of the single picture with that of the sheet, in which `imageName`
            // picks the frame.
            part.imagePath = figure.paths.thumbPath;
            part.tiedImage = Image().createSingleImageFromSheet(part, part.imageName, part.imagePath);
            if (castsShadow(figure, part)) tieSheetShadow(figure, part);
            return;
    }
    tieListedImage(part, part.imagePath);
}

}  // namespace

void makeFigureParts(SkeletonFigure& figure) {
    figure.makeParts([&figure](SkeletonGroup&, const Slot&, const SlotAttachment& attachment) -> DisplayObject* {
        const std::string name = SlotSettings::getUniqueName(figure.skeleton.slots(), attachment);
        // Tested before a part is added, so that a placeholder leaves no empty object in the
        // figure.
        if (isPlaceholder(figure.paths.kind, figure.setting.valueByKey(name, "hide"))) return nullptr;
        FigurePart& part = figure.add<FigurePart>();
        part.name = name;
        part.imageName = attachment.name;
        part.imagePath = figure.paths.imagePath + attachment.name + ".png";
        fillPart(figure, part, attachment);
        return &part;
    });
}

DisplayObject* createShadow(const SkeletonFigure& figure, FigurePart& part, Size attachmentSize) {
    // Added once to each dimension: an attachment of 100 by 80 gets a shadow of 150 by 130.
    constexpr double kSpread = 50;
    // A part named "nail" gets no shadow here whatever its settings, an exception that `fillPart`
    // does not make.
    if (!castsShadow(figure, part) || part.name == "nail") return nullptr;
    const FilePath file{
        spine_assets(fmt::format("/shape_ext/{}/shadows/{}.png", figure.paths.roleName, part.imageName))};
    return &tieShadow(part,
                      part.add<Picture>(file, Size{attachmentSize.width + kSpread, attachmentSize.height + kSpread}));
}

DisplayObject* createShadowBySpriteSheet(const SkeletonFigure& figure, FigurePart& part) {
    constexpr Vec2 kOffset{5, 5};
    if (!castsShadow(figure, part) || part.name == "nail") return nullptr;
    DisplayObject& shadow = tieSheetShadow(figure, part);
    // Shifts the shadow by 5 on both axes, unlike the sheet shadows that `fillPart` makes.
    shadow.translate(kOffset);
    return &shadow;
}

}  // namespace tolvo::figures
