/*
 * Checks that the baked pictures, sprite sheets and size table agree with the layouts and course
 * files that name pieces. Piece names drive everything: cards or course children give the names,
 * the helpers turn them into paths or other colours, and the fixture looks those up in the files.
 * A last test traces the brick pictures themselves. A missing file reads as empty bytes, so it
 * shows up as a failed check or a parse error.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/texture/outline.h"
#include "engine/texture/png.h"
#include "tests/content/support/assets.h"
#include "ui/screens/course.h"

namespace tolvo {
namespace {

// A colour serves both as the third part of a brick's name and as the name of its sprite sheet.
constexpr const char* kColours[] = {"white", "red",       "tangerine", "orange", "yellow", "green",
                                    "blue",  "dark_blue", "violet",    "pink",   "black"};

std::string fileOf(const std::string& piece) {
    // The folder is the first part of the name: "blocks-a-red-1" gives
    // "blocks/blocks-a-red-1.png".
    return piece.substr(0, piece.find('-')) + "/" + piece + ".png";
}

/// A piece's name with another third part.
std::string inColour(std::string piece, const std::string& colour) {
    // Needs at least two dashes. In "blocks-a-red-1" they stand at 6 and 8, so the part starts at
    // 9 and runs 3 characters to the dash at 12. If the third part is the last, the length runs
    // past the end and replace stops there.
    const std::size_t start = piece.find('-', piece.find('-') + 1) + 1;
    return piece.replace(start, piece.find('-', start) - start, colour);
}

std::vector<std::string> cardsOf(const std::string& layout) {
    std::vector<std::string> names;
    // Kept in a variable because the loop walks references into it.
    const nlohmann::json document = jsonOf("layout/" + layout + ".json");
    for (const auto& card : document["layout"][0]["children"]) names.push_back(card["key"]);
    return names;
}

class ShippedPieces : public testing::Test {
protected:
    void expectListedPicture(const std::string& asset) const {
        // The table's keys carry the "assets/" prefix, which pathOf adds by itself for reading.
        EXPECT_TRUE(sizes_.contains("assets/" + asset)) << asset;
        EXPECT_TRUE(checkPng(bytesOf(asset))) << asset;
    }

    void expectPictures(const std::string& piece) const {
        expectListedPicture("images/scene/draw/blocks/" + fileOf(piece));
        EXPECT_TRUE(checkPng(bytesOf("levels/blocks/images/" + fileOf(piece)))) << piece;
    }

    void expectCards(const std::string& layout, const std::string& sheet, const std::string& colour = "") const {
        const nlohmann::json description = jsonOf("images/sprite/" + sheet + ".json");
        const Size size = checkPng(bytesOf("images/sprite/" + sheet + ".png")).value();
        const auto cards = cardsOf(layout);
        // Also keeps the loop below from passing on an empty layout.
        EXPECT_GE(cards.size(), 10U) << layout;
        for (const std::string& card : cards) {
            const std::string piece = colour.empty() ? card : inColour(card, colour);
            expectPictures(piece);
            // The frame index counts from 1, so index 1 is frames[0]. A missing piece or an index
            // out of range throws.
            const auto& frame = description["sheet"]["frames"].at(description["frameIndex"].at(piece).get<int>() - 1);
            EXPECT_LE(frame["x"].get<int>() + frame["width"].get<int>(), size.width) << piece;
            EXPECT_LE(frame["y"].get<int>() + frame["height"].get<int>(), size.height) << piece;
        }
    }

private:
    const nlohmann::json sizes_ = jsonOf("image_info.json");
};

TEST_F(ShippedPieces, EveryCardHasItsFrameAndPictures) {
    for (const std::string colour : kColours) {
        expectCards("1", "blocks/normal/" + colour, colour);
        expectCards("4", "blocks/window/" + colour, colour);
    }
    expectCards("2", "equips/tire");
    expectCards("3", "equips/light");
    expectCards("5_1", "pasters/mix");
    expectCards("5_2", "pasters/letter");
    expectCards("5_3", "pasters/character");
    expectCards("5_4", "pasters/mix2");
}

TEST_F(ShippedPieces, EveryCourseHasItsPicturesAndThoseOfItsPieces) {
    int courses = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pathOf("course"))) {
        const std::string folder = "course/" + entry.path().filename().string();
        expectListedPicture(folder + "/thumb.png");
        expectListedPicture(folder + "/body.png");
        const nlohmann::json car = jsonOf(folder + "/data.json");
        for (const auto& child : car["children"]) {
            const std::string piece = child["name"];
            expectPictures(piece);
            // Bricks have their extended picture looked up in white whatever their colour in the
            // car; other pieces go by their own name.
            expectListedPicture("images/scene/draw/blocks_ext/" +
                                fileOf(piece.starts_with("blocks-") ? inColour(piece, "white") : piece));
        }
        ++courses;
    }
    // The folders on disk are counted against the course list, so a folder added without an entry,
    // or the reverse, fails here.
    EXPECT_EQ(courses, std::ssize(ui::course::courseInfo()));
}

TEST_F(ShippedPieces, EveryBrickTracesToOneShapeThatSpansItsPicture) {
    constexpr double coarseness = 8;
    for (const std::string& brick : cardsOf("1")) {
        const Bitmap picture = decodePng(bytesOf("images/scene/draw/blocks/" + fileOf(brick))).value();
        Bounds traced = Bounds::none();
        for (const Vec2 point : traceOutline(picture, coarseness)) traced.include(point);
        EXPECT_GE(picture.height, 150) << brick;
        // The trace may miss the picture's size by 3 × 8 = 24 pixels. An outline round just a
        // small part of the brick would fall short of that.
        EXPECT_NEAR(traced.width(), picture.width, 3 * coarseness) << brick;
        EXPECT_NEAR(traced.height(), picture.height, 3 * coarseness) << brick;
    }
}

}  // namespace
}  // namespace tolvo
