// Intrusive reference counting: every engine object that lives in the scene graph derives from Ref.
#pragma once

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Destroys the object when the count reaches zero.
    void release();
    // Hands one reference to the current autorelease pool, which releases it when it drains
    // (once at the end of every frame). Returns this for chaining.
    Ref* autorelease();

    unsigned int referenceCount() const { return m_referenceCount; }

protected:
    // A new object starts with one reference, owned by whoever called new.
    Ref() = default;

private:
    unsigned int m_referenceCount = 1;
};

} // namespace engine
