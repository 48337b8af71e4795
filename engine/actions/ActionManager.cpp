#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        m_index[target] = m_entries.size();
        m_entries.push_back(Entry{target, {}, paused});
        entry = &m_entries.back();
    } else if (numberOfRunningActionsInTarget(target) == 0) {
        // Only holes left: the entry may belong to a node destroyed during this update whose
        // address was reused, so its pause state says nothing about this target.
        entry->paused = paused;
    }
    // Added during a step (of any clock, nested ones too), the action waits for the next
    // step of its own clock.
    entry->actions.push_back(Slot{RefPtr<Action>(action), m_stepsStarted});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry& entry, size_t index) {
    RefPtr<Action> action = std::move(entry.actions[index].action);
    if (!action) return;
    if (!m_stepping.empty()) {
        // Leave a hole; compact() closes it after the update.
        entry.actions[index].action.reset();
    } else {
        entry.actions.erase(entry.actions.begin() + static_cast<long>(index));
    }
    if (action->getTarget()) action->stop();
}

void ActionManager::removeAllActions() {
    for (Entry& entry : m_entries) {
        for (size_t i = entry.actions.size(); i-- > 0;) removeSlot(entry, i);
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = entry->actions.size(); i-- > 0;) {
        entry = find(target); // stop() may have added actions elsewhere and moved entries
        if (!entry || i >= entry->actions.size()) break;
        removeSlot(*entry, i);
    }
    compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action.get() == action) {
            removeSlot(*entry, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i].action.get();
        if (action && action->getTag() == tag) {
            removeSlot(*entry, i);
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->actions) {
        if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<unsigned int>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Slot& s) { return s.action; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    step(nullptr, dt);
}

void ActionManager::updateClockRoot(const Node* root, float dt) {
    if (root) step(root, dt);
}

bool ActionManager::isStepping(const Node* root) const {
    return std::find(m_stepping.begin(), m_stepping.end(), root) != m_stepping.end();
}

void ActionManager::step(const Node* root, float dt) {
    if (isStepping(root)) return; // a clock stepping itself again would step twice
    m_stepping.push_back(root);
    const unsigned long stepNumber = ++m_stepsStarted;
    // Index loops: entries and action lists may grow while actions run.
    for (size_t e = 0; e < m_entries.size(); ++e) {
        bool checkedClock = false;
        for (size_t a = 0; a < m_entries[e].actions.size(); ++a) {
            if (m_entries[e].paused) break;
            Slot& slot = m_entries[e].actions[a];
            if (!slot.action || slot.addedAfterSteps >= stepNumber) continue;
            // Asked only once a live action is found: an entry of holes may belong to a node
            // destroyed during this step.
            if (!checkedClock) {
                if (m_entries[e].target->clockRoot() != root) break;
                checkedClock = true;
            }
            RefPtr<Action> action = slot.action; // keeps it alive if a call-back removes it
            action->step(dt);
            if (action->isDone()) {
                Slot& again = m_entries[e].actions[a];
                if (again.action.get() == action.get()) {
                    again.action.reset();
                    action->stop();
                }
            }
        }
    }
    m_stepping.pop_back();
    compact();
}

void ActionManager::compact() {
    if (!m_stepping.empty()) return;
    bool removedEntry = false;
    for (Entry& entry : m_entries) {
        std::erase_if(entry.actions, [](const Slot& s) { return !s.action; });
        if (entry.actions.empty()) removedEntry = true;
    }
    if (!removedEntry) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.actions.empty(); });
    m_index.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) m_index[m_entries[i].target] = i;
}

} // namespace engine
