// A horizontal row of equally wide pages that the player drags and that snaps to whole pages
// (the world selection shows one world per page). Pages are numbered from 1.
#pragma once

#include "engine/scene/Layer.h"
#include "media/ScrollPressGuard.h"

#include <functional>
#include <memory>
#include <vector>

class PageScrollLayer : public engine::Layer {
public:
    // Run when a page move has ended, with the page layer.
    using PageCallback = std::function<void(engine::Node*)>;

    // Seconds a page move takes, at constant speed.
    static constexpr float MOVE_TIME = 0.3f;
    static constexpr int MOVE_ACTION_TAG = 0x5c1011;

    // Page width = screenWidth - widthOffset; `startPage` counts from 0; the int after
    // screenWidth is not used. `basePosition` is where the layer stands while page 1 shows.
    // Autoreleased; nullptr (and a log line) without pages or with a page width below 1.
    static PageScrollLayer* layerWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset,
                                            int startPage, PageCallback callback, int screenWidth, int,
                                            engine::Point basePosition);

    // Slides to `page`, kept within 1 .. page count; the current page changes at once.
    void moveToPage(int page);
    // At the last (or first) page these slide back to it.
    void moveToNextPage();
    void moveToPreviousPage();

    void setIsEnable(bool enable) { m_enabled = enable; }
    bool getIsEnable() const { return m_enabled; }
    int getCurrentID() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    int getPageWidth() const { return m_pageWidth; }
    // Where the layer stands while `page` shows.
    engine::Point pagePosition(int page) const;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    PageScrollLayer();
    bool initWithLayers(const std::vector<engine::Layer*>& layers, int widthOffset, int startPage,
                        PageCallback callback, int screenWidth, engine::Point basePosition);
    // The page a drag of dx points (positive: rightwards) that ends now lands on.
    int pageAfterDrag(int dx) const;
    void pageMoved();

    bool m_enabled = true;
    engine::Point m_basePosition;
    PageCallback m_pageCallback;
    int m_pageWidth = 0;
    int m_currentPage = 1;
    int m_pageCount = 0;
    // Where the drag started, shifted by how far from its page the layer stood then.
    int m_touchStartX = 0;
    // Only compared, never dereferenced: the finger that drives the pages, or nullptr.
    const engine::Touch* m_dragTouch = nullptr;
    ScrollPressGuard m_guard{*this};
};
