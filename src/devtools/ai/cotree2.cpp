/*
 * A behaviour tree whose nodes can stay running over several ticks. `TreeWalker::Tick` ticks the
 * root; `Node::Tick` calls `begin` once at the start of a run and `step` on every tick, and the
 * status travels back up. Containers remember the child they had reached, decorators whether their
 * predicate passed, so a later tick resumes there. The walker also holds at most one current state
 * action, which outlasts the node's run until another action takes over or `Destroy` drops it.
 */
#include "devtools/ai/cotree2.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools::cotree2 {

namespace {

/// An action and a state action see only the first of their node's extra values.
Args firstOf(const Args& args) {
    return args.empty() ? Args{} : Args{args.front()};
}

Status statusOf(bool answer) {
    return answer ? Status::Success : Status::Failure;
}

}  // namespace

// A later registration under the same name replaces the earlier one. Nodes already built keep the
// copy they took.
void FunctionRegistry::registerAction(std::string name, ActionFunction function) {
    actions_.insert_or_assign(std::move(name), std::move(function));
}

void FunctionRegistry::registerTest(std::string name, TestFunction function) {
    tests_.insert_or_assign(std::move(name), std::move(function));
}

const ActionFunction& FunctionRegistry::action(std::string_view name) const {
    const auto found = actions_.find(name);
    require(found != actions_.end(), "there is no action named \"{}\"", name);
    return found->second;
}

const TestFunction& FunctionRegistry::test(std::string_view name) const {
    const auto found = tests_.find(name);
    require(found != tests_.end(), "there is no condition named \"{}\"", name);
    return found->second;
}

// `begin` runs only when no run is under way, so a node that answered Running goes on with its
// state intact, and one that finished begins anew at its next tick. An exception from either call
// stops here, and the caller sees an ordinary Failure.
Status Node::Tick(TreeWalker& walker) {
    Status status = Status::Failure;
    try {
        if (!isRunning_) {
            isRunning_ = true;
            begin(walker);
        }
        status = step(walker);
    } catch (const std::exception& error) {
        // The error ends the run and fails the node, so that no container takes it for a success.
        Log().dump("ERROR", error.what());
        status = Status::Failure;
    }
    isRunning_ = status == Status::Running;
    lastStatus_ = status;
    return status;
}

// Abandons a run under way: the next tick calls `begin` again.
void Node::Start() {
    isRunning_ = false;
    lastStatus_.reset();
}

Action::Action(ActionFunction function, Args args) : action_(std::move(function)), args_(std::move(args)) {
    require(static_cast<bool>(action_), "an action needs a function");
}

// The name is resolved here, so an unknown one throws while the tree is being built and not in the
// middle of a walk.
Action::Action(const FunctionRegistry& registry, std::string_view name, Args args)
    : Action(registry.action(name), std::move(args)) {}

// The current state action gets its OnExit before the plain action does anything.
Status Action::step(TreeWalker& walker) {
    walker.exitStateAction();
    return action_(walker.object(), walker, firstOf(args_));
}

StateAction::StateAction(StateActionTable table, Args args)
    : table_(std::make_shared<const StateActionTable>(std::move(table))), args_(std::move(args)) {
    require(static_cast<bool>(table_->OnTick), "a state action needs an OnTick");
}

// Tables are compared by address, so two nodes with equal callbacks are still different states.
// While the same table stays current, even over several runs of the tree, only OnTick is called; a
// different one first ends the old state, then calls OnStart and OnTick in the same tick.
Status StateAction::step(TreeWalker& walker) {
    const Args first = firstOf(args_);
    if (walker.current_ != table_) {
        walker.exitStateAction();
        walker.current_ = table_;
        // Kept for OnExit, which must get the values of the state that is ending, not those of the
        // action that follows.
        walker.currentArgs_ = first;
        if (table_->OnStart && !table_->OnStart(walker.object(), walker, first)) return Status::Failure;
    }
    return table_->OnTick(walker.object(), walker, first);
}

Condition::Condition(TestFunction function, Args args) : test_(std::move(function)), args_(std::move(args)) {
    require(static_cast<bool>(test_), "a condition needs a function");
}

Condition::Condition(const FunctionRegistry& registry, std::string_view name, Args args)
    : Condition(registry.test(name), std::move(args)) {}

// A test sees all the extra values, and asking it leaves the current state action alone.
Status Condition::step(TreeWalker& walker) {
    return statusOf(test_(walker.object(), walker, args_));
}

Container::Container(std::vector<NodePtr> children) {
    for (NodePtr& child : children) Add(std::move(child));
}

Container& Container::Add(NodePtr child) {
    require(child != nullptr, "a container's child must be a node");
    adopt(*child);
    children_.push_back(std::move(child));
    return *this;
}

Container& Container::Add(ActionFunction function) {
    return Add(make<Action>(std::move(function)));
}

void Container::begin(TreeWalker&) {
    current_ = 0;
    startChild();
}

void Container::startChild() {
    if (current_ < children_.size()) children_[current_]->Start();
}

// Children that finish at once share a tick. If the first two of three finish without ending the
// container and the third answers Running, one tick runs all three and the next resumes at the
// third, without asking the first two again. An empty container goes straight to `whenAllRan`.
Status Container::step(TreeWalker& walker) {
    while (current_ < children_.size()) {
        const Status status = runChild(*children_[current_], walker);
        if (status == Status::Running || endsWith(status)) return status;
        ++current_;
        startChild();
    }
    return whenAllRan();
}

// Shuffles the children in place, from the back: four children take three swaps, with n at 4, 3
// and 2. It must precede the base's `begin`, which relies on the order being settled, and it
// happens once a run, so a running child keeps its place.
void RandomSelector::begin(TreeWalker& walker) {
    std::vector<NodePtr>& children = ownChildren();
    for (int n = static_cast<int>(children.size()); n >= 2; --n) {
        std::swap(children[n - 1], children[rng().integer(0, n - 1)]);
    }
    PrioritySelector::begin(walker);
}

Decorator::Decorator(TestFunction predicate, NodePtr child)
    : predicate_(std::move(predicate)), child_(std::move(child)) {
    require(static_cast<bool>(predicate_), "a decorator needs a predicate");
    if (child_) adopt(*child_);
}

Decorator::Decorator(TestFunction predicate, ActionFunction child)
    : Decorator(std::move(predicate), make<Action>(std::move(child))) {}

bool Decorator::test(TreeWalker& walker) const {
    return predicate_(walker.object(), walker, {});
}

void Decorator::startChild() {
    if (child_) child_->Start();
    childStarted_ = true;
}

// The child is optional; a missing one counts as a success.
Status Decorator::tickChild(TreeWalker& walker) {
    return child_ ? runChild(*child_, walker) : Status::Success;
}

// The predicate is asked once a run, so a child that is still running is not cut off when the
// predicate turns false.
void Decorator::begin(TreeWalker& walker) {
    passed_ = test(walker);
    startChild();
}

Status Decorator::step(TreeWalker& walker) {
    return passed_ ? tickChild(walker) : whenFalse();
}

Wait::Wait(TestFunction predicate, NodePtr child, double timeout)
    : Decorator(std::move(predicate), std::move(child)), timeout_(timeout) {}

Wait::Wait(TestFunction predicate, ActionFunction child, double timeout)
    : Decorator(std::move(predicate), std::move(child)), timeout_(timeout) {}

// Leaves the predicate to `step`, which asks it tick after tick.
void Wait::begin(TreeWalker&) {
    startTime_ = gameClock().now();
    forgetChild();
}

bool Wait::isTimeUp() const {
    return gameClock().hasReached(startTime_ + timeout_);
}

// The order matters: once the child runs, neither the timeout nor the predicate is looked at
// again. Before that, the time comes first, so a predicate that turns true only at the deadline is
// too late. With a start at 1000 and a timeout of 500, that is at 1500.
Status Wait::step(TreeWalker& walker) {
    if (isChildRunning()) return tickChild(walker);
    if (isTimeUp()) return whenTimeIsUp();
    if (!test(walker)) return Status::Running;
    startChild();
    return tickChild(walker);
}

void RepeatUntil::begin(TreeWalker& walker) {
    Wait::begin(walker);
    pausing_ = false;
}

// A success is reported as Running, so that the next tick checks the time and the predicate before
// another round. A failure ends the whole repetition.
Status RepeatUntil::repeatChild(TreeWalker& walker) {
    const Status status = tickChild(walker);
    if (status == Status::Running) return status;
    forgetChild();
    if (status == Status::Failure) return status;
    pausing_ = true;
    return Status::Running;
}

// Time and predicate are checked only between rounds; a child under way may outlast the timeout.
// When both apply, the timeout wins and the node fails.
Status RepeatUntil::step(TreeWalker& walker) {
    if (isChildRunning()) return repeatChild(walker);
    pausing_ = false;
    if (isTimeUp()) return Status::Failure;
    if (test(walker)) return Status::Success;
    startChild();
    return repeatChild(walker);
}

// The predicate never holds, so only the timeout can end the wait, and no child is needed.
NodePtr Sleep(double ms) {
    return make<WaitContinue>([](DisplayObject&, TreeWalker&, const Args&) { return false; }, NodePtr{}, ms);
}

// An empty condition lets the node run unconditionally; a null node is refused by `Add`.
NodePtr SimpleSequence(TestFunction condition, NodePtr node) {
    if (!condition) condition = [](DisplayObject&, TreeWalker&, const Args&) { return true; };
    auto sequence = make<Sequence>();
    static_cast<Sequence&>(*sequence).Add(make<Condition>(std::move(condition))).Add(std::move(node));
    return sequence;
}

TreeWalker::TreeWalker(std::string name, DisplayObject& object, NodePtr logic)
    : name_(std::move(name)), object_(object), logic_(std::move(logic)) {
    require(logic_ != nullptr, "the walker {} has no tree", name_);
}

// Resetting the root does not exit the current state action, so a state that the next run reaches
// first carries on without a new OnStart.
Status TreeWalker::Tick() {
    const Status status = logic_->Tick(*this);
    if (status != Status::Running) logic_->Start();
    return status;
}

void TreeWalker::exitStateAction() {
    if (!current_) return;
    // Cleared before the callback, so that an OnExit which comes back here finds nothing to end;
    // the local pointer keeps the table alive meanwhile.
    const std::shared_ptr<const StateActionTable> ending = std::exchange(current_, nullptr);
    if (ending->OnExit) ending->OnExit(object(), *this, currentArgs_);
}

// Ends the state with OnDestroy in place of OnExit. A second call does nothing unless a state has
// started since.
void TreeWalker::Destroy() {
    if (!current_) return;
    const std::shared_ptr<const StateActionTable> ending = std::exchange(current_, nullptr);
    if (ending->OnDestroy) ending->OnDestroy(object(), *this);
}

}  // namespace tolvo::devtools::cotree2
