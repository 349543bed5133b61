/*
 * Turns each flipbook line of the roads' list into a sheet with its poses side by side, and lists
 * all the sheets in one document. A Flipbook reads its line and measures its drawing when made.
 * After that, sprite() gives what refers to the sheet and bake() makes it, and both take their
 * names from the same helpers so that they match.
 */
#include "tools/baker/families/roads/flipbooks.h"

#include "tools/baker/art/svg.h"
#include "tools/baker/documents/level_documents.h"

namespace tolvo::baker {
namespace {

using namespace level_doc;

constexpr const char* kFolder = "levels/road/sprites/";
constexpr const char* kDocument = "course.sprites";
/// Pixels a unit.
constexpr double kDensity = 0.5;
constexpr double kDefaultSeconds = 0.1;

}  // namespace

// Members are set in the order the class declares them, and later ones use earlier ones, so that
// order matters. A bare `flipbook puddle` reads art/roads/puddle.svg with the single pose "0". The
// first pose's size stands for all of them.
Flipbook::Flipbook(Content& content, const Line& line)
    : name_(line.word(1)),
      source_("art/" + line.option("source", "roads/" + name_ + ".svg")),
      poses_(split(line.option("poses", "0"), ',')),
      playback_{.loops = true, .delayPerUnit = line.number("seconds", kDefaultSeconds), .startsAtLaunch = true},
      size_(Svg(content, source_, {{"pose", poses_.front()}}).size()) {
    line.allowOptions({"source", "poses", "seconds"});
}

// If a name comes twice, try_emplace keeps the first line and doesn't even build a Flipbook from
// the second.
std::map<std::string, Flipbook> Flipbook::all(Content& content) {
    std::map<std::string, Flipbook> books;
    for (const Line& line : content.lines(kRoadThings)) {
        if (line.keyword() == "flipbook") books.try_emplace(line.word(1), content, line);
    }
    return books;
}

SpriteInfo Flipbook::sprite() const {
    SpriteInfo info{
        .spriteName = frameName(0), .sheetName = name_, .documentName = kDocument, .sheetImage = sheetImage()};
    // A single pose is a still picture. bake() lists an animation under the same condition, and
    // the two must agree, or a sprite would name an animation that isn't in the document.
    if (poses_.size() > 1) info.animations.push_back({name_, kDocument, playback_});
    return info;
}

void Flipbook::bake(Job& job, SpriteDocumentInfo& document) const {
    SheetInfo& sheet = document.sheets[name_];
    // Sizes here and the frames' boxes are in units, not pixels: three poses 200 wide make a sheet
    // of 600, drawn 300 pixels wide.
    sheet = {.image = sheetImage(), .size = {size_.width * static_cast<double>(poses_.size()), size_.height}};
    AnimationInfo animation{.uniqueName = name_, .sheetName = name_, .sheetImage = sheet.image, .playback = playback_};

    Picture picture(sheet.size * kDensity);
    for (std::size_t frame = 0; frame < poses_.size(); ++frame) {
        const double left = size_.width * static_cast<double>(frame);
        const Bounds box{left, 0, left + size_.width, size_.height};
        // Goes by shares of the sheet to get from units to pixels: the second of three such poses,
        // from 200 to 400, is drawn from 100 to 200.
        Svg(job, source_, {{"pose", poses_[frame]}})
            .draw(picture, picture.bounds().at(Bounds{0, 0, sheet.size.width, sheet.size.height}.shareOf(box)));
        sheet.sprites[frameName(frame)] = std::make_shared<SpriteInfo>(SpriteInfo{.frame = box});
        animation.frames.push_back({.frameName = frameName(frame)});
    }
    writePng(job, kFolder + sheet.image, picture, sheet.size);
    if (poses_.size() > 1) document.animations[name_] = std::move(animation);
}

// All books fill the same document, so it is written once, after the last of them.
void bakeFlipbooks(Job& job) {
    SpriteDocumentInfo document;
    for (const auto& [name, book] : Flipbook::all(job)) book.bake(job, document);
    job.write(std::string(kFolder) + kDocument, spriteDocumentText(document));
}

}  // namespace tolvo::baker
