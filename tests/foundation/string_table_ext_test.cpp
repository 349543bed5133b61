/*
 * Pins down the edge cases of the string and table helpers and of sorting a group's children. Most
 * of them are inputs on which a simple loop would never end or would miscount: empty separators,
 * replacements that contain what they replace, ranges past the end. The list cases build on each
 * other, since one list is edited from step to step.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/text/string_ext.h"
#include "foundation/utils/table_ext.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using namespace string_ext;
using testing::ElementsAre;

TEST(StringExt, SplitKeepsInnerEmptyPiecesAndFastSplitNone) {
    EXPECT_THAT(split(",a,,b,", ","), ElementsAre("a", "", "b"));
    // Just one empty piece is dropped at each end, so the second of the two leading commas still
    // leaves one.
    EXPECT_THAT(split(",,a", ","), ElementsAre("", "a"));
    EXPECT_THAT(split(",", ","), ElementsAre());
    EXPECT_THAT(split("", ","), ElementsAre());
    EXPECT_THAT(fastSplit("-a--b;c-", "-;"), ElementsAre("a", "b", "c"));

    // Two spaces enclose an empty word, which is counted.
    EXPECT_EQ(kWords.count("a  b"), 3u);
    EXPECT_EQ(kFields.get("a b\tc", 1), "c");
    EXPECT_FALSE(kRecords.get("a", 1));
    EXPECT_EQ(kWords.range("a b c", 1, 9), "b c");
    EXPECT_EQ(kWords.set("a b c", 1, "x"), "a x c");
}

TEST(StringExt, EverySearchEnds) {
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
    // The search has to go on behind the inserted text, because "shape_ext" contains "shape"
    // again.
    EXPECT_EQ(replace("shape/shape", "shape", "shape_ext"), "shape_ext/shape_ext");
    EXPECT_EQ(replace("ab", "", "x"), "ab");
    EXPECT_EQ(lastIndexOf("a.b.png", "."), 3u);
    // Matches do not overlap: after the one at 0 the search resumes at 2 and finds no other, so
    // the answer is 0 and not 1.
    EXPECT_EQ(lastIndexOf("aaa", "aa"), 0u);
    EXPECT_FALSE(lastIndexOf("ab", ""));
}

TEST(StringExt, PaddingNeverCuts) {
    EXPECT_EQ(lpad("7", 3, '0'), "007");
    EXPECT_EQ(rpad("long", 3), "long");
}

TEST(TableExt, EditsListsByValue) {
    std::vector list{1, 2, 1, 3};
    EXPECT_EQ(table_ext::replace(list, 1, 1), 2u);
    // Only the first 1 goes, which leaves 2, 1, 3. Five items from index 2 then wrap round to 3,
    // 2, 1, 3, 2.
    EXPECT_TRUE(table_ext::removeElement(list, 1));
    EXPECT_FALSE(table_ext::removeElement(list, 9));
    EXPECT_THAT(table_ext::wraprange(list, 2, 5), ElementsAre(3, 2, 1, 3, 2));
    EXPECT_THAT(table_ext::pop(list, 2), ElementsAre(2, 1));
    // The list is also the set of values to remove, so it shrinks while it is being read. Wrapping
    // over the empty result must end as well.
    table_ext::removeElements(list, list);
    EXPECT_THAT(table_ext::wraprange(list, 0, 5), ElementsAre());

    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_EQ(table_ext::concatPairs(map), "a=1, b=2");
    EXPECT_EQ(table_ext::concatPairs(map, {.separator = "|", .values = false}), "a|b");
}

using GroupOrder = FoundationTest;

TEST_F(GroupOrder, SortingDrawsTheFirstLowest) {
    Group& group = stage().add<Group>();
    for (const double y : {2, 3, 1}) group.add<Group>().setY(y);
    sortChildren(group, [](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
    EXPECT_THAT((std::vector{group.child(0).y(), group.child(1).y(), group.child(2).y()}), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace tolvo
