#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"

/// Behaviour trees built in code, whose nodes may last over many ticks. A tree walker ticks one tree for one
/// character, once a call (typically once a frame); a node that is not done reports `Running` and goes on from
/// where it stood at the next tick.
///
/// Functions are C++ functions. A node may also name one, from a registry of named functions: an unknown name is
/// refused when the node is made, so that no text from outside ever runs as code.
namespace tolvo::devtools::cotree2 {

enum class Status { Success, Failure, Running };

class TreeWalker;

/// The extra values a node was made with.
using Args = std::vector<std::string>;
/// What an action does, with the walker's character and the walker. It gets the first of its node's extra values.
using ActionFunction = std::function<Status(DisplayObject& object, TreeWalker& walker, const Args& args)>;
/// A condition gets all of its node's extra values; a predicate none.
using TestFunction = std::function<bool(DisplayObject& object, TreeWalker& walker, const Args& args)>;

/// A lasting action: started once, ticked until it answers `Success` or `Failure`, and ended when another state
/// action or a plain action runs. Each callback gets the first extra value of its node.
struct StateActionTable {
    /// Required.
    ActionFunction OnTick;
    /// False keeps the table current but fails the node. Without one, true.
    TestFunction OnStart;
    TestFunction OnExit;
    /// When the walker is destroyed while the table is current.
    std::function<void(DisplayObject& object, TreeWalker& walker)> OnDestroy;
};

/// The named functions that nodes may be made from.
class FunctionRegistry {
public:
    void registerAction(std::string name, ActionFunction function);
    void registerTest(std::string name, TestFunction function);
    /// Throw an Error that names an unknown function.
    const ActionFunction& action(std::string_view name) const;
    const TestFunction& test(std::string_view name) const;

private:
    std::map<std::string, ActionFunction, std::less<>> actions_;
    std::map<std::string, TestFunction, std::less<>> tests_;
};

class Node;
using NodePtr = std::unique_ptr<Node>;

/// A node of a tree. It is idle, running (it stopped at `Running` and goes on from there) or finished.
class Node {
public:
    virtual ~Node() = default;

    /// Runs the node until it is done or waits; an error inside it is logged and fails it.
    Status Tick(TreeWalker& walker);
    /// Makes it idle again, dropping a run that is under way.
    void Start();

    bool isRunning() const { return isRunning_; }
    /// None before the first tick.
    std::optional<Status> lastStatus() const { return lastStatus_; }
    Node* parent() const { return parent_; }

protected:
    /// The first step of a run.
    virtual void begin(TreeWalker&) {}
    /// Goes on with the run; `Running` keeps it for the next tick.
    virtual Status step(TreeWalker& walker) = 0;
    /// Ticks a child that the run has started; the parent waits while it is running.
    static Status runChild(Node& child, TreeWalker& walker) { return child.Tick(walker); }
    void adopt(Node& child) { child.parent_ = this; }

private:
    Node* parent_ = nullptr;
    bool isRunning_ = false;
    std::optional<Status> lastStatus_;
};

class Action : public Node {
public:
    Action(ActionFunction function, Args args = {});
    /// A function of the registry.
    Action(const FunctionRegistry& registry, std::string_view name, Args args = {});

protected:
    Status step(TreeWalker& walker) override;

private:
    ActionFunction action_;
    Args args_;
};

class StateAction : public Node {
public:
    /// Throws when the table has no `OnTick`.
    explicit StateAction(StateActionTable table, Args args = {});

    const StateActionTable& table() const { return *table_; }

protected:
    Status step(TreeWalker& walker) override;

private:
    std::shared_ptr<const StateActionTable> table_;
    Args args_;
};

class Condition : public Node {
public:
    Condition(TestFunction function, Args args = {});
    Condition(const FunctionRegistry& registry, std::string_view name, Args args = {});

protected:
    Status step(TreeWalker& walker) override;

private:
    TestFunction test_;
    Args args_;
};

/// Runs its children in order.
class Container : public Node {
public:
    explicit Container(std::vector<NodePtr> children = {});
    Container& Add(NodePtr child);
    /// A plain function becomes an Action.
    Container& Add(ActionFunction function);
    const std::vector<NodePtr>& children() const { return children_; }

protected:
    void begin(TreeWalker& walker) override;
    Status step(TreeWalker& walker) override;
    /// Whether a child's status ends the run.
    virtual bool endsWith(Status status) const = 0;
    /// The run's status once every child has run.
    virtual Status whenAllRan() const = 0;
    std::vector<NodePtr>& ownChildren() { return children_; }

private:
    void startChild();

    std::vector<NodePtr> children_;
    std::size_t current_ = 0;
};

/// Fails at the first child that fails.
class Sequence : public Container {
public:
    using Container::Container;

protected:
    bool endsWith(Status status) const override { return status == Status::Failure; }
    Status whenAllRan() const override { return Status::Success; }
};

/// Succeeds at the first child that succeeds.
class PrioritySelector : public Container {
public:
    using Container::Container;

protected:
    bool endsWith(Status status) const override { return status == Status::Success; }
    Status whenAllRan() const override { return Status::Failure; }
};

/// A PrioritySelector that shuffles its children, for good, at the start of every run.
class RandomSelector : public PrioritySelector {
public:
    using PrioritySelector::PrioritySelector;

protected:
    void begin(TreeWalker& walker) override;
};

/// A node with a test and one child. The kinds differ in what the test decides.
class Decorator : public Node {
public:
    Decorator(TestFunction predicate, NodePtr child);
    Decorator(TestFunction predicate, ActionFunction child);
    Node* child() const { return child_.get(); }

protected:
    void begin(TreeWalker& walker) override;
    Status step(TreeWalker& walker) override;
    bool test(TreeWalker& walker) const;
    /// Starts the child and marks it as the one the run waits for.
    void startChild();
    bool isChildRunning() const { return childStarted_; }
    void forgetChild() { childStarted_ = false; }
    /// Ticks the started child; no child counts as success.
    Status tickChild(TreeWalker& walker);

    /// What a failed test gives.
    virtual Status whenFalse() const { return Status::Failure; }

private:
    TestFunction predicate_;
    NodePtr child_;
    bool childStarted_ = false;
    bool passed_ = false;
};

/// Runs the child when the test holds, and fails otherwise.
class Filter : public Decorator {
public:
    using Decorator::Decorator;
};

/// Runs the child when the test holds, and succeeds otherwise.
class DecoratorContinue : public Decorator {
public:
    using Decorator::Decorator;

protected:
    Status whenFalse() const override { return Status::Success; }
};

/// Waits up to `timeout` ms for the test to hold, then runs the child; fails when the time is up.
class Wait : public Decorator {
public:
    Wait(TestFunction predicate, NodePtr child, double timeout);
    Wait(TestFunction predicate, ActionFunction child, double timeout);
    double timeout() const { return timeout_; }

protected:
    void begin(TreeWalker& walker) override;
    Status step(TreeWalker& walker) override;
    virtual Status whenTimeIsUp() const { return Status::Failure; }
    bool isTimeUp() const;

private:
    double timeout_;
    double startTime_ = 0;
};

/// A Wait that succeeds when the time is up.
class WaitContinue : public Wait {
public:
    using Wait::Wait;

protected:
    Status whenTimeIsUp() const override { return Status::Success; }
};

/// Runs the child again and again, a tick apart, until the test holds (success), the child fails or the time is up
/// (failure).
class RepeatUntil : public Wait {
public:
    using Wait::Wait;

protected:
    void begin(TreeWalker& walker) override;
    Status step(TreeWalker& walker) override;

private:
    /// Runs the child to its end, and waits a tick after it succeeds.
    Status repeatChild(TreeWalker& walker);

    bool pausing_ = false;
};

/// Waits `ms`, then succeeds.
NodePtr Sleep(double ms);
/// A Sequence of a Condition on `condition`, which holds when it is empty, and `node`.
NodePtr SimpleSequence(TestFunction condition, NodePtr node);

/// Ticks one tree for one character. Each walker keeps its own current state action.
class TreeWalker {
public:
    TreeWalker(std::string name, DisplayObject& object, NodePtr logic);

    /// One tick of the tree; once it is done, the next tick runs it again from its first node.
    Status Tick();
    void SendAbortSignal() { abort_ = true; }
    /// The flag, which this clears. Nothing in the tree reads it; actions may.
    bool FetchAbortSignal() { return std::exchange(abort_, false); }
    /// Lets the current state action know that the walker is done with it.
    void Destroy();

    const std::string& name() const { return name_; }
    DisplayObject& object() const { return *object_; }
    Node& logic() const { return *logic_; }
    /// The table of the state action that started last and has not been ended.
    const StateActionTable* currentStateAction() const { return current_.get(); }

private:
    friend class Action;
    friend class StateAction;

    /// Ends the current state action, if any.
    void exitStateAction();

    std::string name_;
    Handle<DisplayObject> object_;
    NodePtr logic_;
    std::shared_ptr<const StateActionTable> current_;
    /// The first extra value of the current state action's node, for its `OnExit`.
    Args currentArgs_;
    bool abort_ = false;
};

/// Makes a node, for trees written in one expression.
template <typename T, typename... Args>
NodePtr make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

}  // namespace tolvo::devtools::cotree2
