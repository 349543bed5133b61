/*
 * Checks how script text becomes actions with key and value pairs, how the with entries are taken
 * out of a collision script, and how TypeParser turns the pairs into typed values.
 */
#include "track/script/script_text.h"

#include <gmock/gmock.h>

#include "track/script/type_parser.h"

namespace tolvo::track {
namespace {

TEST(ScriptText, SplitsIntoActionsAndPairsWithoutTrimming) {
    // A closing semicolon adds no action, but an empty stretch between two does. A pair splits at
    // its last equals sign, so a=b=c gives the key a=b; entries without one are dropped, and
    // spaces are kept.
    const std::pair<const char*, std::vector<ActionText>> cases[] = {
        {"", {}},
        {"star;", {{"star"}}},
        {"star;;stop", {{"star"}, {""}, {"stop"}}},
        {"bounce,force=-400;audio,name=jump", {{"bounce", {{"force", "-400"}}}, {"audio", {{"name", "jump"}}}}},
        {"prop,a=b=c,loose,, d = e,empty=", {{"prop", {{"a=b", "c"}, {" d ", " e"}, {"empty", ""}}}}},
        {",x=1", {{"", {{"x", "1"}}}}},
    };
    for (const auto& [script, actions] : cases) EXPECT_EQ(parseScript(script), actions) << script;
}

TEST(ScriptText, TheFirstWithNamesTheWatchedObjectAndAllAreTakenOut) {
    const WatchScript watch = parseWatchScript("with=rock;destroy;with=log;star");
    EXPECT_EQ(watch.with, "rock");
    EXPECT_EQ(watch.actions, "destroy;star");
    EXPECT_FALSE(parseWatchScript("destroy").with);
}

TEST(TypeParser, GivesTypedValuesDefaultsAndWhatIsLeftOver) {
    TypeParser properties(parseScript("x,n=2.5,top=10,word=abc,none=,on=true,off=false,odd=yes,var=$v,"
                                      "a=int#3,b=bool#false,c=bool#0,d=size#big,e=#fff,f=x#y#z,g=int#x")
                              .front()
                              .properties);
    EXPECT_EQ(properties.number("n", {}), 2.5);
    EXPECT_EQ(properties.number("top", {0, 10}), 10);
    // A value that starts with $ gives the default, which need not lie in the range: -1 is
    // returned although the range is 2 to 30.
    EXPECT_EQ(properties.number("var", {2, 30}, -1), -1);
    EXPECT_EQ(properties.text("word", {0, 3}), "abc");
    EXPECT_EQ(properties.text("none", {0, 3}, "default"), "");
    // The default is the opposite of the text, so the answer must come from the text.
    EXPECT_TRUE(properties.flag("on", false));
    EXPECT_FALSE(properties.flag("off", true));
    EXPECT_TRUE(properties.flag("odd", true));
    // Holds only what was not asked for above, so it is called last. bool#0 is true, an unknown
    // type such as size leaves the plain text, and int#x is dropped as it is no number.
    EXPECT_EQ(properties.extension(),
              (SignalExtension{{"a", 3.0}, {"b", false}, {"c", true}, {"d", "big"}, {"e", "#fff"}, {"f", "x#y#z"}}));
}

}  // namespace
}  // namespace tolvo::track
