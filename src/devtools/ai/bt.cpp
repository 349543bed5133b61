/*
 * Turns an exported tree into nodes and walks it with the caller's handlers. `readTree` parses the
 * text, checks that there is one root and lets `readNode` build the nodes below it recursively, so
 * malformed structure is refused before a tree exists. A run goes down from the root's first child
 * through `runNode`, and each node's answer decides how its parent goes on. Between runs the
 * interpreter keeps only the handler table and no place in the tree, so a walk starts from the top
 * again.
 */
#include "devtools/ai/bt.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/json.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools::bt {

namespace {

/// Deeper than any tree a person would draw, and shallow enough for the reader's own stack.
constexpr int kMaxDepth = 48;
constexpr int kSampleRuns = 20;

NodeType typeOf(const std::string& name, std::string_view source) {
    static const std::map<std::string, NodeType, std::less<>> kTypes{
        {"Start", NodeType::Start},   {"Selector", NodeType::Selector},   {"Sequence", NodeType::Sequence},
        {"Filter", NodeType::Filter}, {"Condition", NodeType::Condition}, {"Action", NodeType::Action}};
    const auto found = kTypes.find(name);
    require(found != kTypes.end(), "{}: a node of the unknown kind \"{}\"", source, name);
    return found->second;
}

// Depth counts from 1 at the root, so a chain of 48 nodes is read and a 49th throws before its
// children are visited, which bounds the recursion.
Node readNode(const Json& value, std::string_view source, int depth) {
    require(depth <= kMaxDepth, "{}: nodes nested deeper than {}", source, kMaxDepth);
    require(value.is_object(), "{}: a node that is no object", source);
    const std::optional<std::string> type = json::text(value, "type");
    require(type.has_value(), "{}: a node without a kind", source);
    // A missing name or handler reads as empty instead of failing, since not every kind uses both.
    Node node{.type = typeOf(*type, source),
              .name = json::text(value, "name").value_or(""),
              .func = json::text(value, "func").value_or("")};
    // A tree starts once, at its root: a "Start" further down would only be found as it runs.
    require(depth == 1 || node.type != NodeType::Start, "{}: a \"Start\" node \"{}\" inside the tree", source,
            node.name);
    for (const Json& child : json::items(value, "children"))
        node.children.push_back(readNode(child, source, depth + 1));
    return node;
}

}  // namespace

Tree readTree(std::string_view text, std::string_view source) {
    const std::optional<Json> document = json::parse(text);
    require(document && document->is_object(), "{}: not a behaviour-tree export", source);
    const std::span<const Json> nodes = json::items(*document, "nodes");
    require(nodes.size() == 1, "{}: an export holds one root node, not {}", source, nodes.size());
    Tree tree{.title = json::text(*document, "title").value_or(""), .root = readNode(nodes.front(), source, 1)};
    require(tree.root.type == NodeType::Start, "{}: the root node is not of the kind \"Start\"", source);
    return tree;
}

Tree loadTree(const FilePath& file) {
    const auto text = files().read(file);
    require(text.has_value(), "cannot read the behaviour tree {}", file.name);
    return readTree(*text, file.name);
}

// The new table replaces that of the run before. Further children of the root are ignored, and so
// is the answer of the one that runs.
void Interpreter::run(const Tree& tree, Handlers handlers) {
    handlers_ = std::move(handlers);
    if (!tree.root.children.empty()) runNode(tree.root.children.front());
}

bool Interpreter::runNode(const Node& node) {
    switch (node.type) {
        case NodeType::Selector: return Selector(node);
        case NodeType::Sequence: return Sequence(node);
        case NodeType::Action: return Action(node);
        case NodeType::Condition: return Condition(node);
        case NodeType::Filter: return Filter(node);
        case NodeType::Start: break;
    }
    // `readTree` refuses such a node, but a tree put together in code can still hold one.
    throwError("a \"Start\" node \"{}\" inside a tree", node.name);
}

// Names are looked up when a node is reached, not when the tree is loaded, so a missing handler
// goes unnoticed until a walk comes to it. An entry holding an empty function counts as missing.
bool Interpreter::call(const std::string& name) {
    const auto handler = handlers_.find(name);
    require(handler != handlers_.end() && handler->second, "the behaviour tree has no handler named \"{}\"", name);
    return handler->second();
}

// False without children. An action answers true whatever its handler says, so siblings after an
// action never run.
bool Interpreter::Selector(const Node& node) {
    for (const Node& child : node.children) {
        if (runNode(child)) return true;
    }
    return false;
}

// True without children.
bool Interpreter::Sequence(const Node& node) {
    for (const Node& child : node.children) {
        if (!runNode(child)) return false;
    }
    return true;
}

bool Interpreter::Action(const Node& node) {
    call(node.func);
    return true;
}

// The second handler's answer is dropped: a test that holds, followed by a handler that answers
// false, still gives true.
bool Interpreter::Condition(const Node& node) {
    if (!call(node.name)) return false;
    call(node.func);
    return true;
}

// A child's false is hidden from the parent, so a selector stops at this filter even when the
// child failed.
bool Interpreter::Filter(const Node& node) {
    if (!call(node.func)) return false;
    if (!node.children.empty()) runNode(node.children.front());
    return true;
}

void btUnittest(const std::function<void(const std::string&)>& print) {
    const Tree tree = loadTree(FilePath{std::string(kSampleTree)});
    // The closures hold `print` by reference, which works because the tables that keep them end
    // with this function.
    const auto saying = [&print](std::string words) {
        return [&print, words = std::move(words)] {
            print(words);
            return true;
        };
    };
    const Handlers handlers{{"HasMoney", [] { return false; }}, {"Sleepy", [] { return false; }},
                            {"Rest", saying("rest")},           {"BuyCar", saying("buy car")},
                            {"BuySugar", saying("buy sugar")},  {"GoHome", saying("go home")}};
    Interpreter interpreter;
    for (int run = 0; run < kSampleRuns; ++run) interpreter.run(tree, handlers);
}

}  // namespace tolvo::devtools::bt
