#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_path.h"

/// Runs, in one pass, a behaviour tree drawn in a tree editor and exported as JSON. The leaves name handlers, which
/// the caller passes in by name. Of the editor's many fields only the nodes' kinds, names, handlers and children
/// count here.
namespace tolvo::devtools::bt {

enum class NodeType { Start, Selector, Sequence, Filter, Condition, Action };

struct Node {
    NodeType type = NodeType::Start;
    std::string name;
    /// The handler's name; empty on the root, selectors and sequences.
    std::string func;
    /// In the order they run.
    std::vector<Node> children;
};

/// An export: its title, and the root, of kind "Start".
struct Tree {
    std::string title;
    Node root;
};

/// Reads an export. Throws an Error that names `source` for text that is no export: no JSON, no single "Start"
/// root, a node of an unknown kind or one nested beyond any drawn tree.
Tree readTree(std::string_view text, std::string_view source);
Tree loadTree(const FilePath& file);

/// A handler's answer; that of an action's handler is not looked at.
using Handler = std::function<bool()>;
using Handlers = std::map<std::string, Handler, std::less<>>;

/// Runs trees with one table of handlers at a time.
class Interpreter {
public:
    /// Keeps `handlers` and runs the root's first child. Throws for a handler that the table lacks.
    void run(const Tree& tree, Handlers handlers);

    /// Stops at the first child that answers true.
    bool Selector(const Node& node);
    /// Stops at the first child that answers false.
    bool Sequence(const Node& node);
    /// Calls its handler and answers true.
    bool Action(const Node& node);
    /// Asks the handler named by its name; when that holds, calls its own handler.
    bool Condition(const Node& node);
    /// When its handler holds, runs its first child, whatever that answers, and answers true.
    bool Filter(const Node& node);

private:
    bool runNode(const Node& node);
    bool call(const std::string& name);

    Handlers handlers_;
};

/// The shipped sample export.
inline constexpr std::string_view kSampleTree = "assets/ai/bt_unittest_input.json";

/// Runs the sample twenty times with handlers that print what they do; nobody has money or is sleepy, so it prints
/// "go home" twenty times.
void btUnittest(const std::function<void(const std::string&)>& print);

}  // namespace tolvo::devtools::bt
