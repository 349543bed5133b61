/*
 * Runs behaviour trees against handlers that note their names, and checks which actions are called
 * and in what order. The fixture loads the sample tree, and handlers() builds the table of
 * functions that the interpreter looks up by name. The tests of bad input go through errorOf(),
 * which turns an error into its text so that one matcher can check both that it came and what it
 * says.
 */
#include "devtools/ai/bt.h"

#include <gmock/gmock.h>

#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::bt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BtTest : FoundationTest {
    /// The sample's handlers, with the two questions answered as given; the others note their names.
    Handlers handlers(bool hasMoney, bool sleepy) {
        // The two questions are not noted in `called`, so the list shows actions only.
        Handlers table{{"HasMoney", [hasMoney] { return hasMoney; }}, {"Sleepy", [sleepy] { return sleepy; }}};
        for (const char* name : {"Rest", "BuyCar", "BuySugar", "GoHome"}) {
            table[name] = [this, name] {
                called.emplace_back(name);
                return true;
            };
        }
        return table;
    }

    // A call that does not throw gives "no error", which then fails the matcher with a readable
    // text.
    static std::string errorOf(const std::function<void()>& work) {
        try {
            work();
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

    Tree sample = loadTree(FilePath{std::string(kSampleTree)});
    Interpreter interpreter;
    std::vector<std::string> called;
};

TEST_F(BtTest, TheSampleGoesShoppingRestsOrGoesHome) {
    EXPECT_EQ(sample.title, "new Tree");
    struct Case {
        bool hasMoney;
        bool sleepy;
        std::vector<std::string> called;
    };
    // Money is asked about first: with both answers true the tree still goes shopping, and
    // sleepiness counts only without money.
    for (const Case& c : {Case{false, false, {"GoHome"}}, Case{true, false, {"BuySugar", "BuyCar"}},
                          Case{true, true, {"BuySugar", "BuyCar"}}, Case{false, true, {"Rest"}}}) {
        called.clear();
        interpreter.run(sample, handlers(c.hasMoney, c.sleepy));
        EXPECT_EQ(called, c.called) << c.hasMoney << c.sleepy;
    }

    std::vector<std::string> printed;
    btUnittest([&](const std::string& line) { printed.push_back(line); });
    EXPECT_EQ(printed, std::vector<std::string>(20, "go home"));
}

TEST_F(BtTest, AFilterSucceedsWhateverItsChildAnswers) {
    // The condition's `name` and `func` differ on purpose here. Had it called "Rest", that would
    // have been noted; instead it asks "Sleepy", gets false and stops the sequence before
    // "GoHome".
    const Node filter{.type = NodeType::Filter,
                      .func = "HasMoney",
                      .children = {{.type = NodeType::Sequence,
                                    .children = {{.type = NodeType::Condition, .name = "Sleepy", .func = "Rest"},
                                                 {.type = NodeType::Action, .func = "GoHome"}}}}};
    interpreter.run({.root = {.children = {filter}}}, handlers(true, false));
    // Filter() takes only the node, so it relies on the run() before it for its handlers. It
    // answers true because "HasMoney" does, although the sequence below it fails.
    EXPECT_TRUE(interpreter.Filter(filter));
    EXPECT_TRUE(called.empty());  // the sequence stopped at the condition
    interpreter.run({.root = {.children = {filter}}}, handlers(false, false));
    EXPECT_FALSE(interpreter.Filter(filter));
}

TEST_F(BtTest, WhatCannotRunIsRefusedWithItsName) {
    // With both questions answered false the sample needs "GoHome", the one handler taken out.
    Handlers partial = handlers(false, false);
    partial.erase("GoHome");
    EXPECT_THAT(errorOf([&] { interpreter.run(sample, partial); }), HasSubstr("\"GoHome\""));

    struct Case {
        std::string text;
        std::string message;
    };
    // In order: no JSON at all, no root, a root of the wrong kind, an unknown kind, a missing
    // kind, and a second start node below the root.
    for (const Case& c : {Case{"not json", "not a behaviour-tree export"}, Case{R"({"nodes": []})", "one root node"},
                          Case{R"({"nodes": [{"type": "Selector"}]})", "\"Start\""},
                          Case{R"({"nodes": [{"type": "Start", "children": [{"type": "Parallel"}]}]})", "\"Parallel\""},
                          Case{R"({"nodes": [{"type": "Start", "children": [{"name": "x"}]}]})", "without a kind"},
                          Case{R"({"nodes": [{"type": "Start", "children": [{"type": "Start", "name": "inner"}]}]})",
                               "\"Start\" node \"inner\" inside the tree"}}) {
        EXPECT_THAT(errorOf([&] { (void)readTree(c.text, "tree.json"); }), HasSubstr(c.message)) << c.text;
    }
    std::string deep = R"({"type": "Action"})";
    // Each pass wraps the text in one more sequence, so the action ends up below 55 of them.
    for (int i = 0; i < 55; ++i) deep = R"({"type": "Sequence", "children": [)" + deep + "]}";
    EXPECT_THAT(
        errorOf([&] { (void)readTree(R"({"nodes": [{"type": "Start", "children": [)" + deep + "]}]}", "deep"); }),
        HasSubstr("deeper"));
}

}  // namespace
}  // namespace tolvo::devtools::bt
