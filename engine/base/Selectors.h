// Member call-backs on Ref objects: a target plus a member function pointer, the way menus,
// schedules and call-back actions name what to call.
#pragma once

namespace engine {

class Ref;
class Node;

using SEL_SCHEDULE = void (Ref::*)(float dt);
using SEL_MenuHandler = void (Ref::*)(Ref* sender);
using SEL_CallFuncN = void (Ref::*)(Node* node);

template <class T> constexpr SEL_SCHEDULE scheduleSelector(void (T::*method)(float)) {
    return static_cast<SEL_SCHEDULE>(method);
}
template <class T> constexpr SEL_MenuHandler menuSelector(void (T::*method)(Ref*)) {
    return static_cast<SEL_MenuHandler>(method);
}
template <class T> constexpr SEL_CallFuncN callfuncNSelector(void (T::*method)(Node*)) {
    return static_cast<SEL_CallFuncN>(method);
}

} // namespace engine
