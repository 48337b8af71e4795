/*
 * Checks an item that cycles through several sub-items, showing one at a time and reporting the
 * new index to a call-back. makeToggle() builds three sub-items of different widths, and tests
 * switch between them by touch, by index or by activate(). The sub-items stay reachable through
 * the fixture's pointers, so tests can inspect those that are not shown.
 */
#include "engine/ui/MenuItemToggle.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuTestSupport.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace menu_test;

namespace {

// Remembers the index the toggle shows when it calls back.
class IndexRecorder : public Ref {
public:
    // The cast is unchecked, so this call-back may be wired to toggles and to no other kind of
    // item.
    void onToggle(Ref* sender) {
        indices.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
    }
    std::vector<unsigned int> indices;
};

class MenuItemToggleTest : public testing_support::EngineTest {
protected:
    // Sub-items of different widths, so the shown one can be told by the toggle's size.
    MenuItemToggle* makeToggle() {
        // The three differ in their extra images as well: the first has a selected image, the last
        // a disabled one, and the middle one neither.
        a = MenuItemSprite::create(solidSprite(40, 20), solidSprite(40, 20), nullptr, nullptr);
        b = MenuItemSprite::create(solidSprite(60, 20), nullptr, nullptr, nullptr);
        c = MenuItemSprite::create(solidSprite(80, 20), nullptr, solidSprite(80, 20), nullptr, nullptr);
        return MenuItemToggle::createWithTarget(recorder.get(), menuSelector(&IndexRecorder::onToggle),
                                                {a, b, c});
    }
    RefPtr<IndexRecorder> recorder = adopt(new IndexRecorder());
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    MenuItemSprite* c = nullptr;
};

TEST_F(MenuItemToggleTest, TapsThroughAToBToCAndBackToA) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    MenuItemToggle* toggle = makeToggle();
    // A menu's origin is at the window centre and the toggle stays at that origin, so touches at
    // (480, 320) hit it.
    scene->addChild(Menu::create({toggle}));
    EXPECT_EQ(toggle->selectedItem(), a);
    EXPECT_EQ(toggle->getContentSize(), Size(40, 20));

    Finger finger;
    finger.down(480, 320);
    EXPECT_TRUE(a->isSelected()) << "the press shows on the visible sub-item";
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    finger.up(480, 320);
    EXPECT_FALSE(a->isSelected());
    // With the press above this makes three releases: index 0 to 1, 1 to 2, and 2 wrapping round
    // to 0.
    finger.tap(480, 320);
    finger.tap(480, 320);
    EXPECT_EQ(recorder->indices, (std::vector<unsigned int>{1, 2, 0})) << "the call-back sees the new index";
    EXPECT_EQ(toggle->selectedItem(), a);
}

TEST_F(MenuItemToggleTest, ShowsOnlyTheSelectedSubItemAndTakesItsSize) {
    RefPtr<MenuItemToggle> toggle(makeToggle());
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    // Sub-items that are not shown are taken out of the tree instead of being hidden, so they have
    // no parent.
    EXPECT_EQ(toggle->getChildren(), (std::vector<Node*>{c}));
    EXPECT_EQ(toggle->getContentSize(), Size(80, 20));
    EXPECT_EQ(c->boundingBox(), Rect(0, 0, 80, 20)) << "the sub-item fills the toggle's box";
    EXPECT_EQ(a->getParent(), nullptr);
    // Drops the references that creation left with the pool, so that the count below shows the
    // remaining owner alone.
    AutoreleasePool::current().drain();
    EXPECT_EQ(a->referenceCount(), 1u) << "kept by the toggle while not shown";

    // Three sub-items make 0 to 2 the valid range, so 3 is the first index beyond it.
    toggle->setSelectedIndex(3);
    EXPECT_EQ(toggle->getSelectedIndex(), 2u) << "out of range keeps the selection";
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(MenuItemToggleTest, EnablingReachesEverySubItemAndADisabledToggleStays) {
    RefPtr<MenuItemToggle> toggle(makeToggle());
    toggle->setEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(c->isEnabled());
    // On a disabled toggle this neither advances the index nor calls back.
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_TRUE(recorder->indices.empty());

    toggle->setEnabled(true);
    toggle->setSelectedIndex(2);
    // This sub-item was off screen when the toggle was enabled again, and it has a disabled image,
    // so a missed update would show here.
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(c->getNormalImage()->isVisible());
}

TEST_F(MenuItemToggleTest, EmptyOrPartlyNullListsAreUsable) {
    RefPtr<MenuItemToggle> empty(
        MenuItemToggle::createWithTarget(recorder.get(), menuSelector(&IndexRecorder::onToggle), {}));
    EXPECT_EQ(empty->selectedItem(), nullptr);
    // With nothing to step through the index stays 0, but the call-back is still made.
    empty->activate();
    EXPECT_EQ(recorder->indices, (std::vector<unsigned int>{0}));

    // The null entry comes first in the list, so this item can be selected at the start only if
    // nulls are dropped and not given an index.
    MenuItem* only = MenuItem::create();
    RefPtr<MenuItemToggle> one(MenuItemToggle::createWithTarget(nullptr, nullptr, {nullptr, only}));
    EXPECT_EQ(one->selectedItem(), only);
    EXPECT_EQ(logLines().size(), 1u) << "the null entry is reported";
}

} // namespace
