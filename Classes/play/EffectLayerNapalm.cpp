// The napalm cursor of an EffectLayer: made when the drag begins, gone when the touch ends.
#include "play/EffectLayer.h"
#include "play/NapalmCursorLayer.h"

void EffectLayer::createNapalmSelection(int finger) {
    removeNapalmSelection();
    m_napalmCursor = new NapalmCursorLayer(battlefield(), finger);
    addChild(m_napalmCursor.get(), 0);
}

void EffectLayer::removeNapalmSelection() {
    if (!m_napalmCursor) return;
    if (m_napalmCursor->getParent() == this) removeChild(m_napalmCursor.get(), false);
    m_napalmCursor.reset();
}
