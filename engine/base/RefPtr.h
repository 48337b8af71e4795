// Owning smart pointer over Ref: retains on copy/assign, releases on reset/destruction.
#pragma once

#include "engine/base/Ref.h"

#include <utility>

namespace engine {

// Holds one counted reference to a Ref-derived object, or null. Moves hand the reference over
// without touching the count. Each assignment builds a temporary and swaps, so the temporary's
// destructor releases the old object only after the new one is held.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    // Takes a new reference (retains); the caller keeps its own.
    RefPtr(T* object) : m_object(object) {
        // A fresh object goes from 1 to 2 here, so its creator must still give up its own
        // reference.
        if (m_object) m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this == &other) return *this;
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    void reset() {
        // Emptied before the release, so a destructor that reaches back here finds null.
        if (m_object) std::exchange(m_object, nullptr)->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(m_object, other.m_object); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

} // namespace engine
