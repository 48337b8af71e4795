/*
 * Lays the pages side by side as children and moves the whole layer to show one, so a higher page
 * means a smaller x. A drag runs from onTouchBegan(), which claims one finger, through
 * onTouchMoved(), which shifts the layer, to moveToPage(), whose slide ends in pageMoved() and the
 * callback. m_currentPage is already the target while a slide runs, so drag distances are measured
 * from that page's resting place.
 */
#include "media/PageScrollLayer.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Touch.h"

#include <algorithm>
#include <cstdlib>

PageScrollLayer::PageScrollLayer() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
}

PageScrollLayer* PageScrollLayer::layerWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset,
                                                  int startPage, PageCallback callback, int screenWidth, int,
                                                  engine::Point basePosition) {
    auto* layer = new PageScrollLayer();
    if (!layer->initWithLayers(layers, widthOffset, startPage, std::move(callback), screenWidth,
                               basePosition)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PageScrollLayer::initWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset,
                                     int startPage, PageCallback callback, int screenWidth,
                                     engine::Point basePosition) {
    m_pageWidth = screenWidth - widthOffset;
    // The end of a drag divides by the page width.
    if (m_pageWidth < 1) {
        engine::log(engine::LogLevel::Warning, "ui", "PageScrollLayer: page width %d, no pages made",
                    m_pageWidth);
        return false;
    }
    for (engine::Layer* page : layers) {
        if (!page) {
            engine::log(engine::LogLevel::Warning, "ui", "PageScrollLayer: null page skipped");
            continue;
        }
        page->setAnchorPoint(engine::Point(0, 0));
        // The count so far is the index of the next page, so a skipped null leaves no gap: with a
        // width of 300 the pages stand at 0, 300 and 600.
        page->setPosition(engine::Point(static_cast<float>(m_pageWidth * m_pageCount), 0));
        addChild(page);
        ++m_pageCount;
    }
    if (m_pageCount == 0) {
        engine::log(engine::LogLevel::Warning, "ui", "PageScrollLayer: no pages");
        return false;
    }
    m_basePosition = basePosition;
    m_pageCallback = std::move(callback);
    // From counting at 0 to counting at 1: with three pages, 0 gives page 1 and 7 gives page 3.
    // The clamp needs at least one page, which the check above ensures.
    m_currentPage = std::clamp(startPage + 1, 1, m_pageCount);
    setPosition(pagePosition(m_currentPage));
    return true;
}

engine::Point PageScrollLayer::pagePosition(int page) const {
    // With a width of 300 and a base x of 0, page 1 rests at 0 and page 3 at -600.
    return {static_cast<float>(m_pageWidth * (1 - page)) + m_basePosition.x, m_basePosition.y};
}

void PageScrollLayer::moveToPage(int page) {
    page = std::clamp(page, 1, m_pageCount);
    // Two slides must not pull at the layer together. The stopped one never reaches its last step,
    // so the callback runs only for the move that finishes.
    stopActionByTag(MOVE_ACTION_TAG);
    m_currentPage = page;
    engine::Action* move =
        engine::Sequence::create(engine::MoveTo::create(MOVE_TIME, pagePosition(page)),
                                 engine::CallFuncN::create([this](engine::Node*) { pageMoved(); }));
    move->setTag(MOVE_ACTION_TAG);
    runAction(move);
}

void PageScrollLayer::pageMoved() {
    // The call-back may take the layer off with clean-up; it lasts to the end of the frame.
    retain();
    autorelease();
    if (m_pageCallback) m_pageCallback(this);
}

void PageScrollLayer::moveToNextPage() {
    moveToPage(m_currentPage + 1);
}

void PageScrollLayer::moveToPreviousPage() {
    moveToPage(m_currentPage - 1);
}

int PageScrollLayer::pageAfterDrag(int dx) const {
    const int w = m_pageWidth;
    // Long drags count whole pages, as the division drops the rest. With a width of 300 the limit
    // is 400: a dx of -650 on page 1 gives 1 + 2, page 3. From there down to just over 100 the
    // drag turns one page, and 100 or less stays.
    if (std::abs(dx) > 4 * w / 3) return std::clamp(m_currentPage - dx / w, 1, m_pageCount);
    if (dx < -w / 3 && m_currentPage + 1 <= m_pageCount) return m_currentPage + 1;
    if (dx > w / 3 && m_currentPage - 1 > 0) return m_currentPage - 1;
    return m_currentPage;
}

void PageScrollLayer::onEnter() {
    engine::Layer::onEnter();
    m_guard.start();
}

void PageScrollLayer::onExit() {
    m_guard.stop();
    // The end of this touch may not arrive once the layer is off the scene, and a finger still
    // remembered would make onTouchBegan() ignore every later one.
    m_dragTouch = nullptr;
    engine::Layer::onExit();
}

bool PageScrollLayer::onTouchBegan(engine::Touch* touch) {
    if (!m_enabled) return false;
    // One finger drives the pages; a second one is kept from the layers below and does nothing.
    if (m_dragTouch) return true;
    m_dragTouch = touch;
    // A slide under way stops where it is, and the finger carries the page on from there.
    stopActionByTag(MOVE_ACTION_TAG);
    // Keeps the page from jumping under the finger. With a width of 300 and a base x of 0, page 2
    // rests at -300. If the slide stops at -500, the offset is -200, and a touch at 100 stores
    // 300. A move event at 100 then gives a dx of -200 and puts the layer at -500 again.
    const int offset = static_cast<int>(getPositionX() - pagePosition(m_currentPage).x);
    m_touchStartX = static_cast<int>(touch->getLocation().x) - offset;
    return true;
}

void PageScrollLayer::onTouchMoved(engine::Touch* touch) {
    if (touch != m_dragTouch) return;
    const float dx = touch->getLocation().x - static_cast<float>(m_touchStartX);
    setPosition(engine::Point(pagePosition(m_currentPage).x + dx, m_basePosition.y));
}

void PageScrollLayer::onTouchEnded(engine::Touch* touch) {
    if (touch != m_dragTouch) return;
    m_dragTouch = nullptr;
    // Called even when the page stays the same: a short drag has to slide back, and the callback
    // runs after that too.
    moveToPage(pageAfterDrag(static_cast<int>(touch->getLocation().x) - m_touchStartX));
}

void PageScrollLayer::onTouchCancelled(engine::Touch* touch) {
    if (touch != m_dragTouch) return;
    m_dragTouch = nullptr;
    // A cancelled drag turns no page, however far it went; the layer slides back to the current
    // one.
    moveToPage(m_currentPage);
}
