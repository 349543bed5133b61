// A behaviour-tree export: read, and run with handlers for every name it uses, some answering yes and some no.

#include "devtools/ai/bt.h"
#include "fuzz/support/target.h"

namespace tolvo::fuzz {

namespace {

void collectNames(const devtools::bt::Node& node, std::vector<std::string>& names) {
    names.push_back(node.name);
    names.push_back(node.func);
    for (const devtools::bt::Node& child : node.children) collectNames(child, names);
}

}  // namespace

Seeds seeds() {
    return bakedFiles({"assets/ai"}, ".json");
}

void run(std::string_view input) {
    devtools::bt::Tree tree;
    if (!isAccepted([&] { tree = devtools::bt::readTree(input, "input"); })) return;

    std::vector<std::string> names;
    collectNames(tree.root, names);
    devtools::bt::Handlers handlers;
    for (std::size_t i = 0; i < names.size(); ++i) {
        handlers[names[i]] = [answer = i % 3 != 0] { return answer; };
    }
    devtools::bt::Interpreter interpreter;
    for (int run = 0; run < 3; ++run) interpreter.run(tree, handlers);
    // Without its handlers a tree is refused by name, never run blind.
    (void)isAccepted([&] { interpreter.run(tree, {}); });
}

}  // namespace tolvo::fuzz
