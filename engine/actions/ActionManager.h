// Runs the actions of every node. Targets are plain pointers: a node removes its actions
// when it is destroyed, so the manager never keeps a node alive (a removed node with a
// running action still dies with its last reference).
#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    // Retains the action and starts it on the target at once. `paused` only applies when the
    // target has no actions yet (otherwise the target's current pause state holds).
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    // Removes the first action with the tag.
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every action of every unpaused target that is under no clock root; actions added
    // during this call take their first step in the next update. Finished actions are stopped
    // and removed.
    void update(float dt);
    // The same step for exactly the targets whose clockRoot() is `root` (a nested root's
    // targets belong to that inner root). Membership is read from the tree at each step, so a
    // node moved in or out of the subtree changes clocks with nothing to update. A null root
    // does nothing: update() is the global clock's step.
    void updateClockRoot(const Node* root, float dt);

private:
    struct Slot {
        RefPtr<Action> action;
        // Steps started before the action was added; only steps started later may step it.
        unsigned long addedAfterSteps = 0;
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<Slot> actions;
        bool paused = false;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void removeSlot(Entry& entry, std::size_t index);
    // One step of the clock rooted at `root` (nullptr: the global clock).
    void step(const Node* root, float dt);
    bool isStepping(const Node* root) const;
    void compact();

    // Targets in the order they first got an action, for a deterministic update order.
    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, std::size_t> m_index;
    unsigned long m_stepsStarted = 0;
    // Clocks being stepped, innermost last: a play clock is stepped from inside the frame.
    std::vector<const Node*> m_stepping;
};

} // namespace engine
