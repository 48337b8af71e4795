/*
 * Builds an action from either an object with a member selector or a function object, and calls it
 * with the target node in update. create fills just one of the two forms, and update chooses by
 * testing the function first.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/Log.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    if (!target || !selector) {
        log(LogLevel::Warning, "actions", "CallFuncN: no target or no selector");
        return nullptr;
    }
    auto* action = new CallFuncN(target, selector, {});
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) {
        log(LogLevel::Warning, "actions", "CallFuncN: empty function");
        return nullptr;
    }
    // The check above guarantees a non-empty m_function, so update never reaches the null
    // selector.
    auto* action = new CallFuncN(nullptr, nullptr, std::move(function));
    action->autorelease();
    return action;
}

void CallFuncN::update(float) {
    Node* node = m_target;
    if (!node) return;
    // Nothing may touch this action's state after the call: it can stop or restart us.
    if (m_function) {
        m_function(node);
    } else {
        (m_selectorTarget.get()->*m_selector)(node);
    }
}

} // namespace engine
