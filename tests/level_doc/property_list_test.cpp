/*
 * Gives texts to the line-by-line reader of property lists and checks which values it keeps, what
 * it falls back to and what it prints about it. One sample full of oddities serves the first two
 * tests; the last turns to the level reader with text that is nested very deep or cut short.
 */
#include "level_doc/format/property_list.h"

#include "level_doc/format/document_reader.h"
#include "tests/level_doc/authored_levels.h"

namespace tolvo::level_doc {
namespace {

constexpr std::string_view kSample = R"(<?xml version="1.0"?>
<dict>
  <true/>
  <key>whole</key>
  <integer>7</integer>
  <key>twice</key>
  <real>1</real>
  <real> 2.5e0 </real>
  <key>text</key>
  <string> a &amp; <real> </string>
  <key>unwritten</key>
  <string/>
  <key>rect</key>
  <string>{{12.5, -3}, {10, 20}}</string>
  <key>tight</key>
  <string>{1,2}</string>
  <key>word</key>
  <real>many</real>
  <key>list</key>
  <array>
    <integer>7</integer>
    <array/>
    </dict>
    <string>{1, 2}</string>
  </array>
</dict>
<key>late</key>
<true/>)";

TEST(PropertyList, ReadsOneElementFromEachLine) {
    const auto dict = LDDictionary::initWithContentOfFile(kSample);
    EXPECT_TRUE(dict.boolForKey(""));
    EXPECT_EQ(dict.stringForKey("whole"), "7");
    EXPECT_EQ(dict.floatForKey("whole"), 7);
    // The later of two values under one key wins, blanks around a number are skipped, and the
    // integer getter keeps the fraction.
    EXPECT_EQ(dict.intForKey("twice"), 2.5);
    EXPECT_EQ(dict.stringForKey("text"), " a &amp; <real> ");
    // The text holds an origin and a size, the result edges: 12.5 + 10 = 22.5 and -3 + 20 = 17.
    EXPECT_EQ(dict.rectForKey("rect"), (Bounds{12.5, -3, 22.5, 17}));
    EXPECT_FALSE(dict.objectForKey("unwritten") || dict.objectForKey("late"));
    const LDArray& list = *dict.arrayForKey("list");
    // The nested array is left out here but keeps its index, 1, and the stray `</dict>` neither
    // ends the list nor takes a place in it.
    EXPECT_EQ(list.tableWithObjects(), (std::vector<LDScalar>{7.0, "{1, 2}"}));
    EXPECT_EQ(list.arrayAtIndex(1)->count(), 0);
    EXPECT_EQ(list.pointAtIndex(2), (Vec2{1, 2}));
    // An index past the end gives a zero point.
    EXPECT_EQ(list.pointAtIndex(3), Vec2{});

    const std::string printed = LDObject(dict, LDObjectType::Dict).print();
    EXPECT_EQ(LDDictionary::initWithContentOfFile(printed).tableWithKeysAndObjects(), dict.tableWithKeysAndObjects());
}

TEST(PropertyList, MissingAndMalformedValuesTakeTheDefault) {
    const auto dict = LDDictionary::initWithContentOfFile(kSample);
    const std::string console = consoleOf([&] {
        EXPECT_EQ(dict.rectForKey("none"), Bounds{});
        // "{1,2}" has no blank after its comma and is not read as a point, unlike "{1, 2}" in the
        // list.
        EXPECT_EQ(dict.pointForKey("tight"), Vec2{});
        EXPECT_EQ(dict.floatForKey("word"), 0);
        EXPECT_FALSE(dict.boolForKey("text"));
        EXPECT_FALSE(dict.arrayForKey("text"));
    });
    EXPECT_EQ(console,
              "Rect for key none is not available\nPoint for key tight is not available\n"
              "Float for key word is not available\nBool for key text is not available\n"
              "Object for key text is not an array\n");
}

TEST(PropertyList, SurvivesEndlessNestingAndAnyCut) {
    std::string nested;
    // Two hundred thousand levels, none closed: a reader that called itself for each would run out
    // of stack.
    for (int i = 0; i < 100'000; ++i) nested += "<dict>\n<array>\n";
    const LayerInfo layer{
        {}, {std::make_shared<SpriteInfo>(SpriteInfo{.physics = PhysicsInfo{.fixtures = {{}}}}), BezierInfo{}}};
    const std::string whole = baker::levelText({.layers = {layer}, .joints = {{}}});
    consoleOf([&] {
        EXPECT_FALSE(readLevel(nested));
        // Cuts every seven characters fall within names, tags and values alike, and each shortened
        // text must still give a level.
        for (std::size_t cut = whole.size() / 10; cut < whole.size(); cut += 7)
            EXPECT_TRUE(readLevel(whole.substr(0, cut)));
    });
}

}  // namespace
}  // namespace tolvo::level_doc
