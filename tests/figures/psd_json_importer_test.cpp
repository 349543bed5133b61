/*
 * Checks how exported slot names and their settings are turned into positioned parts with picture
 * paths. Text is written to a file in the documents folder and read back by the importer, so
 * damaged input takes the same way as good input. Shipped components are looked up by plain name
 * instead.
 */
#include "figures/components/psd_json_importer.h"

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::figures {
namespace {

using List = std::vector<std::string>;
using PsdJsonImporterTest = FoundationTest;

PsdJsonImporter importText(std::string_view text) {
    const FilePath file{"cart/export/psd.json", BaseDir::Documents};
    EXPECT_TRUE(files().makeFolders(file.parent()) && files().write(file, text));
    return PsdJsonImporter(file);
}

TEST(CustomDataTest, ReadsTheSettingsOfASlotName) {
    // The key decides how a value is read: attach is split at commas and link at underscores, eye
    // is a list even with one entry, and tag stays whole. A second equals sign ends the value, so
    // size is 1, and pairs without a key or a value are dropped.
    const CustomData data = CustomData::parse("arm;size=1=2;empty=;=x;attach=a_b,,c;link=a_b;eye=left;tag=a_b");
    EXPECT_EQ(data.name, "arm");
    const decltype(data.values) expected{
        {"size", "1"}, {"attach", List{"a_b", "c"}}, {"link", List{"a", "b"}}, {"eye", List{"left"}}, {"tag", "a_b"}};
    EXPECT_EQ(data.values, expected);
}

TEST_F(PsdJsonImporterTest, PartsComeInSlotOrderAndFallBackOnTheRootSettings) {
    // The slots and the skin name the parts in opposite order, so the result shows which of the
    // two decides. Pictures are expected in the images folder beside export.
    const PsdJsonImporter cart = importText(R"({
        "skeleton": {"config": "wheel_scale=2;material=tin"},
        "slots": [{"name": "z;m=wood", "attachment": "frame"}, {"name": "a;wheel_scale=1.2", "attachment": "wheel"}],
        "skins": {"default": {"a;wheel_scale=1.2": {"wheel": {"x": 5}}, "z;m=wood": {"frame": {"y": 30}}}}})");
    std::vector<FilePath> images;
    cart.eachAttachment([&](const FilePath& image, const ComponentPart&) { images.push_back(image); });
    EXPECT_THAT(images, testing::ElementsAre(FilePath{"cart/images/frame.png", BaseDir::Documents},
                                             FilePath{"cart/images/wheel.png", BaseDir::Documents}));

    const ComponentPart &frame = cart.attachments()[0], &wheel = cart.attachments()[1];
    // The y of the file changes its sign, and the x left out counts as 0.
    EXPECT_EQ(frame.position, (Vec2{0, -30}));
    // A part's own setting wins, 1.2 over 2, and the root's fills the gap. The m of a slot answers
    // for material.
    EXPECT_EQ(cart.getConfigNumber("wheel_scale", wheel.customData), 1.2);
    EXPECT_EQ(cart.getConfigNumber("wheel_scale", frame.customData), 2);
    EXPECT_EQ(cart.getConfigValue("material", frame.customData), CustomValue("wood"));
    EXPECT_EQ(cart.getConfigValue("colour", frame.customData), std::nullopt);

    // Broken JSON, an empty object and slots without skins must all name the file in their
    // message.
    for (const char* damaged : {"{", "{}", R"({"slots": [{"name": "a", "attachment": "b"}]})"}) {
        EXPECT_THAT([&] { importText(damaged); }, testing::ThrowsMessage<Error>(testing::HasSubstr("psd.json")));
    }
}

TEST_F(PsdJsonImporterTest, OnlyShippedComponentsAreFoundByName) {
    const auto track = PsdJsonImporter::shippedComponent("track");
    ASSERT_TRUE(track && !track->attachments().empty());
    track->eachAttachment([](const FilePath& image, const ComponentPart&) {
        EXPECT_TRUE(Image().getImageInfo(image.name)) << image.name;
    });
    // Spellings that lead to the track by way of a path are refused too.
    for (const char* name : {"", ".", "nothing", "../components/track", "track/", "./track"}) {
        EXPECT_FALSE(PsdJsonImporter::shippedComponent(name)) << name;
    }
}

}  // namespace
}  // namespace tolvo::figures
