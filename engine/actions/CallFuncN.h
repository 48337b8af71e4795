// Calls back with the node running the action, at the action's moment (in a sequence: when
// the actions before it have ended). The call-back may stop the action or remove the node.
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

class CallFuncN : public ActionInstant {
public:
    // Calls (target->*selector)(node). The target is retained for the action's life, so it
    // cannot go away before the call. nullptr (and a log line) without target or selector.
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    // nullptr (and a log line) for an empty function.
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float time) override;

private:
    CallFuncN(Ref* target, SEL_CallFuncN selector, std::function<void(Node*)> function)
        : m_selectorTarget(target), m_selector(selector), m_function(std::move(function)) {}

    RefPtr<Ref> m_selectorTarget;
    SEL_CallFuncN m_selector = nullptr;
    std::function<void(Node*)> m_function;
};

} // namespace engine
