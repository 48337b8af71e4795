/*
 * Checks a menu item built from up to three picture nodes: which picture is visible in a given
 * state, what box the item reports, and how colour reaches the picture. The tests keep raw
 * pointers to the images and a RefPtr to the item, then drive the item and read the result back
 * from both. The last test uses a subclass that overrides setEnabled, to pin down which calls
 * reach the override.
 */
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuTestSupport.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace menu_test;

namespace {

class MenuItemSpriteTest : public testing_support::EngineTest {};

TEST_F(MenuItemSpriteTest, ShowsTheImageForItsStateWithTheNormalOneStandingIn) {
    // The values double as indices into the images array below, so the two orders must agree.
    enum Shown { Normal, Selected, Disabled };
    struct Case {
        bool enabled;
        bool pressed;
        bool hasSelectedImage;
        bool hasDisabledImage;
        Shown shown;
    };
    // A disabled item shows its disabled image even when pressed (row five). Where the image for
    // the state is missing, the normal one is expected: row three lacks a selected image, row six
    // a disabled one.
    const Case cases[] = {
        {true, false, true, true, Normal},   {true, true, true, true, Selected},
        {true, true, false, true, Normal},   {false, false, true, true, Disabled},
        {false, true, true, true, Disabled}, {false, false, true, false, Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << " pressed " << c.pressed << " images "
                                          << c.hasSelectedImage << c.hasDisabledImage);
        Node* images[] = {solidSprite(10, 10), c.hasSelectedImage ? solidSprite(10, 10) : nullptr,
                          c.hasDisabledImage ? solidSprite(10, 10) : nullptr};
        RefPtr<MenuItemSprite> item(
            MenuItemSprite::create(images[0], images[1], images[2], nullptr, nullptr));
        item->setEnabled(c.enabled);
        if (c.pressed) item->selected();
        for (int i = 0; i < 3; ++i) {
            if (images[i]) {
                EXPECT_EQ(images[i]->isVisible(), i == c.shown) << "image " << i;
            }
        }
        // Undoing the state brings the normal image back.
        item->unselected();
        item->setEnabled(true);
        EXPECT_TRUE(images[0]->isVisible());
    }
}

TEST_F(MenuItemSpriteTest, TakesTheNormalImagesSizeAndCoversItsBoxWithTheImages) {
    Sprite* normal = solidSprite(80, 30);
    Sprite* pressed = solidSprite(80, 30);
    RefPtr<MenuItemSprite> item(MenuItemSprite::create(normal, pressed, nullptr, nullptr));
    item->setPosition(100, 100);
    EXPECT_EQ(item->getContentSize(), Size(80, 30));
    EXPECT_EQ(item->getAnchorPoint(), Point(0.5f, 0.5f));
    // With the 0.5 anchor the position is the centre: 100 - 80/2 = 60 and 100 - 30/2 = 85.
    EXPECT_EQ(item->rect(), Rect(60, 85, 80, 30));
    // A hit size grows the box about its centre where the picture is smaller, never shrinks it.
    item->setHitSize(Size(72, 72));
    // Only the height is below 72, so it grows from 30 and the bottom edge drops to 100 - 72/2 =
    // 64; the width stays 80.
    EXPECT_EQ(item->rect(), Rect(60, 64, 80, 72));
    item->setHitSize(Size());
    EXPECT_EQ(normal->getParent(), item.get());
    EXPECT_EQ(pressed->getParent(), item.get());
    EXPECT_EQ(normal->boundingBox(), Rect(0, 0, 80, 30)) << "the image fills the item's box";

    Sprite* wider = solidSprite(120, 30);
    item->setNormalImage(wider);
    EXPECT_EQ(item->getContentSize(), Size(120, 30));
    EXPECT_EQ(normal->getParent(), nullptr) << "the old image is removed";
}

TEST_F(MenuItemSpriteTest, ColourAndOpacityReachTheImages) {
    Sprite* normal = solidSprite(10, 10);
    RefPtr<MenuItemSprite> item(MenuItemSprite::create(normal, nullptr, nullptr, nullptr));
    item->setColor(Color3B(255, 128, 0));
    item->setOpacity(128);
    EXPECT_EQ(normal->getDisplayedColor(), Color3B(255, 128, 0));
    EXPECT_EQ(normal->getDisplayedOpacity(), 128);
}

TEST_F(MenuItemSpriteTest, WithoutANormalImageThereIsNoItem) {
    EXPECT_EQ(MenuItemSprite::create(nullptr, solidSprite(4, 4), nullptr, nullptr), nullptr);
    // The refusal must also leave exactly one line in the log.
    ASSERT_EQ(logLines().size(), 1u);
}

// The game's locked level button: it refuses to be enabled while locked.
class LockedButton : public MenuItemSprite {
public:
    static LockedButton* create(Node* normal, Node* disabled) {
        auto* button = new LockedButton();
        // This runs after the constructor, so locked is already true and a virtual setEnabled call
        // made during it would meet the veto.
        button->initWithNormalSprite(normal, nullptr, disabled, nullptr, nullptr);
        button->autorelease();
        return button;
    }
    void setEnabled(bool enabled) override {
        // Only enabling is refused, and silently; disabling always reaches the base class.
        if (enabled && locked) return;
        MenuItemSprite::setEnabled(enabled);
    }
    bool locked = true;
};

TEST_F(MenuItemSpriteTest, DerivedItemInitialisesThroughInitAndMayVetoEnabling) {
    Sprite* normal = solidSprite(10, 10);
    Sprite* disabled = solidSprite(10, 10);
    RefPtr<LockedButton> button(LockedButton::create(normal, disabled));
    EXPECT_TRUE(button->isEnabled()) << "initialising does not go through the veto";
    EXPECT_EQ(button->getContentSize(), Size(10, 10));

    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(disabled->isVisible());
    // Clearing the flag alone does not change the item; the setEnabled call after it brings the
    // normal image back.
    button->locked = false;
    button->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
}

} // namespace
